#pragma once
// ui/menus/shortcuts_window.h: Help › Keyboard Shortcuts: every key in force, grouped by the menu
// its command lives in, then the board's, orientation, area and tool groups; the note on what a
// bare Esc runs; and Customize…, which leads to the settings' Shortcuts tab.
//
//   if (menus::shortcuts_window::show(ui, open, app.keymap())) ...   // Customize… was clicked

#include <optional>
#include <string>
#include <vector>

#include "keymap/keymap.h"
#include "keymap/menu.h"
#include "ui/frame/aux_window_rules.h"
#include "ui/toolkit/context.h"

namespace tavro::menus::shortcuts_window {

inline constexpr std::string_view KEY = "shortcuts";
inline constexpr float GROUP_GAP = 10.0F;

// What the window lists: the groups with rows (empty groups are left out) and the foot note.
struct Content {
  std::vector<keymap::ShortcutGroup> groups;
  // "menu-shortcuts-escape" naming the command a bare Esc runs; none when nothing takes it.
  std::optional<std::string> escape_note;
};
Content content(const keymap::Keymap& keymap, bool apple);

// Shows the window (an auxiliary window, 440 by 520 points, placed where the window registry's row
// says on its first appearance and taking the keyboard as it opens unless told not to); true when
// Customize… was clicked.
bool show(gui::Context& ui, bool& open, const keymap::Keymap& keymap,
          shell::Placement placement = shell::Placement::Kind::CentredOnScreen,
          bool claims_keyboard = true);

// The subtitle line with Customize… at its right; true when it was clicked.
bool header(gui::Context& ui);
// The groups as two-column grids, then the Esc note.
void body(gui::Context& ui, const Content& content);

}  // namespace tavro::menus::shortcuts_window
