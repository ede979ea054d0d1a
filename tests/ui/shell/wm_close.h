#pragma once
// The window system's close of a window as a window manager sends it (a WM_DELETE_WINDOW client
// message), for the tests of the real program; kept apart from Xlib's macros.
namespace tavro::ui::shell::testing {
// False when the display cannot be opened or the message not sent.
bool window_manager_close(unsigned long window);
}  // namespace tavro::ui::shell::testing
