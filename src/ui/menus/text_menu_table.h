#pragma once
// ui/menus/text_menu_table.h: the editing rows of a right-clicked text box: their texts, the
// shortcuts shown beside them and when each can be chosen. No toolkit here; the rows are drawn
// by text_menu_rows.h.
//
// Not for what a row does: the toolkit's text box carries out the text commands
// (ui/toolkit/text_menu.h); Undo goes to the App as the area's command.
//
//   for (const auto& row : menus::text_menu::table(selected, can_undo, bindings, apple)) ...

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "keymap/keymap.h"

namespace tavro::ui::menus::text_menu {

// What the menu reports besides the text commands 0 to 4 (cut, copy, paste, delete, select all).
inline constexpr std::uint8_t UNDO = 255;
inline constexpr std::uint8_t NOTHING = 254;

struct Row {
  std::string_view message;         // the row's text id
  std::optional<std::string> keys;  // the shortcut at the row's right
  bool enabled = false;
  std::uint8_t command = NOTHING;
  bool operator==(const Row&) const = default;
};

// Undo, Cut, Copy, Paste, Delete and Select All. Undo shows the keys of the first binding of
// `undo` (none when that binding has no key) and is enabled when the game can undo; Cut, Copy and
// Delete need a selection in the box.
std::array<Row, 6> table(bool has_selection, bool can_undo,
                         std::span<const keymap::KeyBinding> bindings, bool apple);

}  // namespace tavro::ui::menus::text_menu
