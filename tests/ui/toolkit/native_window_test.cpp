// Pointer shapes and window geometry in a real window (under a display; CI runs it under
// xvfb-run): the shape a frame asks for is the one SDL shows after the back end had its turn,
// the hand over a button, a window's position set and read back, and a further native window's
// own requests for frames waking the loop.
#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ui/toolkit/host.h"
#include "ui/toolkit/pointer.h"
#include "ui/toolkit/widgets.h"

namespace {

using namespace tavro;

class Scripted final : public tavro::ui::toolkit::Application {
 public:
  std::function<bool(tavro::ui::toolkit::Context&, int)> step;  // false ends the run
  int frames = 0;
  void logic(tavro::ui::toolkit::Context&) override {}
  void update(tavro::ui::toolkit::Context& ui) override {
    tavro::ui::toolkit::begin_background(ui);
    const bool more = step(ui, frames);
    tavro::ui::toolkit::end_background();
    ++frames;
    if (!more) ui.push_command(tavro::ui::toolkit::command::Close{});
    ui.request_repaint();
  }
};

std::unique_ptr<tavro::ui::toolkit::Host> open_window() {
  tavro::ui::toolkit::WindowOptions o;
  o.title = "native window";
  o.width = 640;
  o.height = 480;
  auto host = tavro::ui::toolkit::Host::open(o, tavro::ui::toolkit::Renderer::OpenGl);
  if (!host) return nullptr;
  return std::move(*host);
}

TEST(NativeWindow, TheShapeAFrameAsksForIsTheOneShown) {
  auto host = open_window();
  if (!host) GTEST_SKIP() << "no display";
  SDL_Cursor* default_cursor = SDL_GetDefaultCursor();
  SDL_Cursor* resize = nullptr;
  SDL_Cursor* hand = nullptr;
  SDL_Cursor* arrow = nullptr;
  int arrow_asked_at = -1;
  std::optional<tavro::ui::toolkit::Cursor> resize_shown;
  Scripted app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    ImGui::SetCursorScreenPos({20, 40});
    tavro::ui::toolkit::button(ui, "Analyse");
    if (frame == 0) SDL_WarpMouseInWindow(nullptr, 30, 48);
    // Frames 2-4: a caller's resize arrow, asked for every frame, survives the back end's own
    // new frames; then the hand over the button; then nothing over the button's side.
    if (frame >= 2 && frame < 5) ui.set_cursor(tavro::ui::toolkit::Cursor::ResizeHorizontal);
    if (frame == 4) {
      resize = SDL_GetCursor();
      resize_shown = host->shown_cursor();
    }
    if (frame == 7) hand = SDL_GetCursor();
    if (frame >= 8) SDL_WarpMouseInWindow(nullptr, 500, 400);
    // The warp's motion reaches the window a few frames later on a busy display; the host shows
    // a frame's shape after the frame, so the arrow is read in the frame after it was asked for.
    if (arrow_asked_at >= 0 && frame > arrow_asked_at && arrow == nullptr) arrow = SDL_GetCursor();
    if (frame >= 11 && arrow_asked_at < 0 &&
        host->shown_cursor() == tavro::ui::toolkit::Cursor::Default)
      arrow_asked_at = frame;
    tavro::ui::toolkit::pointer_surfaces(ui);
    return frame < 12 || (arrow == nullptr && frame < 200);
  };
  host->run(app);
  EXPECT_EQ(resize_shown, tavro::ui::toolkit::Cursor::ResizeHorizontal);
  ASSERT_NE(resize, nullptr);
  EXPECT_NE(resize, default_cursor);
  ASSERT_NE(hand, nullptr);
  EXPECT_NE(hand, resize);
  EXPECT_NE(hand, default_cursor);
  // Away from the button the arrow again (a cursor of the system's arrow, made by the host).
  EXPECT_NE(arrow, hand);
  EXPECT_EQ(host->shown_cursor(), tavro::ui::toolkit::Cursor::Default);
}

TEST(NativeWindow, APositionSetIsThePositionReadBack) {
  auto host = open_window();
  if (!host) GTEST_SKIP() << "no display";
  std::optional<tavro::ui::toolkit::NativeState> seen;
  std::optional<tavro::ui::toolkit::NativeState> first;
  Scripted app;
  app.step = [&](tavro::ui::toolkit::Context& ui, int frame) {
    if (frame == 0) {
      first = ui.native_state();
      ui.push_command(tavro::ui::toolkit::command::SetOuterPosition{{210, 130}});
    }
    seen = ui.native_state();
    // The window system may take a few frames to move it.
    const bool there =
        seen && seen->outer && seen->outer->min.x == 210 && seen->outer->min.y == 130;
    return frame < 100 && !there;
  };
  host->run(app);
  ASSERT_TRUE(first);
  ASSERT_FALSE(first->monitors.empty());
  EXPECT_TRUE(first->global_pointer);
  EXPECT_FALSE(first->minimized);
  ASSERT_TRUE(seen && seen->outer && seen->inner);
  EXPECT_EQ(seen->outer->min.x, 210);
  EXPECT_EQ(seen->outer->min.y, 130);
  EXPECT_EQ(seen->inner->max.x - seen->inner->min.x, 640);
}

// A window opened with show_native is drawn within the main window's frames; what it asks for
// itself (an animation's next step) wakes the loop though the main window asks for nothing. A
// wake-up from another thread ends each run once the frames asked for were drawn, or after 10 s
// (a loop the further window's requests did not wake has drawn one or two by then).
TEST(NativeWindow, AFurtherWindowsOwnRequestsForFramesAreDrawn) {
  using namespace std::chrono_literals;
  struct Case {
    std::string name;
    std::function<void(tavro::ui::toolkit::Context&, int)>
        ask;       // the further window's request in its nth frame
    int at_least;  // its frames before the wake-up
  };
  const std::vector<Case> cases = {
      {"a frame 40 ms later, every frame",
       [](tavro::ui::toolkit::Context& w, int) { w.request_repaint_after(40ms); }, 10},
      {"a frame at once, for 40 frames",
       [](tavro::ui::toolkit::Context& w, int n) {
         if (n < 40) w.request_repaint();
       },
       40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = open_window();
    if (!host) GTEST_SKIP() << "no display";
    struct OwnFrames final : tavro::ui::toolkit::Application {
      const Case* c = nullptr;
      std::atomic<bool>* woken = nullptr;
      std::atomic<int> native_frames = 0;
      bool shown = false;
      void logic(tavro::ui::toolkit::Context&) override {}
      void update(tavro::ui::toolkit::Context& ui) override {
        tavro::ui::toolkit::begin_background(ui);
        tavro::ui::toolkit::end_background();
        if (*woken) {
          ui.push_command(tavro::ui::toolkit::command::Close{});
          return;
        }
        shown = ui.show_native(
            tavro::ui::toolkit::id("further"), "further window", {320, 240},
            [&](tavro::ui::toolkit::Context& w, bool) { c->ask(w, native_frames++); });
      }
    };
    std::atomic<bool> woken = false;
    OwnFrames app;
    app.c = &c;
    app.woken = &woken;
    std::thread wake([&, waker = host->waker()] {
      const auto give_up = std::chrono::steady_clock::now() + 10s;
      while (app.native_frames < c.at_least && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(10ms);
      woken = true;
      waker();
    });
    host->run(app);
    wake.join();
    ASSERT_TRUE(app.shown);
    EXPECT_GE(app.native_frames, c.at_least);
  }
}

}  // namespace
