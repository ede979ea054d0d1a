#pragma once
// app/core/staged_offer.h: the engine and model update offer staged for the documented scenes, so
// that the update strips and the engine status popover have something to show. Its download
// addresses point at a local port where nothing answers, so no scene ever starts a download.
//
//   app::scenes::stage_offer(app);   // once, before the first scene is drawn
#include <optional>

#include "app/core/engine_offer.h"
#include "provision/gpus.h"

namespace tavro::app::core {
class Core;
}

namespace tavro::app::core::scenes {

// The staged offer for a computer; its system ("linux", "macos", "windows") and processor ("x64",
// "arm64") are empty when the computer's description is missing or names no known system.
EngineOffer staged_offer(const std::optional<provision::Machine>& machine);

// Builds the offer for this computer and shows it (Core::show_update_offer).
void stage_offer(Core& app);

}  // namespace tavro::app::core::scenes
