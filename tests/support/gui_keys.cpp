/*
 * Turns a chord text into the key press SDL would report, by way of a table indexed by the key
 * map's enum. The text is parsed first, then its key is looked up in the table and its modifiers
 * are translated; a failure at either of the first two steps gives an empty result. The table must
 * follow the enum's order exactly, which is checked at compile time at a few positions.
 */
#include "gui_keys.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace tavro::gui_testing {
namespace {

using keymap::Key;

// Also the value std::array gives entries left out at the end, so a table that is too short reads
// as keys without a code.
constexpr ui::toolkit::KeyCode NONE = 0;

// Keys in the order of keymap::Key.
constexpr std::array<ui::toolkit::KeyCode, keymap::KEY_COUNT> CODES{
    SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_ESCAPE, SDLK_TAB, SDLK_BACKSPACE, SDLK_RETURN,
    SDLK_SPACE, SDLK_INSERT, SDLK_DELETE, SDLK_HOME, SDLK_END, SDLK_PAGEUP, SDLK_PAGEDOWN,
    SDLK_COPY, SDLK_CUT, SDLK_PASTE,
    // Colon .. Quote
    ':', ',', '\\', '/', '|', '?', '!', '[', ']', '{', '}', '`', '-', '.', '+', '=', ';', '\'',
    // Num0 .. Num9
    '0', '1', '2', '3', '4', '5', '6', '7', '8', '9',
    // A .. Z
    'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's',
    't', 'u', 'v', 'w', 'x', 'y', 'z',
    // F1 .. F35
    SDLK_F1, SDLK_F2, SDLK_F3, SDLK_F4, SDLK_F5, SDLK_F6, SDLK_F7, SDLK_F8, SDLK_F9, SDLK_F10,
    SDLK_F11, SDLK_F12, SDLK_F13, SDLK_F14, SDLK_F15, SDLK_F16, SDLK_F17, SDLK_F18, SDLK_F19,
    SDLK_F20, SDLK_F21, SDLK_F22, SDLK_F23, SDLK_F24, NONE, NONE, NONE, NONE, NONE, NONE, NONE,
    NONE, NONE, NONE, NONE,
    // BrowserBack .. LaunchApp2
    SDLK_AC_BACK, SDLK_AC_FORWARD, SDLK_AC_REFRESH, SDLK_AC_SEARCH, SDLK_AC_HOME, SDLK_AC_BOOKMARKS,
    SDLK_AC_STOP, SDLK_AUDIOPLAY, SDLK_AUDIONEXT, SDLK_AUDIOPREV, SDLK_AUDIOSTOP, SDLK_AUDIOMUTE,
    SDLK_VOLUMEDOWN, SDLK_VOLUMEUP, SDLK_MAIL, SDLK_APP1, SDLK_APP2,
    // ShiftLeft .. Clear
    SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LCTRL, SDLK_RCTRL, SDLK_LALT, SDLK_RALT, SDLK_LGUI, SDLK_RGUI,
    SDL_SCANCODE_TO_KEYCODE(SDL_SCANCODE_NONUSBACKSLASH), SDLK_CAPSLOCK, SDLK_NUMLOCKCLEAR,
    SDLK_SCROLLLOCK, SDLK_PRINTSCREEN, SDLK_PAUSE, SDLK_APPLICATION, NONE, SDLK_EJECT, SDLK_HELP,
    SDLK_POWER, SDLK_SLEEP, SDLK_CLEAR};

// An entry missing or added earlier in the table shifts all later ones, so these check positions
// at the ends or starts of its groups.
static_assert(CODES[static_cast<std::size_t>(Key::Clear)] == SDLK_CLEAR);
static_assert(CODES[static_cast<std::size_t>(Key::A)] == SDLK_a);
static_assert(CODES[static_cast<std::size_t>(Key::F24)] == SDLK_F24);
static_assert(CODES[static_cast<std::size_t>(Key::LaunchApp2)] == SDLK_APP2);
static_assert(CODES[static_cast<std::size_t>(Key::Quote)] == SDLK_QUOTE);

}  // namespace

std::optional<ui::toolkit::KeyCode> sdl_key(keymap::Key key) {
  const auto i = static_cast<std::size_t>(key);
  // The bounds check comes first, so a value outside the enum gives nullopt instead of a read past
  // the table.
  if (i >= CODES.size() || CODES[i] == NONE) return std::nullopt;
  return CODES[i];
}

ui::toolkit::Modifiers modifiers_of(const keymap::KeyChord& chord) {
  ui::toolkit::Modifiers m;
  m.alt = chord.alt;
  m.shift = chord.shift;
  // Either flag sets both: "Ctrl+S" gives ctrl and command true, and so does a chord that holds
  // only command.
  m.ctrl = chord.ctrl || chord.command;
  m.command = m.ctrl;
  return m;
}

// Shift stays in the modifiers and does not change the code: "Alt+Shift+Z" gives 'z' with alt and
// shift set. Only the press is built; callers make the release from a copy with `pressed` cleared.
std::optional<ui::toolkit::KeyEvent> key_event(std::string_view chord) {
  auto parsed = keymap::parse_chord(chord);
  if (!parsed) return std::nullopt;
  auto code = sdl_key(parsed->key);
  if (!code) return std::nullopt;
  return ui::toolkit::KeyEvent{
      .key = *code, .pressed = true, .repeat = false, .modifiers = modifiers_of(*parsed)};
}

}  // namespace tavro::gui_testing
