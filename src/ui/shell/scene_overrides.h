#pragma once
// ui/shell/scene_overrides.h: what each documented scene changes in the App while it is
// photographed, as a registry: one row per scene the program can draw, with its set-up and its
// tear-down. A scene without a row is not drawn yet and the scene driver skips it.
//
//   if (const auto* o = scene_override(SCENE_LOGS)) o->set_up(app);

#include <cstdint>
#include <span>

#include "app/core/core.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::shell {

struct SceneOverride {
  std::uint8_t scene = 0;
  void (*set_up)(app::core::Core& app) = nullptr;
  void (*tear_down)(app::core::Core& app) = nullptr;
  // What the scene changes in the interface's own state (a menu held open, the status popover),
  // after set_up and after tear_down; none for most scenes.
  void (*set_up_interface)(InterfaceStates& states) = nullptr;
  void (*tear_down_interface)(InterfaceStates& states) = nullptr;
};

// The registered rows, in scene order.
std::span<const SceneOverride> scene_overrides();
// The row of a scene, or null when the scene is not drawn yet.
const SceneOverride* scene_override(std::uint8_t scene);

}  // namespace tavro::ui::shell
