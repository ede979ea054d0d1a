// ui/toolkit/present/rect_present.h: copying rectangles of an OpenGL window's back buffer to the
// screen.
//
// Under software rendering every pixel of a frame costs the processor: drawing it, and showing it
// (the buffer swap copies the whole window to the display). Where the X server's OpenGL offers to
// copy part of the back buffer to the window (Mesa's copy-sub-buffer), the window draws only what
// changed into its back buffer, which then keeps its picture between frames, and copies those
// rectangles alone to the screen.
#pragma once

#include <optional>

struct SDL_Window;

namespace tavro::ui::toolkit::present {

class RectPresenter {
 public:
  // None unless the window is an X11 window and its OpenGL offers the copy.
  static std::optional<RectPresenter> of(SDL_Window* window);

  // Copies the rectangle with its lower left corner at (x, y), in OpenGL window coordinates.
  void copy(int x, int y, int width, int height) const;

  // Whether the window is `width` by `height` pixels now, as the X server has it (a window just
  // resized may not have told the program yet: its rectangles would fall outside it).
  [[nodiscard]] bool sized(int width, int height) const;

 private:
  using CopyFn = void (*)(void* display, unsigned long drawable, int x, int y, int width,
                          int height);
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  CopyFn copy_ = nullptr;
};

}  // namespace tavro::ui::toolkit::present
