#pragma once
// ui/shell/scene_overrides.h: what each documented scene changes while it is photographed, as a
// registry: one row per scene the program can draw, with what it sets up in the App (a command
// the App carries out on entering the scene and again, as its tear-down, on leaving it) and in
// the interface's own state. A scene without a row is not drawn yet and the scene driver skips it.
//
//   if (const auto* o = scene_override(SCENE_LOGS); o && o->app)
//     app->apply(app::command::StageScene{*o->app, true});

#include <cstdint>
#include <optional>
#include <span>

#include "app/core/scenes.h"
#include "ui/shell/interface_states.h"

namespace tavro::ui::shell {

struct SceneOverride {
  std::uint8_t scene = 0;
  // What the scene changes in the App (command::StageScene); none for the scenes that change
  // only the interface.
  std::optional<app::core::SceneSetUp> app;
  // What the scene changes in the interface's own state (a menu held open, the status popover),
  // after the App's set-up and after its tear-down; none for most scenes.
  void (*set_up_interface)(InterfaceStates& states) = nullptr;
  void (*tear_down_interface)(InterfaceStates& states) = nullptr;
};

// The registered rows, in scene order.
std::span<const SceneOverride> scene_overrides();
// The row of a scene, or null when the scene is not drawn yet.
const SceneOverride* scene_override(std::uint8_t scene);

}  // namespace tavro::ui::shell
