/*
 * Asks a window to close over a display connection opened and closed within the call, independent
 * of the program's own.
 */
#include "wm_close.h"

#include <X11/Xlib.h>

namespace tavro::ui::shell::testing {

bool window_manager_close(unsigned long window) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return false;
  XEvent ev{};
  ev.xclient.type = ClientMessage;
  ev.xclient.window = static_cast<Window>(window);
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  ev.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window; success does
  // not mean it has closed.
  const bool sent = XSendEvent(d, ev.xclient.window, False, NoEventMask, &ev) != 0;
  XFlush(d);
  XCloseDisplay(d);
  return sent;
}

}  // namespace tavro::ui::shell::testing
