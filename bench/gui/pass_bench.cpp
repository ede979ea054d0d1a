// PASS: a whole-game pass against the engine alone, on the same queries.
//
// Each round runs the program's pass, then replays its traffic to a fresh engine:
//   - the program: the App in a real window (xvfb-run), the record open, the opening's searches
//     answered, then Analyze Whole Game to its end (`pass_s`), with the processor time of this
//     process (the interface and the App, `ui_cpu_s`) and of the engine child (`engine_cpu_s`,
//     utime + stime from /proc) over the pass. Every line the program writes to the engine and
//     every line it reads back are recorded, from the window's start through the pass.
//   - the replay: a fresh engine of the same launch (the same program, configuration and
//     overrides) is sent exactly those lines in the same order. Each line goes out once the
//     replayed engine has given every final answer the program had read when it wrote that
//     line, so the replay waits for answers as the program did and nothing more. The lines
//     before the pass (the opening's searches) are replayed first and not timed: the engine's
//     cache is then in the state the program's pass started from. Then the pass's lines, until
//     the replayed engine has given every answer the program read during the pass (`alone_s`,
//     `alone_engine_cpu_s`).
// Medians of the rounds: `pass_over_alone` (budget 1.03), `ui_share_of_engine_pct` (budget 10),
// `engine_cores_beside` and `engine_cores_alone` (the engine's processor time over wall time) and
// `engine_use_pct`, the first over the second (budget at least 95). `idle_ms` and
// `alone_idle_ms`: the time in the pass when the engine had no query left to search (every query
// written had its final answer), in the program and in the replay; the difference is what the
// program's own turns cost the engine. `frames` drawn through the pass, `redrawn_pct` the mean
// share of the window they drew again, `unchanged_frames` those that drew nothing again.
// A pass that sent no query, or a replay that compared nothing, ends the program with a non-zero
// status and one line saying so.
//
// The engine: TAVRO_BENCH_KATAGO and TAVRO_BENCH_MODEL name a KataGo and its network; else the
// real KataGo built in the build folder (real-engine/engine and real-engine/network); else, saying
// so, the stand-in (tools/fake-katago) at 2,000 visits a second with two busy search threads. The
// real engine runs with 1 analysis thread and 2 search threads (TAVRO_BENCH_SEARCH_THREADS). The
// quick pass's 25 visits a step up to 100 (TAVRO_BENCH_MAX_VISITS changes the ceiling);
// TAVRO_BENCH_ROUNDS rounds (default 3).
//
// MEMORY (below) measures the program's resident size through a pass and after it.
//
// Usage: xvfb-run -a tavro_pass_bench [RECORD.sgf] [benchmark flags], e.g.
// `--benchmark_filter=BM_PASS/`; without a record a 250-move game is written to a temporary
// folder.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/core/services.h"
#include "app/engine_room/engine_room.h"
#include "app/harness/harness.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "engine/child.h"
#include "engine/log.h"
#include "engine/process.h"
#include "engine/protocol.h"
#include "keymap/action.h"
#include "review/analysis.h"
#include "runtime/asio.h"
#include "support/temp_dir.h"
#include "support/window_run.h"
#include "ui/toolkit/host.h"

using namespace tavro;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Direction = engine::WireLine::Direction;

namespace {

fs::path g_record;
std::string g_failure;  // why the comparison could not be made: the exit status says so

std::string env_or(const char* name, std::string fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

struct EngineChoice {
  fs::path program;
  std::optional<fs::path> model;  // none: the stand-in with a made-up model file
  bool stand_in = true;
};

std::optional<fs::path> first_line_of(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || line.empty()) return std::nullopt;
  return fs::path(line);
}

std::optional<EngineChoice> engine_choice() {
  const auto katago = env_or("TAVRO_BENCH_KATAGO", "");
  if (!katago.empty())
    return EngineChoice{katago, fs::path(env_or("TAVRO_BENCH_MODEL", "")), false};
#ifdef TAVRO_REAL_ENGINE_DIR
  const auto program = first_line_of(fs::path(TAVRO_REAL_ENGINE_DIR) / "engine");
  const auto network = first_line_of(fs::path(TAVRO_REAL_ENGINE_DIR) / "network");
  std::error_code ec;
  if (program && network && fs::is_regular_file(*program, ec) && fs::is_regular_file(*network, ec))
    return EngineChoice{*program, *network, false};
#endif
#ifdef FAKE_KATAGO_PATH
  std::fprintf(stderr,
               "tavro_pass_bench: the real KataGo is not built in the build folder (real-engine): "
               "the figures are of the stand-in engine\n");
  return EngineChoice{FAKE_KATAGO_PATH, std::nullopt, true};
#else
  return std::nullopt;
#endif
}

std::uint32_t ceiling() {
  return static_cast<std::uint32_t>(std::stoul(env_or("TAVRO_BENCH_MAX_VISITS", "100")));
}
int rounds() { return std::max(1, std::stoi(env_or("TAVRO_BENCH_ROUNDS", "3"))); }
constexpr std::uint32_t STEP = 25;

double process_cpu_s() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The processor time (user and system) of a process, from /proc; none when it is gone.
std::optional<double> cpu_of(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  const auto close = line.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream rest(line.substr(close + 2));
  std::string skip;
  for (int i = 0; i < 11; ++i) rest >> skip;  // state .. cmajflt
  double utime = 0;
  double stime = 0;
  rest >> utime >> stime;
  return (utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// ---- The traffic ----

// One line between the program and its engine, and when it went by.
struct Traced {
  Direction direction = Direction::ToEngine;
  std::string text;
  Clock::time_point at;
};

// The lines the wire tap sees, kept as they come (the tap runs on the engine's reader and writer).
class Trace {
 public:
  void add(engine::WireLine l) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    lines_.push_back({l.direction, std::string(l.text), now});
  }
  std::size_t size() const {
    std::lock_guard lock(mutex_);
    return lines_.size();
  }
  std::vector<Traced> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Traced> lines_;
};

// What a later line may wait for: a final answer (a query's turn, an error, a version, an
// acknowledgement); none for a report during a search, a warning or a line that does not read.
std::optional<std::string> final_answer_key(std::string_view line) {
  auto r = engine::parse_response_line(line);
  if (!r) return std::nullopt;
  return std::visit(
      base::overloaded{
          [](const engine::AnalysisResponse& a) -> std::optional<std::string> {
            if (a.is_during_search) return std::nullopt;
            return "answer " + a.id + " " +
                   (a.turn_number ? std::to_string(*a.turn_number) : std::string("-"));
          },
          [](const engine::ErrorResponse& e) -> std::optional<std::string> {
            return "error " + e.id;
          },
          [](const engine::WarningResponse&) -> std::optional<std::string> { return std::nullopt; },
          [](const engine::VersionResponse& v) -> std::optional<std::string> {
            return "version " + v.id;
          },
          [](const engine::ActionResponse& a) -> std::optional<std::string> {
            return a.action + " " + a.id;
          }},
      *r);
}

// The id of a query line; none for an action (a terminate, a version question).
std::optional<std::string> query_id(std::string_view line) {
  if (line.find("\"action\"") != std::string_view::npos) return std::nullopt;
  const std::string_view key = "\"id\":\"";
  const auto at = line.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  const auto from = at + key.size();
  const auto to = line.find('"', from);
  if (to == std::string_view::npos) return std::nullopt;
  return std::string(line.substr(from, to - from));
}

// The time within [from, to] when the engine had nothing to search: every query written had its
// final answer. (The pass's queries ask one turn each.)
double idle_s(const std::vector<Traced>& lines, Clock::time_point from, Clock::time_point to) {
  std::unordered_set<std::string> open;
  std::optional<Clock::time_point> idle_since = from;
  double idle = 0;
  auto add = [&](Clock::time_point a, Clock::time_point b) {
    a = std::max(a, from);
    b = std::min(b, to);
    if (b > a) idle += std::chrono::duration<double>(b - a).count();
  };
  for (const auto& l : lines) {
    if (l.direction == Direction::ToEngine) {
      const auto id = query_id(l.text);
      if (!id) continue;
      if (open.empty() && idle_since) add(*idle_since, l.at);
      idle_since.reset();
      open.insert(*id);
    } else if (final_answer_key(l.text).value_or("").starts_with("answer ")) {
      const auto id = engine::parse_response_line(l.text);
      if (!id) continue;
      open.erase(engine::response_id(*id));
      if (open.empty() && !idle_since) idle_since = l.at;
    }
  }
  if (open.empty() && idle_since) add(*idle_since, to);
  return idle;
}

// The traffic as lines to replay, each with the answers it waited for.
struct Step {
  std::string text;
  std::size_t after = 0;  // the number of the program's final answers read before it was written
};
struct Plan {
  std::vector<std::string> answers;  // the final answers the program read, in its order
  std::vector<Step> before;          // the lines written before the pass
  std::vector<Step> during;          // those of the pass
  std::size_t answers_before = 0;    // the answers read before the pass
  std::size_t queries_during = 0;
};

// `pass_from` and `pass_to`: the trace's size when the pass started and when it ended.
Plan plan_of(const std::vector<Traced>& lines, std::size_t pass_from, std::size_t pass_to) {
  Plan plan;
  for (std::size_t i = 0; i < std::min(pass_to, lines.size()); ++i) {
    const auto& l = lines[i];
    if (l.direction == Direction::FromEngine) {
      if (auto key = final_answer_key(l.text)) plan.answers.push_back(std::move(*key));
      if (i < pass_from) plan.answers_before = plan.answers.size();
      continue;
    }
    Step step{l.text, plan.answers.size()};
    if (i < pass_from) {
      plan.before.push_back(std::move(step));
    } else {
      if (query_id(l.text)) ++plan.queries_during;
      plan.during.push_back(std::move(step));
    }
  }
  return plan;
}

// ---- The engine alone ----

class Driver {
 public:
  explicit Driver(engine::SpawnedChild child) : c_(std::move(child)) {}
  ~Driver() {
    if (c_.stdin_fd >= 0) ::close(c_.stdin_fd);
    if (c_.stdout_fd >= 0) ::close(c_.stdout_fd);
    if (c_.stderr_fd >= 0) ::close(c_.stderr_fd);
    if (c_.child) {
      c_.child->kill();
      (void)c_.child->wait();
    }
  }
  pid_t pid() const { return c_.child->pid(); }

  // Reads standard error until the engine says it is ready; false when it ended or took a minute.
  bool wait_ready() {
    const auto limit = Clock::now() + 60s;
    std::string err;
    while (Clock::now() < limit) {
      pollfd p{c_.stderr_fd, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      const auto n = ::read(c_.stderr_fd, buf, sizeof buf);
      if (n == 0) return false;
      if (n < 0) continue;
      err.append(buf, static_cast<std::size_t>(n));
      if (err.find("ready to begin handling requests") != std::string::npos) return true;
    }
    return false;
  }

  // Writes the lines, reading what the engine answers meanwhile (an engine whose output is not
  // read stops reading its input).
  void write_all(const std::string& text) {
    std::size_t off = 0;
    while (off < text.size()) {
      pollfd p[2] = {{c_.stdin_fd, POLLOUT, 0}, {c_.stdout_fd, POLLIN, 0}};
      (void)::poll(p, 2, 100);
      if (p[1].revents & POLLIN) read_out();
      const auto n = ::write(c_.stdin_fd, text.data() + off, text.size() - off);
      if (n > 0) off += static_cast<std::size_t>(n);
      drain_stderr();
    }
  }

  // The next whole line of standard output; none when the engine ended or wrote nothing for a
  // minute.
  std::optional<std::string> line() {
    while (true) {
      if (const auto nl = out_.find('\n'); nl != std::string::npos) {
        std::string l = out_.substr(0, nl);
        out_.erase(0, nl + 1);
        return l;
      }
      pollfd p[2] = {{c_.stdout_fd, POLLIN, 0}, {c_.stderr_fd, POLLIN, 0}};
      if (::poll(p, 2, 60000) <= 0) return std::nullopt;
      if (p[1].revents & POLLIN) drain_stderr();
      if (!(p[0].revents & (POLLIN | POLLHUP))) continue;
      if (!read_out()) return std::nullopt;
    }
  }

 private:
  // What standard output holds now; false at its end.
  bool read_out() {
    char buf[65536];
    const auto n = ::read(c_.stdout_fd, buf, sizeof buf);
    if (n == 0) return false;
    if (n > 0) out_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  void drain_stderr() {
    char buf[4096];
    while (::read(c_.stderr_fd, buf, sizeof buf) > 0) {
    }
  }
  engine::SpawnedChild c_;
  std::string out_;
};

struct Alone {
  double wall_s = 0;
  double engine_cpu_s = 0;
  double idle_s = 0;
};

// The plan replayed to a fresh engine of the launch: the lines before the pass (untimed), then
// the pass's, each line once the answers it waited for in the program are in.
std::optional<Alone> replay(const engine::LaunchSpec& spec, const Plan& plan, std::string& error) {
  auto spawned = engine::spawn_child(spec);
  if (!spawned) {
    error = spawned.error();
    return std::nullopt;
  }
  Driver d(std::move(*spawned));
  if (!d.wait_ready()) {
    error = "the replay's engine did not get ready";
    return std::nullopt;
  }
  std::unordered_set<std::string> got;
  std::size_t in = 0;  // the program's answers, in its order, that the replay has all given
  std::vector<Traced> trace;
  auto run = [&](const std::vector<Step>& steps, std::size_t answers_end) {
    std::size_t next = 0;
    while (true) {
      while (in < plan.answers.size() && got.contains(plan.answers[in])) ++in;
      std::string batch;
      for (; next < steps.size() && steps[next].after <= in; ++next) {
        batch += steps[next].text;
        batch += '\n';
        trace.push_back({Direction::ToEngine, steps[next].text, Clock::now()});
      }
      if (!batch.empty()) d.write_all(batch);
      if (next == steps.size() && in >= answers_end) return true;
      auto l = d.line();
      if (!l) {
        error = "the replay's engine stopped answering with " +
                std::to_string(answers_end - std::min(in, answers_end)) +
                " of the answers the program read still to come";
        return false;
      }
      if (auto key = final_answer_key(*l)) got.insert(std::move(*key));
      trace.push_back({Direction::FromEngine, std::move(*l), Clock::now()});
    }
  };
  if (!run(plan.before, plan.answers_before)) return std::nullopt;
  Alone out;
  const double cpu0 = cpu_of(d.pid()).value_or(0);
  const auto started = Clock::now();
  if (!run(plan.during, plan.answers.size())) return std::nullopt;
  const auto ended = Clock::now();
  out.wall_s = std::chrono::duration<double>(ended - started).count();
  out.engine_cpu_s = cpu_of(d.pid()).value_or(0) - cpu0;
  out.idle_s = idle_s(trace, started, ended);
  return out;
}

// ---- The program ----

struct ProgramPass {
  double wall_s = 0;
  double ui_cpu_s = 0;
  double engine_cpu_s = 0;
  double idle_s = 0;
  int frames = 0;
  double redrawn_share = 0;  // the mean share of the window each frame drew again
  int unchanged_frames = 0;  // frames that drew nothing again
  engine::LaunchSpec spec;
  Plan plan;
};

// The real engine kept small: one analysis thread and its search threads.
void keep_engine_small(settings::EngineSection& engine) {
  const auto threads = env_or("TAVRO_BENCH_SEARCH_THREADS", "2");
  engine.launch_options["numAnalysisThreads"] = "1";
  engine.launch_options["numSearchThreadsPerAnalysisThread"] = threads;
  engine.query_options["numSearchThreads"] = threads;
}

// The pass in the program, in a real window; `then` runs after it while the window's folders (the
// rendered engine configuration) are still there.
std::optional<ProgramPass> run_program(const EngineChoice& choice, std::string& error,
                                       const std::function<bool(ProgramPass&)>& then) {
  ProgramPass out;
  gui_testing::LiveWindow w;
  auto& h = w.harness();
  if (choice.stand_in) {
    h.install_engine();
  } else {
    h.startup.settings.engine.executable = choice.program;
    h.startup.settings.engine.model = *choice.model;
    keep_engine_small(h.startup.settings.engine);
  }
  h.startup.settings.engine.fast_visits = STEP;
  h.startup.settings.engine.max_visits = ceiling();
  h.startup.settings.ui.experience = settings::Experience::Advanced;
  h.startup.sgf = g_record;
  h.services.detached_scheduler = false;
  // The program's own launch of the chosen program, its traffic recorded.
  auto trace = std::make_shared<Trace>();
  h.services.launch_engine = [&out, &choice, trace](const app::engine_room::EngineBoot& boot)
      -> std::expected<std::shared_ptr<engine::EngineHandle>, std::string> {
    if (!boot.runtime) return std::unexpected(std::string("no background runtime"));
    app::engine_room::EngineBoot chosen = boot;
    chosen.program = choice.program;
    auto spec = app::engine_room::engine_launch_spec(chosen);
    if (!spec) return std::unexpected(spec.error());
    out.spec = *spec;
    engine::LaunchOptions options;
    options.log = boot.log;
    options.wire_tap = [trace](engine::WireLine l) { trace->add(l); };
    auto started = engine::Engine::launch(runtime::io_context(*boot.runtime), *spec, options);
    if (!started) return std::unexpected(engine::to_string(started.error()));
    return std::shared_ptr<engine::EngineHandle>(*started);
  };
  base::log::set_min_level(base::log::Level::Warn);
  std::optional<double> cpu_at_start;
  std::optional<double> engine_at_start;
  pid_t engine_pid = 0;
  Clock::time_point started;
  Clock::time_point ended;
  std::size_t pass_from = 0;
  std::size_t pass_to = 0;
  int frames_at_start = 0;
  bool sweeping = false;
  bool done = false;
  double redrawn = 0;
  int unchanged = 0;
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        app::core::Inside& a = *w.app();
        if (!cpu_at_start) {
          // The engine ready and the opening's searches answered: the pass starts from the
          // visits they left.
          ui.request_repaint_after(20ms);
          const auto node = a.view().current_node();
          if (!a.view().engine().has_engine ||
              !engine::is_ready(a.session().scheduler().engine()->state()) ||
              a.session().scheduler().in_flight_count() > 0 || a.session().visits_of(node) == 0)
            return true;
          engine_pid = static_cast<pid_t>(a.session().scheduler().engine()->pid().value_or(0));
          engine_at_start = cpu_of(engine_pid);
          cpu_at_start = process_cpu_s();
          pass_from = trace->size();
          started = Clock::now();
          frames_at_start = frame;
          a.perform(keymap::Action::Sweep);
          return true;
        }
        // The frame before this one: what it drew again.
        const double share = w.host()->last_redrawn_share();
        redrawn += share;
        unchanged += share == 0 ? 1 : 0;
        if (a.view().modes().mode == app::core::AnalysisMode::Sweep) sweeping = true;
        if (sweeping && a.view().modes().mode == app::core::AnalysisMode::None) {
          ended = Clock::now();
          pass_to = trace->size();
          out.wall_s = std::chrono::duration<double>(ended - started).count();
          out.ui_cpu_s = process_cpu_s() - *cpu_at_start;
          out.engine_cpu_s = cpu_of(engine_pid).value_or(0) - engine_at_start.value_or(0);
          out.frames = frame - frames_at_start;
          out.redrawn_share = out.frames > 0 ? redrawn / out.frames : 0;
          out.unchanged_frames = unchanged;
          done = true;
          return false;
        }
        // Frames come from the App's own wake-ups while the pass runs.
        return true;
      },
      1800s);
  if (!status) {
    error = status.error();
    return std::nullopt;
  }
  if (!done) {
    error = "the pass did not start or end";
    return std::nullopt;
  }
  const auto lines = trace->lines();
  out.plan = plan_of(lines, pass_from, pass_to);
  out.idle_s = idle_s(lines, started, ended);
  if (out.plan.queries_during == 0 || out.plan.answers.size() == out.plan.answers_before) {
    error = "the pass sent the engine no query: there is nothing to compare";
    return std::nullopt;
  }
  if (!then(out)) return std::nullopt;
  return out;
}

void BM_PASS(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (xvfb-run)");
    g_failure = "no display: run it under xvfb-run";
    return;
  }
  const auto choice = engine_choice();
  if (!choice) {
    state.SkipWithError("no engine: set TAVRO_BENCH_KATAGO and TAVRO_BENCH_MODEL");
    g_failure = "no engine: set TAVRO_BENCH_KATAGO and TAVRO_BENCH_MODEL";
    return;
  }
  testing::TempDir dir("tavro-pass-bench");
  if (choice->stand_in) {
    const auto scenario = dir.path() / "pace.scenario";
    std::ofstream(scenario) << "visits_per_second 2000\nbusy_threads 2\n";
    ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
  }
  std::vector<double> pass, alone, ratio, ui, eng, eng_alone, share, cores, cores_alone, use;
  std::vector<double> idle, idle_alone, frames, redrawn, unchanged;
  std::size_t queries = 0;
  std::size_t lines = 0;
  for (auto _ : state) {
    for (int i = 0; i < rounds(); ++i) {
      std::string error;
      std::optional<Alone> a;
      auto p = run_program(*choice, error, [&](ProgramPass& program) {
        a = replay(program.spec, program.plan, error);
        return a.has_value();
      });
      if (!p || !a || a->wall_s <= 0 || p->engine_cpu_s <= 0 || a->engine_cpu_s <= 0) {
        if (error.empty()) error = "the engine took no processor time";
        state.SkipWithError(("the pass: " + error).c_str());
        g_failure = error;
        return;
      }
      pass.push_back(p->wall_s);
      alone.push_back(a->wall_s);
      ratio.push_back(p->wall_s / a->wall_s);
      ui.push_back(p->ui_cpu_s);
      eng.push_back(p->engine_cpu_s);
      eng_alone.push_back(a->engine_cpu_s);
      share.push_back(100.0 * p->ui_cpu_s / p->engine_cpu_s);
      cores.push_back(p->engine_cpu_s / p->wall_s);
      cores_alone.push_back(a->engine_cpu_s / a->wall_s);
      use.push_back(100.0 * cores.back() / cores_alone.back());
      idle.push_back(1000.0 * p->idle_s);
      idle_alone.push_back(1000.0 * a->idle_s);
      frames.push_back(p->frames);
      redrawn.push_back(100.0 * p->redrawn_share);
      unchanged.push_back(p->unchanged_frames);
      queries = p->plan.queries_during;
      lines = p->plan.during.size();
    }
  }
  ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
  state.counters["pass_s"] = median(pass);
  state.counters["alone_s"] = median(alone);
  state.counters["pass_over_alone"] = median(ratio);
  state.counters["ui_cpu_s"] = median(ui);
  state.counters["engine_cpu_s"] = median(eng);
  state.counters["alone_engine_cpu_s"] = median(eng_alone);
  state.counters["ui_share_of_engine_pct"] = median(share);
  state.counters["engine_cores_beside"] = median(cores);
  state.counters["engine_cores_alone"] = median(cores_alone);
  state.counters["engine_use_pct"] = median(use);
  state.counters["idle_ms"] = median(idle);
  state.counters["alone_idle_ms"] = median(idle_alone);
  state.counters["frames"] = median(frames);
  state.counters["redrawn_pct"] = median(redrawn);
  state.counters["unchanged_frames"] = median(unchanged);
  state.counters["queries"] = static_cast<double>(queries);
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["real_engine"] = choice->stand_in ? 0 : 1;
}
BENCHMARK(BM_PASS)->Unit(benchmark::kSecond)->Iterations(1);

// ---- Memory over a pass ----

// The resident size of this process (the program and its window) in bytes, from /proc.
double resident_bytes() {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.starts_with("VmRSS:")) return 1024.0 * std::stod(line.substr(6));
  }
  return 0;
}

// What the analysis store holds, in bytes of its values (the containers' own bookkeeping aside
// from the candidates' tree nodes, counted at their size).
struct StoreBytes {
  double ownership = 0;
  double policy = 0;
  double candidates = 0;  // the candidates' records and their lines of play
  double rest = 0;        // the summary of each position and the map's entries
  std::size_t positions = 0;
  double total() const { return ownership + policy + candidates + rest; }
};

StoreBytes store_bytes(const review::AnalysisStore& store) {
  StoreBytes b;
  constexpr double TREE_NODE = 32;  // a std::map node's links and colour
  for (const auto& [key, a] : store.analyses) {
    (void)key;
    ++b.positions;
    if (a.ownership) b.ownership += static_cast<double>(a.ownership->capacity() * sizeof(float));
    if (a.policy) b.policy += static_cast<double>(a.policy->capacity() * sizeof(float));
    for (const auto& [vertex, c] : a.candidates) {
      (void)vertex;
      b.candidates += TREE_NODE + sizeof(std::pair<const review::Vertex, review::Candidate>) +
                      static_cast<double>(c.pv.capacity() * sizeof(review::Vertex));
    }
    b.rest += sizeof(std::pair<const game::NodeKey, review::NodeAnalysis>) + 2 * sizeof(void*);
    if (a.root) {
      for (const auto* text : {&a.root->current_player, &a.root->this_hash, &a.root->sym_hash})
        if (*text && (*text)->capacity() > 15) b.rest += static_cast<double>((*text)->capacity());
    }
  }
  return b;
}

// The bytes of the engine's in-memory log (its lines' text).
double log_bytes(const engine::EngineLog& log) {
  double bytes = 0;
  for (const auto& l : log.snapshot()) bytes += static_cast<double>(l.text.capacity());
  return bytes;
}

// MEMORY: the program's resident size through a whole-game pass with the engine, and after it.
// The window opens on the record with the engine at the pass's settings; once the opening's
// searches are in, Analyze Whole Game runs to its end, then the window stays open and idle for
// TAVRO_BENCH_AFTER_S seconds (default 600), drawing a frame a second. Figures (MB, MB a minute):
// `rss_pass_start_mb`, `rss_pass_end_mb`, `pass_growth_mb_per_min`, `after_growth_mb` (the
// largest size after the pass less the size at its end) and `after_slope_mb_per_min` (a line
// fitted through the samples after the pass); the analysis store at the end, in bytes a position
// (`store_bytes_per_position`, of which `ownership_`, `policy_` and
// `candidates_bytes_per_position`) and `log_kb`, the engine log's text; `store_growth_mb` and
// `log_growth_mb`, what the store and the log gained through the pass (the log keeps its last
// 5,000 lines of at most 4,000 bytes each: it grows until it is full, then stays the same).
void BM_PASS_MEMORY(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (xvfb-run)");
    g_failure = "no display: run it under xvfb-run";
    return;
  }
  const auto choice = engine_choice();
  if (!choice) {
    state.SkipWithError("no engine");
    g_failure = "no engine: set TAVRO_BENCH_KATAGO and TAVRO_BENCH_MODEL";
    return;
  }
  testing::TempDir dir("tavro-pass-memory");
  if (choice->stand_in) {
    const auto scenario = dir.path() / "pace.scenario";
    std::ofstream(scenario) << "visits_per_second 2000\nbusy_threads 2\n";
    ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
  }
  const double after_s = std::stod(env_or("TAVRO_BENCH_AFTER_S", "600"));
  for (auto _ : state) {
    gui_testing::LiveWindow w;
    auto& h = w.harness();
    if (choice->stand_in) {
      h.install_engine();
    } else {
      h.startup.settings.engine.executable = choice->program;
      h.startup.settings.engine.model = *choice->model;
      keep_engine_small(h.startup.settings.engine);
    }
    h.startup.settings.engine.fast_visits = STEP;
    h.startup.settings.engine.max_visits = ceiling();
    h.startup.settings.ui.experience = settings::Experience::Advanced;
    h.startup.sgf = g_record;
    h.services.detached_scheduler = false;
    std::shared_ptr<engine::EngineLog> log;
    h.services.launch_engine = [&log, &choice](const app::engine_room::EngineBoot& boot)
        -> std::expected<std::shared_ptr<engine::EngineHandle>, std::string> {
      app::engine_room::EngineBoot chosen = boot;
      chosen.program = choice->program;
      log = boot.log;
      return app::engine_room::launch_engine_process(chosen);
    };
    base::log::set_min_level(base::log::Level::Warn);
    enum class Stage { Opening, Pass, After } stage = Stage::Opening;
    Clock::time_point stage_start;
    double rss_start = 0;
    double rss_end = 0;
    double pass_s = 0;
    std::vector<std::pair<double, double>> after;  // (seconds after the pass, bytes)
    StoreBytes store;
    StoreBytes store_at_start;
    double log_at_start = 0;
    double log_at_end = 0;
    bool sweeping = false;
    auto status = w.run(
        [&](ui::toolkit::Context& ui, int) {
          app::core::Inside& a = *w.app();
          const auto now = Clock::now();
          switch (stage) {
            case Stage::Opening: {
              ui.request_repaint_after(20ms);
              const auto node = a.view().current_node();
              if (!a.view().engine().has_engine ||
                  !engine::is_ready(a.session().scheduler().engine()->state()) ||
                  a.session().scheduler().in_flight_count() > 0 || a.session().visits_of(node) == 0)
                return true;
              rss_start = resident_bytes();
              store_at_start = store_bytes(a.session().store());
              log_at_start = log ? log_bytes(*log) : 0;
              stage_start = now;
              stage = Stage::Pass;
              a.perform(keymap::Action::Sweep);
              return true;
            }
            case Stage::Pass:
              if (a.view().modes().mode == app::core::AnalysisMode::Sweep) sweeping = true;
              if (!sweeping || a.view().modes().mode != app::core::AnalysisMode::None) return true;
              rss_end = resident_bytes();
              pass_s = std::chrono::duration<double>(now - stage_start).count();
              store = store_bytes(a.session().store());
              log_at_end = log ? log_bytes(*log) : 0;
              stage_start = now;
              stage = Stage::After;
              ui.request_repaint_after(1s);
              return true;
            case Stage::After: {
              const double t = std::chrono::duration<double>(now - stage_start).count();
              after.emplace_back(t, resident_bytes());
              if (t >= after_s) return false;
              ui.request_repaint_after(1s);
              return true;
            }
          }
          return true;
        },
        std::chrono::seconds(static_cast<long>(3600 + after_s)));
    if (!status || stage != Stage::After || pass_s <= 0) {
      const std::string error = !status ? status.error() : "the pass did not start or end";
      state.SkipWithError(error.c_str());
      g_failure = error;
      return;
    }
    constexpr double MB = 1024.0 * 1024.0;
    double top = rss_end;
    for (const auto& [t, bytes] : after) top = std::max(top, bytes);
    // The slope of a least-squares line through the samples after the pass.
    double slope = 0;
    if (after.size() >= 2) {
      double mt = 0, mb = 0;
      for (const auto& [t, bytes] : after) {
        mt += t;
        mb += bytes;
      }
      mt /= static_cast<double>(after.size());
      mb /= static_cast<double>(after.size());
      double num = 0, den = 0;
      for (const auto& [t, bytes] : after) {
        num += (t - mt) * (bytes - mb);
        den += (t - mt) * (t - mt);
      }
      slope = den > 0 ? num / den : 0;
    }
    const double positions = std::max<double>(1, static_cast<double>(store.positions));
    state.counters["pass_s"] = pass_s;
    state.counters["rss_pass_start_mb"] = rss_start / MB;
    state.counters["rss_pass_end_mb"] = rss_end / MB;
    state.counters["pass_growth_mb_per_min"] = (rss_end - rss_start) / MB / (pass_s / 60.0);
    state.counters["after_s"] = after.empty() ? 0 : after.back().first;
    state.counters["after_growth_mb"] = (top - rss_end) / MB;
    state.counters["after_slope_mb_per_min"] = slope * 60.0 / MB;
    state.counters["positions"] = static_cast<double>(store.positions);
    state.counters["store_bytes_per_position"] = store.total() / positions;
    state.counters["ownership_bytes_per_position"] = store.ownership / positions;
    state.counters["policy_bytes_per_position"] = store.policy / positions;
    state.counters["candidates_bytes_per_position"] = store.candidates / positions;
    state.counters["store_mb"] = store.total() / MB;
    state.counters["store_growth_mb"] = (store.total() - store_at_start.total()) / MB;
    state.counters["log_kb"] = log_at_end / 1024.0;
    state.counters["log_growth_mb"] = (log_at_end - log_at_start) / MB;
  }
  ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
}
BENCHMARK(BM_PASS_MEMORY)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-' && g_record.empty()) {
      g_record = fs::absolute(argv[i]);
    } else {
      args.push_back(argv[i]);
    }
  }
  std::optional<testing::TempDir> folder;
  if (g_record.empty()) {
    folder.emplace("tavro-pass-record");
    g_record = folder->path() / "game-250.sgf";
    std::ofstream(g_record, std::ios::binary) << app::harness::record_of_moves(250);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!g_failure.empty()) {
    std::fprintf(stderr, "tavro_pass_bench: FAILED: %s\n", g_failure.c_str());
    return 1;
  }
  return 0;
}
