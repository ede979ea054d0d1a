#pragma once
// keymap/editing.h: changing a command's keys in the keys section, and the Shortcuts tab's
// search language.
//
//   keymap::add_chord(keys.custom, keymap, Action::Save, *keymap::parse_chord("F9"));
//   auto shown = keymap::filter_rows(rows, "@source:user copy", keymap.preset, apple);
//
// `custom` only ever holds the commands whose keys differ from their preset's, in order.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/keymap.h"

namespace tavro::keymap {

// The stored texts of a command's chords in a built list, in list order.
std::vector<std::string> preset_labels(std::span<const KeyBinding> list, Action action);

// Sets a command's entry to the texts, or removes it when they equal the preset's.
void set_custom(CustomMap& custom, KeymapPreset preset, Action action,
                std::vector<std::string> texts);

// The stored texts of a command's chords in force, in the keymap's order.
std::vector<std::string> current_labels(const Keymap& keymap, Action action);

// Adds one key to a command (a key it already has is not added twice).
void add_chord(CustomMap& custom, const Keymap& keymap, Action action, const KeyChord& chord);

// Puts a recorded key in place of one of the command's keys (appends it when the old key is not
// the command's).
void replace_chord(CustomMap& custom, const Keymap& keymap, Action action,
                   const KeyChord& old_chord, const KeyChord& new_chord);

// Takes a key from a command: every binding in force equal to the chord goes, the others stay in
// order (chords after a binding without a key too), and the command's entry is set to what is
// left, or removed when that is its preset's. False, and nothing changed, when the command has no
// such key.
bool unbind_chord(CustomMap& custom, const Keymap& keymap, Action action, const KeyChord& chord);

// One row of the Shortcuts table: one per chord, or one without a chord.
struct ShortcutRow {
  std::string menu;
  std::optional<KeyChord> chord;
  Action action = Action::StepForward;
};

// Whether the row is shown for the query. Terms are separated by white space and must all match:
// "@source:preset" or "@source:user" (or "@source:" for rows without keys), a key text in double
// quotes ("\"Ctrl+S\"") for that exact key, or any text found in the command's name, description,
// id, menu or key text, ignoring case.
bool row_matches_query(const ShortcutRow& row, std::string_view query, KeymapPreset preset,
                       bool apple);

std::vector<ShortcutRow> filter_rows(std::span<const ShortcutRow> rows, std::string_view query,
                                     KeymapPreset preset, bool apple);

// Lower case for searching, Unicode-aware.
std::string search_lower(std::string_view text);

}  // namespace tavro::keymap
