// The screen of the display a real window test runs on, through Xlib: a window's pixels as the X
// server holds them, its place, and another program's window over it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/toolkit/host.h"

// Last: Xlib's macros would rename words of the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#undef None
#undef Bool
#undef Status
#undef Always
#undef Success

namespace tavro::gui_testing {

// The window's pixels on the screen, as the X server holds them (RGBA, alpha left out); none when
// the window is not found.
class Screen {
 public:
  Screen() : display_(XOpenDisplay(nullptr)) {}
  ~Screen() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // The window's inner size; none when it is not found.
  std::optional<std::pair<int, int>> size(const char* title) {
    if (display_ == nullptr) return std::nullopt;
    const auto at = place(find(DefaultRootWindow(display_), title));
    if (!at) return std::nullopt;
    return std::pair{at->width, at->height};
  }

  std::optional<std::vector<std::uint8_t>> window(const char* title, int w, int h) {
    if (display_ == nullptr) return std::nullopt;
    const Window found = find(DefaultRootWindow(display_), title);
    if (found == 0) return std::nullopt;
    XImage* image = XGetImage(display_, found, 0, 0, static_cast<unsigned>(w),
                              static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (image == nullptr) return std::nullopt;
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const unsigned long p = XGetPixel(image, x, y);
        rgb.push_back(static_cast<std::uint8_t>((p & image->red_mask) >> 16));
        rgb.push_back(static_cast<std::uint8_t>((p & image->green_mask) >> 8));
        rgb.push_back(static_cast<std::uint8_t>(p & image->blue_mask));
      }
    }
    XDestroyImage(image);
    return rgb;
  }

  // Puts the window `title` beside the window `of`, to its right.
  bool put_beside(const char* title, const char* of) {
    if (display_ == nullptr) return false;
    const Window root = DefaultRootWindow(display_);
    const Window moved = find(root, title);
    const auto fixed = place(find(root, of));
    if (moved == 0 || !fixed) return false;
    XMoveWindow(display_, moved, fixed->x + fixed->width + 20, fixed->y);
    XSync(display_, 0);
    return true;
  }

  // Where the window `title` lies on the screen (x, y, width, height); none when it is not found.
  std::optional<std::array<int, 4>> bounds(const char* title) {
    if (display_ == nullptr) return std::nullopt;
    const auto at = place(find(DefaultRootWindow(display_), title));
    if (!at) return std::nullopt;
    return std::array<int, 4>{at->x, at->y, at->width, at->height};
  }

  // Moves the window `title` to (x, y) on the screen, or gives it another inner size.
  bool move(const char* title, int x, int y) {
    if (display_ == nullptr) return false;
    const Window w = find(DefaultRootWindow(display_), title);
    if (w == 0) return false;
    XMoveWindow(display_, w, x, y);
    XSync(display_, 0);
    return true;
  }
  bool resize(const char* title, int width, int height) {
    if (display_ == nullptr) return false;
    const Window w = find(DefaultRootWindow(display_), title);
    if (w == 0) return false;
    XResizeWindow(display_, w, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display_, 0);
    return true;
  }

  // Another program's window opens over the window and closes again: what it covered must be
  // drawn again by the window's owner.
  bool cover(const char* title) {
    if (display_ == nullptr) return false;
    const Window root = DefaultRootWindow(display_);
    const auto at = place(find(root, title));
    if (!at) return false;
    const Window over =
        XCreateSimpleWindow(display_, root, at->x, at->y, static_cast<unsigned>(at->width),
                            static_cast<unsigned>(at->height), 0, 0, 0);
    XMapRaised(display_, over);
    XSync(display_, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XDestroyWindow(display_, over);
    XSync(display_, 0);
    return true;
  }

 private:
  struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  // Where a window lies on the screen.
  std::optional<Place> place(Window w) {
    XWindowAttributes a{};
    if (w == 0 || XGetWindowAttributes(display_, w, &a) == 0) return std::nullopt;
    Place p{0, 0, a.width, a.height};
    Window child = 0;
    XTranslateCoordinates(display_, w, DefaultRootWindow(display_), 0, 0, &p.x, &p.y, &child);
    return p;
  }

  Window find(Window at, const char* title) {
    char* name = nullptr;
    if (XFetchName(display_, at, &name) != 0 && name != nullptr) {
      const bool same = std::string(name) == title;
      XFree(name);
      if (same) return at;
    }
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_, at, &root, &parent, &children, &count) == 0) return 0;
    Window got = 0;
    for (unsigned i = 0; i < count && got == 0; ++i) got = find(children[i], title);
    if (children != nullptr) XFree(children);
    return got;
  }
  Display* display_;
};

// A picture's pixels as RGB, as Screen gives them.
inline std::vector<std::uint8_t> rgb_of(const ui::toolkit::Picture& p) {
  std::vector<std::uint8_t> rgb;
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4)
    rgb.insert(rgb.end(), &p.rgba[i], &p.rgba[i + 3]);
  return rgb;
}

}  // namespace tavro::gui_testing
