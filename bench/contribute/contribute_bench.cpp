// Benchmarks of training contribution: the line classifier, the self-play record reader, the log
// tail the Training tab reads, and a whole run of the stand-in engine through the controller.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "contribute/account_file.h"
#include "contribute/lines.h"
#include "contribute/process.h"
#include "contribute/training.h"
#include "engine/json_value.h"
#include "runtime/runtime.h"
#include "settings/keyring.h"

namespace tavro::contribute {
namespace {

const std::vector<std::string>& sample_lines() {
  static const std::vector<std::string> lines = {
      "2024-05-01 12:00:00+0000: Attempting to connect to server",
      "2024-05-01 12:00:01+0000: Running tiny net to sanity-check that GPU is working",
      "2024-05-01 12:00:02+0000: Starting game 12 (training)",
      "2024-05-01 12:00:03+0000: Finished game 12 (training), uploaded sgf "
      "kata/sgfs/0123456789ABCDEF.sgf and "
      "training data kata/tdata/0123456789ABCDEF.npz (120 rows)",
      "2024-05-01 12:00:04+0000: Downloaded 1000000 / 2000000 bytes for model: "
      "https://x.org/n/kata1-b18.bin.gz",
      "2024-05-01 12:00:05+0000: Performance: in the last 60 seconds, 204800 nn evals (3413.3/sec)",
      "2024-05-01 12:00:06+0000: Server returned error 500: Internal failure.  Did you verify x",
      "2024-05-01 12:00:07+0000: some other progress line the program does not know",
  };
  return lines;
}

void BM_Classifier(benchmark::State& state) {
  const auto& lines = sample_lines();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(contribute_line_parse(lines[i]));
    i = (i + 1) % lines.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Classifier);

// A 19x19 record of turn 200 with ownership, policy and ten candidates.
std::string big_record() {
  using namespace engine;
  JsonObject o;
  o.emplace("gameId", "0123456789ABCDEF");
  o.emplace("blackPlayer", "kata1-b18");
  o.emplace("whitePlayer", "kata1-b18");
  o.emplace("boardXSize", 19);
  o.emplace("boardYSize", 19);
  JsonObject rules;
  rules.emplace("ko", "POSITIONAL");
  rules.emplace("scoring", "AREA");
  rules.emplace("tax", "NONE");
  rules.emplace("suicide", true);
  rules.emplace("hasButton", false);
  rules.emplace("whiteHandicapBonus", "0");
  rules.emplace("friendlyPassOk", true);
  rules.emplace("komi", 7.5);
  o.emplace("rules", JsonValue(std::move(rules)));
  o.emplace("initialPlayer", "B");
  JsonArray moves;
  static const char* cols = "ABCDEFGHJKLMNOPQRST";
  auto vertex = [](int i) {
    return std::string(1, cols[i % 19]) + std::to_string(19 - (i / 19) % 19);
  };
  for (int i = 0; i < 200; ++i)
    moves.push_back(JsonValue(JsonArray{JsonValue(i % 2 ? "W" : "B"), JsonValue(vertex(i * 7))}));
  o.emplace("moves", JsonValue(std::move(moves)));
  o.emplace("turnNumber", 200);
  o.emplace("move", JsonValue(JsonArray{JsonValue("B"), JsonValue("Q16")}));
  JsonObject root;
  root.emplace("visits", 800);
  root.emplace("winrate", 0.5312345);
  root.emplace("scoreLead", 1.23456);
  o.emplace("rootInfo", JsonValue(std::move(root)));
  JsonArray infos;
  for (int k = 0; k < 10; ++k) {
    JsonObject m;
    m.emplace("move", vertex(k * 13));
    m.emplace("visits", 100 - k);
    m.emplace("winrate", 0.5 - k * 0.01);
    m.emplace("scoreLead", 1.5 - k * 0.1);
    m.emplace("prior", 0.1);
    m.emplace("order", k);
    m.emplace("pv", JsonValue(JsonArray{JsonValue(vertex(k * 13)), JsonValue(vertex(k * 17))}));
    infos.push_back(JsonValue(std::move(m)));
  }
  o.emplace("moveInfos", JsonValue(std::move(infos)));
  JsonArray own, pol;
  for (int i = 0; i < 361; ++i) own.push_back(JsonValue(((i * 37) % 200 - 100) / 100.123));
  for (int i = 0; i < 362; ++i) pol.push_back(JsonValue(i % 5 ? 0.00123456 * i : -1.0));
  o.emplace("ownership", JsonValue(std::move(own)));
  o.emplace("policy", JsonValue(std::move(pol)));
  return to_json_text(JsonValue(std::move(o)));
}

void BM_ParseSelfplayLine(benchmark::State& state) {
  const auto text = big_record();
  for (auto _ : state) {
    auto r = parse_selfplay_line(text);
    if (!r) state.SkipWithError("record refused");
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseSelfplayLine);

void BM_LogTail200Of5000(benchmark::State& state) {
  auto log = engine::EngineLog::create();
  for (int i = 0; i < 5000; ++i)
    log->push(engine::LogStream::Stderr, std::string(200, static_cast<char>('a' + i % 26)));
  for (auto _ : state) benchmark::DoNotOptimize(log_tail(*log, 200));
}
BENCHMARK(BM_LogTail200Of5000);

void BM_LogSnapshotOf5000(benchmark::State& state) {
  auto log = engine::EngineLog::create();
  for (int i = 0; i < 5000; ++i)
    log->push(engine::LogStream::Stderr, std::string(200, static_cast<char>('a' + i % 26)));
  for (auto _ : state) benchmark::DoNotOptimize(log->snapshot());
}
BENCHMARK(BM_LogSnapshotOf5000);

double rss_mb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
         (1024.0 * 1024.0);
}

// Minor page faults of the calling thread so far.
long thread_faults() {
  rusage u{};
  ::getrusage(RUSAGE_THREAD, &u);
  return u.ru_minflt;
}

double thread_cpu_us() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The stand-in playing `games` 19x19 games of `turns` moves at `rate` records a second, every
// event handled on this thread as the interface thread would.
void run_stand_in(benchmark::State& state, int games, int turns, double rate) {
  namespace fs = std::filesystem;
  const auto dir =
      fs::temp_directory_path() / ("tavro-bench-contribute-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  (void)write_account(dir / "contribute", "bench");
  std::ofstream(dir / "scenario") << "games " << games << "\nmoves " << turns
                                  << "\nboard 19\nownership\nrecords_per_second " << rate
                                  << "\nexit_after_games\nexit_code 0\n";
  auto rt = runtime::build_background_runtime();
  auto secrets = std::make_shared<settings::MemorySecretStore>();
  (void)secrets->store(TRAINING_PASSWORD_KEY, "bench", "pw");
  std::mutex m;
  std::condition_variable cv;
  std::deque<TrainingEvent> queue;
  TrainingServices s;
  s.launcher = std::make_shared<ProcessLauncher>(**rt);
  s.secrets = secrets;
  s.spawn_blocking = [&](std::function<void()> f) { (*rt)->spawn_blocking(std::move(f)); };
  s.run_after = [](std::chrono::milliseconds, std::function<void()>) {};
  s.post = [&](TrainingEvent e) {
    {
      std::lock_guard lock(m);
      queue.push_back(std::move(e));
    }
    cv.notify_one();
  };
  s.watcher_disabled = true;
  settings::ContributeSection section;
  section.games = static_cast<std::uint32_t>(games);
  section.running = true;
  RunTools tools;
  tools.contribute_paths =
      [&](const fs::path& data,
          const fs::path& cfg) -> std::expected<engine::LaunchSpec, PathsError> {
    return engine::LaunchSpec{
        FAKE_KATAGO_PATH,
        {"contribute", "-config", cfg.string(), "-base-dir", (data / "contribute").string()},
        {{"TAVRO_FAKE_CONTRIBUTE_SCENARIO", (dir / "scenario").string()}}};
  };
  const double rss_before = rss_mb();
  std::vector<double> times_us;
  std::vector<double>
      cpu_us;  // the same on the thread's own CPU clock: without time preempted by a loaded machine
  std::vector<std::pair<double, long>> cpu_faults;  // CPU time and page faults of each record
  times_us.reserve(static_cast<std::size_t>(games) * static_cast<std::size_t>(turns));
  cpu_us.reserve(static_cast<std::size_t>(games) * static_cast<std::size_t>(turns));
  std::size_t max_depth = 0;
  double rss_at_end = 0;
  for (auto _ : state) {
    Training training(std::move(s));
    TrainingApp app{section, dir, tools, nullptr};
    training.handle_event(app,
                          training_event::AccountLoaded{0, std::optional<std::string>("bench")});
    bool ended = false;
    while (!ended) {
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return !queue.empty(); });
      max_depth = std::max(max_depth, queue.size());
      auto e = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      const bool selfplay =
          std::holds_alternative<training_event::Process>(e) &&
          std::holds_alternative<event::Line>(std::get<training_event::Process>(e).event) &&
          std::holds_alternative<line::Selfplay>(
              std::get<event::Line>(std::get<training_event::Process>(e).event).line);
      const bool exit =
          std::holds_alternative<training_event::Process>(e) &&
          std::holds_alternative<event::Exited>(std::get<training_event::Process>(e).event);
      const auto t0 = std::chrono::steady_clock::now();
      const long f0 = thread_faults();
      const double c0 = thread_cpu_us();
      training.handle_event(app, std::move(e));
      const double c1 = thread_cpu_us();
      const long f1 = thread_faults();
      const auto t1 = std::chrono::steady_clock::now();
      if (selfplay) {
        times_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        cpu_us.push_back(c1 - c0);
        cpu_faults.emplace_back(c1 - c0, f1 - f0);
        // Every game has played its turns and none has finished yet.
        if (times_us.size() ==
            static_cast<std::size_t>(games) * static_cast<std::size_t>(turns - 1))
          rss_at_end = rss_mb();
      }
      if (exit) ended = true;
    }
  }
  // The runtime ends before the queue its jobs post into.
  rt->reset();
  std::sort(times_us.begin(), times_us.end());
  std::sort(cpu_us.begin(), cpu_us.end());
  auto pct = [](const std::vector<double>& v, double p) {
    return v.empty() ? 0.0 : v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
  };
  state.counters["records"] = static_cast<double>(times_us.size());
  state.counters["p50_us"] = pct(times_us, 0.50);
  state.counters["p99_us"] = pct(times_us, 0.99);
  state.counters["cpu_p50_us"] = pct(cpu_us, 0.50);
  state.counters["cpu_p99_us"] = pct(cpu_us, 0.99);
  // Page faults per record, on average and among the slowest 1% by CPU time.
  std::sort(cpu_faults.begin(), cpu_faults.end());
  double faults = 0, slow_faults = 0;
  const std::size_t slow_from = cpu_faults.size() - cpu_faults.size() / 100;
  for (std::size_t i = 0; i < cpu_faults.size(); ++i) {
    faults += static_cast<double>(cpu_faults[i].second);
    if (i >= slow_from) slow_faults += static_cast<double>(cpu_faults[i].second);
  }
  if (!cpu_faults.empty())
    state.counters["faults_per_record"] = faults / static_cast<double>(cpu_faults.size());
  if (slow_from < cpu_faults.size())
    state.counters["slowest_1pc_faults"] =
        slow_faults / static_cast<double>(cpu_faults.size() - slow_from);
  state.counters["max_depth"] = static_cast<double>(max_depth);
  state.counters["rss_growth_mb"] = rss_at_end - rss_before;
  fs::remove_all(dir);
}

// 64 games at 200 records a second for about 20 s: interface time per record and channel depth.
void BM_StandIn64GamesPaced(benchmark::State& state) { run_stand_in(state, 64, 62, 200); }
BENCHMARK(BM_StandIn64GamesPaced)->Iterations(1)->Unit(benchmark::kSecond);

// 64 games of 250 turns as fast as the stand-in plays: memory of the live games at the end.
void BM_StandIn64GamesOf250Turns(benchmark::State& state) { run_stand_in(state, 64, 251, 0); }
BENCHMARK(BM_StandIn64GamesOf250Turns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tavro::contribute

BENCHMARK_MAIN();
