/*
 * Pairs scene numbers with two functions: one puts the app into the state a scene shows, the other
 * takes it back. Callers either walk the whole constant table or look up one row by number. The
 * functions act only on the app passed to them.
 */
#include "app/shell/scene_overrides.h"

#include <array>

#include "app/menus/scene_menu.h"
#include "app/shell/scene_status.h"
#include "app/shell/scenes.h"

namespace tavro::shell {

namespace {

void nothing(app::App& /*app*/) {}

void open_logs(app::App& app) {
  // The same action serves for opening and closing, so the window's state is checked first.
  // Performing it on a window already open would shut it.
  if (!app.window_open(app::WindowId::Logs)) app.perform(keymap::Action::ShowLogs);
}
void close_logs(app::App& app) {
  if (app.window_open(app::WindowId::Logs)) app.perform(keymap::Action::ShowLogs);
}

// The scenes menus-file … menus-help: menu n of the bar held open.
template <std::uint8_t N>
void open_bar_menu(app::App& app) {
  // A menu the previous scene left open still closes first.
  app.update_state<menus::SceneMenu>([](menus::SceneMenu& s) { s.menu = N; });
}
void close_bar_menu(app::App& app) {
  // Assigns the whole state, so the second member becomes true as well, while open_bar_menu
  // changes the menu alone.
  app.update_state<menus::SceneMenu>([](menus::SceneMenu& s) { s = {std::nullopt, true}; });
}
// Menu scenes count up from here: index 8 is scene 9. In each row the offset and the template
// argument must agree.
constexpr std::uint8_t SCENE_MENUS_FILE = 1;
constexpr std::uint8_t SCENE_SHORTCUTS = 26;

void open_shortcuts(app::App& app) {
  if (!app.window_open(app::WindowId::Shortcuts)) app.perform(keymap::Action::ShowShortcuts);
}
void close_shortcuts(app::App& app) {
  if (app.window_open(app::WindowId::Shortcuts)) app.perform(keymap::Action::ShowShortcuts);
}

// One line per scene, in scene order.
constexpr std::array REGISTERED{
    SceneOverride{SCENE_MAIN, &nothing, &nothing},
    SceneOverride{SCENE_MENUS_FILE + 0, &open_bar_menu<0>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 1, &open_bar_menu<1>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 2, &open_bar_menu<2>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 3, &open_bar_menu<3>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 4, &open_bar_menu<4>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 5, &open_bar_menu<5>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 6, &open_bar_menu<6>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 7, &open_bar_menu<7>, &close_bar_menu},
    SceneOverride{SCENE_MENUS_FILE + 8, &open_bar_menu<8>, &close_bar_menu},
    SceneOverride{SCENE_SHORTCUTS, &open_shortcuts, &close_shortcuts},
    SceneOverride{scene_status::SCENE_ENGINE_STATUS, &scene_status::open_popover,
                  &scene_status::close_popover},
    SceneOverride{SCENE_LOGS, &open_logs, &close_logs},
};

}  // namespace

std::span<const SceneOverride> scene_overrides() { return REGISTERED; }

// Returns the first matching row, or null for a scene without one. The table is static, so the
// pointer stays valid.
const SceneOverride* scene_override(std::uint8_t scene) {
  for (const auto& row : REGISTERED) {
    if (row.scene == scene) return &row;
  }
  return nullptr;
}

}  // namespace tavro::shell
