// How long a file manager waits for one thumbnail: the whole program run from process start
// to PNG written, next to a run that starts and exits doing nothing, and the drawing and
// encoding on their own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "sgf/final_position.h"
#include "thumbnailer/draw.h"
#include "thumbnailer/png_encode.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace tavro::thumbnailer;

// A 19 × 19 record of `moves` moves on distinct points, in a fixed pseudo-random order.
std::string record_text(int moves) {
  std::vector<int> points(361);
  for (int i = 0; i < 361; ++i) points[static_cast<std::size_t>(i)] = i;
  std::mt19937 rng(7);
  std::shuffle(points.begin(), points.end(), rng);
  std::string sgf = "(;GM[1]FF[4]CA[UTF-8]SZ[19]KM[6.5]PB[Black]PW[White]RE[B+R]";
  for (int i = 0; i < moves; ++i) {
    const int p = points[static_cast<std::size_t>(i)];
    sgf += i % 2 == 0 ? ";B[" : ";W[";
    sgf += static_cast<char>('a' + p % 19);
    sgf += static_cast<char>('a' + p / 19);
    sgf += "]";
  }
  return sgf + ")\n";
}

BoardPosition busy_position() {
  auto position = BoardPosition::empty(19, 19);
  std::mt19937 rng(11);
  for (auto& p : position.points) p = static_cast<std::uint8_t>(rng() % 3);
  position.last_move = std::pair<std::uint8_t, std::uint8_t>{3, 3};
  return position;
}

// Page faults of the last child that run() waited for, as the kernel counts them (those of
// pages made present in advance by the program included), which on a virtual machine are much
// of a short run's cost.
long last_page_faults = 0;

int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return -1;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  last_page_faults = usage.ru_minflt + usage.ru_majflt;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Wall time of each run, kept so that the fastest and the middle run can be reported beside
// the mean: on a shared machine the minimum shows the program's own cost best.
class RunTimes {
 public:
  template <class F>
  void time(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    m_ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
    m_faults.push_back(last_page_faults);
  }
  void report(benchmark::State& state) {
    if (m_ms.empty()) return;
    std::sort(m_ms.begin(), m_ms.end());
    std::sort(m_faults.begin(), m_faults.end());
    state.counters["min_ms"] = m_ms.front();
    state.counters["median_ms"] = m_ms[m_ms.size() / 2];
    state.counters["page_faults"] = static_cast<double>(m_faults[m_faults.size() / 2]);
  }

 private:
  std::vector<double> m_ms;
  std::vector<long> m_faults;
};

struct Files {
  fs::path dir = fs::temp_directory_path() / ("tavro-thumb-bench-" + std::to_string(getpid()));
  std::string input = (dir / "game.sgf").string();
  std::string output = (dir / "game.png").string();
  Files() {
    fs::create_directories(dir);
    std::ofstream(input) << record_text(300);
  }
  ~Files() { fs::remove_all(dir); }
};

// Start and exit without doing anything: /bin/true (linked against the shared C library).
void BM_ProcessDoingNothing(benchmark::State& state) {
  RunTimes times;
  for (auto _ : state) times.time([] { benchmark::DoNotOptimize(run({"/bin/true"})); });
  times.report(state);
}
BENCHMARK(BM_ProcessDoingNothing)->Unit(benchmark::kMillisecond)->Iterations(300);

// The same with an empty C program linked as the thumbnailer is: the floor under every run.
void BM_EmptyProgram(benchmark::State& state) {
  RunTimes times;
  for (auto _ : state) times.time([] { benchmark::DoNotOptimize(run({TAVRO_EMPTY_PROGRAM})); });
  times.report(state);
}
BENCHMARK(BM_EmptyProgram)->Unit(benchmark::kMillisecond)->Iterations(300);

// The thumbnailer's own start and exit: its libraries are loaded, then the usage message.
void BM_ThumbnailerUsageOnly(benchmark::State& state) {
  RunTimes times;
  for (auto _ : state) times.time([] { benchmark::DoNotOptimize(run({TAVRO_THUMBNAILER_EXE})); });
  times.report(state);
}
BENCHMARK(BM_ThumbnailerUsageOnly)->Unit(benchmark::kMillisecond)->Iterations(300);

// The whole run on a 300-move record.
void BM_ThumbnailerRun(benchmark::State& state) {
  Files files;
  const std::string size = std::to_string(state.range(0));
  RunTimes times;
  for (auto _ : state) {
    int status = 0;
    times.time([&] {
      status = run({TAVRO_THUMBNAILER_EXE, "-s", size, files.input, files.output});
    });
    if (status != 0) {
      state.SkipWithError("the thumbnailer failed");
      break;
    }
  }
  times.report(state);
}
// 300 runs at the size file managers ask most, fewer at the largest.
BENCHMARK(BM_ThumbnailerRun)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_ThumbnailerRun)->Arg(2048)->Unit(benchmark::kMillisecond)->MinTime(2);

// Reading the 300-move record into its final position, in the process (warm).
void BM_ReadRecord(benchmark::State& state) {
  Files files;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tavro::sgf::final_position::read_record(files.input));
  }
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMillisecond);

// The final position of the parsed 300-move record: replayed along the main line (what a
// preview does), against building the whole game tree for it.
void BM_FinalPosition(benchmark::State& state) {
  const std::string text = record_text(300);
  auto parsed = tavro::sgf::import::import_records(
      text, tavro::sgf::import::sniff_format(text, std::string_view("sgf")));
  if (!parsed || parsed->games.empty()) {
    state.SkipWithError("the record was not read");
    return;
  }
  const auto& root = parsed->games.front();
  for (auto _ : state) {
    if (state.range(0) == 0) {
      benchmark::DoNotOptimize(tavro::sgf::final_position::final_position(root));
    } else {
      benchmark::DoNotOptimize(tavro::sgf::final_position::final_position_through_game(root));
    }
  }
  state.SetLabel(state.range(0) == 0 ? "replay" : "game tree");
}
BENCHMARK(BM_FinalPosition)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DrawPosition(benchmark::State& state) {
  const auto position = busy_position();
  const auto side = static_cast<std::uint32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(draw_position(position, side));
}
BENCHMARK(BM_DrawPosition)->Arg(128)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond);

void BM_EncodePng(benchmark::State& state) {
  const auto side = static_cast<std::uint32_t>(state.range(0));
  const auto picture = draw_position(busy_position(), side);
  for (auto _ : state) benchmark::DoNotOptimize(encode_png(side, side, picture->rgba));
}
BENCHMARK(BM_EncodePng)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
