#pragma once
// ui/menus/scene_menu.h: the menu a documented scene holds open, as App state; the bar's pass
// opens it while it is set and closes the popups once when it is cleared.
//
//   app.update_state<menus::SceneMenu>([](auto& s) { s.menu = 3; });   // Layout, open
//   app.update_state<menus::SceneMenu>([](auto& s) { s = {.menu = std::nullopt, .close = true}; });

#include <cstdint>
#include <optional>

namespace tavro::menus {

struct SceneMenu {
  std::optional<std::uint8_t> menu;
  bool close = false;
};

}  // namespace tavro::menus
