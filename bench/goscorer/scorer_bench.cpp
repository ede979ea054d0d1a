// Territory scorer timings on a finished 19x19 position.
// Usage: tavro_goscorer_bench [board.txt] [benchmark flags]
// A board file holds one row per line: '.' empty, 'X' black, 'O' white, 'x'/'o' dead stones.
// Without a file a generated end position is used.

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "goscorer/goscorer.h"

namespace {

using namespace tavro::goscorer;

StoneGrid g_stones;
DeadGrid g_dead;

void load_rows(const std::vector<std::string>& rows) {
  g_stones.clear();
  g_dead.clear();
  for (const auto& row : rows) {
    StoneRow s;
    DeadRow d;
    for (char c : row) {
      s.push_back(c == 'X' || c == 'x' ? 1 : (c == 'O' || c == 'o' ? 2 : 0));
      d.push_back(c == 'x' || c == 'o');
    }
    g_stones.push_back(s);
    g_dead.push_back(d);
  }
}

// A wavy border between Black's side and White's, with dead stones and a few inner stones.
std::vector<std::string> generated_end_position() {
  std::vector<std::string> rows(19, std::string(19, '.'));
  for (int y = 0; y < 19; ++y) {
    int b = 9 + static_cast<int>(std::lround(3 * std::sin(y / 3.0)));
    rows[y][b] = 'X';
    rows[y][b + 1] = 'O';
    if (y % 5 == 2) rows[y][b - 3] = 'o';
    if (y % 6 == 3 && b + 4 < 19) rows[y][b + 4] = 'x';
    if (y % 7 == 1) rows[y][2] = 'X';
    if (y % 4 == 0 && b + 6 < 19) rows[y][b + 6] = 'O';
  }
  return rows;
}

void BM_Score(benchmark::State& state) {
  for (auto _ : state) {
    auto r = score(g_stones, g_dead, false);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_Score)->Unit(benchmark::kMicrosecond);

void BM_AreaOwners(benchmark::State& state) {
  for (auto _ : state) {
    auto r = area_owners(g_stones, g_dead);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_AreaOwners)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rows;
  if (argc > 1 && argv[1][0] != '-') {
    std::ifstream in(argv[1]);
    if (!in) {
      std::cerr << "cannot open " << argv[1] << "\n";
      return 2;
    }
    for (std::string line; std::getline(in, line);) {
      if (!line.empty()) rows.push_back(line);
    }
    --argc;
    ++argv;
  } else {
    rows = generated_end_position();
  }
  load_rows(rows);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
