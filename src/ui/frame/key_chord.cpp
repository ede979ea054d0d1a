/*
 * Turns a toolkit key code and its modifiers into the chord that the keymap looks up. key_chord
 * copies the modifiers, tries the shifted punctuation when Shift is held, and otherwise asks
 * key_of. key_of resolves letters, digits and function keys by arithmetic on runs of codes, then
 * asks one table per group of keys and takes the first answer. Nothing here keeps state, and at
 * each stage an empty optional means that the key has no name there.
 */
#include "ui/frame/key_chord.h"

#include <utility>

#include "ui/toolkit/key_codes.h"

namespace tavro::ui::frame {

using keymap::Key;

namespace {

// Relies on the Key enumerators from `first` on standing in the same order as the key codes,
// without gaps: offset(Key::A, 2) has to be Key::C. An enumerator inserted in the middle of such a
// run would shift the keys after it with no compile error.
Key offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(std::to_underlying(first)) + by);
}

// The US layout's shifted punctuation, read as the key the shifted character names.
std::optional<Key> shifted(toolkit::KeyCode code) {
  // A code without a case returns nothing, and key_chord then keeps Shift and reads the plain key:
  // Shift+1 becomes Exclamationmark, while Shift+2 stays Num2 with Shift.
  switch (code) {
    case toolkit::keys::SLASH:
      return Key::Questionmark;
    case toolkit::keys::DIGIT_1:
      return Key::Exclamationmark;
    case toolkit::keys::SEMICOLON:
      return Key::Colon;
    case toolkit::keys::BACKSLASH:
      return Key::Pipe;
    case toolkit::keys::LEFT_BRACKET:
      return Key::OpenCurlyBracket;
    case toolkit::keys::RIGHT_BRACKET:
      return Key::CloseCurlyBracket;
    case toolkit::keys::EQUALS:
      return Key::Plus;
    default:
      return std::nullopt;
  }
}

// The arrows, Escape, Tab and the keys that edit and move through text.
std::optional<Key> editing_key(toolkit::KeyCode code) {
  switch (code) {
    case toolkit::keys::DOWN:
      return Key::Down;
    case toolkit::keys::LEFT:
      return Key::Left;
    case toolkit::keys::RIGHT:
      return Key::Right;
    case toolkit::keys::UP:
      return Key::Up;
    case toolkit::keys::ESCAPE:
      return Key::Escape;
    case toolkit::keys::TAB:
    case toolkit::keys::KP_TAB:
      return Key::Tab;
    case toolkit::keys::BACKSPACE:
    case toolkit::keys::KP_BACKSPACE:
      return Key::Backspace;
    // Three codes give the one Enter, so a binding cannot tell the keypad's Enter from the main
    // one. Tab, Backspace and Space are merged in the same way.
    case toolkit::keys::ENTER:
    case toolkit::keys::RETURN2:
    case toolkit::keys::KP_ENTER:
      return Key::Enter;
    case toolkit::keys::SPACE:
    case toolkit::keys::KP_SPACE:
      return Key::Space;
    case toolkit::keys::INSERT:
      return Key::Insert;
    case toolkit::keys::DELETE:
      return Key::Delete;
    case toolkit::keys::HOME:
      return Key::Home;
    case toolkit::keys::END:
      return Key::End;
    case toolkit::keys::PAGE_UP:
      return Key::PageUp;
    case toolkit::keys::PAGE_DOWN:
      return Key::PageDown;
    case toolkit::keys::COPY:
      return Key::Copy;
    case toolkit::keys::CUT:
      return Key::Cut;
    case toolkit::keys::PASTE:
      return Key::Paste;
    default:
      return std::nullopt;
  }
}

// Punctuation, the main block's and the keypad's alike, and the keypad's 0.
std::optional<Key> punctuation_key(toolkit::KeyCode code) {
  switch (code) {
    case toolkit::keys::COLON:
    case toolkit::keys::KP_COLON:
      return Key::Colon;
    case toolkit::keys::COMMA:
    case toolkit::keys::KP_COMMA:
      return Key::Comma;
    case toolkit::keys::BACKSLASH:
      return Key::Backslash;
    case toolkit::keys::SLASH:
    // The keypad's divide key reads as Slash but has no case in shifted, so with Shift held it
    // stays Slash with Shift and does not become Questionmark.
    case toolkit::keys::KP_DIVIDE:
      return Key::Slash;
    case toolkit::keys::KP_VERTICAL_BAR:
      return Key::Pipe;
    // Here the code itself names the character, with no help from shifted. If Shift is held as
    // well, it stays in the chord.
    case toolkit::keys::QUESTION:
      return Key::Questionmark;
    case toolkit::keys::EXCLAIM:
    case toolkit::keys::KP_EXCLAM:
      return Key::Exclamationmark;
    case toolkit::keys::LEFT_BRACKET:
      return Key::OpenBracket;
    case toolkit::keys::RIGHT_BRACKET:
      return Key::CloseBracket;
    case toolkit::keys::KP_LEFT_BRACE:
      return Key::OpenCurlyBracket;
    case toolkit::keys::KP_RIGHT_BRACE:
      return Key::CloseCurlyBracket;
    case toolkit::keys::BACKQUOTE:
      return Key::Backtick;
    case toolkit::keys::MINUS:
    case toolkit::keys::KP_MINUS:
      return Key::Minus;
    case toolkit::keys::PERIOD:
    case toolkit::keys::KP_PERIOD:
      return Key::Period;
    case toolkit::keys::PLUS:
    case toolkit::keys::KP_PLUS:
      return Key::Plus;
    // Through key_chord the main Equals key gets here only without Shift, since shifted has
    // already turned Shift+Equals into Plus. The keypad's two codes come here with or without
    // Shift.
    case toolkit::keys::EQUALS:
    case toolkit::keys::KP_EQUALS:
    case toolkit::keys::KP_EQUALS_AS400:
      return Key::Equals;
    case toolkit::keys::SEMICOLON:
      return Key::Semicolon;
    case toolkit::keys::QUOTE:
      return Key::Quote;
    // The range in key_of covers KP_1 to KP_9 only, so the keypad's 0 needs a case of its own. It
    // gives the same key as the main block's 0.
    case toolkit::keys::KP_0:
      return Key::Num0;
    default:
      return std::nullopt;
  }
}

// The browser, media, volume and launch keys.
std::optional<Key> media_key(toolkit::KeyCode code) {
  // A code without a case is not rejected yet: key_of passes it on to its last table.
  switch (code) {
    case toolkit::keys::AC_BACK:
      return Key::BrowserBack;
    case toolkit::keys::AC_FORWARD:
      return Key::BrowserForward;
    case toolkit::keys::AC_REFRESH:
      return Key::BrowserRefresh;
    case toolkit::keys::AC_SEARCH:
      return Key::BrowserSearch;
    case toolkit::keys::AC_HOME:
      return Key::BrowserHome;
    case toolkit::keys::AC_BOOKMARKS:
      return Key::BrowserFavorites;
    case toolkit::keys::AC_STOP:
      return Key::BrowserStop;
    case toolkit::keys::AUDIO_PLAY:
      return Key::MediaPlayPause;
    case toolkit::keys::AUDIO_NEXT:
      return Key::MediaTrackNext;
    case toolkit::keys::AUDIO_PREV:
      return Key::MediaTrackPrevious;
    case toolkit::keys::AUDIO_STOP:
      return Key::MediaStop;
    case toolkit::keys::MUTE:
    case toolkit::keys::AUDIO_MUTE:
      return Key::AudioVolumeMute;
    case toolkit::keys::VOLUME_DOWN:
      return Key::AudioVolumeDown;
    case toolkit::keys::VOLUME_UP:
      return Key::AudioVolumeUp;
    case toolkit::keys::MAIL:
      return Key::LaunchMail;
    case toolkit::keys::APP1:
      return Key::LaunchApp1;
    case toolkit::keys::APP2:
      return Key::LaunchApp2;
    default:
      return std::nullopt;
  }
}

// The modifiers, the locks, Print Screen, Pause, Menu and the system's keys.
std::optional<Key> modifier_or_system_key(toolkit::KeyCode code) {
  // A modifier pressed by itself is a key too, and here its side is kept: the left Shift gives
  // ShiftLeft, while the chord's shift flag says only that Shift is held. This is the last table
  // key_of asks, so an empty result here is final.
  switch (code) {
    case toolkit::keys::LEFT_SHIFT:
      return Key::ShiftLeft;
    case toolkit::keys::RIGHT_SHIFT:
      return Key::ShiftRight;
    case toolkit::keys::LEFT_CTRL:
      return Key::ControlLeft;
    case toolkit::keys::RIGHT_CTRL:
      return Key::ControlRight;
    case toolkit::keys::LEFT_ALT:
      return Key::AltLeft;
    case toolkit::keys::RIGHT_ALT:
      return Key::AltRight;
    case toolkit::keys::LEFT_GUI:
      return Key::SuperLeft;
    case toolkit::keys::RIGHT_GUI:
      return Key::SuperRight;
    case toolkit::keys::CAPS_LOCK:
      return Key::CapsLock;
    case toolkit::keys::NUM_LOCK_CLEAR:
      return Key::NumLock;
    case toolkit::keys::SCROLL_LOCK:
      return Key::ScrollLock;
    case toolkit::keys::PRINT_SCREEN:
      return Key::PrintScreen;
    case toolkit::keys::PAUSE:
      return Key::Pause;
    case toolkit::keys::MENU:
    case toolkit::keys::APPLICATION:
      return Key::Menu;
    case toolkit::keys::EJECT:
      return Key::Eject;
    case toolkit::keys::HELP:
      return Key::Help;
    case toolkit::keys::POWER:
      return Key::Power;
    case toolkit::keys::SLEEP:
      return Key::Sleep;
    case toolkit::keys::CLEAR:
    case toolkit::keys::KP_CLEAR:
      return Key::Clear;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Maps a code by its distance from the start of its run: the code two past A gives Key::C. A code
// outside the runs goes through the tables in turn.
std::optional<Key> key_of(toolkit::KeyCode code) {
  if (code >= toolkit::keys::A && code <= toolkit::keys::Z)
    return offset(Key::A, code - toolkit::keys::A);
  if (code >= toolkit::keys::DIGIT_0 && code <= toolkit::keys::DIGIT_9)
    return offset(Key::Num0, code - toolkit::keys::DIGIT_0);
  // This run starts at 1, so it counts from Num1: KP_3 lies 2 past KP_1 and gives Num3, the same
  // key as the main block's 3.
  if (code >= toolkit::keys::KP_1 && code <= toolkit::keys::KP_9)
    return offset(Key::Num1, code - toolkit::keys::KP_1);
  if (code >= toolkit::keys::F1 && code <= toolkit::keys::F12)
    return offset(Key::F1, code - toolkit::keys::F1);
  // SDL's codes for F13 to F24 do not follow directly on F12, so a single range from F1 to F24
  // would give wrong keys.
  if (code >= toolkit::keys::F13 && code <= toolkit::keys::F24)
    return offset(Key::F13, code - toolkit::keys::F13);
  if (auto k = editing_key(code)) return k;
  if (auto k = punctuation_key(code)) return k;
  if (auto k = media_key(code)) return k;
  return modifier_or_system_key(code);
}

// Shift is settled before the plain lookup. Slash with Ctrl and Shift gives Questionmark with Ctrl
// alone; A with Shift finds no shifted form and gives A with Shift still set.
std::optional<keymap::KeyChord> key_chord(toolkit::KeyCode code,
                                          const toolkit::Modifiers& modifiers) {
  keymap::KeyChord chord{.alt = modifiers.alt,
                         .ctrl = modifiers.ctrl,
                         .shift = modifiers.shift,
                         .mac_cmd = modifiers.mac_cmd,
                         .command = modifiers.command};
  if (modifiers.shift) {
    if (auto k = shifted(code)) {
      chord.key = *k;
      // The key already tells that Shift was held. With the flag left set, Ctrl+Shift+Equals would
      // read as Ctrl+Shift+Plus instead of Ctrl+Plus.
      chord.shift = false;
      return chord;
    }
  }
  auto key = key_of(code);
  if (!key) return std::nullopt;
  chord.key = *key;
  return chord;
}

std::optional<keymap::KeyChord> key_chord(const toolkit::KeyEvent& event) {
  return key_chord(event.key, event.modifiers);
}

}  // namespace tavro::ui::frame
