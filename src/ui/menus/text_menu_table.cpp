/*
 * Builds the editing rows as plain data from the selection, the undo state and the key bindings.
 * Only the Undo shortcut is looked up in the bindings; the others are fixed chords.
 */
#include "ui/menus/text_menu_table.h"

#include <algorithm>

#include "keymap/keys.h"

namespace tavro::ui::menus::text_menu {

namespace {

std::string command_keys(keymap::Key key, bool apple) {
  keymap::KeyChord chord;
  chord.key = key;
  chord.command = true;  // Ctrl, or Cmd on Apple's systems
  return keymap::binding_text(chord, apple);
}

}  // namespace

std::array<Row, 6> table(bool has_selection, bool can_undo,
                         std::span<const keymap::KeyBinding> bindings, bool apple) {
  std::optional<std::string> undo_keys;
  const auto undo = std::ranges::find(bindings, keymap::Action::Undo, &keymap::KeyBinding::action);
  // Only the first Undo binding counts: if it has no chord, later ones are not tried.
  if (undo != bindings.end() && undo->chord) undo_keys = keymap::binding_text(*undo->chord, apple);
  // Delete is pressed without the command modifier, so command_keys does not fit.
  keymap::KeyChord del;
  del.key = keymap::Key::Delete;
  // The numbers 0 to 4 are cast to the toolkit's text commands by text_menu_rows, so both must
  // agree.
  return {{
      {"board-text-undo", undo_keys, can_undo, UNDO},
      {"board-text-cut", command_keys(keymap::Key::X, apple), has_selection, 0},
      {"board-text-copy", command_keys(keymap::Key::C, apple), has_selection, 1},
      {"board-text-paste", command_keys(keymap::Key::V, apple), true, 2},
      {"board-text-delete", keymap::binding_text(del, apple), has_selection, 3},
      {"board-text-select-all", command_keys(keymap::Key::A, apple), true, 4},
  }};
}

}  // namespace tavro::ui::menus::text_menu
