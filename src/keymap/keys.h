#pragma once
// keymap/keys.h: logical keys, key chords and their two text forms.
//
//   auto chord = keymap::parse_chord("shift+ctrl+s");   // Ctrl+Shift+S
//   keymap::chord_label(*chord);                         // "Ctrl+Shift+S" (the settings file's
//   form) keymap::binding_text(*chord, /*apple=*/true);        // "Ctrl+Shift+S" on screen
//
// Mapping the windowing layer's key codes onto Key is the GUI's business.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::keymap {

enum class Key : std::uint8_t {
  Down,
  Left,
  Right,
  Up,
  Escape,
  Tab,
  Backspace,
  Enter,
  Space,
  Insert,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  Copy,
  Cut,
  Paste,
  Colon,
  Comma,
  Backslash,
  Slash,
  Pipe,
  Questionmark,
  Exclamationmark,
  OpenBracket,
  CloseBracket,
  OpenCurlyBracket,
  CloseCurlyBracket,
  Backtick,
  Minus,
  Period,
  Plus,
  Equals,
  Semicolon,
  Quote,
  Num0,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Num6,
  Num7,
  Num8,
  Num9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  F13,
  F14,
  F15,
  F16,
  F17,
  F18,
  F19,
  F20,
  F21,
  F22,
  F23,
  F24,
  F25,
  F26,
  F27,
  F28,
  F29,
  F30,
  F31,
  F32,
  F33,
  F34,
  F35,
  BrowserBack,
  BrowserForward,
  BrowserRefresh,
  BrowserSearch,
  BrowserHome,
  BrowserFavorites,
  BrowserStop,
  MediaPlayPause,
  MediaTrackNext,
  MediaTrackPrevious,
  MediaStop,
  AudioVolumeMute,
  AudioVolumeDown,
  AudioVolumeUp,
  LaunchMail,
  LaunchApp1,
  LaunchApp2,
  ShiftLeft,
  ShiftRight,
  ControlLeft,
  ControlRight,
  AltLeft,
  AltRight,
  SuperLeft,
  SuperRight,
  IntlBackslash,
  CapsLock,
  NumLock,
  ScrollLock,
  PrintScreen,
  Pause,
  Menu,
  Fn,
  Eject,
  Help,
  Power,
  Sleep,
  Clear,
};

inline constexpr std::size_t KEY_COUNT = 145;

// "PageUp", "0", "A", "F1" as the settings file writes them.
std::string_view stored_name(Key key);
// "PgUp", ",", "Esc" as menus show them.
std::string_view displayed_name(Key key);

// A key with five modifier flags. `command` is the platform's command key (Control off Apple
// platforms, the Command key on them); `mac_cmd` is the Apple Command key itself.
struct KeyChord {
  Key key = Key::Escape;
  bool alt = false;
  bool ctrl = false;
  bool shift = false;
  bool mac_cmd = false;
  bool command = false;

  bool operator==(const KeyChord&) const = default;
};

// Two chords that conflict: same key, alt and shift, and the same (ctrl or command). Ctrl+Z and
// Cmd+Z are the same chord here.
bool same_chord(const KeyChord& a, const KeyChord& b);

// Whether a key press (with the five flags the windowing layer reports) runs a chord.
bool press_matches(const KeyChord& chord, const KeyChord& press);

// Stored form: "Cmd+Alt+Shift+Left".
std::string chord_label(const KeyChord& chord);

// Reads a stored form, more leniently than it is written (modifier case, other key spellings);
// none for a text that is no chord. Nothing is trimmed.
std::optional<KeyChord> parse_chord(std::string_view text);

// Displayed form, with the platform's modifier names.
std::string binding_text(const KeyChord& chord, bool apple);

}  // namespace tavro::keymap
