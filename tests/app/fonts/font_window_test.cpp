// The atlas baked again in a real window (under a display): a new interface scale is baked on a
// worker while the frames go on, once, and then drawn at its size without scaling.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "app/fonts/fonts.h"
#include "app/gui/host.h"
#include "app/gui/theme.h"
#include "app/gui/widgets.h"
#include "base/log.h"

namespace {

using namespace tavro;

class Scripted final : public gui::Application {
 public:
  std::function<bool(gui::Context&, int)> step;
  int frames = 0;
  void logic(gui::Context&) override {}
  void update(gui::Context& ui) override {
    gui::begin_background(ui);
    if (!step(ui, frames)) ui.push_command(gui::command::Close{});
    gui::end_background();
    ++frames;
    ui.request_repaint();
  }
};

TEST(FontWindow, ANewScaleIsBakedOnceOnAWorkerAndThenDrawnUnscaled) {
  struct Count final : log::Layer {
    std::atomic<int> bakes = 0;  // at the new zoom
    void on_event(const log::Event& e) override {
      bool baked = false;
      bool at_new_zoom = false;
      for (const auto& f : e.fields) {
        if (f.name == "message" && f.value == "fonts baked again") baked = true;
        if (f.name == "zoom" && f.value == "1.5") at_new_zoom = true;
      }
      if (baked && at_new_zoom) ++bakes;
    }
  };
  auto count = std::make_shared<Count>();
  log::set_min_level(log::Level::Debug);
  log::add_layer(count);
  gui::WindowOptions o;
  o.title = "fonts";
  o.width = 640;
  o.height = 480;
  auto opened = gui::Host::open(o, gui::Renderer::OpenGl);
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  host.main().set_fonts(fonts::definitions(fonts::font_files(), fonts::CjkFace::Japanese));
  int baked_at = -1;
  float scale_while_baking = 0;
  Scripted app;
  const auto start = std::chrono::steady_clock::now();
  app.step = [&](gui::Context& ui, int frame) {
    if (frame == 1) {
      gui::apply_theme(ui, gui::InterfaceTheme::BlenderDark, std::nullopt, 1.5F);
      scale_while_baking = ImGui::GetIO().FontGlobalScale;
    }
    ImGui::TextUnformatted("Black to play");
    if (frame > 1 && baked_at < 0 && ui.font(gui::FontRole::Body)->FontSize == 22.5F) {
      baked_at = frame;
    }
    return (baked_at < 0 || frame < baked_at + 5) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60);
  };
  host.run(app);
  ASSERT_GT(baked_at, 2) << "the frames went on while the worker baked";
  // Until then the old faces were scaled; now they are baked at the zoom.
  EXPECT_EQ(scale_while_baking, 1.5F);
  host.main().make_current();
  EXPECT_EQ(ImGui::GetIO().FontGlobalScale, 1.0F);
  EXPECT_EQ(host.main().font_zoom(), 1.5F);
  log::remove_all_layers();
  EXPECT_EQ(count->bakes.load(), 1);
  // The ladder came from the worker too.
  EXPECT_EQ(host.main().font_for_size(gui::FontRole::Body, 8)->FontSize, 8.0F);
}

}  // namespace
