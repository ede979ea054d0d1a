/*
 * Checks the texts shown for a run's status and failures, and the watcher that decides whether the
 * computer is idle. The text tests are tables run against pure functions with the language set to
 * English. The watcher test runs the real thread on scripted parts: the test changes the idle time
 * under a lock, waits for some polls to pass, and compares the verdicts posted so far.
 */
#include "contribute/texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <mutex>
#include <thread>

#include "contribute/idle_watcher.h"
#include "i18n/localizer.h"

namespace tavro::contribute {
namespace {

using namespace std::chrono_literals;

class TextsTest : public ::testing::Test {
 protected:
  // The expected texts are the English ones, so the language is set instead of being left to the
  // machine.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(TextsTest, StatusLine) {
  struct Case {
    std::string name;
    RunStatus status;
    std::uint64_t games;
    std::optional<double> rate;
    std::uint32_t uploaded;
    bool paused, waiting;
    std::string want;
  };
  // The first two rows fix the precedence: paused hides waiting and playing, and waiting hides the
  // status. Later rows cover a download of unknown size, which shows 0% instead of dividing by
  // zero, and the singular for one game.
  const Case cases[] = {
      {"paused wins", run_status::Playing{}, 2, 10.0, 1, true, true,
       "Paused while the computer is in use"},
      {"waiting", run_status::Stopped{}, 0, std::nullopt, 0, false, true,
       "Waiting for the computer to be idle"},
      {"connecting", run_status::Starting{ContributeStage::Connecting}, 0, std::nullopt, 0, false,
       false, "Connecting to katagotraining.org…"},
      {"checking", run_status::Starting{ContributeStage::CheckingGpu}, 0, std::nullopt, 0, false,
       false, "Checking the GPU…"},
      {"testing", run_status::Starting{ContributeStage::TestingModel}, 0, std::nullopt, 0, false,
       false, "Testing the model…"},
      {"download", run_status::Downloading{"b18", 50, 200}, 0, std::nullopt, 0, false, false,
       "Downloading b18: 25%"},
      {"download of unknown size", run_status::Downloading{"b18", 50, 0}, 0, std::nullopt, 0, false,
       false, "Downloading b18: 0%"},
      {"playing without rate", run_status::Playing{}, 1, std::nullopt, 0, false, false,
       "Playing 1 game · 0 uploaded"},
      {"playing with rate", run_status::Playing{}, 3, 2.5, 4, false, false,
       "Playing 3 games · 3 evaluations a second · 4 uploaded"},
      {"stopping", run_status::Stopping{}, 0, std::nullopt, 0, false, false, "Stopping…"},
      {"stopped", run_status::Stopped{}, 0, std::nullopt, 0, false, false, "Not contributing"},
      {"failed", run_status::Failed{run_failure::Exited{1}}, 0, std::nullopt, 0, false, false,
       "Not contributing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(status_text(StatusView{c.status, c.games, c.rate, c.uploaded, c.paused, c.waiting}),
              c.want);
  }
}

TEST_F(TextsTest, NumbersOfTheStatusLine) {
  constexpr auto MAX = std::numeric_limits<std::uint64_t>::max();
  EXPECT_EQ(download_percent(0, 0), 0u);
  // 1 * 100 / 3 is 33.3, and the fraction is dropped.
  EXPECT_EQ(download_percent(1, 3), 33u);
  EXPECT_EQ(download_percent(MAX, MAX), 1u);  // the product saturates at MAX instead of wrapping
  // MAX / 2 times 100 saturates at MAX, and MAX divided by MAX / 4 is 4 in whole numbers.
  EXPECT_EQ(download_percent(MAX / 2, MAX / 4), 4u);
  EXPECT_EQ(download_percent(200, 200), 100u);
  // Halves round up, so 2.5 gives 3 while 2.49 gives 2.
  EXPECT_EQ(rounded_rate(2.5), 3u);
  EXPECT_EQ(rounded_rate(2.49), 2u);
  // Negative, NaN and huge rates need their own handling, because converting a double that does
  // not fit the integer type is undefined.
  EXPECT_EQ(rounded_rate(-3), 0u);
  EXPECT_EQ(rounded_rate(std::numeric_limits<double>::quiet_NaN()), 0u);
  EXPECT_EQ(rounded_rate(1e30), MAX);
}

TEST_F(TextsTest, FailureText) {
  struct Case {
    std::string name;
    RunStatus status;
    std::optional<StartError> start;
    bool retry;
    std::optional<std::string> want;
  };
  using run_status::Failed;
  // A start error comes before a failed run and its text is the same with or without a retry. An
  // exit without a code leaves out the status in brackets, and a pending retry adds its own
  // sentence.
  const Case cases[] = {
      {"nothing failed", run_status::Playing{}, std::nullopt, false, std::nullopt},
      {"no login", run_status::Stopped{}, start_error::NoLogin{}, false, "Sign in first."},
      {"start error hides a run failure", Failed{run_failure::Exited{3}}, start_error::NoEngine{},
       true, "There is no KataGo to run. Set one up in Analysis › Engine & Model."},
      {"io", run_status::Stopped{}, start_error::Io{"disk full"}, true,
       "KataGo could not be started: disk full"},
      {"exit code", Failed{run_failure::Exited{3}}, std::nullopt, false,
       "KataGo stopped unexpectedly (exit status 3)."},
      {"signal, retrying", Failed{run_failure::Exited{std::nullopt}}, std::nullopt, true,
       "KataGo stopped unexpectedly. Starting again in a minute."},
      {"server", Failed{run_failure::Refused{refusal::Server{503, "busy"}}}, std::nullopt, false,
       "katagotraining.org answered 503: busy"},
      {"other", Failed{run_failure::Refused{refusal::Other{"boom"}}}, std::nullopt, false,
       "KataGo stopped: boom"},
      {"login", Failed{run_failure::Refused{refusal::Login{}}}, std::nullopt, false,
       "katagotraining.org did not accept this name and password. Sign out and sign in again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failure_text(c.status, c.start, c.retry), c.want);
  }
}

// An idle source scripted by the test, and a sleep that counts polls.
struct IdleScript {
  // Guards the fields below, which the watcher thread and the test both use.
  std::mutex m;
  // No value stands for a source that gives no answer.
  std::optional<std::chrono::milliseconds> idle = 0ms;
  std::vector<bool> posted;
  int polls = 0;
};

// The callbacks hold the script by shared pointer, so it lives as long as the watcher may call
// them.
IdleWatchParts parts_for(const std::shared_ptr<IdleScript>& s,
                         std::shared_ptr<std::atomic<std::uint64_t>> threshold,
                         std::shared_ptr<std::atomic<bool>> stop) {
  IdleWatchParts p;
  p.stop = std::move(stop);
  p.threshold_seconds = std::move(threshold);
  p.idle_time = [s] {
    std::lock_guard lock(s->m);
    return s->idle;
  };
  p.sleep = [s] {
    {
      // Released before the sleep, so the test can change the idle time or read the count
      // meanwhile.
      std::lock_guard lock(s->m);
      ++s->polls;
    }
    std::this_thread::sleep_for(2ms);
  };
  p.post = [s](bool idle) {
    std::lock_guard lock(s->m);
    s->posted.push_back(idle);
  };
  return p;
}

void set_idle(IdleScript& s, std::optional<std::chrono::milliseconds> v) {
  std::lock_guard lock(s.m);
  s.idle = v;
}
// Returns a copy taken under the lock, since the watcher may append at any moment.
std::vector<bool> posted(IdleScript& s) {
  std::lock_guard lock(s.m);
  return s.posted;
}
// Counts from the polls made so far. The pass under way may have read the old idle time already,
// so callers wait for more than one poll after a change.
void wait_polls(IdleScript& s, int n) {
  int start;
  {
    std::lock_guard lock(s.m);
    start = s.polls;
  }
  for (;;) {
    {
      std::lock_guard lock(s.m);
      if (s.polls >= start + n) return;
    }
    std::this_thread::sleep_for(1ms);
  }
}

TEST(IdleWatcher, HysteresisThresholdAndStop) {
  auto s = std::make_shared<IdleScript>();
  auto threshold = std::make_shared<std::atomic<std::uint64_t>>(60);
  auto stop = std::make_shared<std::atomic<bool>>(false);
  auto thread = start_idle_watcher(parts_for(s, threshold, stop));
  ASSERT_TRUE(thread.joinable());
  // One millisecond short of the 60 s threshold posts nothing; exactly 60 s does.
  set_idle(*s, 59'999ms);
  wait_polls(*s, 3);
  EXPECT_TRUE(posted(*s).empty());
  set_idle(*s, 60s);
  wait_polls(*s, 3);
  EXPECT_EQ(posted(*s), std::vector<bool>{true});
  // Still idle: a verdict is posted when it changes, not at each poll.
  set_idle(*s, 61s);
  wait_polls(*s, 3);
  set_idle(*s, std::nullopt);  // no answer: the verdict stays
  wait_polls(*s, 3);
  set_idle(*s, 999ms);  // input within the second
  wait_polls(*s, 3);
  EXPECT_EQ(posted(*s), (std::vector<bool>{true, false}));
  // A threshold lowered from 10 to 2 minutes while away for 5 counts at the next poll.
  threshold->store(600);
  set_idle(*s, 300s);
  wait_polls(*s, 3);
  // 300 s is below the new threshold of 600 s, so the verdict stays "in use" and nothing is
  // posted.
  EXPECT_EQ(posted(*s).size(), 2u);
  threshold->store(120);
  wait_polls(*s, 2);
  EXPECT_EQ(posted(*s), (std::vector<bool>{true, false, true}));
  // Raising it again does not make the computer in use.
  threshold->store(3600);
  wait_polls(*s, 3);
  EXPECT_EQ(posted(*s).size(), 3u);
  // Stop: the thread ends at its next check and posts nothing after.
  stop->store(true);
  // Would be posted as false if the thread went through another full check, so the unchanged count
  // below shows that it did not.
  set_idle(*s, 0ms);
  const auto asked = std::chrono::steady_clock::now();
  thread.join();
  // A bound on the whole wait: the watcher has to notice the flag between its 2 ms sleeps.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 250ms);
  EXPECT_EQ(posted(*s).size(), 3u);
}

}  // namespace
}  // namespace tavro::contribute
