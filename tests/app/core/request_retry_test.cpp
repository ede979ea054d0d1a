// The engine request retry after failed queries of the viewed line, and the set-up job's reports
// as the App keeps them for the status indicator.
#include "app/core/request_retry.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/core/install_report.h"
#include "app/core/states.h"
#include "app/harness/harness.h"
#include "runtime/ui_event.h"

using namespace tavro;
using tavro::app::core::RequestRetry;
using tavro::app::harness::Harness;

namespace {

// Checks the retry's rules without an App: next_step picks the step from the retry and the number
// of queries in flight, and sent then records in the retry how the request came out.
TEST(RequestRetry, StepsAndOutcomes) {
  using tavro::app::core::retry::Step;
  struct Case {
    RequestRetry retry;
    std::size_t in_flight;
    Step step;
  };
  // The limit is three attempts: with 2 made a third is still sent, with 3 none is. UINT32_MAX
  // gives up as well, so being past the limit counts the same as being at it.
  const Case cases[] = {
      {{false, 0}, 0, Step::Wait},  // nothing wanted
      {{true, 0}, 2, Step::Wait},   // queries still out
      {{true, 0}, 0, Step::Send},   {{true, 2}, 0, Step::Send},
      {{true, 3}, 0, Step::GiveUp}, {{true, UINT32_MAX}, 0, Step::GiveUp},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app::core::retry::next_step(c.retry, c.in_flight), c.step)
        << c.retry.wanted << " " << c.retry.attempts << " " << c.in_flight;
  }
  tavro::app::core::RequestRetry r{true, 1};
  // Two queries went out, yet attempts goes from 1 to 2 and not to 3: the count is of rounds of
  // asking, not of queries.
  app::core::retry::sent(r, std::size_t{2});
  EXPECT_EQ(r.attempts, 2U);
  EXPECT_TRUE(r.wanted);
  app::core::retry::sent(r, std::size_t{0});  // nothing left to ask: done
  EXPECT_EQ(r.attempts, 0U);
  EXPECT_FALSE(r.wanted);
  r = {true, 2};
  // A request that fails outright clears the retry just as an empty one does, so an engine that is
  // not running is not asked over and over.
  app::core::retry::sent(
      r, std::unexpected(engine::EngineRequestError{engine::request_error::NotRunning{"gone"}}));
  EXPECT_EQ(r.attempts, 0U);
  EXPECT_FALSE(r.wanted);
  r = {true, UINT32_MAX};
  // One more step would wrap the count to 0, and next_step would then start sending again.
  app::core::retry::sent(r, std::size_t{1});
  EXPECT_EQ(r.attempts, UINT32_MAX) << "the count saturates";
}

struct Session {
  Harness h;
  app::core::Inside* a = nullptr;
  Session() {
    h.install_engine();
    h.startup.settings.engine.fast_visits = 10;
    h.startup.settings.engine.max_visits = 10;
    h.startup.sgf = h.write_file("s.sgf", "(;SZ[9];B[aa];W[bb])");
    a = &h.start();
    h.frame();
  }
  // Fails the queries in flight at the call and returns how many there were. A result of 0 means
  // nothing was out, which callers assert against where a request must have been sent.
  std::size_t fail_all() {
    const auto ids = h.in_flight_ids();
    for (const auto& id : ids) h.fail(id, "boom");
    return ids.size();
  }
};

// A failed query of the viewed line is asked again once nothing is in flight: an answer ends the
// retry, and queries that keep failing are given up after three attempts.
TEST(RequestRetry, FailedQueriesOfTheLineAreAskedAgainAtMostThreeTimes) {
  {
    Session s;
    ASSERT_GT(s.fail_all(), 0U);
    s.h.frame();
    EXPECT_FALSE(s.h.in_flight_ids().empty()) << "asked again";
    EXPECT_EQ(s.a->view().document_states().request_retry.attempts, 1U);
    s.h.answer_all(10);
    s.h.frame();
    s.h.frame();
    EXPECT_FALSE(s.a->view().document_states().request_retry.wanted);
    EXPECT_EQ(s.a->view().document_states().request_retry.attempts, 0U);
  }
  {
    Session s;
    // Each round fails what the frame before it sent, so three rounds lead to attempts 1, 2 and 3.
    // The third retry is still in flight after the loop, which is why the count can be read as 3
    // there.
    for (int round = 0; round < 3; ++round) {
      ASSERT_GT(s.fail_all(), 0U) << round;
      s.h.frame();
    }
    EXPECT_EQ(s.a->view().document_states().request_retry.attempts, 3U);
    // The third retry fails too; with 3 attempts made the next frame sends nothing and clears the
    // retry.
    s.fail_all();
    s.h.frame();
    EXPECT_TRUE(s.h.in_flight_ids().empty()) << "given up";
    EXPECT_FALSE(s.a->view().document_states().request_retry.wanted);
    EXPECT_EQ(s.a->view().document_states().request_retry.attempts, 0U);
  }
}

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

// While a job runs, its number decides what is kept: job 4 is running here, so a count or stage
// from job 3 changes nothing.
TEST(InstallReport, TheRunningJobsStageAndDownloadAreKeptUntilItEnds) {
  using provision::job::DownloadKind;
  using provision::setup::Stage;
  tavro::app::harness::Harness h;
  auto& a = h.start();
  // Read anew each time: the struct appears at its first update.
  const auto report = [&]() -> const app::core::InstallReport& {
    return a.view().setup_states().install_report;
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
