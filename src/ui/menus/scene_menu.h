#pragma once
// ui/menus/scene_menu.h: the menu a documented scene holds open, kept by the shell beside the App;
// the bar's pass opens it while it is set and closes the popups once when it is cleared.
//
// Not for a menu the user opens: the toolkit keeps that one open.
//
//   ui_states.scene_menu.menu = 3;                                     // Layout, open
//   ui_states.scene_menu = {.menu = std::nullopt, .close = true};

#include <cstdint>
#include <optional>

namespace tavro::ui::menus {

struct SceneMenu {
  std::optional<std::uint8_t> menu;
  bool close = false;
};

}  // namespace tavro::ui::menus
