#include "ui/frame/key_chord.h"

#include <utility>

#include "ui/toolkit/key_codes.h"

namespace tavro::shell {

using keymap::Key;

namespace {

Key offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(std::to_underlying(first)) + by);
}

// The US layout's shifted punctuation, read as the key the shifted character names.
std::optional<Key> shifted(gui::KeyCode code) {
  switch (code) {
    case gui::keys::SLASH:
      return Key::Questionmark;
    case gui::keys::DIGIT_1:
      return Key::Exclamationmark;
    case gui::keys::SEMICOLON:
      return Key::Colon;
    case gui::keys::BACKSLASH:
      return Key::Pipe;
    case gui::keys::LEFT_BRACKET:
      return Key::OpenCurlyBracket;
    case gui::keys::RIGHT_BRACKET:
      return Key::CloseCurlyBracket;
    case gui::keys::EQUALS:
      return Key::Plus;
    default:
      return std::nullopt;
  }
}

// The arrows, Escape, Tab and the keys that edit and move through text.
std::optional<Key> editing_key(gui::KeyCode code) {
  switch (code) {
    case gui::keys::DOWN:
      return Key::Down;
    case gui::keys::LEFT:
      return Key::Left;
    case gui::keys::RIGHT:
      return Key::Right;
    case gui::keys::UP:
      return Key::Up;
    case gui::keys::ESCAPE:
      return Key::Escape;
    case gui::keys::TAB:
    case gui::keys::KP_TAB:
      return Key::Tab;
    case gui::keys::BACKSPACE:
    case gui::keys::KP_BACKSPACE:
      return Key::Backspace;
    case gui::keys::ENTER:
    case gui::keys::RETURN2:
    case gui::keys::KP_ENTER:
      return Key::Enter;
    case gui::keys::SPACE:
    case gui::keys::KP_SPACE:
      return Key::Space;
    case gui::keys::INSERT:
      return Key::Insert;
    case gui::keys::DELETE:
      return Key::Delete;
    case gui::keys::HOME:
      return Key::Home;
    case gui::keys::END:
      return Key::End;
    case gui::keys::PAGE_UP:
      return Key::PageUp;
    case gui::keys::PAGE_DOWN:
      return Key::PageDown;
    case gui::keys::COPY:
      return Key::Copy;
    case gui::keys::CUT:
      return Key::Cut;
    case gui::keys::PASTE:
      return Key::Paste;
    default:
      return std::nullopt;
  }
}

// Punctuation, the main block's and the keypad's alike, and the keypad's 0.
std::optional<Key> punctuation_key(gui::KeyCode code) {
  switch (code) {
    case gui::keys::COLON:
    case gui::keys::KP_COLON:
      return Key::Colon;
    case gui::keys::COMMA:
    case gui::keys::KP_COMMA:
      return Key::Comma;
    case gui::keys::BACKSLASH:
      return Key::Backslash;
    case gui::keys::SLASH:
    case gui::keys::KP_DIVIDE:
      return Key::Slash;
    case gui::keys::KP_VERTICAL_BAR:
      return Key::Pipe;
    case gui::keys::QUESTION:
      return Key::Questionmark;
    case gui::keys::EXCLAIM:
    case gui::keys::KP_EXCLAM:
      return Key::Exclamationmark;
    case gui::keys::LEFT_BRACKET:
      return Key::OpenBracket;
    case gui::keys::RIGHT_BRACKET:
      return Key::CloseBracket;
    case gui::keys::KP_LEFT_BRACE:
      return Key::OpenCurlyBracket;
    case gui::keys::KP_RIGHT_BRACE:
      return Key::CloseCurlyBracket;
    case gui::keys::BACKQUOTE:
      return Key::Backtick;
    case gui::keys::MINUS:
    case gui::keys::KP_MINUS:
      return Key::Minus;
    case gui::keys::PERIOD:
    case gui::keys::KP_PERIOD:
      return Key::Period;
    case gui::keys::PLUS:
    case gui::keys::KP_PLUS:
      return Key::Plus;
    case gui::keys::EQUALS:
    case gui::keys::KP_EQUALS:
    case gui::keys::KP_EQUALS_AS400:
      return Key::Equals;
    case gui::keys::SEMICOLON:
      return Key::Semicolon;
    case gui::keys::QUOTE:
      return Key::Quote;
    case gui::keys::KP_0:
      return Key::Num0;
    default:
      return std::nullopt;
  }
}

// The browser, media, volume and launch keys.
std::optional<Key> media_key(gui::KeyCode code) {
  switch (code) {
    case gui::keys::AC_BACK:
      return Key::BrowserBack;
    case gui::keys::AC_FORWARD:
      return Key::BrowserForward;
    case gui::keys::AC_REFRESH:
      return Key::BrowserRefresh;
    case gui::keys::AC_SEARCH:
      return Key::BrowserSearch;
    case gui::keys::AC_HOME:
      return Key::BrowserHome;
    case gui::keys::AC_BOOKMARKS:
      return Key::BrowserFavorites;
    case gui::keys::AC_STOP:
      return Key::BrowserStop;
    case gui::keys::AUDIO_PLAY:
      return Key::MediaPlayPause;
    case gui::keys::AUDIO_NEXT:
      return Key::MediaTrackNext;
    case gui::keys::AUDIO_PREV:
      return Key::MediaTrackPrevious;
    case gui::keys::AUDIO_STOP:
      return Key::MediaStop;
    case gui::keys::MUTE:
    case gui::keys::AUDIO_MUTE:
      return Key::AudioVolumeMute;
    case gui::keys::VOLUME_DOWN:
      return Key::AudioVolumeDown;
    case gui::keys::VOLUME_UP:
      return Key::AudioVolumeUp;
    case gui::keys::MAIL:
      return Key::LaunchMail;
    case gui::keys::APP1:
      return Key::LaunchApp1;
    case gui::keys::APP2:
      return Key::LaunchApp2;
    default:
      return std::nullopt;
  }
}

// The modifiers, the locks, Print Screen, Pause, Menu and the system's keys.
std::optional<Key> modifier_or_system_key(gui::KeyCode code) {
  switch (code) {
    case gui::keys::LEFT_SHIFT:
      return Key::ShiftLeft;
    case gui::keys::RIGHT_SHIFT:
      return Key::ShiftRight;
    case gui::keys::LEFT_CTRL:
      return Key::ControlLeft;
    case gui::keys::RIGHT_CTRL:
      return Key::ControlRight;
    case gui::keys::LEFT_ALT:
      return Key::AltLeft;
    case gui::keys::RIGHT_ALT:
      return Key::AltRight;
    case gui::keys::LEFT_GUI:
      return Key::SuperLeft;
    case gui::keys::RIGHT_GUI:
      return Key::SuperRight;
    case gui::keys::CAPS_LOCK:
      return Key::CapsLock;
    case gui::keys::NUM_LOCK_CLEAR:
      return Key::NumLock;
    case gui::keys::SCROLL_LOCK:
      return Key::ScrollLock;
    case gui::keys::PRINT_SCREEN:
      return Key::PrintScreen;
    case gui::keys::PAUSE:
      return Key::Pause;
    case gui::keys::MENU:
    case gui::keys::APPLICATION:
      return Key::Menu;
    case gui::keys::EJECT:
      return Key::Eject;
    case gui::keys::HELP:
      return Key::Help;
    case gui::keys::POWER:
      return Key::Power;
    case gui::keys::SLEEP:
      return Key::Sleep;
    case gui::keys::CLEAR:
    case gui::keys::KP_CLEAR:
      return Key::Clear;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Key> key_of(gui::KeyCode code) {
  if (code >= gui::keys::A && code <= gui::keys::Z) return offset(Key::A, code - gui::keys::A);
  if (code >= gui::keys::DIGIT_0 && code <= gui::keys::DIGIT_9)
    return offset(Key::Num0, code - gui::keys::DIGIT_0);
  if (code >= gui::keys::KP_1 && code <= gui::keys::KP_9)
    return offset(Key::Num1, code - gui::keys::KP_1);
  if (code >= gui::keys::F1 && code <= gui::keys::F12) return offset(Key::F1, code - gui::keys::F1);
  if (code >= gui::keys::F13 && code <= gui::keys::F24)
    return offset(Key::F13, code - gui::keys::F13);
  if (auto k = editing_key(code)) return k;
  if (auto k = punctuation_key(code)) return k;
  if (auto k = media_key(code)) return k;
  return modifier_or_system_key(code);
}

std::optional<keymap::KeyChord> key_chord(gui::KeyCode code, const gui::Modifiers& modifiers) {
  keymap::KeyChord chord{.alt = modifiers.alt,
                         .ctrl = modifiers.ctrl,
                         .shift = modifiers.shift,
                         .mac_cmd = modifiers.mac_cmd,
                         .command = modifiers.command};
  if (modifiers.shift) {
    if (auto k = shifted(code)) {
      chord.key = *k;
      chord.shift = false;
      return chord;
    }
  }
  auto key = key_of(code);
  if (!key) return std::nullopt;
  chord.key = *key;
  return chord;
}

std::optional<keymap::KeyChord> key_chord(const gui::KeyEvent& event) {
  return key_chord(event.key, event.modifiers);
}

}  // namespace tavro::shell
