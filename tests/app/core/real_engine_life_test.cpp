// The App over the real KataGo (built by scripts/real-engine, run as a child process as a user's
// is), for what happens when a search is stopped or the engine is stopped under it: a search left
// for another position is terminated and the engine goes on with the new one; a whole-game pass
// stopped midway ends every search of it and a new pass runs to its end; an engine frozen for
// longer than the silence limit, or killed in the middle of a pass, is shown restarting, started
// again, and the pass ends with an answer for every move.
//
// The engine runs one analysis thread of two search threads at low visits. Every wait is for an
// event of the App or a line of the engine; the time limits only end a test that would hang.
// Skipped, saying why, where the real engine is not built or the shared sample game is absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "app/actions/commands.h"
#include "app/board/count_score.h"
#include "app/harness/harness.h"
#include "i18n/localizer.h"
#include "support/real_engine.h"
#include "support/shared_data.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

namespace {

#define REQUIRE_SAMPLE_GAME(file)                                                  \
  const fs::path file = tavro::testing::shared_dir("engine/sample-game/game.sgf"); \
  if (!fs::is_regular_file(file))                                                  \
  GTEST_SKIP() << "the shared sample game is not there (" << file.string() << ")"

// Generous guards: each ends a test that would otherwise hang, none is what a test waits for.
constexpr auto BOOT_LIMIT = 120s;
constexpr auto PASS_LIMIT = 300s;

// A harness whose engine is the real KataGo with the shared network, kept small.
void use_real_engine(Harness& h, const tavro::testing::RealEngine& engine) {
  auto& e = h.startup.settings.engine;
  e.executable = engine.program;
  e.model = engine.network;
  e.launch_options = {{"numAnalysisThreads", "1"}, {"numSearchThreadsPerAnalysisThread", "2"}};
}

app::harness::HarnessOptions options_for(const tavro::testing::RealEngine& engine) {
  return {.use_stand_in = true, .stand_in_program = engine.program};
}

bool is_ready(const app::core::Inside& a) {
  return std::holds_alternative<app::core::engine_status::Ready>(a.view().engine().status);
}

// The status as a short text, for a trace of what the App showed.
std::string status_text(const app::core::Inside& a) {
  return std::visit(
      [](const auto& s) -> std::string {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, app::core::engine_status::Ready>) return "ready";
        if constexpr (std::is_same_v<S, app::core::engine_status::Starting>) return "starting";
        if constexpr (std::is_same_v<S, app::core::engine_status::Restarting>)
          return "restarting: " + s.earlier;
        if constexpr (std::is_same_v<S, app::core::engine_status::Failed>)
          return "failed: " + s.text;
      },
      a.view().engine().status);
}

// Each status the App showed, in order, a repeat not written again.
struct StatusTrace {
  std::vector<std::string> seen;
  void look(const app::core::Inside& a) {
    auto now = status_text(a);
    if (seen.empty() || seen.back() != now) seen.push_back(std::move(now));
  }
  bool contains(const std::string& text) const {
    return std::find(seen.begin(), seen.end(), text) != seen.end();
  }
  bool any_starting_with(const std::string& lead) const {
    for (const auto& s : seen)
      if (s.starts_with(lead)) return true;
    return false;
  }
  std::string joined() const {
    std::string out;
    for (const auto& s : seen) out += "[" + s + "] ";
    return out;
  }
};

std::shared_ptr<engine::EngineHandle> engine_of(app::core::Inside& a) {
  return a.session().scheduler().engine();
}

// The engine's standard-output lines so far.
std::vector<std::string> engine_output(const Harness& h) {
  std::vector<std::string> out;
  for (const auto& l : h.engine_log->snapshot())
    if (l.stream == engine::LogStream::Stdout) out.push_back(l.text);
  return out;
}

// The value of a string field of a one-line JSON object, as the engine writes it.
std::optional<std::string> string_field(const std::string& line, const std::string& key) {
  const std::string lead = "\"" + key + "\":\"";
  const auto at = line.find(lead);
  if (at == std::string::npos) return std::nullopt;
  const auto from = at + lead.size();
  const auto to = line.find('"', from);
  if (to == std::string::npos) return std::nullopt;
  return line.substr(from, to - from);
}

bool has(const std::string& line, const std::string& text) {
  return line.find(text) != std::string::npos;
}

// A process signalled through a descriptor of its own, so that a number reused after its end
// is never signalled.
class ProcessSignals {
 public:
  explicit ProcessSignals(std::uint32_t pid)
      : fd_(static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0))) {}
  ~ProcessSignals() {
    if (fd_ >= 0) ::close(fd_);
  }
  ProcessSignals(const ProcessSignals&) = delete;
  ProcessSignals& operator=(const ProcessSignals&) = delete;
  bool valid() const { return fd_ >= 0; }
  // False once the process has ended (or was never opened).
  bool send(int signal) const {
    return fd_ >= 0 && ::syscall(SYS_pidfd_send_signal, fd_, signal, nullptr, 0) == 0;
  }

 private:
  int fd_;
};

// Starts the App on the record with the real engine and waits until the engine is ready and the
// analysis asked at load is answered (nothing left in flight).
app::core::Inside& start_ready(Harness& h) {
  auto& a = h.start();
  EXPECT_TRUE(a.view().engine().has_engine);
  EXPECT_TRUE(h.frames_until([&] { return is_ready(a); }, BOOT_LIMIT)) << status_text(a);
  EXPECT_TRUE(
      h.frames_until([&] { return a.session().scheduler().in_flight_count() == 0; }, PASS_LIMIT));
  return a;
}

// Every move of the line holds an answer of at least `visits` visits; the ones that do not.
std::vector<std::size_t> moves_short_of(app::core::Inside& a, std::uint32_t visits) {
  std::vector<std::size_t> short_of;
  const auto line = a.session().line();
  for (std::size_t i = 0; i < line.size(); ++i)
    if (a.session().visits_of(line[i]) < visits) short_of.push_back(i);
  return short_of;
}

}  // namespace

// Moving to another position while the board's position is searched: the program terminates that
// search, the real engine acknowledges the terminate and then still sends the terminated search's
// final answer; the program stays ready, starts no engine again and searches the new position.
TEST(RealEngineLife, ASearchLeftForAnotherPositionIsTerminatedAndTheNewOneSearched) {
  REQUIRE_REAL_ENGINE(engine);
  Harness h(options_for(*engine));
  use_real_engine(h, *engine);
  h.startup.settings.engine.fast_visits = 2;
  // The board's search runs until it is ended.
  h.startup.settings.engine.max_visits = 1'000'000;
  h.startup.settings.engine.max_time = 3600;
  h.startup.sgf = h.write_file("opening.sgf", "(;GM[1]FF[4]SZ[19]KM[6.5];B[pd];W[dp];B[pp];W[dd])");
  auto& a = h.start();
  ASSERT_TRUE(h.frames_until([&] { return is_ready(a); }, BOOT_LIMIT)) << status_text(a);
  const auto first = a.view().current_node();

  // The board's search reports while it runs: its id is the one of the answers during a search.
  std::optional<std::string> searched;
  ASSERT_TRUE(h.frames_until(
      [&] {
        for (const auto& l : engine_output(h))
          if (has(l, "\"isDuringSearch\":true")) searched = string_field(l, "id");
        return searched.has_value() && a.session().visits_of(first) > 0;
      },
      PASS_LIMIT));

  a.perform(Action::StepBack);
  const auto second = a.view().current_node();
  ASSERT_NE(second, first);
  // The engine's acknowledgement of the terminate, then the terminated search's final answer.
  std::optional<std::size_t> acknowledged, final_answer;
  ASSERT_TRUE(h.frames_until(
      [&] {
        const auto out = engine_output(h);
        for (std::size_t i = 0; i < out.size(); ++i) {
          if (!acknowledged && has(out[i], "\"action\":\"terminate\"") &&
              string_field(out[i], "terminateId") == searched)
            acknowledged = i;
          if (acknowledged && i > *acknowledged && !final_answer &&
              string_field(out[i], "id") == searched && has(out[i], "\"isDuringSearch\":false"))
            final_answer = i;
        }
        return final_answer.has_value();
      },
      PASS_LIMIT))
      << "the terminate of " << *searched << " was not answered";
  // The new position is searched by the same engine.
  ASSERT_TRUE(h.frames_until([&] { return a.session().visits_of(second) > 0; }, PASS_LIMIT));
  EXPECT_TRUE(is_ready(a)) << status_text(a);
  EXPECT_EQ(engine_of(a)->restarts(), 0U);
  EXPECT_EQ(h.launches, 1U);
  EXPECT_FALSE(a.session().scheduler().node_in_flight(first))
      << "nothing is searched any more for the position left";
}

// Stopping a whole-game pass midway: the program ends every search of it at once (the engine
// answers the searches still waiting with no results before it acknowledges); nothing is left in
// flight, the engine stays ready, and a new pass runs to its end with an answer for every move.
TEST(RealEngineLife, AStoppedPassEndsEverySearchAndANewPassRunsToItsEnd) {
  REQUIRE_REAL_ENGINE(engine);
  REQUIRE_SAMPLE_GAME(game);
  Harness h(options_for(*engine));
  use_real_engine(h, *engine);
  h.startup.settings.engine.fast_visits = 4;
  h.startup.settings.engine.max_visits = 16;
  h.startup.sgf = game;
  auto& a = start_ready(h);
  const auto moves = a.session().line().size();
  ASSERT_GT(moves, 40U);

  a.perform(Action::Sweep);
  ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Sweep);
  ASSERT_GT(a.session().scheduler().in_flight_count(), 1U) << "a pass sends many searches";
  // Stopped once its first searches are answered.
  const auto answered_at_start = moves - moves_short_of(a, 8).size();
  ASSERT_TRUE(h.frames_until(
      [&] { return moves - moves_short_of(a, 8).size() >= answered_at_start + 2; }, PASS_LIMIT));
  ASSERT_GT(a.session().scheduler().in_flight_count(), 0U);
  a.perform(Action::Sweep);
  EXPECT_EQ(a.view().modes().mode, app::core::AnalysisMode::None);
  EXPECT_EQ(a.session().scheduler().in_flight_count(), 0U);

  // The engine's own account: the searches it had not begun end with no results before its
  // acknowledgement of terminate_all.
  std::optional<std::size_t> acknowledged;
  ASSERT_TRUE(h.frames_until(
      [&] {
        const auto out = engine_output(h);
        for (std::size_t i = 0; i < out.size(); ++i)
          if (has(out[i], "\"action\":\"terminate_all\"")) acknowledged = i;
        return acknowledged.has_value();
      },
      PASS_LIMIT));
  {
    const auto out = engine_output(h);
    std::size_t no_results = 0;
    for (std::size_t i = 0; i < *acknowledged; ++i) no_results += has(out[i], "\"noResults\":true");
    EXPECT_GT(no_results, 0U) << "the searches still waiting end with no results";
  }
  EXPECT_TRUE(is_ready(a)) << status_text(a);

  // A new pass: every move ends with an answer of the full visits, by the same engine.
  a.perform(Action::Sweep);
  ASSERT_TRUE(h.frames_until([&] { return a.view().modes().mode == app::core::AnalysisMode::None; },
                             PASS_LIMIT));
  ASSERT_GE(a.view().notices().count("files-mode-stopped"), 1U);
  EXPECT_EQ(a.view().notices().items().back().arg("reason"), "done");
  EXPECT_TRUE(moves_short_of(a, 16).empty());
  EXPECT_EQ(engine_of(a)->restarts(), 0U);
  EXPECT_EQ(h.launches, 1U);
}

// The engine frozen (SIGSTOP) in the middle of a pass for longer than the silence limit, or killed
// (SIGKILL): the program shows the engine restarting with why (it answered nothing for a long time
// and was ended; or its death), starts it again, sends it the searches left unanswered, and the
// pass ends by itself with an answer for every move.
TEST(RealEngineLife, AFrozenOrKilledEngineIsStartedAgainAndThePassEndsWithEveryAnswer) {
  REQUIRE_REAL_ENGINE(engine);
  REQUIRE_SAMPLE_GAME(game);
  struct Case {
    const char* name;
    int signal;
    // How the restarting status names the death: the whole text of a message, or the start of
    // the engine layer's own words.
    const char* text_id;
    const char* lead;
    bool silent_notice;  // the notice that an engine was ended for answering nothing
  };
  const Case cases[] = {
      {"frozen past the silence limit", SIGSTOP, "wizard-engine-not-answering", nullptr, true},
      {"killed", SIGKILL, nullptr, "engine died (signal: 9", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h(options_for(*engine));
    use_real_engine(h, *engine);
    h.startup.settings.engine.fast_visits = 4;
    h.startup.settings.engine.max_visits = 16;
    // A short time limit keeps the silence allowed short: the limit counts beyond it.
    h.startup.settings.engine.max_time = 1.0;
    h.startup.sgf = game;
    auto& a = start_ready(h);
    const auto moves = a.session().line().size();
    const auto pid = engine_of(a)->pid();
    ASSERT_TRUE(pid);
    ProcessSignals first(*pid);
    ASSERT_TRUE(first.valid());

    a.perform(Action::Sweep);
    const auto answered_at_start = moves - moves_short_of(a, 8).size();
    ASSERT_TRUE(h.frames_until(
        [&] { return moves - moves_short_of(a, 8).size() >= answered_at_start + 2; }, PASS_LIMIT));
    ASSERT_EQ(a.view().modes().mode, app::core::AnalysisMode::Sweep);
    ASSERT_GT(a.session().scheduler().in_flight_count(), 0U);
    ASSERT_TRUE(first.send(c.signal));

    StatusTrace trace;
    trace.look(a);
    // The engine layer counts the restart on its own thread, before the App has taken in the
    // death: ready again means ready after a status that was not, not the ready from before.
    ASSERT_TRUE(h.frames_until(
        [&] {
          trace.look(a);
          return engine_of(a)->restarts() >= 1 && trace.seen.size() > 1 && is_ready(a);
        },
        PASS_LIMIT))
        << trace.joined();
    // A frozen process is woken (it has been ended meanwhile: nothing reaches it any more).
    if (c.signal == SIGSTOP) {
      EXPECT_FALSE(first.send(SIGCONT)) << "the frozen engine was ended";
    }
    if (c.text_id) {
      const std::string words = i18n::tr(c.text_id);
      EXPECT_FALSE(words.starts_with("[")) << words;
      EXPECT_TRUE(trace.contains("restarting: " + words)) << trace.joined();
    } else {
      EXPECT_TRUE(trace.any_starting_with(std::string("restarting: ") + c.lead)) << trace.joined();
    }
    EXPECT_EQ(a.view().notices().count("wizard-engine-silent-restart"), c.silent_notice ? 1U : 0U);
    EXPECT_NE(engine_of(a)->pid(), pid);

    ASSERT_TRUE(h.frames_until(
        [&] {
          trace.look(a);
          return a.view().modes().mode == app::core::AnalysisMode::None;
        },
        PASS_LIMIT))
        << trace.joined();
    ASSERT_GE(a.view().notices().count("files-mode-stopped"), 1U);
    EXPECT_EQ(a.view().notices().items().back().arg("reason"), "done");
    EXPECT_TRUE(moves_short_of(a, 16).empty()) << "every move ends with an answer";
    EXPECT_EQ(engine_of(a)->restarts(), 1U);
    EXPECT_EQ(h.launches, 1U) << "the engine layer restarts the process; the App boots once";
    EXPECT_EQ(trace.seen.back(), "ready") << trace.joined();
    bool sent_again = false;
    for (const auto& l : h.engine_log->snapshot())
      sent_again = sent_again ||
                   (l.stream == engine::LogStream::Note && has(l.text, "unanswered queries again"));
    EXPECT_TRUE(sent_again) << "the searches left unanswered went to the fresh engine";
  }
}

// Boards a count meets rarely, with the real engine reading them: nothing on the board, one colour
// only and the smallest board get the engine's answer, and Guess Dead Stones marks what it finds
// and the count says who is ahead; the 25×25 board, which a stock KataGo does not read, is said
// to be unread, and Guess Dead Stones says it has too little to go on. Nothing waits for an
// answer that does not come.
TEST(RealEngineLife, OddBoardsAreCountedOrSaidToBeUnread) {
  REQUIRE_REAL_ENGINE(engine);
  std::string one_colour = "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese]AB";
  for (char y = 'a'; y < 'a' + 9; ++y) one_colour += std::string("[e") + y + "]";
  one_colour += ")";
  std::string large = "(;GM[1]FF[4]SZ[25]KM[6.5]RU[Japanese]AB";
  for (char y = 'a'; y < 'a' + 25; ++y) large += std::string("[m") + y + "]";
  large += ")";
  const struct {
    const char* what;
    std::string sgf;
    bool read;           // the engine reads the board
    const char* result;  // the count's start
  } cases[] = {
      {"an empty board", "(;GM[1]FF[4]SZ[9]KM[6.5]RU[Japanese])", true, "W+6.5"},
      {"one colour", one_colour, true, "B+65.5"},
      {"2x2", "(;GM[1]FF[4]SZ[2]KM[0.5]RU[Japanese]AB[aa])", true, "B+2.5"},
      {"25x25", large, false, "B+"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h(options_for(*engine));
    use_real_engine(h, *engine);
    h.startup.settings.engine.fast_visits = 60;
    h.startup.settings.engine.max_visits = 60;
    h.startup.sgf = h.write_file("odd.sgf", c.sgf);
    auto& a = h.start();
    ASSERT_TRUE(h.frames_until([&] { return is_ready(a); }, BOOT_LIMIT)) << status_text(a);
    const auto node = a.view().current_node();
    const auto answered = [&] {
      const auto& all = a.session().store().analyses;
      const auto it = all.find(node);
      return it != all.end() && it->second.ownership && a.session().visits_of(node) >= 40;
    };
    if (c.read) {
      ASSERT_TRUE(h.frames_until(answered, PASS_LIMIT)) << status_text(a);
    } else {
      ASSERT_TRUE(h.frames_until(
          [&] { return a.view().notices().count("files-board-too-large") > 0; }, PASS_LIMIT));
      EXPECT_FALSE(answered());
      EXPECT_TRUE(is_ready(a)) << "the engine runs on: " << status_text(a);
    }
    const auto warned = a.view().notices().count("board-notice-too-little-for-dead");
    a.run_command(app::actions::Plain{app::actions::PlainCommand::GuessDeadStones});
    h.frame();
    h.frame();
    EXPECT_EQ(a.view().notices().count("board-notice-too-little-for-dead"),
              warned + (c.read ? 0 : 1));
    EXPECT_TRUE(a.view().game().territory_points(node).empty())
        << "no stone of these boards is dead";
    const auto score =
        app::board::count_score(a.view().game(), node, app::board::CountChoice::Territory);
    ASSERT_TRUE(score.has_value());
    EXPECT_TRUE(score->result_text().starts_with(c.result)) << score->result_text();
  }
}
