#pragma once
// tests/support/gui_keys.h: key chords as the windowing layer reports them, for tests that type.
//
// The inverse of the toolkit's key mapping: the SDL key code of each key of the key map (US
// layout), and a chord text ("Ctrl+S", "Shift+Left") as the key event SDL would give.
//
//   auto press = gui_testing::key_event("Ctrl+S");   // KeyEvent{'s', ctrl and command}

#include <optional>
#include <string_view>

#include "keymap/keys.h"
#include "ui/toolkit/input.h"

namespace tavro::gui_testing {

// The SDL key code of the key; none for keys SDL has no code for (F25 and up, Fn).
std::optional<ui::toolkit::KeyCode> sdl_key(keymap::Key key);
// The modifier flags of a chord as the windowing layer reports them on Linux (Ctrl sets `command`
// as well).
ui::toolkit::Modifiers modifiers_of(const keymap::KeyChord& chord);
// The press of a chord text (keymap::parse_chord's forms); none for a text that is no chord or a
// key without an SDL code.
std::optional<ui::toolkit::KeyEvent> key_event(std::string_view chord);

}  // namespace tavro::gui_testing
