#include "pointer_corner.h"

#include <X11/Xlib.h>

namespace tavro::bench_gui {

void pointer_to_corner() {
  Display* d = XOpenDisplay(nullptr);
  if (d == nullptr) return;
  XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, 0, 0);
  XSync(d, False);
  XCloseDisplay(d);
}

}  // namespace tavro::bench_gui
