// The auxiliary window frame in a real window (CI runs it under xvfb-run): a native window made
// smaller than its content scrolls both ways; the same content embedded in the main window does
// not scroll.
#include <gtest/gtest.h>
#include <imgui.h>

#include "app/gui/host.h"
#include "app/gui/widgets.h"
#include "app/shell/aux_window.h"

namespace {

using namespace tavro;

class Scripted final : public gui::Application {
 public:
  std::function<void(gui::Context&, int)> step;
  int frames = 0;
  void logic(gui::Context&) override {}
  void update(gui::Context& ui) override {
    gui::begin_background(ui);
    if (step) step(ui, frames);
    gui::end_background();
    ++frames;
    ui.request_repaint();
  }
  void on_exit() override {}
};

struct Seen {
  float scroll_max_x = -1;
  float scroll_max_y = -1;
  float scroll_y = -1;
};

Seen run(bool separate) {
  gui::WindowOptions o;
  o.width = 900;
  o.height = 700;
  auto host = gui::Host::open(o, gui::Renderer::OpenGl);
  EXPECT_TRUE(host) << (host ? "" : host.error());
  if (!host) return {};
  shell::frame::set_separate_windows((*host)->main(), separate);
  Seen seen;
  bool open = true;
  Scripted app;
  app.step = [&](gui::Context& ui, int frame) {
    shell::aux_window::show(ui, "probe", "Probe", {300, 200}, open,
                            shell::Placement::Kind::CentredOnScreen, [&](gui::Context& w) {
                              ImGui::Dummy({1000, 800});
                              if (frame == 6) {
                                seen.scroll_max_x = ImGui::GetScrollMaxX();
                                seen.scroll_max_y = ImGui::GetScrollMaxY();
                                seen.scroll_y = ImGui::GetScrollY();
                              }
                              (void)w;
                            });
    if (frame == 3 && !separate) {
      // A wheel turn over the embedded window scrolls nothing.
      ui.input().push(gui::PointerMoved{{450, 350}});
      ui.input().push(gui::WheelEvent{{0, -5}});
    }
    if (frame == 8) ui.push_command(gui::command::Close{});
  };
  (*host)->run(app);
  return seen;
}

TEST(AuxWindowNative, ANativeWindowSmallerThanItsContentScrollsBothWays) {
  Seen native = run(true);
  EXPECT_GT(native.scroll_max_x, 0);
  EXPECT_GT(native.scroll_max_y, 0);
  Seen embedded = run(false);
  EXPECT_FLOAT_EQ(embedded.scroll_y, 0);
}

// Close Window goes to the native window that has the keyboard focus, not the one drawn last.
TEST(AuxWindowNative, CloseWindowAsksTheFocusedNativeWindowFirst) {
  gui::WindowOptions o;
  auto host = gui::Host::open(o, gui::Renderer::OpenGl);
  ASSERT_TRUE(host) << host.error();
  shell::frame::set_separate_windows((*host)->main(), true);
  bool first_open = true;
  bool second_open = true;
  gui::Context* first = nullptr;
  bool asked = false;
  Scripted app;
  app.step = [&](gui::Context& ui, int frame) {
    shell::aux_window::show(ui, "first", "First", {300, 200}, first_open,
                            shell::Placement::Kind::Free, [&](gui::Context& w) { first = &w; });
    shell::aux_window::show(ui, "second", "Second", {300, 200}, second_open,
                            shell::Placement::Kind::Free, [](gui::Context&) {});
    if (frame == 3 && first != nullptr) {
      first->input().push(gui::KeyEvent{'a', true, false, {}});  // typed into the first
    }
    if (frame == 6) asked = shell::frame::request_close_focused(ui);
    if (frame == 10) ui.push_command(gui::command::Close{});
  };
  (*host)->run(app);
  EXPECT_TRUE(asked);
  EXPECT_FALSE(first_open);
  EXPECT_TRUE(second_open);
}

}  // namespace
