#pragma once
// app/app/engine_offer.h: what an update check found to offer for the engine: a newer or faster
// engine build, a newer recommended model, and the device a change of backend would run on. The
// update strips and the engine status popover show it.
#include <optional>
#include <string>

#include "provision/catalogue.h"

namespace tavro::app {

struct EngineOffer {
  std::optional<provision::ModelAsset> model;
  std::optional<provision::EngineAsset> engine;
  std::optional<std::string> faster_device;
  bool operator==(const EngineOffer&) const = default;
  [[nodiscard]] bool empty() const { return !model && !engine; }
};

}  // namespace tavro::app
