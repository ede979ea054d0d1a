#pragma once
// app/settings_form/key_capture.h: recording a shortcut in the Shortcuts tab without the GUI:
// which presses make the chord, which end the recording, the commands a chord already belongs
// to, and what accepting stores.
//
//   settings_window::capture(recording, presses);       // each frame while recording
//   if (recording.accept) settings_window::accept(keys.custom, keymap, recording);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keymap/editing.h"
#include "keymap/keymap.h"
#include "keymap/menu.h"

namespace tavro::app::settings_form {

// One key press of the frame: the key and the five flags the windowing layer reports.
struct KeyPress {
  keymap::Key key = keymap::Key::Escape;
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool mac_cmd = false;  // the Apple command key
  bool command = false;  // the platform's command flag
};

struct Recording {
  keymap::Action action = keymap::Action::StepForward;
  std::optional<keymap::KeyChord> old_chord;  // Change: the key replaced; Add: none
  std::optional<keymap::KeyChord> chord;      // recorded so far
  bool cancel = false;
  bool accept = false;
};

// Whether the key is a modifier pressed alone (Shift, Control, Alt, Super).
bool modifier_key(keymap::Key key);
// The frame's presses, in order: modifiers alone are ignored, a bare Esc cancels, a bare Enter
// accepts once a chord is recorded (else it is the chord), any other press records the chord.
void capture(Recording& recording, std::span<const KeyPress> presses);
// The other commands bound to the chord, each once, in keymap order.
std::vector<keymap::Action> conflicting_actions(const keymap::Keymap& keymap, keymap::Action action,
                                                const keymap::KeyChord& chord);
// Stores the recorded chord for the command (in the old one's place, or added) and takes it from
// the conflicting commands' own lists; a list equal to the preset's is dropped. Nothing without a
// recorded chord.
void accept(keymap::CustomMap& custom, const keymap::Keymap& keymap, const Recording& recording);

// The rows of the Shortcuts table: the commands of the nine menus in bar order, then the rest;
// one row per key in force, or one without a key.
std::vector<keymap::ShortcutRow> table_rows(const keymap::Keymap& keymap);

// What a row of the table asks for: a recording, a key removed, the command's keys reset, its
// id copied, or a search for a key text.
struct RowRequest {
  enum class Kind : std::uint8_t { Record, Remove, Reset, CopyId, Search } kind = Kind::Record;
  keymap::Action action = keymap::Action::StepForward;
  std::optional<keymap::KeyChord> chord;  // Record: the key replaced; Remove: the key
  std::string search;                     // Search: the query
};

// The row menu's entries, top to bottom, for a row with or without a key.
enum class RowMenuEntry : std::uint8_t { Change, Add, Remove, Reset, Separator, CopyId, ShowSame };
std::vector<RowMenuEntry> row_menu_entries(bool has_chord);
std::string_view row_menu_message(RowMenuEntry entry);
// What choosing an entry asks for; Separator asks nothing.
std::optional<RowRequest> row_menu_request(RowMenuEntry entry, keymap::Action action,
                                           const std::optional<keymap::KeyChord>& chord,
                                           bool apple);

// Carries a request out on the keys section (Record and CopyId are the tab's to handle): Remove
// takes the key off the command's list, Reset drops the command's entry.
void apply_row_request(keymap::CustomMap& custom, const keymap::Keymap& keymap,
                       const RowRequest& request);
// Whether a row's key is one of the preset's own keys of that command ("Preset"), else "User".
bool from_preset(keymap::KeymapPreset preset, keymap::Action action, const keymap::KeyChord& chord);

// The texts of a chord's key caps: the modifier names, then the key's name.
std::vector<std::string> key_caps(const keymap::KeyChord& chord, bool apple);

}  // namespace tavro::app::settings_form
