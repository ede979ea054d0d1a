#include "contribute/process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "base/log.h"
#include "runtime/runtime.h"
#include "stand_in.h"

namespace tavro::contribute {
namespace {

using namespace std::chrono_literals;
using testing::StandIn;

// Exits are kept as a list and later events are counted, so a second exit or a line after the exit
// fails a check instead of being lost.
struct Collected {
  std::vector<ContributeLine> lines;
  std::vector<event::Exited> exits;
  int events_after_exit = 0;
};

// Drains the channel until its senders are gone or the limit passes. At the limit it returns what
// it has, so callers check exits.size() before they read exits[0].
Collected collect(EventReceiver& rx, std::chrono::milliseconds limit = 20s) {
  Collected c;
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    auto e = rx.receive_for(100ms);
    if (!e) {
      // An empty receive means either a quiet 100 ms or a closed channel, and only the second ends
      // the loop.
      if (rx.senders_gone()) break;
      continue;
    }
    // Counted before this event is stored, so the first exit does not count itself: exit then line
    // gives 1, line then exit gives 0.
    if (!c.exits.empty()) ++c.events_after_exit;
    if (auto* l = std::get_if<event::Line>(&*e)) c.lines.push_back(std::move(l->line));
    if (auto* x = std::get_if<event::Exited>(&*e)) c.exits.push_back(std::move(*x));
  }
  return c;
}

class WarnCounter final : public base::log::Layer {
 public:
  void on_event(const base::log::Event& e) override {
    if (e.level == base::log::Level::Warn) ++warnings;
  }
  // Atomic, so the count holds whichever thread logs.
  std::atomic<int> warnings{0};
};

class ContributeProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto rt = runtime::build_background_runtime();
    // A fatal failure here makes googletest skip the test body, which is why the tests dereference
    // rt_ unchecked.
    ASSERT_TRUE(rt);
    rt_ = std::move(*rt);
  }
  std::unique_ptr<runtime::BackgroundRuntime> rt_;
};

TEST_F(ContributeProcessTest, EventsKeepStreamOrderAndEndWithOneExit) {
  StandIn s("order");
  s.scenario("games 2\nmoves 4\nexit_after_games\nexit_code 3\nrecords_per_second 0\n");
  auto log = engine::EngineLog::create();
  auto started = start_process(*rt_, s.spec(), log, 30s);
  ASSERT_TRUE(started) << started.error();
  auto c = collect(started->events);
  ASSERT_EQ(c.exits.size(), 1u);
  EXPECT_EQ(c.events_after_exit, 0);
  EXPECT_EQ(c.exits[0].code, std::optional<std::int32_t>(3));
  EXPECT_FALSE(c.exits[0].refusal);
  // Standard error, in order: the stages and downloads, then the games.
  std::vector<ContributeStage> stages;
  std::map<std::string, std::vector<std::uint32_t>> turns;
  int finished = 0;
  for (const auto& l : c.lines) {
    if (auto* st = std::get_if<line::Stage>(&l)) stages.push_back(st->stage);
    // Grouped by game, because the reports of the two games may interleave; order is required only
    // within a game.
    if (auto* sp = std::get_if<line::Selfplay>(&l))
      turns[sp->move.game_id].push_back(sp->move.turn_number);
    if (std::holds_alternative<line::GameFinished>(l)) ++finished;
  }
  // Comparing the whole list also shows that no Stopping stage appears when the program ends by
  // itself.
  EXPECT_EQ(stages,
            (std::vector<ContributeStage>{ContributeStage::Connecting, ContributeStage::CheckingGpu,
                                          ContributeStage::TestingModel}));
  ASSERT_EQ(turns.size(), 2u);
  for (const auto& [id, t] : turns) EXPECT_EQ(t, (std::vector<std::uint32_t>{0, 1, 2, 3})) << id;
  EXPECT_EQ(finished, 2);
  auto lines = log->snapshot();
  ASSERT_GE(lines.size(), 2u);
  // rfind with position 0 can match only at the start, so this is a prefix test; the rest of the
  // line holds the scratch folder's path.
  EXPECT_EQ(lines.front().text.rfind("\tstarted: " FAKE_KATAGO_PATH " contribute -config ", 0), 0u);
  EXPECT_EQ(lines.back().text, "exited: Some(3)");
  // substr accepts an empty line, where front() would be undefined.
  for (const auto& l : lines)
    EXPECT_NE(l.text.substr(0, 1), "{") << "self-play records are not logged";
}

TEST_F(ContributeProcessTest, RefusalsAndExits) {
  struct Case {
    std::string scenario;
    std::optional<Refusal> refusal;
    std::optional<std::int32_t> code;
  };
  // The refusal comes from the output and the code from the exit, independently: the last case has
  // a refusal although the program exits with 0.
  const Case cases[] = {
      {"refuse login\nexit_code 1\n", refusal::Login{}, 1},
      {"refuse email\nexit_code 1\n", refusal::Email{}, 1},
      {"refuse unsupported\nexit_code 2\n", refusal::Unsupported{}, 2},
      // Two refusals on different streams: the one read last wins.
      {"out 2024-01-01 00:00:00+0000: Server returned error 401: no\npause_ms 200\nrefuse "
       "exception\nexit_code 134\n",
       refusal::Other{"model download failed"}, 134},
      {"refuse server\nexit_code 0\n", refusal::Server{503, "Service unavailable."}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scenario);
    StandIn s("refusal");
    s.scenario(c.scenario);
    auto started = start_process(*rt_, s.spec(), nullptr, 30s);
    ASSERT_TRUE(started);
    auto got = collect(started->events);
    ASSERT_EQ(got.exits.size(), 1u);
    EXPECT_EQ(got.exits[0].refusal, c.refusal);
    EXPECT_EQ(got.exits[0].code, c.code);
  }
}

TEST_F(ContributeProcessTest, PauseResumeAndStopOfAPausedRun) {
  StandIn s("pause");
  s.scenario("games 0\nmoves 50\nrecords_per_second 100\n");
  auto started = start_process(*rt_, s.spec(), nullptr, 30s);
  ASSERT_TRUE(started);
  auto pid = started->run->pid();
  ASSERT_TRUE(pid);
  // Signals take effect asynchronously, so the test sleeps before it looks at the process state.
  std::this_thread::sleep_for(200ms);
  started->run->pause();
  std::this_thread::sleep_for(100ms);
  // 'T' is the /proc letter of a process stopped by a signal. After resume() the letter depends on
  // what the process is doing, so only 'T' is ruled out.
  EXPECT_EQ(testing::process_state(*pid), 'T');
  started->run->resume();
  std::this_thread::sleep_for(100ms);
  EXPECT_NE(testing::process_state(*pid), 'T');
  started->run->pause();
  std::this_thread::sleep_for(100ms);
  const auto asked = std::chrono::steady_clock::now();
  started->run->stop();  // continued first, then asked to quit
  auto got = collect(started->events);
  // The grace is 30 s. Ending within 10 s with code 0 shows that the paused run woke and quit by
  // itself rather than being killed.
  EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);
  ASSERT_EQ(got.exits.size(), 1u);
  EXPECT_EQ(got.exits[0].code, std::optional<std::int32_t>(0));
  // The stand-in announces the stop on its error stream (the other stream's lines may come later).
  EXPECT_NE(std::find(got.lines.begin(), got.lines.end(),
                      ContributeLine(line::Stage{ContributeStage::Stopping})),
            got.lines.end());
}

TEST_F(ContributeProcessTest, StopKillsARunThatIgnoresItAfterTheGrace) {
  StandIn s("grace");
  s.scenario("ignore_forcequit\nignore_sigterm\ngames 0\n");
  // The grace is cut to 300 ms here, because this scenario ignores the requests to quit and the
  // test has to wait it out.
  auto started = start_process(*rt_, s.spec(), nullptr, 300ms);
  ASSERT_TRUE(started);
  std::this_thread::sleep_for(100ms);
  const auto asked = std::chrono::steady_clock::now();
  started->run->stop();
  auto got = collect(started->events);
  const auto took = std::chrono::steady_clock::now() - asked;
  // The lower bound shows that the grace was granted; 50 ms are left for timer slack.
  EXPECT_GE(took, 250ms);
  EXPECT_LT(took, 5s);
  ASSERT_EQ(got.exits.size(), 1u);
  // A process ended by a signal has no exit status, hence no code.
  EXPECT_EQ(got.exits[0].code, std::nullopt);
}

TEST_F(ContributeProcessTest, DroppingTheHandleKillsAtOnce) {
  StandIn s("drop");
  s.scenario("ignore_forcequit\nignore_sigterm\nhang_at_start\n");
  auto started = start_process(*rt_, s.spec(), nullptr, 30s);
  ASSERT_TRUE(started);
  // Copied now, because the handle is gone when the pid is looked up at the end.
  auto pid = *started->run->pid();
  std::this_thread::sleep_for(50ms);
  const auto dropped = std::chrono::steady_clock::now();
  started->run.reset();
  auto got = collect(started->events);
  // Far below the 30 s grace: dropping the handle does not wait for it. The receiver is separate
  // from the handle, so the exit still arrives.
  EXPECT_LT(std::chrono::steady_clock::now() - dropped, 5s);
  ASSERT_EQ(got.exits.size(), 1u);
  EXPECT_EQ(got.exits[0].code, std::nullopt);
  // A killed process that nobody has waited for would still show 'Z', so '?' means it was reaped
  // too.
  EXPECT_EQ(testing::process_state(pid), '?');
}

TEST_F(ContributeProcessTest, KilledFromOutsideAndNoSignalAfterTheExit) {
  StandIn s("outside");
  s.scenario("hang_at_start\n");
  auto started = start_process(*rt_, s.spec(), nullptr, 30s);
  ASSERT_TRUE(started);
  ::kill(static_cast<pid_t>(*started->run->pid()), SIGKILL);
  auto got = collect(started->events);
  ASSERT_EQ(got.exits.size(), 1u);
  EXPECT_EQ(got.exits[0].code, std::nullopt);
  EXPECT_FALSE(got.exits[0].refusal);
  auto counter = std::make_shared<WarnCounter>();
  // Added after the exit was collected, so that only warnings from the three calls below count.
  // Those calls must do nothing, quietly, since the system may give the old pid to another
  // process.
  base::log::add_layer(counter);
  started->run->pause();
  started->run->resume();
  started->run->stop();
  base::log::remove_all_layers();
  EXPECT_EQ(counter->warnings.load(), 0);
}

TEST_F(ContributeProcessTest, CrlfAndOverlongLines) {
  StandIn s("crlf");
  s.scenario("crlf\nlong_line 5000000\ngames 1\nmoves 2\nexit_after_games\nexit_code 0\n");
  auto log = engine::EngineLog::create();
  auto started = start_process(*rt_, s.spec(), log, 30s);
  ASSERT_TRUE(started);
  auto got = collect(started->events);
  ASSERT_EQ(got.exits.size(), 1u);
  int selfplay = 0, stages = 0;
  for (const auto& l : got.lines) {
    selfplay += std::holds_alternative<line::Selfplay>(l);
    stages += std::holds_alternative<line::Stage>(l);
  }
  // One game of two moves gives two reports, and the usual three stages are seen: neither the line
  // endings nor the huge line cost any of them.
  EXPECT_EQ(selfplay, 2);
  EXPECT_EQ(stages, 3);
  bool noted = false;
  // The prefix leaves out the last digit of 5000000, so a length that differs by a few bytes, such
  // as 5000001, matches as well.
  for (const auto& l : log->snapshot()) noted |= l.text.rfind("\ta line of 500000", 0) == 0;
  EXPECT_TRUE(noted);
}

TEST_F(ContributeProcessTest, AProgramThatCannotStart) {
  auto started = start_process(*rt_, engine::LaunchSpec{"/nonexistent/katago", {"contribute"}, {}},
                               nullptr, 30s);
  ASSERT_FALSE(started);
  EXPECT_NE(started.error().find("/nonexistent/katago"), std::string::npos);
}

TEST(ContributeLog, TailOfTheLog) {
  auto log = engine::EngineLog::create();
  EXPECT_TRUE(log_tail(*log, 200).empty());
  for (int i = 0; i < 5100; ++i) log->push(engine::LogStream::Stdout, std::to_string(i));
  auto tail = log_tail(*log, 200);
  ASSERT_EQ(tail.size(), 200u);
  // Of 0 to 5099 the last 200 begin at 5100 - 200 = 4900.
  EXPECT_EQ(tail.front().text, "4900");
  EXPECT_EQ(tail.back().text, "5099");
  // Asking for more than there is gives what the log still holds: the newest 5000 of the 5100
  // pushed.
  EXPECT_EQ(log_tail(*log, 10000).size(), 5000u);
  log->clear();
  log->push(engine::LogStream::Note, "after");
  ASSERT_EQ(log_tail(*log, 200).size(), 1u);
}

TEST(ContributeExitCode, StatusTexts) {
  EXPECT_EQ(exit_code_of("exit status: 0"), std::optional<std::int32_t>(0));
  EXPECT_EQ(exit_code_of("exit status: 134"), std::optional<std::int32_t>(134));
  // The 9 is a signal number and must not be taken for an exit code.
  EXPECT_EQ(exit_code_of("signal: 9 (Killed)"), std::nullopt);
  EXPECT_EQ(exit_code_of("wait failed: x"), std::nullopt);
}

}  // namespace
}  // namespace tavro::contribute
