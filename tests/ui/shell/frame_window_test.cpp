// The App's frame in a real window under a display (CI runs this under xvfb-run): autoplay steps
// through the game by itself, with nothing but its own deadlines bringing the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <thread>

#include "app/harness/harness.h"
#include "ui/frame/frame.h"
#include "ui/shell/app_client.h"
#include "ui/toolkit/host.h"

namespace tavro::ui::shell {
namespace {

using namespace std::chrono_literals;

// Forwards to the frame; on the first frame starts autoplay; closes once the game has stepped
// `steps` moves along the main line (noting when) or once the watchdog says so.
class Watched final : public toolkit::Application {
 public:
  Watched(frame::Frame& frame, app::core::Inside& app, std::atomic<bool>& stop,
          std::ptrdiff_t steps)
      : frame_(frame), app_(app), stop_(stop), steps_(steps) {}
  void logic(toolkit::Context& ui) override { frame_.logic(ui); }
  void update(toolkit::Context& ui) override {
    if (frames == 0) {
      app_.perform(keymap::Action::GoStart);
      app_.perform(keymap::Action::ToggleAutoplay);
      started = std::chrono::steady_clock::now();
    }
    ++frames;
    frame_.update(ui);
    if (!reached && at() >= steps_) reached = std::chrono::steady_clock::now();
    if ((stop_ || reached) && !closing_) {
      closing_ = true;
      ui.push_command(toolkit::command::Close{});
    }
  }
  void on_exit() override { frame_.on_exit(); }
  // The current node's place on the main line.
  std::ptrdiff_t at() const {
    const auto line = app_.view().game().main_line();
    return std::find(line.begin(), line.end(), app_.view().current_node()) - line.begin();
  }
  int frames = 0;
  std::chrono::steady_clock::time_point started;
  std::optional<std::chrono::steady_clock::time_point> reached;

 private:
  frame::Frame& frame_;
  app::core::Inside& app_;
  std::atomic<bool>& stop_;
  std::ptrdiff_t steps_;
  bool closing_ = false;
};

TEST(FrameWindow, AutoplayStepsUnpromptedInARealWindow) {
  app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", app::harness::record_of_moves(60));
  h.services.clock = {};  // the real clock: the window's timing is what is tested
  auto opened = toolkit::Host::open(toolkit::WindowOptions{}, toolkit::Renderer::OpenGl);
  ASSERT_TRUE(opened) << (opened ? "" : opened.error());
  auto host = std::move(*opened);
  h.services.repaint = host->waker();
  auto built = AppFrameClient::create(h.startup, h.services, host.get());
  ASSERT_TRUE(built) << (built ? "" : built.error());
  auto client = std::move(*built);
  auto a = app::harness::core_of(client->app());
  a.change_settings([](auto& s) { s.ui.autoplay_interval_ms = 100; });

  // Six steps at 100 ms take about 0.6 s; a loop that slept after the first step until something
  // else woke it would still be there when the watchdog ends the run after 10 s (a slow build
  // draws fewer frames a second, so the run waits for the steps rather than for a fixed time).
  constexpr std::ptrdiff_t steps = 6;
  std::atomic<bool> stop{false};
  std::atomic<bool> ended{false};
  auto wake = host->waker();
  std::thread watchdog([&stop, &ended, wake] {
    const auto until = std::chrono::steady_clock::now() + 10s;
    while (!ended && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
    stop = true;
    wake();
  });
  frame::Frame frame(*client, std::nullopt);
  Watched watched(frame, a, stop, steps);
  host->run(watched);
  ended = true;
  watchdog.join();

  ASSERT_TRUE(watched.reached) << "stepped " << watched.at() << " of " << steps
                               << " moves in 10 s; frames drawn: " << watched.frames;
  // Not faster than the interval: the steps are 100 ms apart.
  EXPECT_GE(*watched.reached - watched.started, 500ms);
}

}  // namespace
}  // namespace tavro::ui::shell
