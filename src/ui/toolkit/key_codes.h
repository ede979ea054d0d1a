#pragma once
// ui/toolkit/key_codes.h: the windowing layer's key codes by name, for code outside the toolkit
// that reads key events (gui::KeyEvent::key) without the windowing layer's headers.
//
// A key that types a character carries that character (letters in lower case); the others carry
// the windowing layer's own codes (SDL keycodes, checked in key_codes.cpp). Letters, digits,
// keypad digits and function keys follow each other in order, so only the ends of their runs are
// named here. Tab, Enter, Escape, Space and F10 are named in input.h.
//
//   if (code >= gui::keys::A && code <= gui::keys::Z) return letter(code - gui::keys::A);
//   if (ui.input().key_pressed(gui::keys::PAGE_DOWN, {})) next_page();

#include "ui/toolkit/input.h"

namespace tavro::ui::toolkit::keys {

// Letters and digits: the ends of their runs (A..Z, DIGIT_0..DIGIT_9), and 1 (Shift+1 types !).
inline constexpr KeyCode A = 'a';
inline constexpr KeyCode Z = 'z';
inline constexpr KeyCode DIGIT_0 = '0';
inline constexpr KeyCode DIGIT_1 = '1';
inline constexpr KeyCode DIGIT_9 = '9';
// The keypad's digits (KP_1..KP_9 in order) and the function keys (F1..F12, F13..F24 in order).
inline constexpr KeyCode KP_0 = 0x40000062;
inline constexpr KeyCode KP_1 = 0x40000059;
inline constexpr KeyCode KP_9 = 0x40000061;
inline constexpr KeyCode F1 = 0x4000003A;
inline constexpr KeyCode F12 = 0x40000045;
inline constexpr KeyCode F13 = 0x40000068;
inline constexpr KeyCode F24 = 0x40000073;
// The keys that edit and move through text, beside Tab, Enter and Space (input.h).
inline constexpr KeyCode BACKSPACE = 8;
inline constexpr KeyCode KP_TAB = 0x400000BA;
inline constexpr KeyCode KP_BACKSPACE = 0x400000BB;
inline constexpr KeyCode RETURN2 = 0x4000009E;
inline constexpr KeyCode KP_ENTER = 0x40000058;
inline constexpr KeyCode KP_SPACE = 0x400000CD;
inline constexpr KeyCode UP = 0x40000052;
inline constexpr KeyCode DOWN = 0x40000051;
inline constexpr KeyCode LEFT = 0x40000050;
inline constexpr KeyCode RIGHT = 0x4000004F;
inline constexpr KeyCode INSERT = 0x40000049;
inline constexpr KeyCode DELETE = 127;
inline constexpr KeyCode HOME = 0x4000004A;
inline constexpr KeyCode END = 0x4000004D;
inline constexpr KeyCode PAGE_UP = 0x4000004B;
inline constexpr KeyCode PAGE_DOWN = 0x4000004E;
inline constexpr KeyCode COPY = 0x4000007C;
inline constexpr KeyCode CUT = 0x4000007B;
inline constexpr KeyCode PASTE = 0x4000007D;
// Punctuation, the main block's and the keypad's.
inline constexpr KeyCode SLASH = '/';
inline constexpr KeyCode SEMICOLON = ';';
inline constexpr KeyCode BACKSLASH = '\\';
inline constexpr KeyCode LEFT_BRACKET = '[';
inline constexpr KeyCode RIGHT_BRACKET = ']';
inline constexpr KeyCode EQUALS = '=';
inline constexpr KeyCode COLON = ':';
inline constexpr KeyCode COMMA = ',';
inline constexpr KeyCode QUESTION = '?';
inline constexpr KeyCode EXCLAIM = '!';
inline constexpr KeyCode BACKQUOTE = '`';
inline constexpr KeyCode MINUS = '-';
inline constexpr KeyCode PERIOD = '.';
inline constexpr KeyCode PLUS = '+';
inline constexpr KeyCode QUOTE = '\'';
inline constexpr KeyCode KP_COLON = 0x400000CB;
inline constexpr KeyCode KP_COMMA = 0x40000085;
inline constexpr KeyCode KP_DIVIDE = 0x40000054;
inline constexpr KeyCode KP_VERTICAL_BAR = 0x400000C9;
inline constexpr KeyCode KP_EXCLAM = 0x400000CF;
inline constexpr KeyCode KP_LEFT_BRACE = 0x400000B8;
inline constexpr KeyCode KP_RIGHT_BRACE = 0x400000B9;
inline constexpr KeyCode KP_MINUS = 0x40000056;
inline constexpr KeyCode KP_PERIOD = 0x40000063;
inline constexpr KeyCode KP_PLUS = 0x40000057;
inline constexpr KeyCode KP_EQUALS = 0x40000067;
inline constexpr KeyCode KP_EQUALS_AS400 = 0x40000086;
// The browser, media, volume and launch keys.
inline constexpr KeyCode AC_BACK = 0x4000010E;
inline constexpr KeyCode AC_FORWARD = 0x4000010F;
inline constexpr KeyCode AC_REFRESH = 0x40000111;
inline constexpr KeyCode AC_SEARCH = 0x4000010C;
inline constexpr KeyCode AC_HOME = 0x4000010D;
inline constexpr KeyCode AC_BOOKMARKS = 0x40000112;
inline constexpr KeyCode AC_STOP = 0x40000110;
inline constexpr KeyCode AUDIO_PLAY = 0x40000105;
inline constexpr KeyCode AUDIO_NEXT = 0x40000102;
inline constexpr KeyCode AUDIO_PREV = 0x40000103;
inline constexpr KeyCode AUDIO_STOP = 0x40000104;
inline constexpr KeyCode MUTE = 0x4000007F;
inline constexpr KeyCode AUDIO_MUTE = 0x40000106;
inline constexpr KeyCode VOLUME_DOWN = 0x40000081;
inline constexpr KeyCode VOLUME_UP = 0x40000080;
inline constexpr KeyCode MAIL = 0x40000109;
inline constexpr KeyCode APP1 = 0x4000011B;
inline constexpr KeyCode APP2 = 0x4000011C;
// The modifiers, the locks and the system's keys.
inline constexpr KeyCode LEFT_SHIFT = 0x400000E1;
inline constexpr KeyCode RIGHT_SHIFT = 0x400000E5;
inline constexpr KeyCode LEFT_CTRL = 0x400000E0;
inline constexpr KeyCode RIGHT_CTRL = 0x400000E4;
inline constexpr KeyCode LEFT_ALT = 0x400000E2;
inline constexpr KeyCode RIGHT_ALT = 0x400000E6;
inline constexpr KeyCode LEFT_GUI = 0x400000E3;
inline constexpr KeyCode RIGHT_GUI = 0x400000E7;
inline constexpr KeyCode CAPS_LOCK = 0x40000039;
inline constexpr KeyCode NUM_LOCK_CLEAR = 0x40000053;
inline constexpr KeyCode SCROLL_LOCK = 0x40000047;
inline constexpr KeyCode PRINT_SCREEN = 0x40000046;
inline constexpr KeyCode PAUSE = 0x40000048;
inline constexpr KeyCode MENU = 0x40000076;
inline constexpr KeyCode APPLICATION = 0x40000065;
inline constexpr KeyCode EJECT = 0x40000119;
inline constexpr KeyCode HELP = 0x40000075;
inline constexpr KeyCode POWER = 0x40000066;
inline constexpr KeyCode SLEEP = 0x4000011A;
inline constexpr KeyCode CLEAR = 0x4000009C;
inline constexpr KeyCode KP_CLEAR = 0x400000D8;

}  // namespace tavro::ui::toolkit::keys
