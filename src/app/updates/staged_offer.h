#pragma once
// app/updates/staged_offer.h: the engine and model update offer staged for the documented scenes,
// so that the update strips and the engine status popover have something to show. Its download
// addresses point at a local port where nothing answers, so no scene ever starts a download.
//
//   app.apply(updates::ShowOffer{updates::scenes::staged_offer(provision::gpu::machine())});
#include <optional>

#include "app/updates/engine_offer.h"
#include "provision/gpus.h"

namespace tavro::app::updates::scenes {

// The staged offer for a computer; its system ("linux", "macos", "windows") and processor ("x64",
// "arm64") are empty when the computer's description is missing or names no known system.
EngineOffer staged_offer(const std::optional<provision::Machine>& machine);

}  // namespace tavro::app::updates::scenes
