// The atlas baked again in a real window (under a display): a new interface scale is sharp the
// next frame, and its whole bake follows once from a worker while the frames go on.
#include <gtest/gtest.h>
#include <imgui.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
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

// The debug lines of the log from now on go to `layer` too.
void listen(std::shared_ptr<log::Layer> layer) {
  log::set_min_level(log::Level::Debug);
  log::add_layer(std::move(layer));
}

// A window of 640 x 480 that draws with the program's fonts (the Japanese face of the collection).
auto font_window() {
  gui::WindowOptions o;
  o.title = "fonts";
  o.width = 640;
  o.height = 480;
  auto opened = gui::Host::open(o, gui::Renderer::OpenGl);
  if (opened) {
    (*opened)->main().set_fonts(fonts::definitions(fonts::font_files(), fonts::CjkFace::Japanese));
  }
  return opened;
}

// A new scale is sharp from the next frame: what the interface shows is baked at once, and the
// whole ranges with the ladder follow once from a worker while the frames go on.
TEST(FontWindow, ANewScaleIsSharpTheNextFrameAndTheWholeBakeFollowsOnAWorker) {
  struct Count final : log::Layer {
    std::atomic<int> quick = 0;  // at the new zoom, on the interface thread
    std::atomic<int> whole = 0;  // at the new zoom, from the worker
    std::atomic<double> quick_ms = 0;
    void on_event(const log::Event& e) override {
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
  listen(count);
  auto opened = font_window();
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  int sharp_at = -1;
  int ladder_at = -1;
  float scale_when_sharp = 0;
  Scripted app;
  const auto start = std::chrono::steady_clock::now();
  app.step = [&](gui::Context& ui, int frame) {
    if (frame == 1) gui::apply_theme(ui, gui::InterfaceTheme::BlenderDark, std::nullopt, 1.5F);
    ImGui::TextUnformatted("Black to play");
    // Every frame draws a text 8 px high (as a board's labels are), a size of the ladder.
    const float small = ui.font_for_size(gui::FontRole::Body, 8)->FontSize;
    if (frame > 1 && sharp_at < 0 && ui.font(gui::FontRole::Body)->FontSize == 22.5F) {
      sharp_at = frame;
      scale_when_sharp = ImGui::GetIO().FontGlobalScale;
    }
    if (sharp_at >= 0 && ladder_at < 0 && small == 8.0F) ladder_at = frame;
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
  log::remove_all_layers();
  EXPECT_EQ(count->quick.load(), 1);
  EXPECT_EQ(count->whole.load(), 1);
  std::printf("quick bake at the new scale: %.1f ms\n", count->quick_ms.load());
}

// A size of the ladder is baked once a frame draws text at it: the frames go on with the nearest
// baked face meanwhile, and one whole bake on the worker brings it. A size no frame draws at is
// not baked.
TEST(FontWindow, ASizeIsBakedOnceAFrameDrawsTextAtIt) {
  struct Count final : log::Layer {
    std::atomic<int> whole = 0;
    void on_event(const log::Event& e) override {
      for (const auto& f : e.fields) {
        if (f.name == "message" && f.value == "fonts baked again") ++whole;
      }
    }
  };
  auto count = std::make_shared<Count>();
  listen(count);
  auto opened = font_window();
  ASSERT_TRUE(opened) << opened.error();
  auto& host = **opened;
  int first_whole_at = -1;  // the frame the first whole bake was drawn with
  int asked_at = -1;        // the first frame drawing text at 40 px
  int sharp_at = -1;        // the first frame drawing it with the face of 40 px
  bool forty_before = false;
  bool forty_meanwhile = true;  // every frame in between drew it (with another face)
  bool forty_eight = false;
  Scripted app;
  const auto start = std::chrono::steady_clock::now();
  app.step = [&](gui::Context& ui, int frame) {
    ImGui::TextUnformatted("Black to play");
    const float ten = ui.font_for_size(gui::FontRole::Body, 10)->FontSize;
    if (first_whole_at < 0 && ten == 10.0F) {
      first_whole_at = frame;
      for (ImFont* f : ui.atlas()->Fonts) forty_before = forty_before || f->FontSize == 40.0F;
    }
    if (first_whole_at >= 0 && frame >= first_whole_at + 3) {
      if (asked_at < 0) asked_at = frame;
      ImFont* f = ui.font_for_size(gui::FontRole::Body, 40);
      if (f == nullptr) forty_meanwhile = false;
      if (sharp_at < 0 && f != nullptr && f->FontSize == 40.0F) {
        sharp_at = frame;
        for (ImFont* a : ui.atlas()->Fonts) forty_eight = forty_eight || a->FontSize == 48.0F;
      }
    }
    return (sharp_at < 0 || frame < sharp_at + 3) &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(60);
  };
  host.run(app);
  log::remove_all_layers();
  ASSERT_GE(first_whole_at, 0) << "the whole bake never arrived";
  EXPECT_FALSE(forty_before) << "a size no frame drew at was baked";
  ASSERT_GT(sharp_at, asked_at) << "the size asked for was never baked";
  EXPECT_TRUE(forty_meanwhile);
  EXPECT_FALSE(forty_eight);
  EXPECT_EQ(count->whole.load(), 2);
}

// What each frame on the screen showed of a text: whether the body face had its characters.
class Shown final : public gui::Application {
 public:
  std::string text;
  int ask_from = 0;  // the frame pass that first draws the text
  int passes = 0;
  bool drawn_whole = false;
  std::vector<bool> shown;  // per frame on the screen, from the one that first drew the text
  void logic(gui::Context&) override {}
  void update(gui::Context& ui) override {
    gui::begin_background(ui);
    ImGui::TextUnformatted("Black to play");
    drawn_whole = false;
    if (passes >= ask_from) {
      // As the program does for an opened record's names.
      ui.add_glyphs(text);
      ImGui::TextUnformatted(text.c_str());
      drawn_whole = true;
      gui::for_each_code_point(text, [&](std::uint32_t cp) {
        if (cp != ' ' && !gui::has_glyph(ui.font(gui::FontRole::Body), cp)) drawn_whole = false;
      });
    }
    gui::end_background();
    ++passes;
    if (shown.size() >= 4 || passes > 200) ui.push_command(gui::command::Close{});
    ui.request_repaint();
  }
  void presented(gui::Context&) override {
    if (passes > ask_from) shown.push_back(drawn_whole);
  }
};

// Characters the quick first bake lacks (a record's Korean names, an English interface): the
// frame that first draws them is shown with them, in the first frame or in one after it, without
// waiting for the whole bake on the worker.
TEST(FontWindow, CharactersAFrameAsksForAreThereWhenItIsShown) {
  log::set_min_level(log::Level::Warn);
  for (const int ask_from : {0, 3}) {
    gui::WindowOptions o;
    o.title = "glyphs";
    o.width = 640;
    o.height = 480;
    auto opened = gui::Host::open(o, gui::Renderer::OpenGl);
    ASSERT_TRUE(opened) << opened.error();
    auto& host = **opened;
    host.main().set_fonts(
        fonts::definitions(fonts::font_files(), fonts::CjkFace::SimplifiedChinese, std::nullopt));
    Shown app;
    app.text = "뷁똠햏 vs 曺薰鉉";
    app.ask_from = ask_from;
    host.run(app);
    ASSERT_FALSE(app.shown.empty()) << ask_from;
    for (std::size_t i = 0; i < app.shown.size(); ++i)
      EXPECT_TRUE(app.shown[i]) << "asked from pass " << ask_from << ", frame " << i;
  }
}

// The first frame takes the bake made ahead for its fonts at its zoom; one made at another zoom
// is left and the first frame bakes its own.
TEST(FontWindow, TheFirstFrameTakesTheBakeMadeAheadAtItsZoom) {
  struct Scopes final : log::Layer {
    std::vector<std::string> scopes;
    void on_event(const log::Event& e) override {
      bool baked = false;
      std::string scope;
      for (const auto& f : e.fields) {
        if (f.name == "message" && f.value == "fonts baked") baked = true;
        if (f.name == "scope") scope = f.value;
      }
      if (baked) scopes.push_back(scope);
    }
  };
  const auto defs = fonts::definitions(fonts::font_files(), fonts::CjkFace::Japanese);
  struct Case {
    float ahead_zoom;
    const char* scope;
  };
  for (const Case c : {Case{1.0F, "first frame, made ahead"}, Case{1.5F, "first frame"}}) {
    auto scopes = std::make_shared<Scopes>();
    log::set_min_level(log::Level::Debug);
    log::add_layer(scopes);
    gui::WindowOptions o;
    o.title = "ahead";
    o.width = 640;
    o.height = 480;
    o.fonts_ahead = std::make_shared<gui::FirstBakeAhead>();
    o.fonts_ahead->bake(defs, c.ahead_zoom);
    auto opened = gui::Host::open(o, gui::Renderer::OpenGl);
    ASSERT_TRUE(opened) << opened.error();
    auto& host = **opened;
    host.main().set_fonts(defs);
    bool has_a = false;
    Scripted app;
    app.step = [&](gui::Context& ui, int frame) {
      ImGui::TextUnformatted("Black to play");
      has_a = gui::has_glyph(ui.font(gui::FontRole::Body), 'A');
      return frame < 2;
    };
    host.run(app);
    log::remove_all_layers();
    ASSERT_FALSE(scopes->scopes.empty()) << c.ahead_zoom;
    EXPECT_EQ(scopes->scopes.front(), c.scope) << c.ahead_zoom;
    EXPECT_TRUE(has_a) << c.ahead_zoom;
  }
}

}  // namespace
