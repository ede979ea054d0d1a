#pragma once
// ui/toolkit/present/present.h: putting a window's frames on the screen, each given the last one.
//
// Under a software OpenGL driver every pixel of a frame is the processor's work, drawing it and
// copying it to the screen. There a window keeps its last picture offscreen, draws a frame again
// only where it differs from that picture (damage.h) and, on X11, copies only those rectangles to
// the screen (rect_present.h); a frame drawn whole leaves out what changes no pixel (overdraw.h).
// A graphics card draws a whole frame in less time than the comparison takes: there every frame is
// drawn whole into the back buffer and swapped, as everywhere when the setting turns it off.
//
//   present::Presenter p(sdl_window, {.changes_only = true, .copy_rectangles = true});
//   each frame, its context current: p.draw(*ImGui::GetDrawData(), width, height);
//   ...screenshots read with p.bind_for_reading()...
//   p.show();
//   a window event (uncovered, moved, resized): p.lost();
//   before the OpenGL context goes: p.release();
#include <cstddef>
#include <cstdint>
#include <memory>

struct ImDrawData;
struct SDL_Window;

namespace tavro::ui::toolkit::present {

struct Options {
  // Frames drawn again only where they changed, where that pays (a software driver); false draws
  // every frame whole.
  bool changes_only = true;
  // Those frames' rectangles alone copied to the screen where the window system offers it (X11);
  // false puts the whole picture there each frame.
  bool copy_rectangles = true;
};

// Counts a texture's upload: the next frame of every window is drawn whole.
void count_texture_upload();

class Presenter {
 public:
  Presenter(SDL_Window* window, Options options);
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;
  Presenter(Presenter&&) noexcept;
  Presenter& operator=(Presenter&&) noexcept;

  // Draws the frame (`width` by `height` framebuffer pixels) with the window's OpenGL context
  // current, over the last frame drawn where that is kept; the clear colour is set already.
  void draw(ImDrawData& frame, int width, int height);
  // Puts what draw() drew on the screen.
  void show();
  // The window system may have lost what the screen shows (uncovered, moved, resized): the next
  // show() puts all of the picture there.
  void lost();
  // Binds the drawn frame's pixels for glReadPixels; unbind_reading() after.
  void bind_for_reading(int width, int height);
  void unbind_reading();
  // The share of the window's pixels the last frame drew again (1: all, 0: none).
  [[nodiscard]] double redrawn_share() const;
  // Lets the OpenGL objects go (the window's context current); the next frame makes them again.
  void release();

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace tavro::ui::toolkit::present
