#include "app/analysis/engine_lifecycle.h"

#include <gtest/gtest.h>

#include <string>

namespace tavro::app::analysis {
namespace {

TEST(EngineLifecycle, RestartShowsRestartingAndReplansOnlyOnceReady) {
  EngineLifecycle e;
  e.begin_boot();
  auto out = e.on_state_changed(true);
  EXPECT_TRUE(out.replan);  // the first ready plans the board
  EXPECT_EQ(e.status(), EngineStatus::Ready);
  EXPECT_FALSE(e.on_state_changed(true).replan);  // a repeated ready report does not plan again

  out = e.on_restarted();
  EXPECT_EQ(e.status(), EngineStatus::Restarting);
  EXPECT_EQ(to_string(e.status()), "restarting");
  EXPECT_FALSE(out.replan);  // the scheduler may not be reset yet
  EXPECT_TRUE(out.reset_stats);
  EXPECT_FALSE(e.on_state_changed(false).replan);
  EXPECT_EQ(e.status(), EngineStatus::Restarting);
  out = e.on_state_changed(true);
  EXPECT_TRUE(out.replan);
  EXPECT_EQ(e.status(), EngineStatus::Ready);
}

TEST(EngineLifecycle, BootFailuresOfThisBootOnlyAndOnce) {
  EngineLifecycle e;
  const auto first = e.begin_boot();
  const auto second = e.begin_boot();
  EXPECT_NE(first, second);
  auto out = e.on_boot_failed("old", first);
  EXPECT_TRUE(out.ignored);
  EXPECT_EQ(e.status(), EngineStatus::Starting);

  out = e.on_boot_failed("engine exited while loading", second);
  EXPECT_TRUE(out.boot_failed_notice);
  EXPECT_EQ(e.status(), EngineStatus::Failed);
  EXPECT_EQ(e.failure(), "engine exited while loading");
  // The wait-for-ready time-out of the same boot comes later: no second failure.
  out = e.on_boot_failed("engine did not become ready", second);
  EXPECT_TRUE(out.ignored);
  EXPECT_FALSE(out.boot_failed_notice);
  EXPECT_EQ(e.failure(), "engine exited while loading");
  EXPECT_FALSE(e.on_state_changed(true).replan);  // a failed boot keeps nothing to plan
}

TEST(EngineLifecycle, StartLinesAndResolutions) {
  EngineLifecycle e;
  for (int i = 0; i < 25; ++i) e.on_progress("line " + std::to_string(i));
  ASSERT_EQ(e.start_lines().size(), START_LINES_KEPT);
  EXPECT_EQ(e.start_lines().front(), "line 5");
  EXPECT_EQ(e.start_lines().back(), "line 24");
  const auto r1 = e.begin_resolution();
  EXPECT_TRUE(e.resolution_current(r1));
  e.begin_resolution();
  EXPECT_FALSE(e.resolution_current(r1));  // a late resolution is dropped
}

}  // namespace
}  // namespace tavro::app::analysis
