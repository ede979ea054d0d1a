#pragma once
// ui/shell/popout_input.h: the keyboard of a pop-out window drawn in a native window of its own.
//
// Each native window has its own toolkit context, so its keys never reach the main window's:
// they are handed to the App here, once per frame of the pop-out, after its areas are drawn. The
// program's shortcuts work from a pop-out as from the main window (the keymap's presses are kept
// from the pop-out's widgets as they are from the main window's); Escape restores the pop-out's
// maximized area; an area command pressed there acts on the pop-out's own area (the one the
// pointer last rested on, else its first), and Close Window closes the pop-out itself.
//
//   const bool close = shell::popout_frame_input(window_ui, app, popout_id);

#include <cstdint>

#include "app/core/app.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::shell {

// The pop-out's keys of this frame handed to the App; true when they asked to close the window
// (the caller closes it, as one undo step). A Close Window request from the main window's own
// keys or menus earlier in the frame stays the main window's.
bool popout_frame_input(toolkit::Context& window, app::core::App& app, std::uint64_t popout);

}  // namespace tavro::ui::shell
