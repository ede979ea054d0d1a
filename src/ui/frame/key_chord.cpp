#include "ui/frame/key_chord.h"

#include <SDL_keycode.h>

#include <utility>

namespace tavro::shell {

using keymap::Key;

namespace {

Key offset(Key first, int by) {
  return static_cast<Key>(static_cast<int>(std::to_underlying(first)) + by);
}

// The US layout's shifted punctuation, read as the key the shifted character names.
std::optional<Key> shifted(gui::KeyCode code) {
  switch (code) {
    case SDLK_SLASH:
      return Key::Questionmark;
    case SDLK_1:
      return Key::Exclamationmark;
    case SDLK_SEMICOLON:
      return Key::Colon;
    case SDLK_BACKSLASH:
      return Key::Pipe;
    case SDLK_LEFTBRACKET:
      return Key::OpenCurlyBracket;
    case SDLK_RIGHTBRACKET:
      return Key::CloseCurlyBracket;
    case SDLK_EQUALS:
      return Key::Plus;
    default:
      return std::nullopt;
  }
}

// The arrows, Escape, Tab and the keys that edit and move through text.
std::optional<Key> editing_key(gui::KeyCode code) {
  switch (code) {
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
    case SDLK_KP_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
    case SDLK_KP_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
    case SDLK_KP_SPACE:
      return Key::Space;
    case SDLK_INSERT:
      return Key::Insert;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_PAGEUP:
      return Key::PageUp;
    case SDLK_PAGEDOWN:
      return Key::PageDown;
    case SDLK_COPY:
      return Key::Copy;
    case SDLK_CUT:
      return Key::Cut;
    case SDLK_PASTE:
      return Key::Paste;
    default:
      return std::nullopt;
  }
}

// Punctuation, the main block's and the keypad's alike, and the keypad's 0.
std::optional<Key> punctuation_key(gui::KeyCode code) {
  switch (code) {
    case SDLK_COLON:
    case SDLK_KP_COLON:
      return Key::Colon;
    case SDLK_COMMA:
    case SDLK_KP_COMMA:
      return Key::Comma;
    case SDLK_BACKSLASH:
      return Key::Backslash;
    case SDLK_SLASH:
    case SDLK_KP_DIVIDE:
      return Key::Slash;
    case SDLK_KP_VERTICALBAR:
      return Key::Pipe;
    case SDLK_QUESTION:
      return Key::Questionmark;
    case SDLK_EXCLAIM:
    case SDLK_KP_EXCLAM:
      return Key::Exclamationmark;
    case SDLK_LEFTBRACKET:
      return Key::OpenBracket;
    case SDLK_RIGHTBRACKET:
      return Key::CloseBracket;
    case SDLK_KP_LEFTBRACE:
      return Key::OpenCurlyBracket;
    case SDLK_KP_RIGHTBRACE:
      return Key::CloseCurlyBracket;
    case SDLK_BACKQUOTE:
      return Key::Backtick;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    case SDLK_PERIOD:
    case SDLK_KP_PERIOD:
      return Key::Period;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return Key::Plus;
    case SDLK_EQUALS:
    case SDLK_KP_EQUALS:
    case SDLK_KP_EQUALSAS400:
      return Key::Equals;
    case SDLK_SEMICOLON:
      return Key::Semicolon;
    case SDLK_QUOTE:
      return Key::Quote;
    case SDLK_KP_0:
      return Key::Num0;
    default:
      return std::nullopt;
  }
}

// The browser, media, volume and launch keys.
std::optional<Key> media_key(gui::KeyCode code) {
  switch (code) {
    case SDLK_AC_BACK:
      return Key::BrowserBack;
    case SDLK_AC_FORWARD:
      return Key::BrowserForward;
    case SDLK_AC_REFRESH:
      return Key::BrowserRefresh;
    case SDLK_AC_SEARCH:
      return Key::BrowserSearch;
    case SDLK_AC_HOME:
      return Key::BrowserHome;
    case SDLK_AC_BOOKMARKS:
      return Key::BrowserFavorites;
    case SDLK_AC_STOP:
      return Key::BrowserStop;
    case SDLK_AUDIOPLAY:
      return Key::MediaPlayPause;
    case SDLK_AUDIONEXT:
      return Key::MediaTrackNext;
    case SDLK_AUDIOPREV:
      return Key::MediaTrackPrevious;
    case SDLK_AUDIOSTOP:
      return Key::MediaStop;
    case SDLK_MUTE:
    case SDLK_AUDIOMUTE:
      return Key::AudioVolumeMute;
    case SDLK_VOLUMEDOWN:
      return Key::AudioVolumeDown;
    case SDLK_VOLUMEUP:
      return Key::AudioVolumeUp;
    case SDLK_MAIL:
      return Key::LaunchMail;
    case SDLK_APP1:
      return Key::LaunchApp1;
    case SDLK_APP2:
      return Key::LaunchApp2;
    default:
      return std::nullopt;
  }
}

// The modifiers, the locks, Print Screen, Pause, Menu and the system's keys.
std::optional<Key> modifier_or_system_key(gui::KeyCode code) {
  switch (code) {
    case SDLK_LSHIFT:
      return Key::ShiftLeft;
    case SDLK_RSHIFT:
      return Key::ShiftRight;
    case SDLK_LCTRL:
      return Key::ControlLeft;
    case SDLK_RCTRL:
      return Key::ControlRight;
    case SDLK_LALT:
      return Key::AltLeft;
    case SDLK_RALT:
      return Key::AltRight;
    case SDLK_LGUI:
      return Key::SuperLeft;
    case SDLK_RGUI:
      return Key::SuperRight;
    case SDLK_CAPSLOCK:
      return Key::CapsLock;
    case SDLK_NUMLOCKCLEAR:
      return Key::NumLock;
    case SDLK_SCROLLLOCK:
      return Key::ScrollLock;
    case SDLK_PRINTSCREEN:
      return Key::PrintScreen;
    case SDLK_PAUSE:
      return Key::Pause;
    case SDLK_MENU:
    case SDLK_APPLICATION:
      return Key::Menu;
    case SDLK_EJECT:
      return Key::Eject;
    case SDLK_HELP:
      return Key::Help;
    case SDLK_POWER:
      return Key::Power;
    case SDLK_SLEEP:
      return Key::Sleep;
    case SDLK_CLEAR:
    case SDLK_KP_CLEAR:
      return Key::Clear;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<Key> key_of(gui::KeyCode code) {
  if (code >= SDLK_a && code <= SDLK_z) return offset(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return offset(Key::Num0, code - SDLK_0);
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return offset(Key::Num1, code - SDLK_KP_1);
  if (code >= SDLK_F1 && code <= SDLK_F12) return offset(Key::F1, code - SDLK_F1);
  if (code >= SDLK_F13 && code <= SDLK_F24) return offset(Key::F13, code - SDLK_F13);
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
