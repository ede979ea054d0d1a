#pragma once
// app/core/scene_engine.h: the engine the documented scenes show running (they run none): the
// build their Engine tab reports in use and the network of the Model tab's recommendation, which
// the engine's popover names alike.
//
//   in_use.version = std::string(scenes::ENGINE_VERSION);
#include <string_view>

namespace tavro::app::core::scenes {

inline constexpr std::string_view ENGINE_VERSION = "1.16.4";
inline constexpr std::string_view NETWORK = "kata1-b18c384nbt-s9996604416-d4316597426";

}  // namespace tavro::app::core::scenes
