#pragma once
// ui/windows/shortcuts/shortcuts_window.h: Help › Keyboard Shortcuts: every key in force,
// grouped by the menu its command lives in, then the board's, orientation, area and tool groups;
// the note on what a bare Esc runs; and Customize…, which leads to the settings' Shortcuts tab.
//
// Not here: the groups and their rows (keymap/menu.h), the Shortcuts tab where the keys are
// changed (the Settings window), the window's frame (ui/frame/aux_window.h).
//
//   app::WindowResult r = shortcuts_window::draw(call);   // the window pass's row
//   if (shortcuts_window::show(ui, open, keymap)) ...      // Customize… was clicked

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/windows_registry.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"
#include "ui/frame/aux_window_rules.h"
#include "ui/toolkit/context.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::shortcuts {

inline constexpr std::string_view KEY = "shortcuts";
inline constexpr float GROUP_GAP = 10.0F;

// What the window lists: the groups with rows (empty groups are left out) and the foot note.
struct Content {
  std::vector<keymap::ShortcutGroup> groups;
  // "menu-shortcuts-escape" naming the command a bare Esc runs; none when nothing takes it.
  std::optional<std::string> escape_note;
};
Content content(const keymap::Keymap& keymap, bool apple);
// The window's content for one frame: the header row, a separator, and the list in a scroll area
// of its own (the header stays while the list scrolls). It takes the list out of the slot, so a
// second call in the same frame finds the slot empty and draws nothing; `ran` is set once it has
// drawn. True when Customize… was clicked.
bool content(toolkit::Context& ui, std::optional<Content>& slot, bool& ran);

// Shows the window (an auxiliary window, 440 by 520 points, placed where the window registry's row
// says on its first appearance and taking the keyboard as it opens unless told not to); true when
// Customize… was clicked.
bool show(toolkit::Context& ui, bool& open, const keymap::Keymap& keymap,
          frame::Placement placement = frame::Placement::Kind::CentredOnScreen,
          bool claims_keyboard = true);
// The window as the window pass draws it, from the view's keymap and the window's row: closed
// when its frame closed it, Customize… as its outcome.
app::core::WindowResult draw(const window_kit::WindowCall& call);

// Paints key caps (a chord's modifier names, then its key) side by side from `left`, centred on
// `centre_y`; the width painted. The Shortcuts tab of the settings draws its keys the same way.
float paint_key_caps(toolkit::Context& ui, const std::vector<std::string>& caps, float left,
                     float centre_y);
// The caps of a key text as the lists write it ("Ctrl+Shift+Z"; a key named "+" stays one cap).
std::vector<std::string> caps_of(std::string_view keys);

// The subtitle line with Customize… at its right; true when it was clicked.
bool header(toolkit::Context& ui);
// The groups as two-column grids, then the Esc note.
void body(toolkit::Context& ui, const Content& content);

}  // namespace tavro::ui::windows::shortcuts
