// How long a file manager waits for one thumbnail: the whole program run from process start
// to PNG written, next to a run that starts and exits doing nothing, and the drawing and
// encoding on their own.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
  for (auto _ : state) benchmark::DoNotOptimize(run({"/bin/true"}));
}
BENCHMARK(BM_ProcessDoingNothing)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same with an empty C program linked as the thumbnailer is: the floor under every run.
void BM_EmptyProgram(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(run({TAVRO_EMPTY_PROGRAM}));
}
BENCHMARK(BM_EmptyProgram)->Unit(benchmark::kMillisecond)->MinTime(2);

// The thumbnailer's own start and exit: its libraries are loaded, then the usage message.
void BM_ThumbnailerUsageOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(run({TAVRO_THUMBNAILER_EXE}));
}
BENCHMARK(BM_ThumbnailerUsageOnly)->Unit(benchmark::kMillisecond)->MinTime(2);

// The whole run on a 300-move record.
void BM_ThumbnailerRun(benchmark::State& state) {
  Files files;
  const std::string size = std::to_string(state.range(0));
  for (auto _ : state) {
    if (run({TAVRO_THUMBNAILER_EXE, "-s", size, files.input, files.output}) != 0) {
      state.SkipWithError("the thumbnailer failed");
      break;
    }
  }
}
BENCHMARK(BM_ThumbnailerRun)->Arg(256)->Arg(2048)->Unit(benchmark::kMillisecond)->MinTime(2);

// Reading the 300-move record into its final position, in the process (warm).
void BM_ReadRecord(benchmark::State& state) {
  Files files;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tavro::sgf::final_position::read_record(files.input));
  }
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMillisecond);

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
