/*
 * Moves the X pointer and imitates wheel turns through Xlib, on a display connection opened and
 * closed within each call. The wheel path picks a window by area, warps the pointer into it,
 * descends to the innermost window there and sends button events to that one.
 */
#include "pointer_corner.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace tavro::bench_gui {

void pointer_to_corner() {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, 0, 0);
  XSync(d, False);
  XCloseDisplay(d);
}

void wheel_over_window(double fx, double fy, int notches) {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  // The largest window shown among the screen's own (no window manager frames them here).
  Window root_back = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  long long best = 0;
  int x = -1;
  int y = -1;
  if (XQueryTree(d, DefaultRootWindow(d), &root_back, &parent, &children, &count)) {
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a{};
      if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
      const long long area = static_cast<long long>(a.width) * a.height;
      if (area <= best) continue;
      best = area;
      // Positions are relative to the root, as these are its direct children: a window at x 100,
      // 800 wide, with fx 0.5 gives 500.
      x = a.x + static_cast<int>(fx * a.width);
      y = a.y + static_cast<int>(fy * a.height);
    }
    XFree(children);
  }
  // Still zero when the tree query failed or no child was viewable, so x and y hold no target.
  if (best == 0) {
    XCloseDisplay(d);
    return;
  }
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, x, y);
  XSync(d, False);
  // The window under the pointer, innermost, and the pointer's place inside it.
  Window under = DefaultRootWindow(d);
  int wx = x;
  int wy = y;
  for (;;) {
    Window root = 0;
    Window child = 0;
    int rx = 0;
    int ry = 0;
    unsigned mask = 0;
    // Each pass goes one level down and rewrites wx and wy relative to `under`; with no child
    // left, they already belong to the innermost window.
    if (!XQueryPointer(d, under, &root, &child, &rx, &ry, &wx, &wy, &mask) || child == None) break;
    under = child;
  }
  // Button 5 is the wheel turned towards the user (the page scrolls down).
  constexpr unsigned WHEEL_DOWN = 5;
  for (int i = 0; i < notches; ++i) {
    // One notch is a press and a release, so 3 notches send six events.
    for (const int type : {ButtonPress, ButtonRelease}) {
      XEvent e{};
      e.xbutton.type = type;
      e.xbutton.display = d;
      e.xbutton.window = under;
      e.xbutton.root = DefaultRootWindow(d);
      e.xbutton.subwindow = None;
      e.xbutton.x = wx;
      e.xbutton.y = wy;
      e.xbutton.x_root = x;
      e.xbutton.y_root = y;
      e.xbutton.button = WHEEL_DOWN;
      e.xbutton.same_screen = True;
      e.xbutton.time = CurrentTime;
      XSendEvent(d, under, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
    }
  }
  XSync(d, False);
  XCloseDisplay(d);
}

}  // namespace tavro::bench_gui
