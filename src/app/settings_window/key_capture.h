#pragma once
// app/settings_window/key_capture.h: recording a shortcut in the Shortcuts tab without the GUI:
// which presses make the chord, which end the recording, the commands a chord already belongs
// to, and what accepting stores.
//
//   settings_window::capture(recording, presses);       // each frame while recording
//   if (recording.accept) settings_window::accept(keys.custom, keymap, recording);
#include <optional>
#include <span>
#include <vector>

#include "app/keymap/editing.h"
#include "app/keymap/keymap.h"
#include "app/keymap/menu.h"

namespace tavro::settings_window {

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

}  // namespace tavro::settings_window
