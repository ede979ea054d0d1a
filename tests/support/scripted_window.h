// A toolkit application for tests of a real window: each frame draws `step` over the window's
// background, with the frame's number from 0; and a picture of one colour to upload.
#pragma once

#include <imgui.h>

#include <array>
#include <cstdint>
#include <functional>

#include "ui/toolkit/host.h"
#include "ui/toolkit/textures.h"
#include "ui/toolkit/widgets.h"

namespace tavro::gui_testing {

class ScriptedWindow final : public ui::toolkit::Application {
 public:
  std::function<void(ui::toolkit::Context&, int)> step;
  int frames = 0;
  bool every_frame = false;  // asks for the next frame after each one
  bool see_through = false;  // the background window left unfilled: the clear colour shows
  void logic(ui::toolkit::Context&) override {}
  void update(ui::toolkit::Context& ui) override {
    if (see_through) ImGui::SetNextWindowBgAlpha(0.0F);
    ui::toolkit::begin_background(ui);
    if (step) step(ui, frames);
    ui::toolkit::end_background();
    ++frames;
    if (every_frame) ui.request_repaint();
  }
};

inline ui::toolkit::Picture solid(std::uint32_t w, std::uint32_t h,
                                  std::array<std::uint8_t, 4> rgba) {
  ui::toolkit::Picture p{w, h, {}};
  p.rgba.reserve(std::size_t{w} * h * 4);
  for (std::size_t i = 0; i < std::size_t{w} * h; ++i)
    p.rgba.insert(p.rgba.end(), rgba.begin(), rgba.end());
  return p;
}

}  // namespace tavro::gui_testing
