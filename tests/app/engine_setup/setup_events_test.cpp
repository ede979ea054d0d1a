/*
 * Checks that a set-up job's stage, progress and outcome reports arrive as typed events on the UI
 * channel. One test calls the sink directly and drains the channel; the other runs a job on a
 * background runtime and waits for its final event.
 */
#include "app/engine_setup/setup_events.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tavro::app::engine_setup {
namespace {

namespace ue = runtime::ui_event;
namespace setup = provision::setup;
using namespace std::chrono_literals;

// The variant type at each position proves the order, and the payload fields prove that the
// report's content came through.
TEST(SetupEvents, EachReportBecomesItsEventInOrder) {
  int wakes = 0;
  auto [sender, events] = runtime::ui_channel([&] { ++wakes; });
  auto sink = ui_event_sink(sender);
  provision::job::InstallProgress progress;
  progress.job = 3;
  progress.kind = provision::job::DownloadKind::Model;
  sink.stage(provision::setup::StageEvent{3, provision::setup::Stage::Model});
  sink.progress(progress);
  provision::setup::SetupOutcome out;
  out.job = 3;
  sink.finished(out);

  auto got = events.drain();
  ASSERT_EQ(got.size(), 3u);
  auto* stage = std::get_if<ue::SetupJobReport>(&got[0]);
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(stage->payload->stage, provision::setup::Stage::Model);
  auto* p = std::get_if<ue::SetupProgress>(&got[1]);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->payload->kind, provision::job::DownloadKind::Model);
  auto* done = std::get_if<ue::SmokeTestResult>(&got[2]);
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->payload->job, 3u);
  EXPECT_EQ(wakes, 3) << "every report asks for a frame";
}

TEST(SetupEvents, AJobOnTheRuntimeEndsWithItsOutcomeEvent) {
  auto rt = runtime::build_background_runtime({.workers = 1, .max_blocking = 2});
  ASSERT_TRUE(rt);
  auto [sender, events] = runtime::ui_channel({});
  provision::setup::SetupJob job;
  job.job = 9;
  job.source.data_dir = std::filesystem::temp_directory_path() / "tavro-setup-events-none";
  start_setup_job(**rt, sender, job);  // nothing to install, nothing to test
  // The job finishes on another thread, so the wait is bounded: a lost outcome fails the test
  // after ten seconds instead of hanging it.
  auto e = events.receive_for(10s);
  ASSERT_TRUE(e.has_value());
  auto* done = std::get_if<ue::SmokeTestResult>(&*e);
  ASSERT_NE(done, nullptr);
  ASSERT_TRUE(done->payload);
  auto out = *done->payload;
  EXPECT_EQ(out.job, 9u);
  // A job that fails still posts its outcome event, with the reason in the error.
  ASSERT_FALSE(out.result);
  EXPECT_TRUE(std::holds_alternative<provision::setup::SetupFailure::NoPair>(out.result.error().v));
  std::filesystem::remove_all(job.source.data_dir);
}

}  // namespace
}  // namespace tavro::app::engine_setup
