// The App's frame in a real window under a display (CI runs this under xvfb-run): autoplay steps
// through the game by itself, with nothing but its own deadlines bringing the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/app/harness.h"
#include "app/gui/host.h"
#include "app/shell/app_client.h"
#include "app/shell/frame.h"

namespace tavro::shell {
namespace {

using namespace std::chrono_literals;

// Forwards to the frame; on the first frame starts autoplay; closes once the watchdog says so.
class Watched final : public gui::Application {
 public:
  Watched(Frame& frame, app::App& app, std::atomic<bool>& stop)
      : frame_(frame), app_(app), stop_(stop) {}
  void logic(gui::Context& ui) override { frame_.logic(ui); }
  void update(gui::Context& ui) override {
    if (frames == 0) {
      app_.perform(keymap::Action::GoStart);
      app_.perform(keymap::Action::ToggleAutoplay);
    }
    ++frames;
    frame_.update(ui);
    if (stop_ && !closing_) {
      closing_ = true;
      ui.push_command(gui::command::Close{});
    }
  }
  void on_exit() override { frame_.on_exit(); }
  int frames = 0;

 private:
  Frame& frame_;
  app::App& app_;
  std::atomic<bool>& stop_;
  bool closing_ = false;
};

TEST(FrameWindow, AutoplayStepsUnpromptedInARealWindow) {
  app::testing::Harness h;
  h.startup.sgf = h.write_file("g.sgf", app::testing::record_of_moves(60));
  h.services.clock = {};  // the real clock: the window's timing is what is tested
  auto opened = gui::Host::open(gui::WindowOptions{}, gui::Renderer::OpenGl);
  ASSERT_TRUE(opened) << (opened ? "" : opened.error());
  auto host = std::move(*opened);
  h.services.repaint = host->waker();
  auto built = AppFrameClient::create(h.startup, h.services, host.get());
  ASSERT_TRUE(built) << (built ? "" : built.error());
  auto client = std::move(*built);
  auto& a = client->app();
  a.change_settings([](auto& s) { s.ui.autoplay_interval_ms = 100; });

  std::atomic<bool> stop{false};
  auto wake = host->waker();
  std::thread watchdog([&stop, wake] {
    std::this_thread::sleep_for(1500ms);
    stop = true;
    wake();
  });
  Frame frame(*client, std::nullopt);
  Watched watched(frame, a, stop);
  host->run(watched);
  watchdog.join();

  const auto line = a.game().main_line();
  const auto at = std::find(line.begin(), line.end(), a.current_node()) - line.begin();
  // About fourteen steps in 1.5 s at 100 ms; without the deadline's own repaints the loop sleeps
  // after the first step until the watchdog wakes it.
  EXPECT_GE(at, 6) << "frames drawn: " << watched.frames;
  EXPECT_LT(at, 40);
}

}  // namespace
}  // namespace tavro::shell
