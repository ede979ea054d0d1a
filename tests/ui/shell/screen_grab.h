#pragma once
// tests/ui/shell/screen_grab.h: the whole screen of the X display named by DISPLAY, as the window
// system shows it (every window of every program on it), for review sheets of native windows.
#include <optional>

#include "ui/toolkit/context.h"

namespace tavro::ui::shell::shots {

// The root window's picture in RGBA; none without a display or a true-colour screen.
std::optional<toolkit::Picture> grab_screen();

}  // namespace tavro::ui::shell::shots
