#pragma once
// ui/frame/text_locale.h: the character set the window system's texts are passed in.
//
// The window's title and its clipboard texts go to X11 through the C library's character type
// locale; a program left in the default "C" locale cannot pass anything beyond ASCII, and the
// window system keeps the old title. Called once before the window opens:
//
//   shell::use_utf8_text_locale();   // LC_CTYPE: the user's when it is UTF-8, else C.UTF-8

namespace tavro::ui::frame {

// Sets LC_CTYPE from the environment when that names a UTF-8 locale, else to "C.UTF-8"; true when
// the character type locale is UTF-8 afterwards. Only LC_CTYPE changes: numbers and dates keep
// the "C" forms the program writes and reads.
bool use_utf8_text_locale();

}  // namespace tavro::ui::frame
