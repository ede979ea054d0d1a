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

class ScriptedWindow final : public gui::Application {
 public:
  std::function<void(gui::Context&, int)> step;
  int frames = 0;
  bool every_frame = false;  // asks for the next frame after each one
  bool see_through = false;  // the background window left unfilled: the clear colour shows
  void logic(gui::Context&) override {}
  void update(gui::Context& ui) override {
    if (see_through) ImGui::SetNextWindowBgAlpha(0.0F);
    gui::begin_background(ui);
    if (step) step(ui, frames);
    gui::end_background();
    ++frames;
    if (every_frame) ui.request_repaint();
  }
};

inline gui::Picture solid(std::uint32_t w, std::uint32_t h, std::array<std::uint8_t, 4> rgba) {
  gui::Picture p{w, h, {}};
  p.rgba.reserve(std::size_t{w} * h * 4);
  for (std::size_t i = 0; i < std::size_t{w} * h; ++i)
    p.rgba.insert(p.rgba.end(), rgba.begin(), rgba.end());
  return p;
}

}  // namespace tavro::gui_testing
