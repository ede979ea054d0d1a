// The frames of a whole-game pass through whole frames of the program (the GUI test bench), on
// the window's own schedule over a fake clock: what only shows the engine at work (the progress
// strip's wash, the chart's wash over the moves being read, the answers themselves) is drawn about
// twelve times a second however fast the answers come, a click during the pass is drawn at once,
// and once the pass has ended the window draws nothing more than the Engine Stats area's refresh.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <unordered_map>

#include "app/harness/harness.h"
#include "keymap/action.h"
#include "support/gui_harness.h"
#include "ui/toolkit/input_queue.h"
#include "ui/toolkit/paced_repaint.h"

namespace tavro::ui::frame {
namespace {

using namespace std::chrono_literals;
using gui_testing::GuiHarness;
using Clock = std::chrono::steady_clock;

// The window's loop over `span` of the harness's clock in steps of `step`, as the host runs it:
// `tick` runs first at each step (true when it woke the window, as an engine's answer does); then
// the frames due now are drawn: input waiting and frames asked for at once, a repaint asked for at
// a time that has come, and the wake-ups' and paced repaints' frame once the pacer's gap since the
// last frame has passed. How many frames were drawn.
int run_window(GuiHarness& g, std::chrono::milliseconds span, std::chrono::milliseconds step,
               const std::function<bool()>& tick) {
  toolkit::WakePacer pacer;
  std::optional<Clock::time_point> next_repaint;
  auto& clock = g.harness().clock;
  const auto asked = [&](Clock::time_point now) {
    if (auto delay = g.repaint_delay(); delay && delay->count() > 0) {
      if (!next_repaint || now + *delay < *next_repaint) next_repaint = now + *delay;
    }
    if (toolkit::take_paced_repaint(g.ui())) pacer.wake();
  };
  asked(clock.steady);
  int drawn = 0;
  for (auto elapsed = 0ms; elapsed < span; elapsed += step) {
    const auto now = clock.steady;
    if (tick && tick()) pacer.wake();
    bool due = g.frame_due();
    if (next_repaint && now >= *next_repaint) {
      next_repaint.reset();
      due = true;
    }
    if (auto woken = pacer.due(); woken && now >= *woken) due = true;
    for (int n = 0; due && n < 60; ++n) {
      g.frame();
      ++drawn;
      pacer.drawn(now);
      asked(now);
      due = g.frame_due();
    }
    clock.advance(step);
  }
  return drawn;
}

// A 60-move game open in the Advanced layout with the fake engine ready: quick searches of 25
// visits, up to 100.
struct PassBench {
  GuiHarness g;
  std::unordered_map<std::string, std::uint32_t> limits;  // query id -> its visit limit
  std::size_t lines_read = 0;

  PassBench() {
    auto& h = g.harness();
    h.install_engine();
    h.startup.settings.engine.fast_visits = 25;
    h.startup.settings.engine.max_visits = 100;
    h.startup.settings.ui.experience = settings::Experience::Advanced;
    h.startup.sgf = h.write_file("pass.sgf", app::harness::record_of_moves(60));
    g.start();
    h.engine_state(engine::state::Ready{});
    EXPECT_TRUE(g.frames_until([&] { return g.app().view().game().main_line().size() == 61; }));
  }
  app::core::Inside& app() { return g.app(); }

  // Answers the oldest query in flight with its own visit limit; false when none is in flight.
  bool answer_one() {
    static const std::regex ID("\"id\":\"(q[0-9]+)\".*\"maxVisits\":([0-9]+)");
    const auto lines = g.harness().queries();
    for (; lines_read < lines.size(); ++lines_read) {
      std::smatch m;
      if (std::regex_search(lines[lines_read], m, ID))
        limits[m[1]] = static_cast<std::uint32_t>(std::stoul(m[2]));
    }
    const auto ids = g.harness().in_flight_ids();
    if (ids.empty()) return false;
    g.harness().answer(ids.front(), limits.count(ids.front()) ? limits[ids.front()] : 25);
    return true;
  }
  bool sweeping() { return app().view().modes().mode == app::core::AnalysisMode::Sweep; }
};

TEST(AnalysisFrames, AWholeGamePassIsDrawnAboutTwelveTimesASecond) {
  PassBench b;
  b.app().perform(keymap::Action::Sweep);
  ASSERT_TRUE(b.sweeping());
  // An answer every 10 ms (a hundred a second), for two seconds of the pass.
  int answered = 0;
  const int frames = run_window(b.g, 2000ms, 10ms, [&] {
    const bool woke = b.answer_one();
    answered += woke ? 1 : 0;
    return woke;
  });
  ASSERT_TRUE(b.sweeping()) << "the pass ended early: " << answered << " answers";
  EXPECT_GE(answered, 150);
  // Twelve a second is 24 (and the pass's first frames); thirty a second would be 60.
  EXPECT_LE(frames, 28);
  EXPECT_GE(frames, 20) << "the answers are drawn as they come";
}

TEST(AnalysisFrames, AClickDuringThePassIsDrawnAtOnce) {
  PassBench b;
  b.app().perform(keymap::Action::Sweep);
  b.g.frame();
  const auto file = b.g.painted_at("File");
  ASSERT_TRUE(file);
  const toolkit::Vec2 at{(file->min.x + file->max.x) / 2, (file->min.y + file->max.y) / 2};
  int step = 0;
  std::optional<std::uint64_t> frames_at_tap;
  std::optional<bool> drawn_at_once;
  (void)run_window(b.g, 1000ms, 5ms, [&] {
    ++step;
    if (frames_at_tap && !drawn_at_once) {
      // 5 ms after the tap: its frames were drawn in the step it came in.
      drawn_at_once = b.g.frame_count() > *frames_at_tap && b.g.painted("Open Recent");
    }
    if (step == 101) {
      // Half a second in, between two paced frames: the tap does not wait for the next.
      frames_at_tap = b.g.frame_count();
      b.g.tap_at(at);
    }
    return b.answer_one();
  });
  ASSERT_TRUE(drawn_at_once.has_value());
  EXPECT_TRUE(*drawn_at_once) << "the menu the click opened was not drawn in the click's step";
}

TEST(AnalysisFrames, OnceThePassHasEndedOnlyTheEngineStatsRefresh) {
  PassBench b;
  b.app().perform(keymap::Action::Sweep);
  for (int i = 0; i < 5000 && b.sweeping(); ++i) {
    (void)b.answer_one();
    b.g.frame();
  }
  ASSERT_FALSE(b.sweeping());
  // What the pass left in flight is answered too: the engine has nothing more to do.
  for (int i = 0; i < 100 && b.answer_one(); ++i) b.g.frame();
  b.g.frame();
  b.g.settle();
  ASSERT_EQ(b.app().view().session().in_flight_count(), 0U);
  // The strip and the washes are still: they ask for no more frames. (The flag the pass's frames
  // left is the window loop's to take; take it first.)
  (void)toolkit::take_paced_repaint(b.g.ui());
  b.g.frame();
  EXPECT_FALSE(toolkit::take_paced_repaint(b.g.ui()));
  // The layout's Engine Stats area reads the engine four times a second while it shows, and
  // nothing else asks for a frame. The delay is read once the frame has ended, so it is the area's
  // quarter second less what the frame took after the area asked (milliseconds on a busy machine).
  const auto delay = b.g.repaint_delay();
  ASSERT_TRUE(delay.has_value());
  EXPECT_LE(*delay, 250ms);
  EXPECT_GT(*delay, 200ms);
  EXPECT_LE(run_window(b.g, 2000ms, 10ms, {}), 8);
}

}  // namespace
}  // namespace tavro::ui::frame
