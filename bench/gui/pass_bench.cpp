// PASS: a whole-game pass at the engine's own pace.
//
// Each round runs the pass twice on one 250-move game with the same engine command, each time on
// an engine process of its own:
//   - with the program: the App in a real window (xvfb-run), the record open, the searches of the
//     position on the board answered, then Analyze Whole Game to its end (`pass_s`), with the
//     processor time of this process (the interface and the App, `ui_cpu_s`) and of the engine
//     (`engine_cpu_s`) over it;
//   - straight to the engine (the driver): the same rounds of the same queries (the program's own
//     query builder, budgets and settings; each round sent once the last has been answered, as
//     the pass does), written to the engine's standard input and their answers read from its
//     output (`engine_s`), from the same visits the program's pass started with.
// Medians of 5 rounds; `pass_over_engine` (budget 1.02) and `ui_share_of_engine_pct` (budget 15);
// `frames` drawn through the pass, `redrawn_pct` the mean share of the window they drew again (the
// window keeps its picture and draws only what changed) and `unchanged_frames` those that drew
// nothing again.
//
// The engine: TAVRO_BENCH_KATAGO and TAVRO_BENCH_MODEL name a real KataGo and its model (run as
// the program runs it: `analysis -config <rendered config> -model <model>`); without them the
// stand-in (tools/fake-katago) searches at 2,000 visits a second, two searches at a time, each
// keeping a core busy (`busy_threads 2`: the two cores of a small machine, as a real engine uses
// them). The quick pass's 25 visits a step up to 100 (TAVRO_BENCH_MAX_VISITS changes the ceiling).
//
// Usage: xvfb-run -a tavro_pass_bench [RECORD.sgf] [benchmark flags]; without a record a 250-move
// game is written to a temporary folder.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/core/services.h"
#include "app/core/startup_logic.h"
#include "app/files/record.h"
#include "app/harness/harness.h"
#include "base/log.h"
#include "engine/child.h"
#include "engine/command.h"
#include "engine/process.h"
#include "engine/protocol.h"
#include "engine/query_build.h"
#include "engine/scheduler.h"
#include "keymap/action.h"
#include "runtime/asio.h"
#include "support/temp_dir.h"
#include "support/window_run.h"
#include "ui/toolkit/host.h"

using namespace tavro;
using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

fs::path g_record;

std::string env_or(const char* name, std::string fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::string(v) : fallback;
}

struct EngineChoice {
  fs::path program;
  std::optional<fs::path> model;  // none: the stand-in with a made-up model file
  bool stand_in = true;
};

std::optional<EngineChoice> engine_choice() {
  const auto katago = env_or("TAVRO_BENCH_KATAGO", "");
  if (!katago.empty())
    return EngineChoice{katago, fs::path(env_or("TAVRO_BENCH_MODEL", "")), false};
#ifdef FAKE_KATAGO_PATH
  return EngineChoice{FAKE_KATAGO_PATH, std::nullopt, true};
#else
  return std::nullopt;
#endif
}

std::uint32_t ceiling() {
  return static_cast<std::uint32_t>(std::stoul(env_or("TAVRO_BENCH_MAX_VISITS", "100")));
}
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

// What the program's pass left for the driver: the engine's launch and the visits each position
// of the line held when the pass started.
struct ProgramPass {
  double wall_s = 0;
  double ui_cpu_s = 0;
  double engine_cpu_s = 0;
  int frames = 0;
  double redrawn_share = 0;  // the mean share of the window each frame drew again
  int unchanged_frames = 0;  // frames that drew nothing again
  std::vector<std::uint32_t> visits_at_start;
  engine::LaunchSpec spec;
  settings::EngineSection engine;
};

// The sweep's rule for the next round's target over the line's visits; none when it is done.
std::optional<std::uint32_t> next_target(const std::vector<std::uint32_t>& visits,
                                         std::uint32_t step, std::uint32_t top) {
  if (visits.empty()) return std::nullopt;
  const auto [lo_it, hi_it] = std::minmax_element(visits.begin(), visits.end());
  const std::uint32_t lo = *lo_it;
  const std::uint32_t hi = *hi_it;
  if (lo >= top) return std::nullopt;
  std::uint32_t target = lo < hi ? std::min(lo + step, hi) : std::min(top, hi + step);
  return std::min(target, top);
}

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

  // The next whole line of standard output (blocking).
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

struct DirectPass {
  double wall_s = 0;
  double engine_cpu_s = 0;
  std::size_t queries = 0;
  std::size_t rounds = 0;
};

// The pass's rounds sent straight to a fresh engine of the same launch.
std::optional<DirectPass> run_direct(const ProgramPass& program, std::string& error) {
  auto bytes = app::files::read_record_file(g_record);
  if (!bytes) {
    error = "the record cannot be read";
    return std::nullopt;
  }
  auto opened = app::files::read_record(*bytes, g_record.filename().string());
  if (!opened) {
    error = "the record cannot be read";
    return std::nullopt;
  }
  const game::Game& game = opened->game;
  const auto line = game.main_line();
  std::vector<std::uint32_t> visits = program.visits_at_start;
  if (visits.size() != line.size()) {
    error = "the program's line and the record's differ";
    return std::nullopt;
  }
  auto spawned = engine::spawn_child(program.spec);
  if (!spawned) {
    error = spawned.error();
    return std::nullopt;
  }
  Driver d(std::move(*spawned));
  if (!d.wait_ready()) {
    error = "the engine did not get ready";
    return std::nullopt;
  }
  const auto budgets = app::core::budgets_from_settings(program.engine, 1);
  const auto options = app::core::query_options_from_settings(program.engine.query_options);
  DirectPass out;
  const double cpu0 = cpu_of(d.pid()).value_or(0);
  const auto started = Clock::now();
  std::uint64_t next_id = 0;
  while (auto target = next_target(visits, std::max<std::uint32_t>(budgets.fast_visits, 1),
                                   budgets.max_visits)) {
    if (out.rounds == 10000) {
      error = "the rounds do not end";
      return std::nullopt;
    }
    std::unordered_map<std::string, std::size_t> waiting;
    std::string lines;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (visits[i] >= *target) continue;
      const std::string id = "q" + std::to_string(++next_id);
      engine::QueryOptions o;
      o.max_visits = *target;
      o.include_ownership = true;
      o.include_policy = true;
      auto q = engine::build_query(game, line[i], id, o);
      if (!q) {
        error = "a query could not be built";
        return std::nullopt;
      }
      q->priority = engine::base_priority(engine::QueryKind::Background);
      engine::Scheduler::apply_overrides(*q, true, options, budgets.wide_root_noise,
                                         budgets.max_time);
      lines += engine::write_command_line(
          engine::QueryCommand{std::make_shared<const engine::Query>(std::move(*q))});
      waiting.emplace(id, i);
    }
    out.queries += waiting.size();
    ++out.rounds;
    d.write_all(lines);
    while (!waiting.empty()) {
      auto l = d.line();
      if (!l) {
        error = "the engine stopped answering";
        return std::nullopt;
      }
      auto r = engine::parse_response_line(*l);
      if (!r) continue;
      const auto* a = std::get_if<engine::AnalysisResponse>(&*r);
      if (a && a->is_during_search) continue;
      auto it = waiting.find(engine::response_id(*r));
      if (it == waiting.end()) continue;
      if (a && a->root_info)
        visits[it->second] = std::max(visits[it->second], a->root_info->visits);
      waiting.erase(it);
    }
  }
  out.wall_s = std::chrono::duration<double>(Clock::now() - started).count();
  out.engine_cpu_s = cpu_of(d.pid()).value_or(0) - cpu0;
  return out;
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
  }
  h.startup.settings.engine.fast_visits = STEP;
  h.startup.settings.engine.max_visits = ceiling();
  h.startup.settings.ui.experience = settings::Experience::Advanced;
  h.startup.sgf = g_record;
  out.engine = h.startup.settings.engine;
  h.services.detached_scheduler = false;
  // The program's own launch, of the chosen program; the launch kept for the driver.
  h.services.launch_engine = [&out, &choice](const app::engine_room::EngineBoot& boot)
      -> std::expected<std::shared_ptr<engine::EngineHandle>, std::string> {
    if (!boot.runtime) return std::unexpected(std::string("no background runtime"));
    app::engine_room::EngineBoot chosen = boot;
    chosen.program = choice.program;
    auto spec = app::engine_room::engine_launch_spec(chosen);
    if (!spec) return std::unexpected(spec.error());
    out.spec = *spec;
    auto started = engine::Engine::start_with(runtime::io_context(*boot.runtime), *spec, boot.log);
    if (!started) return std::unexpected(engine::to_string(started.error()));
    return std::shared_ptr<engine::EngineHandle>(*started);
  };
  base::log::set_min_level(base::log::Level::Warn);
  std::optional<double> cpu_at_start;
  std::optional<double> engine_at_start;
  pid_t engine_pid = 0;
  Clock::time_point started;
  int frames_at_start = 0;
  bool sweeping = false;
  bool done = false;
  double redrawn = 0;
  int unchanged = 0;
  auto status = w.run(
      [&](ui::toolkit::Context& ui, int frame) {
        app::core::Inside& a = *w.app();
        if (!cpu_at_start) {
          // The engine ready and the opening's searches of the position answered: the pass
          // starts from the visits they left.
          ui.request_repaint_after(20ms);
          const auto node = a.view().current_node();
          if (!a.view().engine().has_engine ||
              !engine::is_ready(a.session().scheduler().engine()->state()) ||
              a.session().scheduler().in_flight_count() > 0 || a.session().visits_of(node) == 0)
            return true;
          for (auto n : a.session().line()) out.visits_at_start.push_back(a.session().visits_of(n));
          engine_pid = static_cast<pid_t>(a.session().scheduler().engine()->pid().value_or(0));
          engine_at_start = cpu_of(engine_pid);
          cpu_at_start = process_cpu_s();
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
          out.wall_s = std::chrono::duration<double>(Clock::now() - started).count();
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
      900s);
  if (!status) {
    error = status.error();
    return std::nullopt;
  }
  if (!done) {
    error = "the pass did not start or end";
    return std::nullopt;
  }
  if (!then(out)) return std::nullopt;
  return out;
}

void BM_PASS(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  const auto choice = engine_choice();
  if (!choice) {
    state.SkipWithError("no engine: set TAVRO_BENCH_KATAGO and TAVRO_BENCH_MODEL");
    return;
  }
  testing::TempDir dir("tavro-pass-bench");
  if (choice->stand_in) {
    const auto scenario = dir.path() / "pace.scenario";
    std::ofstream(scenario) << "visits_per_second 2000\nbusy_threads 2\n";
    ::setenv("TAVRO_FAKE_KATAGO_SCENARIO", scenario.c_str(), 1);
  }
  std::vector<double> pass, direct, ratio, ui, eng, share, frames, redrawn, unchanged;
  std::size_t queries = 0;
  std::size_t rounds = 0;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {
      std::string error;
      std::optional<DirectPass> d;
      auto p = run_program(*choice, error, [&](ProgramPass& program) {
        d = run_direct(program, error);
        return d.has_value();
      });
      if (!p || !d) {
        state.SkipWithError(("the pass: " + error).c_str());
        return;
      }
      pass.push_back(p->wall_s);
      direct.push_back(d->wall_s);
      ratio.push_back(p->wall_s / d->wall_s);
      ui.push_back(p->ui_cpu_s);
      eng.push_back(p->engine_cpu_s);
      share.push_back(p->engine_cpu_s > 0 ? 100.0 * p->ui_cpu_s / p->engine_cpu_s : 0);
      frames.push_back(p->frames);
      redrawn.push_back(100.0 * p->redrawn_share);
      unchanged.push_back(p->unchanged_frames);
      queries = d->queries;
      rounds = d->rounds;
    }
  }
  ::unsetenv("TAVRO_FAKE_KATAGO_SCENARIO");
  state.counters["pass_s"] = median(pass);
  state.counters["engine_s"] = median(direct);
  state.counters["pass_over_engine"] = median(ratio);
  state.counters["ui_cpu_s"] = median(ui);
  state.counters["engine_cpu_s"] = median(eng);
  state.counters["ui_share_of_engine_pct"] = median(share);
  state.counters["frames"] = median(frames);
  state.counters["redrawn_pct"] = median(redrawn);
  state.counters["unchanged_frames"] = median(unchanged);
  state.counters["queries"] = static_cast<double>(queries);
  state.counters["rounds"] = static_cast<double>(rounds);
}
BENCHMARK(BM_PASS)->Unit(benchmark::kSecond)->Iterations(1);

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
  return 0;
}
