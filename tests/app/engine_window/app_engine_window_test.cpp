// The set-up job's reports as the App keeps them for the status indicator: the engine window room
// inside a whole App, fed the events the job posts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "app/engine_window/install_report.h"
#include "app/harness/harness.h"
#include "runtime/ui_event.h"

using namespace tavro;

namespace {

runtime::UiEvent stage(std::uint64_t job, provision::setup::Stage s) {
  return runtime::ui_event::SetupJobReport{
      std::make_shared<provision::setup::StageEvent>(provision::setup::StageEvent{job, s})};
}
runtime::UiEvent download(std::uint64_t job, provision::job::DownloadKind kind,
                          std::uint64_t received, std::optional<std::uint64_t> total) {
  provision::job::InstallProgress p;
  p.job = job;
  p.kind = kind;
  p.progress.received = received;
  p.progress.total = total;
  return runtime::ui_event::SetupProgress{std::make_shared<provision::job::InstallProgress>(p)};
}

TEST(InstallReport, TheRunningJobsStageAndDownloadAreKeptUntilItEnds) {
  using provision::job::DownloadKind;
  using provision::setup::Stage;
  tavro::app::harness::Harness h;
  auto& a = h.start();
  // Read anew each time: the struct appears at its first update.
  const auto report = [&]() -> const app::engine_window::InstallReport& {
    return a.view().engine_window().install_report;
  };
  EXPECT_FALSE(report().stage);
  h.post(download(4, DownloadKind::Engine, 10, 100));
  EXPECT_FALSE(report().download) << "no job runs";
  h.post(stage(4, Stage::Engine));
  h.post(download(4, DownloadKind::Engine, 10, 100));
  ASSERT_TRUE(report().download);
  EXPECT_EQ(report().download->progress.received, 10U);
  h.post(download(3, DownloadKind::Engine, 99, 100));  // an earlier job's late count
  EXPECT_EQ(report().download->progress.received, 10U);
  h.post(stage(3, Stage::Model));  // and its late stage
  EXPECT_EQ(report().stage, Stage::Engine);
  h.post(stage(4, Stage::Testing));
  EXPECT_EQ(report().stage, Stage::Testing);
  auto outcome = std::make_shared<provision::setup::SetupOutcome>();
  outcome->job = 4;
  h.post(runtime::ui_event::SmokeTestResult{outcome});
  EXPECT_FALSE(report().stage);
  EXPECT_FALSE(report().download);
  h.post(stage(5, Stage::Model));  // the next job starts afresh
  EXPECT_EQ(report().stage, Stage::Model);
  EXPECT_FALSE(report().download);
}

}  // namespace
