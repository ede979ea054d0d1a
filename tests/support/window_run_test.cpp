// The real-window bench under a display: the documented scenes read back from the program's
// pictures, pixel probes, the program's start figures and the App in a window of this process.
#include "window_run.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/shell/app_client.h"

namespace tavro::gui_testing {
namespace {

using namespace std::chrono_literals;

TEST(Shot, ProbesReadPixelsAndMeansInsideThePicture) {
  Shot s;
  s.width = 4;
  s.height = 2;
  s.rgba.assign(4 * 2 * 4, 0);
  auto set = [&](int x, int y, std::array<std::uint8_t, 4> p) {
    for (int c = 0; c < 4; ++c) s.rgba[(std::size_t(y) * 4 + x) * 4 + c] = p[c];
  };
  EXPECT_TRUE(s.blank());
  set(1, 0, {200, 100, 0, 255});
  set(2, 1, {100, 50, 0, 255});
  EXPECT_FALSE(s.blank());
  EXPECT_EQ(s.pixel(1, 0), (std::array<std::uint8_t, 4>{200, 100, 0, 255}));
  EXPECT_EQ(s.pixel(4, 0), (std::array<std::uint8_t, 4>{}));  // outside
  EXPECT_EQ(s.pixel(-1, 0), (std::array<std::uint8_t, 4>{}));
  // The rectangle is clipped to the picture: the whole picture's mean.
  EXPECT_EQ(s.region_mean({{-5, -5}, {50, 50}}), (std::array<double, 4>{37.5, 18.75, 0, 63.75}));
  EXPECT_EQ(s.region_mean({{1, 0}, {2, 1}}), (std::array<double, 4>{200, 100, 0, 255}));
  EXPECT_EQ(s.region_mean({{3, 3}, {1, 1}}), (std::array<double, 4>{}));
}

TEST(LogField, ReadsTheNumberOfAFieldOfTheFirstMatchingLine) {
  const std::string log =
      "DEBUG tavro_app::app: window opened width=1500\n"
      "DEBUG tavro_app::app: event loop started since_start_ms=412.5 rss_kb=181234\n"
      "DEBUG tavro_app::app: event loop started since_start_ms=9\n";
  EXPECT_EQ(log_field(log, "event loop started", "since_start_ms"), 412.5);
  EXPECT_EQ(log_field(log, "event loop started", "rss_kb"), 181234.0);
  EXPECT_EQ(log_field(log, "window opened", "rss_kb"), std::nullopt);  // not on that line
  EXPECT_EQ(log_field(log, "frames drawn", "frames"), std::nullopt);
}

TEST(WindowRun, TheDocumentedScenesAreDrawnAtTheFixedSize) {
  auto& run = WindowRun::shared();
  ASSERT_EQ(run.status(), 0) << run.log();
  for (const char* scene : {"main", "logs"}) {
    SCOPED_TRACE(scene);
    const Shot* shot = run.shoot(scene);
    ASSERT_NE(shot, nullptr) << run.log();
    EXPECT_EQ(shot->width, 1500U);
    EXPECT_EQ(shot->height, 950U);
    EXPECT_FALSE(shot->blank());
  }
  EXPECT_EQ(run.shoot("no-such-scene"), nullptr);
  // The Logs window covers part of the main scene: the pictures differ there, not at the corner.
  const Shot& main = *run.shoot("main");
  const Shot& logs = *run.shoot("logs");
  EXPECT_EQ(main.pixel(1499, 949), logs.pixel(1499, 949));
  EXPECT_NE(main.region_mean({{0, 0}, {1500, 950}}), logs.region_mean({{0, 0}, {1500, 950}}));
}

TEST(ProgramRun, StartsAndStopsTheProgramWithItsOwnFolders) {
  ProgramRun p({"--data-dir", "data"});
  ASSERT_TRUE(p.started());
  ASSERT_TRUE(p.wait_for_log("event loop started", 60s)) << p.out() << p.err();
  EXPECT_GT(log_field(p.out(), "event loop started", "since_start_ms").value_or(0), 0.0);
  EXPECT_GT(log_field(p.out(), "event loop started", "rss_kb").value_or(0), 0.0);
  EXPECT_GT(peak_resident_kb(p.pid()).value_or(0), 0U);
  EXPECT_EQ(p.stop(), 0) << p.err();
  EXPECT_TRUE(std::filesystem::exists(p.data_dir()));
}

TEST(LiveWindow, RunsTheAppInARealWindowUntilTheScriptEnds) {
  LiveWindow w;
  w.harness().startup.sgf = w.harness().write_file("live.sgf", "(;SZ[9];B[ee];W[cc])");
  bool had_app = false;
  auto status = w.run([&](ui::toolkit::Context& ui, int frame) {
    had_app = had_app || w.app() != nullptr;
    ui.request_repaint();
    return frame < 5;
  });
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_EQ(*status, 0);
  EXPECT_TRUE(had_app);
  EXPECT_EQ(w.frames(), 6);
  ASSERT_FALSE(w.command_log().empty());
  EXPECT_EQ(w.command_log().front(), "SetTitle live.sgf — Tavro.AI");
  EXPECT_EQ(w.command_log().back(), "Close");
  EXPECT_GT(w.last_frame_ms(), 0.0);
}

TEST(LiveWindow, AnIdleWindowIsClosedWhenTheTimeIsUp) {
  LiveWindow w;
  const auto started = std::chrono::steady_clock::now();
  auto status = w.run([](ui::toolkit::Context&, int) { return true; }, 1500ms);
  ASSERT_TRUE(status.has_value()) << status.error();
  EXPECT_GE(std::chrono::steady_clock::now() - started, 1500ms);
  // Nothing else asked for frames: the start's settling frames, the closing one, and the start's
  // "no engine" notice in the corner, which is redrawn four times a second while it shows.
  EXPECT_LE(w.frames(), 12 + 6);
}

}  // namespace
}  // namespace tavro::gui_testing
