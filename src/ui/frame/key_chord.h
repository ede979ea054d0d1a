#pragma once
// ui/frame/key_chord.h: the windowing layer's key events as the keymap's chords.
//
// gui::KeyEvent carries SDL keycodes, which follow the keyboard layout (the key that types Z on a
// German keyboard gives SDLK_z) but not Shift: Shift+/ arrives as Slash with Shift held. The
// keymap names the shifted punctuation keys of their own (Questionmark, Plus, Colon, ...), so a
// shifted punctuation key of the US layout is read as that key with Shift taken off, the way a
// user writes the binding ("?", "Ctrl+Plus").
//
//   if (auto chord = shell::key_chord(event)) if (auto a = keymap.command_for(*chord)) run(*a);
//
// No toolkit headers: the mapping is tested without a display.

#include <optional>

#include "keymap/keys.h"
#include "ui/toolkit/input.h"

namespace tavro::ui::frame {

// The key of an SDL keycode, none for a key the keymap cannot name (keypad *, media keys without
// a name, keys of other scripts).
std::optional<keymap::Key> key_of(toolkit::KeyCode code);

// The chord of a key event (pressed or released: the caller looks at `pressed`), none when the
// key has no name in the keymap.
std::optional<keymap::KeyChord> key_chord(const toolkit::KeyEvent& event);

// The chord a key with these modifiers reads as (Shift+Slash becomes Questionmark).
std::optional<keymap::KeyChord> key_chord(toolkit::KeyCode code,
                                          const toolkit::Modifiers& modifiers);

}  // namespace tavro::ui::frame
