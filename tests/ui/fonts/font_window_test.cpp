// The atlas baked again in a real window (under a display): a new interface scale is sharp the
// next frame, and its whole bake follows once from a worker while the frames go on.
#include <gtest/gtest.h>
#include <imgui.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "ui/fonts/fonts.h"
#include "ui/toolkit/font_atlas.h"
#include "ui/toolkit/font_sizes.h"
#include "ui/toolkit/host.h"
#include "ui/toolkit/theme.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

class Scripted final : public tavro::ui::toolkit::Application {
 public:
  std::function<bool(tavro::ui::toolkit::Context&, int)> step;
  int frames = 0;
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    tavro::ui::toolkit::begin_background(ui);
    if (!step(ui, frames)) ui.push_command(tavro::ui::toolkit::command::Close{});
    tavro::ui::toolkit::end_background();
    ++frames;
    ui.request_repaint();
  }
};

// A new scale is sharp from the next frame: what the interface shows is baked at once, and the
// whole ranges with the ladder follow once from a worker while the frames go on.
TEST(FontWindow, ANewScaleIsSharpTheNextFrameAndTheWholeBakeFollowsOnAWorker) {
  struct Count final : tavro::base::log::Layer {
    std::atomic<int> quick = 0;  // at the new zoom, on the interface thread
    std::atomic<int> whole = 0;  // at the new zoom, from the worker
    std::atomic<double> quick_ms = 0;
    void on_event(const tavro::base::log::Event& e) override {
      bool baked = false;
      bool again = false;
      bool at_new_zoom = false;
      double ms = 0;
      for (const auto& f : e.fields) {
        if (f.name == "message" && f.value == "fonts baked") baked = true;
        if (f.name == "message" && f.value == "fonts baked again") again = true;
        if (f.name == "zoom" && f.value == "1.5") at_new_zoom = true;
        if (f.name == "ms") ms = std::atof(f.value.c_str());
      }
      if (!at_new_zoom) return;
      if (baked) {
        ++quick;
        quick_ms = ms;
      }
      if (again) ++whole;
    }
  };
  auto count = std::make_shared<Count>();
  tavro::base::log::set_min_level(tavro::base::log::Level::Debug);
  tavro::base::log::add_layer(count);
  tavro::ui::toolkit::WindowOptions o;
  o.title = "fonts";
  o.width = 640;
  o.height = 480;
  auto opened = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  host.main().set_fonts(tavro::ui::fonts::definitions(tavro::ui::fonts::font_files(),
                                                      tavro::ui::fonts::CjkFace::Japanese));
  int sharp_at = -1;
  int ladder_at = -1;
  float scale_when_sharp = 0;
  Scripted app;
  const auto start = std::chrono::steady_clock::now();
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame == 1)
      tavro::ui::toolkit::apply_theme(ui, tavro::ui::toolkit::InterfaceTheme::BlenderDark,
                                      std::nullopt, 1.5F);
    ImGui::TextUnformatted("Black to play");
    if (frame > 1 && sharp_at < 0 &&
        ui.font(tavro::ui::toolkit::FontRole::Body)->FontSize == 22.5F) {
      sharp_at = frame;
      scale_when_sharp = ImGui::GetIO().FontGlobalScale;
    }
    if (sharp_at >= 0 && ladder_at < 0 &&
        ui.font_for_size(tavro::ui::toolkit::FontRole::Body, 8)->FontSize == 8.0F)
      ladder_at = frame;
    return (ladder_at < 0 || frame < ladder_at + 5) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60);
  };
  host.run(app);
  ASSERT_GT(sharp_at, 1);
  EXPECT_LE(sharp_at, 3) << "the new size waited for the worker";
  EXPECT_EQ(scale_when_sharp, 1.0F);
  ASSERT_GE(ladder_at, sharp_at) << "the worker's bake never arrived";
  host.main().make_current();
  EXPECT_EQ(ImGui::GetIO().FontGlobalScale, 1.0F);
  EXPECT_EQ(host.main().font_zoom(), 1.5F);
  tavro::base::log::remove_all_layers();
  EXPECT_EQ(count->quick.load(), 1);
  EXPECT_EQ(count->whole.load(), 1);
  std::printf("quick bake at the new scale: %.1f ms\n", count->quick_ms.load());
}

// What each frame on the screen showed of a text: whether the body face had its characters.
class Shown final : public tavro::ui::toolkit::Application {
 public:
  std::string text;
  int ask_from = 0;  // the frame pass that first draws the text
  int passes = 0;
  bool drawn_whole = false;
  std::vector<bool> shown;  // per frame on the screen, from the one that first drew the text
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    tavro::ui::toolkit::begin_background(ui);
    ImGui::TextUnformatted("Black to play");
    drawn_whole = false;
    if (passes >= ask_from) {
      // As the program does for an opened record's names.
      ui.add_glyphs(text);
      ImGui::TextUnformatted(text.c_str());
      drawn_whole = true;
      tavro::ui::toolkit::for_each_code_point(text, [&](std::uint32_t cp) {
        if (cp != ' ' &&
            !tavro::ui::toolkit::has_glyph(ui.font(tavro::ui::toolkit::FontRole::Body), cp))
          drawn_whole = false;
      });
    }
    tavro::ui::toolkit::end_background();
    ++passes;
    if (shown.size() >= 4 || passes > 200) ui.push_command(tavro::ui::toolkit::command::Close{});
    ui.request_repaint();
  }
  void presented(tavro::ui::toolkit::Context&) override {
    if (passes > ask_from) shown.push_back(drawn_whole);
  }
};

// Characters the quick first bake lacks (a record's Korean names, an English interface): the
// frame that first draws them is shown with them, in the first frame or in one after it, without
// waiting for the whole bake on the worker.
TEST(FontWindow, CharactersAFrameAsksForAreThereWhenItIsShown) {
  tavro::base::log::set_min_level(tavro::base::log::Level::Warn);
  for (const int ask_from : {0, 3}) {
    tavro::ui::toolkit::WindowOptions o;
    o.title = "glyphs";
    o.width = 640;
    o.height = 480;
    auto opened = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
    ASSERT_TRUE(opened) << opened.error();
    auto& host = **opened;
    host.main().set_fonts(
        tavro::ui::fonts::definitions(tavro::ui::fonts::font_files(),
                                      tavro::ui::fonts::CjkFace::SimplifiedChinese, std::nullopt));
    Shown app;
    app.text = "뷁똠햏 vs 曺薰鉉";
    app.ask_from = ask_from;
    host.run(app);
    ASSERT_FALSE(app.shown.empty()) << ask_from;
    for (std::size_t i = 0; i < app.shown.size(); ++i)
      EXPECT_TRUE(app.shown[i]) << "asked from pass " << ask_from << ", frame " << i;
  }
}

// The first frame bakes what it shows of its fonts itself (the first frame's scope) and draws
// with them.
TEST(FontWindow, TheFirstFrameBakesWhatItShows) {
  struct Scopes final : tavro::base::log::Layer {
    std::vector<std::string> scopes;
    void on_event(const tavro::base::log::Event& e) override {
      bool baked = false;
      std::string scope;
      for (const auto& f : e.fields) {
        if (f.name == "message" && f.value == "fonts baked") baked = true;
        if (f.name == "scope") scope = f.value;
      }
      if (baked) scopes.push_back(scope);
    }
  };
  const auto defs = tavro::ui::fonts::definitions(tavro::ui::fonts::font_files(),
                                                  tavro::ui::fonts::CjkFace::Japanese);
  auto scopes = std::make_shared<Scopes>();
  tavro::base::log::set_min_level(tavro::base::log::Level::Debug);
  tavro::base::log::add_layer(scopes);
  tavro::ui::toolkit::WindowOptions o;
  o.title = "first";
  o.width = 640;
  o.height = 480;
  auto opened = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  host.main().set_fonts(defs);
  bool has_a = false;
  Scripted app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    ImGui::TextUnformatted("Black to play");
    has_a = tavro::ui::toolkit::has_glyph(ui.font(tavro::ui::toolkit::FontRole::Body), 'A');
    return frame < 2;
  };
  host.run(app);
  tavro::base::log::remove_all_layers();
  ASSERT_FALSE(scopes->scopes.empty());
  EXPECT_EQ(scopes->scopes.front(), "first frame");
  EXPECT_TRUE(has_a);
}

}  // namespace
