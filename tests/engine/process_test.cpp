// The engine process against the stand-in engine.
#include <gtest/gtest.h>
#include <signal.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "base/overloaded.h"
#include "engine/child.h"
#include "engine_fixture.h"

using namespace tavro::engine;
using namespace tavro::engine::testing;
using namespace std::chrono_literals;

namespace {

Query tiny_query(const std::string& id, std::uint32_t visits = 20) {
  Query q;
  q.id = id;
  q.rules = std::string("chinese");
  q.komi = 7.5;
  q.board_x_size = 9;
  q.board_y_size = 9;
  q.analyze_turns = {0};
  q.max_visits = visits;
  return q;
}

// Not a report during a search: a final answer, or a line of another kind.
bool is_final(const event::Response& r) {
  const auto* a = std::get_if<AnalysisResponse>(r.response.get());
  return !a || !a->is_during_search;
}

bool is_response_to(const EngineEvent& e, const std::string& id, bool final_only = true) {
  const auto* r = std::get_if<event::Response>(&e);
  return r && response_id(*r->response) == id && (!final_only || is_final(*r));
}

LaunchOptions quick(std::chrono::milliseconds delay = 20ms) {
  LaunchOptions o;
  o.restart_delay = delay;
  return o;
}

}  // namespace

TEST(EngineProcess, SpawnFailuresAreTyped) {
  IoRunner io;
  LaunchSpec spec;
  spec.program = "/nonexistent/katago";
  auto r = Engine::start(io.io(), spec);
  ASSERT_FALSE(r);
  EXPECT_EQ(to_string(r.error()),
            "engine is not running: spawn /nonexistent/katago: No such file or directory");

  spec.program = "bin/katago";  // relative: never looked up in the current folder
  r = Engine::start(io.io(), spec);
  ASSERT_FALSE(r);
  EXPECT_NE(to_string(r.error()).find("spawn bin/katago: "), std::string::npos);
}

TEST(EngineProcess, ProgramLookupSkipsRelativePathEntries) {
  TempDir dir;
  auto rel = std::filesystem::relative(dir.path(), std::filesystem::current_path());
  auto fake = dir / "sneaky-engine";
  std::filesystem::copy_file(FAKE_KATAGO_PATH, fake);
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  const char* old = std::getenv("PATH");
  std::string saved = old ? old : "";
  ::setenv("PATH", (rel.string() + "::.").c_str(), 1);
  EXPECT_FALSE(resolve_program("sneaky-engine"));
  ::setenv("PATH", (dir.path().string()).c_str(), 1);
  auto found = resolve_program("sneaky-engine");
  ::setenv("PATH", saved.c_str(), 1);
  ASSERT_TRUE(found);
  EXPECT_EQ(*found, fake);
}

TEST(EngineProcess, ReadyProbeVersionAndOrderOfLines) {
  IoRunner io;
  TempDir dir;
  auto input = dir / "input.log";
  auto spec =
      fake_spec(dir, "ready_delay_ms 100\nversion 9.9.9\ninput_log " + input.string() + "\n");
  auto log = EngineLog::create();
  auto engine = Engine::start_with(io.io(), spec, log);
  ASSERT_TRUE(engine) << to_string(engine.error());
  auto rx = (*engine)->subscribe();
  ASSERT_TRUE(
      (*engine)->send(QueryCommand{std::make_shared<Query>(tiny_query("early"))}));  // before ready
  auto got = collect_until(rx, [](const EngineEvent& e) { return is_response_to(e, "early"); });
  for (const auto& e : got) {
    if (const auto* r = std::get_if<event::Response>(&e)) {
      EXPECT_NE(response_id(*r->response), READY_PROBE_ID);
    }
  }
  EXPECT_TRUE(is_ready((*engine)->state()));
  ASSERT_TRUE((*engine)->version());
  EXPECT_EQ((*engine)->version()->version, "9.9.9");
  auto lines = read_lines(input);
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[0], "{\"action\":\"query_version\",\"id\":\"__tavro_ready__\"}");
  EXPECT_NE(lines[1].find("\"id\":\"early\""), std::string::npos);

  auto stats = (*engine)->stats();
  EXPECT_EQ(stats.lines_written, 2U);
  EXPECT_EQ(stats.bytes_written, lines[0].size() + lines[1].size() + 2);
  EXPECT_EQ(stats.answers, 1U);  // the probe's answer is not counted
  EXPECT_EQ(stats.lines_read, 2U);
  EXPECT_GE(stats.stderr_lines, 2U);
  ASSERT_TRUE((*engine)->pid());
  // The log holds the start note, both streams.
  auto snap = log->snapshot();
  ASSERT_FALSE(snap.empty());
  EXPECT_EQ(snap[0].stream, LogStream::Note);
  EXPECT_NE(snap[0].text.find("\tstarted: "), std::string::npos);
  (*engine)->shutdown();
}

// An engine launched held starts no process until it is released: what is sent meanwhile waits
// (queries among the pending ones, a version question after the ready probe; an ended query is
// never sent), and its first process gets it in that order. Shut down first, it starts nothing;
// a program that cannot be started leaves it dead with the reason.
TEST(EngineProcess, AHeldEngineStartsItsProcessWhenReleased) {
  IoRunner io;
  TempDir dir;
  auto input = dir / "input.log";
  auto options = quick();
  options.held = true;
  options.log = EngineLog::create();
  auto engine =
      Engine::launch(io.io(), fake_spec(dir, "input_log " + input.string() + "\n"), options);
  ASSERT_TRUE(engine) << to_string(engine.error());
  auto& e = **engine;
  auto rx = e.subscribe();
  EXPECT_TRUE(std::holds_alternative<state::Starting>(e.state()));
  ASSERT_TRUE(e.query(tiny_query("early")));
  ASSERT_TRUE(e.query(tiny_query("ended")));
  ASSERT_TRUE(e.terminate("t1", "ended"));
  ASSERT_TRUE(e.send(QueryVersion{"v1"}));
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(e.pid());
  EXPECT_FALSE(std::filesystem::exists(input)) << "no process before the release";
  EXPECT_TRUE(std::holds_alternative<state::Starting>(e.state()));

  ASSERT_TRUE(e.start_held());
  (void)collect_until(rx, [](const EngineEvent& ev) { return is_response_to(ev, "early"); });
  EXPECT_TRUE(is_ready(e.state()));
  const auto pid = e.pid();
  ASSERT_TRUE(pid);
  auto lines = read_lines(input);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[0], "{\"action\":\"query_version\",\"id\":\"__tavro_ready__\"}");
  EXPECT_EQ(lines[1], "{\"action\":\"query_version\",\"id\":\"v1\"}");
  EXPECT_NE(lines[2].find("\"id\":\"early\""), std::string::npos);
  // Released again: nothing more.
  ASSERT_TRUE(e.start_held());
  EXPECT_EQ(e.pid(), pid);
  EXPECT_EQ(e.restarts(), 0U);
  for (const auto& entry : options.log->snapshot())
    EXPECT_EQ(entry.text.find("again"), std::string::npos) << entry.text;
  e.shutdown();

  // Shut down while held: the release starts nothing.
  auto down = Engine::launch(io.io(), fake_spec(dir, ""), options);
  ASSERT_TRUE(down);
  (*down)->shutdown();
  EXPECT_TRUE((*down)->start_held());
  EXPECT_FALSE((*down)->pid());
  EXPECT_TRUE(is_dead((*down)->state()));

  // A program that cannot be started: the launch holds, the release names why.
  LaunchSpec missing;
  missing.program = "/nonexistent/katago";
  auto failing = Engine::launch(io.io(), missing, options);
  ASSERT_TRUE(failing) << "nothing is started at the launch";
  auto failing_rx = (*failing)->subscribe();
  auto started = (*failing)->start_held();
  ASSERT_FALSE(started);
  EXPECT_EQ(to_string(started.error()),
            "engine is not running: spawn /nonexistent/katago: No such file or directory");
  const EngineState after = (*failing)->state();
  const auto* dead = std::get_if<state::Dead>(&after);
  ASSERT_NE(dead, nullptr);
  EXPECT_EQ(dead->message,
            "start failed: engine is not running: spawn /nonexistent/katago: No such file or "
            "directory");
  (void)collect_until(failing_rx, [](const EngineEvent& ev) {
    return is_state(ev, [](const EngineState& s) { return is_dead(s); });
  });
  EXPECT_FALSE((*failing)->query(tiny_query("late")));
}

TEST(EngineProcess, StartPhasesFromStandardError) {
  IoRunner io;
  TempDir dir;
  // The start-up lines wait until the test has subscribed, however busy the machine.
  auto spec = fake_spec(dir,
                        "startup_delay_ms 300\nstderr Beginning GPU tuning\nstderr After dedups: "
                        "nnModelFile0 = x\nstderr Tuning 3/5\nready_delay_ms 200\n");
  auto engine = Engine::start(io.io(), spec);
  ASSERT_TRUE(engine);
  auto rx = (*engine)->subscribe();
  auto got = collect_until(rx, [](const EngineEvent& e) { return is_state(e, is_ready); });
  std::vector<StartPhase> phases;
  for (const auto& e : got) {
    if (const auto* s = std::get_if<event::State>(&e)) {
      if (const auto* st = std::get_if<state::Starting>(&s->state)) phases.push_back(st->phase);
    }
  }
  // Subscribed after the spawn's announcement: only the change to Tuning, never back, no repeat.
  EXPECT_EQ(phases, std::vector<StartPhase>{StartPhase::Tuning});
}

TEST(EngineProcess, DeathWithLastErrorLineThenRestart) {
  IoRunner io;
  TempDir dir;
  auto spec =
      fake_spec(dir,
                "exit_after_answers 1\nexit_code 1\nstderr_on_exit terminate called: what(): boom\n"
                "death_counter " +
                    (dir / "deaths").string() + "\ndie_times 1\n");
  auto engine = Engine::launch(io.io(), spec, quick(200ms));
  ASSERT_TRUE(engine);
  auto& e = **engine;
  ASSERT_FALSE(wait_ready(e, 10s));
  auto first_pid = e.pid();
  auto rx = e.subscribe();
  ASSERT_TRUE(e.query(tiny_query("q1")));
  std::vector<std::string> kinds;
  std::chrono::steady_clock::time_point dead_at{}, restarted_at{};
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    auto r = rx.recv_for(deadline - std::chrono::steady_clock::now());
    auto* ev = std::get_if<EngineEvent>(&r);
    if (!ev) continue;
    if (const auto* s = std::get_if<event::State>(ev)) {
      if (const auto* d = std::get_if<state::Dead>(&s->state)) {
        kinds.push_back("dead:" + d->message);
        dead_at = std::chrono::steady_clock::now();
      } else {
        kinds.push_back(to_string(s->state));
      }
      if (is_ready(s->state)) break;
    } else if (std::holds_alternative<event::Restarted>(*ev)) {
      kinds.push_back("restarted");
      restarted_at = std::chrono::steady_clock::now();
    }
  }
  std::vector<std::string> want = {
      "dead:engine died (exit status: 1): terminate called: what(): boom",
      "Starting { phase: Launching }", "restarted", "Starting { phase: Launching }", "Ready"};
  EXPECT_EQ(kinds, want);
  EXPECT_GE(restarted_at - dead_at, 150ms);
  EXPECT_EQ(e.restarts(), 1U);
  ASSERT_TRUE(e.pid());
  EXPECT_NE(e.pid(), first_pid);
}

// Ten queries in flight when the first engine fails, by a crash or by answering nothing while it
// stays alive: the restarted engine is sent them again and all ten are answered.
TEST(EngineProcess, QueriesInFlightAreAnsweredAfterARestart) {
  struct Case {
    const char* what;
    bool kill;  // the test kills the first engine; else the watchdog finds it silent
    DeathCause cause;
  };
  const Case cases[] = {
      {"a crash", true, DeathCause::Exited},
      {"a silent engine", false, DeathCause::NotAnswering},
  };
  for (const auto& c : cases) {
    IoRunner io;
    TempDir dir;
    // The first start reads the queries and answers none of them; the second answers.
    auto spec = fake_spec(
        dir, "ignore_queries\ndeath_counter " + (dir / "starts").string() + "\ndie_times 1\n");
    auto opts = quick(50ms);
    opts.silence_limit = c.kill ? 60s : 300ms;
    auto engine = Engine::launch(io.io(), spec, opts);
    ASSERT_TRUE(engine) << c.what;
    auto& e = **engine;
    ASSERT_FALSE(wait_ready(e, 10s)) << c.what;
    const auto first_pid = e.pid();
    auto rx = e.subscribe();
    std::set<std::string> asked;
    for (int i = 0; i < 10; ++i) {
      const std::string id = "q" + std::to_string(i);
      auto q = tiny_query(id);
      q.override_settings = OverrideSettings{};
      q.override_settings->max_time = 0.2;  // silence counts from 0.2 s + the limit on
      ASSERT_TRUE(e.query(q)) << c.what;
      asked.insert(id);
    }
    if (c.kill) {
      std::this_thread::sleep_for(100ms);  // the queries have reached the engine
      ASSERT_TRUE(first_pid);
      ::kill(static_cast<pid_t>(*first_pid), SIGKILL);
    }
    std::set<std::string> answered;
    std::optional<state::Dead> death;
    (void)collect_until(
        rx,
        [&](const EngineEvent& ev) {
          if (const auto* s = std::get_if<event::State>(&ev)) {
            if (const auto* d = std::get_if<state::Dead>(&s->state); d && !death) death = *d;
          }
          if (const auto* r = std::get_if<event::Response>(&ev);
              r && is_final(*r) && asked.contains(response_id(*r->response)))
            answered.insert(response_id(*r->response));
          return answered.size() == asked.size();
        },
        20s);
    EXPECT_EQ(answered, asked) << c.what;
    ASSERT_TRUE(death) << c.what;
    EXPECT_EQ(death->cause, c.cause) << c.what << ": " << death->message;
    EXPECT_EQ(e.restarts(), 1U) << c.what;
    EXPECT_NE(e.pid(), first_pid) << c.what;
    e.shutdown();
  }
}

// Queries of three turns each, the engine dying after answering some of their turns: the
// restarted engine is asked for exactly the turns left, so every turn of every query is answered
// once.
TEST(EngineProcess, TurnsLeftOfQueriesInFlightAreAskedAgainAfterACrash) {
  const int answered_before_crash[] = {1, 4, 15};
  for (const int before : answered_before_crash) {
    IoRunner io;
    TempDir dir;
    auto spec = fake_spec(dir, "exit_after_answers " + std::to_string(before) + "\ndeath_counter " +
                                   (dir / "starts").string() + "\ndie_times 1\n");
    auto engine = Engine::launch(io.io(), spec, quick(50ms));
    ASSERT_TRUE(engine) << before;
    auto& e = **engine;
    ASSERT_FALSE(wait_ready(e, 10s)) << before;
    auto rx = e.subscribe();
    std::set<std::pair<std::string, std::uint32_t>> asked;
    for (int i = 0; i < 10; ++i) {
      auto q = tiny_query("m" + std::to_string(i));
      q.moves = {{"B", "E5"}, {"W", "C3"}};
      q.analyze_turns = {0, 1, 2};
      ASSERT_TRUE(e.query(q)) << before;
      for (auto t : q.analyze_turns) asked.insert({q.id, t});
    }
    std::multiset<std::pair<std::string, std::uint32_t>> answered;
    (void)collect_until(
        rx,
        [&](const EngineEvent& ev) {
          const auto* r = std::get_if<event::Response>(&ev);
          const auto* a = r ? std::get_if<AnalysisResponse>(r->response.get()) : nullptr;
          if (a && !a->is_during_search && a->turn_number)
            answered.insert({a->id, *a->turn_number});
          return answered.size() >= asked.size();
        },
        20s);
    EXPECT_EQ(std::set(answered.begin(), answered.end()), asked) << before;
    EXPECT_EQ(answered.size(), asked.size()) << before << ": a turn was answered twice";
    EXPECT_EQ(e.restarts(), 1U) << before;
    e.shutdown();
  }
}

// The wire tap sees the engine's traffic as it is: every line written, as written, in order (the
// ready probe first), every answer line read, each after the line that asked for it; after a
// crash, the queries written again to the new process are seen again.
TEST(EngineProcess, TheWireTapSeesEveryLineBothWays) {
  struct Case {
    const char* what;
    std::string scenario;  // beside the input log
    std::uint32_t restarts;
  };
  const Case cases[] = {
      {"a steady engine", "", 0},
      {"an engine dying after its first answer", "exit_after_answers 1\ndie_times 1\n", 1},
  };
  for (const auto& c : cases) {
    IoRunner io;
    TempDir dir;
    auto input = dir / "input.log";
    auto spec = fake_spec(dir, c.scenario + "input_log " + input.string() + "\ndeath_counter " +
                                   (dir / "starts").string() + "\n");
    std::mutex mutex;
    std::vector<std::pair<WireLine::Direction, std::string>> seen;
    auto opts = quick(50ms);
    opts.wire_tap = [&](WireLine l) {
      std::lock_guard lock(mutex);
      seen.emplace_back(l.direction, std::string(l.text));
    };
    auto engine = Engine::launch(io.io(), spec, opts);
    ASSERT_TRUE(engine) << c.what;
    auto& e = **engine;
    auto rx = e.subscribe();
    const std::vector<std::string> ids = {"t1", "t2", "t3"};
    for (const auto& id : ids) ASSERT_TRUE(e.query(tiny_query(id))) << c.what;
    std::set<std::string> answered;
    (void)collect_until(rx, [&](const EngineEvent& ev) {
      const auto* r = std::get_if<event::Response>(&ev);
      if (r && is_final(*r) && std::ranges::find(ids, response_id(*r->response)) != ids.end())
        answered.insert(response_id(*r->response));
      return answered.size() == ids.size();
    });
    EXPECT_EQ(e.restarts(), c.restarts) << c.what;
    e.shutdown();

    std::lock_guard lock(mutex);
    std::vector<std::string> written;
    std::map<std::string, std::size_t> first_asked, first_answer;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      const auto& [direction, text] = seen[i];
      EXPECT_FALSE(text.ends_with('\n')) << c.what;
      if (direction == WireLine::Direction::ToEngine) {
        written.push_back(text);
        for (const auto& id : ids)
          if (text.find("\"id\":\"" + id + "\"") != std::string::npos) first_asked.emplace(id, i);
        continue;
      }
      auto r = parse_response_line(text);
      ASSERT_TRUE(r) << c.what << ": " << text;
      first_answer.emplace(response_id(*r), i);
    }
    // What the engine read is what the tap saw written (the stand-in logs each start's lines).
    EXPECT_EQ(written, read_lines(input)) << c.what;
    ASSERT_FALSE(written.empty()) << c.what;
    EXPECT_EQ(written.front(), "{\"action\":\"query_version\",\"id\":\"__tavro_ready__\"}")
        << c.what;
    // Each start asks the probe; after the crash the two unanswered queries are asked again.
    EXPECT_EQ(written.size(), 1 + ids.size() + c.restarts * (1 + ids.size() - 1)) << c.what;
    for (const auto& id : ids) {
      ASSERT_TRUE(first_asked.contains(id) && first_answer.contains(id)) << c.what << " " << id;
      EXPECT_LT(first_asked[id], first_answer[id]) << c.what << " " << id;
    }
  }
}

// While the engine answers, the watchdog never ends it, however long the whole work takes.
TEST(EngineProcess, AnsweringEngineIsNeverTakenForSilent) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "visits_per_second 400\n");
  auto opts = quick();
  opts.silence_limit = 400ms;
  auto engine = Engine::launch(io.io(), spec, opts);
  ASSERT_TRUE(engine);
  auto& e = **engine;
  ASSERT_FALSE(wait_ready(e, 10s));
  auto rx = e.subscribe();
  // Six queries of 200 visits, each taking half a second, partial answers every 0.1 s.
  for (int i = 0; i < 6; ++i) {
    auto q = tiny_query("s" + std::to_string(i), 200);
    q.report_during_search_every = 0.1;
    ASSERT_TRUE(e.query(q));
  }
  int finals = 0;
  (void)collect_until(
      rx,
      [&](const EngineEvent& ev) {
        if (const auto* r = std::get_if<event::Response>(&ev); r && is_final(*r)) ++finals;
        return finals == 6;
      },
      20s);
  EXPECT_EQ(e.restarts(), 0U);
  EXPECT_TRUE(is_ready(e.state()));
  e.shutdown();
}

// The stand-in reads its model file as the engine does, as far as the tests need: a file of random
// bytes or a gzip of random bytes ends it at start with the engine's fatal words naming the file
// (so the death message carries them); a model header in a gzip, or a test's text placeholder,
// starts it.
TEST(EngineProcess, TheStandInEndsOnAModelItCannotRead) {
  TempDir dir;
  std::string noise(2048, '\0');
  std::uint32_t x = 57;
  for (auto& b : noise) {
    x = x * 1664525U + 1013904223U;
    b = static_cast<char>(x >> 24);
  }
  noise[0] = '\x05';
  const auto gzip = [&](const std::string& name, const std::string& body) {
    const auto p = dir / name;
    gzFile f = gzopen(p.c_str(), "wb");
    gzwrite(f, body.data(), static_cast<unsigned>(body.size()));
    gzclose(f);
    return p;
  };
  const auto plain = [&](const std::string& name, const std::string& body) {
    const auto p = dir / name;
    std::ofstream(p, std::ios::binary) << body;
    return p;
  };
  const struct {
    const char* what;
    std::filesystem::path model;
    bool starts;
  } cases[] = {
      {"random bytes", plain("noise.bin.gz", noise), false},
      {"a gzip of random bytes", gzip("noise2.bin.gz", noise), false},
      {"a model header", gzip("real.bin.gz", "g170-b6c96-s1-d1\n8\nconv\ntrunk\n6\n96\n"), true},
      {"a placeholder", plain("model.bin.gz", "model"), true},
  };
  IoRunner io;
  for (const auto& c : cases) {
    auto spec = fake_spec(dir, "");
    spec.args[4] = c.model.string();
    auto engine = Engine::launch(io.io(), spec, quick());
    ASSERT_TRUE(engine) << c.what;
    const auto found = wait_ready(**engine, 10s);
    EXPECT_EQ(!found, c.starts) << c.what;
    if (!c.starts) {
      // Restarted after each death until the budget is spent, then dead with the words.
      ASSERT_TRUE(found && is_dead(*found)) << c.what;
      const auto& dead = std::get<state::Dead>(*found);
      EXPECT_NE(dead.message.find("what():  Error parsing model file " + c.model.string() + ": "),
                std::string::npos)
          << c.what << ": " << dead.message;
      EXPECT_FALSE((*engine)->version()) << c.what;
    }
    (*engine)->shutdown();
  }
}

// A query with neither a time limit nor reports during the search may search for as long as its
// visits take: its silence is never judged.
TEST(EngineProcess, SearchOfUnknownLengthIsNotTakenForSilence) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "ignore_queries\n");
  auto opts = quick();
  opts.silence_limit = 200ms;
  auto engine = Engine::launch(io.io(), spec, opts);
  ASSERT_TRUE(engine);
  auto& e = **engine;
  ASSERT_FALSE(wait_ready(e, 10s));
  ASSERT_TRUE(e.query(tiny_query("long", 1000000)));
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(e.restarts(), 0U);
  EXPECT_TRUE(is_ready(e.state()));
  e.shutdown();
}

TEST(EngineProcess, RestartBudgetAndItsWindow) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "exit_at_start\nexit_code 3\n");
  // The clock is read once for each death: the first three deaths fall in one window, the next
  // ones 301 s later, in a new window, however fast the test thread follows the events.
  auto readings = std::make_shared<std::atomic<int>>(0);
  auto opts = quick(100ms);
  opts.clock = [readings] {
    const bool later = readings->fetch_add(1) >= 3;
    return std::chrono::steady_clock::now() + std::chrono::seconds(later ? 301 : 0);
  };
  auto engine = Engine::launch(io.io(), spec, opts);
  ASSERT_TRUE(engine);
  // Read from the engine itself, not by counting events: a subscriber that falls behind under
  // load may miss some.
  const auto limit = std::chrono::steady_clock::now() + 20s;
  while (std::chrono::steady_clock::now() < limit &&
         !((*engine)->restarts() == 6U && std::holds_alternative<state::Dead>((*engine)->state())))
    std::this_thread::sleep_for(10ms);
  std::this_thread::sleep_for(300ms);  // no seventh restart follows
  EXPECT_EQ((*engine)->restarts(), 6U);
  EXPECT_EQ((*engine)->state(), EngineState(state::Dead{"engine died (exit status: 3)"}));
  auto sent = (*engine)->send(TerminateAll{"t1"});
  ASSERT_FALSE(sent);
  EXPECT_EQ(to_string(sent.error()), "engine is not running: engine died (exit status: 3)");
}

TEST(EngineProcess, ShutdownDuringPendingRestart) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "exit_at_start\n");
  auto engine = Engine::launch(io.io(), spec, quick(300ms));
  ASSERT_TRUE(engine);
  auto rx = (*engine)->subscribe();
  collect_until(rx, [](const EngineEvent& e) { return is_state(e, is_dead); });
  (*engine)->shutdown();
  std::this_thread::sleep_for(500ms);
  bool restarted = false;
  while (true) {
    auto r = rx.try_recv();
    if (std::holds_alternative<Empty>(r) || std::holds_alternative<Closed>(r)) break;
    if (auto* ev = std::get_if<EngineEvent>(&r))
      restarted |= std::holds_alternative<event::Restarted>(*ev);
  }
  EXPECT_FALSE(restarted);
  EXPECT_EQ((*engine)->state(), EngineState(state::Dead{"shut down"}));
  (*engine)->shutdown();  // twice: the same state again
  EXPECT_EQ((*engine)->state(), EngineState(state::Dead{"shut down"}));
}

TEST(EngineProcess, DroppingTheLastHandleKillsAndReaps) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "");
  std::optional<std::uint32_t> pid;
  {
    auto engine = Engine::start(io.io(), spec);
    ASSERT_TRUE(engine);
    ASSERT_FALSE(wait_ready(**engine, 10s));
    pid = (*engine)->pid();
    ASSERT_TRUE(pid);
  }
  auto proc = std::filesystem::path("/proc") / std::to_string(*pid);
  for (int i = 0; i < 200 && std::filesystem::exists(proc); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_FALSE(std::filesystem::exists(proc)) << "the child is still there (or a zombie)";
}

TEST(EngineProcess, OddOutputLines) {
  IoRunner io;
  TempDir dir;
  // The odd lines come after the test has subscribed: lines read before it are not its own.
  auto spec = fake_spec(dir,
                        "startup_delay_ms 300\ncrlf\ngarbage hello\ngarbage {\"id\":\"x\"} tail\n"
                        "invalid_utf8\nlong_line 300000\n");
  auto opts = quick();
  opts.max_line_bytes = 100000;
  auto engine = Engine::launch(io.io(), spec, opts);
  ASSERT_TRUE(engine);
  auto rx = (*engine)->subscribe();
  auto got = collect_until(rx, [](const EngineEvent& e) { return is_state(e, is_ready); });
  std::vector<std::string> unparsed;
  for (const auto& e : got) {
    if (const auto* u = std::get_if<event::Unparsed>(&e)) unparsed.push_back(u->line);
  }
  auto has = [&](const std::string& s) {
    return std::find(unparsed.begin(), unparsed.end(), s) != unparsed.end();
  };
  EXPECT_TRUE(has("hello"));
  EXPECT_TRUE(has("{\"id\":\"x\"} tail"));
  EXPECT_TRUE(has("bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD"));
  EXPECT_TRUE(has("line of 300000 bytes discarded (longer than 100000 bytes)"));
  EXPECT_EQ((*engine)->stats().unparsed_lines, 4U);
}

TEST(EngineProcess, LastLineWithoutNewlineIsDelivered) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir,
                        "exit_after_answers 1\nno_newline_at_exit\nexit_code 0\n"
                        "death_counter " +
                            (dir / "d").string() + "\ndie_times 1\n");
  auto engine = Engine::launch(io.io(), spec, quick());
  ASSERT_TRUE(engine);
  auto rx = (*engine)->subscribe();
  ASSERT_TRUE((*engine)->query(tiny_query("last")));
  collect_until(rx, [](const EngineEvent& e) { return is_response_to(e, "last"); });
}

TEST(EngineProcess, WritingToAChildThatClosedItsInputNeverKillsUs) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "close_stdin\n");
  auto engine = Engine::launch(io.io(), spec, quick());
  ASSERT_TRUE(engine);
  std::this_thread::sleep_for(200ms);
  Query big = tiny_query("big");
  big.id = std::string(100000, 'x');
  bool write_failed = false;
  for (int i = 0; i < 50 && !write_failed; ++i) {
    auto r = (*engine)->query(big);
    if (!r) {
      write_failed = std::holds_alternative<request_error::Write>(r.error());
      EXPECT_EQ(to_string(r.error()), "failed to write to engine: channel closed");
    }
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(write_failed);
}

TEST(EngineProcess, WaitReadyLimits) {
  IoRunner io;
  TempDir dir;
  auto spec = fake_spec(dir, "ready_delay_ms 1000\n");
  auto engine = Engine::start(io.io(), spec);
  ASSERT_TRUE(engine);
  auto r = wait_ready(**engine, 0ms);
  ASSERT_TRUE(r);
  EXPECT_TRUE(std::holds_alternative<state::Starting>(*r));
  EXPECT_FALSE(wait_ready(**engine, 10s));
  EXPECT_FALSE(wait_ready(**engine, 0ms));  // already ready: at once
}

TEST(EngineProcess, CommandLineText) {
  LaunchSpec spec;
  spec.program = "/opt/k/katago";
  spec.args = {"analysis", "-config", "/home/a b/analysis.cfg", ""};
  spec.env = {{"A", "b"}};
  EXPECT_EQ(command_line_text(spec), "/opt/k/katago analysis -config \"/home/a b/analysis.cfg\" ");
}

TEST(EngineProcess, FakeOutputReadsWithTheProgramsReader) {
  IoRunner io;
  TempDir dir;
  auto engine = Engine::start(io.io(), fake_spec(dir, ""));
  ASSERT_TRUE(engine);
  auto rx = (*engine)->subscribe();
  Query q = tiny_query("rich", 400);
  q.report_during_search_every = 0.02;
  q.include_ownership = true;
  q.include_policy = true;
  q.include_pv_visits = true;
  q.include_moves_ownership = true;
  q.moves = {{"B", "E5"}, {"W", "C3"}};
  q.analyze_turns = {2};
  q.avoid_moves = {MoveRestriction{"B", {"D4", "E4", "F4"}, 1}};
  ASSERT_TRUE((*engine)->query(q));
  auto got = collect_until(rx, [](const EngineEvent& e) { return is_response_to(e, "rich"); });
  const auto& last = std::get<AnalysisResponse>(*std::get<event::Response>(got.back()).response);
  ASSERT_TRUE(last.root_info);
  EXPECT_GE(last.root_info->visits, 400U);
  ASSERT_TRUE(last.ownership);
  EXPECT_EQ(last.ownership->size(), 81U);
  ASSERT_TRUE(last.policy);
  EXPECT_EQ(last.policy->size(), 82U);
  EXPECT_EQ(last.turn_number, 2U);
  ASSERT_FALSE(last.move_infos.empty());
  for (const auto& m : last.move_infos) {
    EXPECT_NE(m.move, "D4");
    EXPECT_NE(m.move, "E5");
    ASSERT_TRUE(m.pv_visits);
    ASSERT_TRUE(m.ownership);
  }
  EXPECT_EQ((*engine)->stats().unparsed_lines, 0U);
}
