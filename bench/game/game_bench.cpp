// Benchmarks of the Go model on its hot paths.
//
//   tavro_game_bench [MOVES_FILE] [--benchmark_...]
//
// MOVES_FILE holds one game as moves separated by white space or semicolons, either as SGF move
// properties ("B[pd] W[dp] B[]") or as engine vertices with colours alternating from Black
// ("Q16 D4 pass"). Without a file a 300-move game is generated from a fixed seed (random legal
// moves on 19x19 that fill no single-point eye of the mover).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/board.h"
#include "game/game.h"
#include "game/shapes.h"

using namespace tavro::game;

namespace {

std::vector<Move> g_moves;

std::vector<Move> generated_game(std::size_t count) {
  std::mt19937 rng(20261215);
  Board b(19, 19);
  const RuleSet rules{RuleSetKind::Japanese};
  const PositionHashes none;
  std::vector<Move> out;
  Color turn = Color::Black;
  int tries = 0;
  while (out.size() < count && tries < 1000000) {
    ++tries;
    Point p{static_cast<std::uint8_t>(rng() % 19), static_cast<std::uint8_t>(rng() % 19)};
    // Skip the mover's own single-point eyes so the game stays a game.
    bool eye = b.at(p) == 0;
    const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
    for (int i = 0; i < 4 && eye; ++i) {
      int x = p.x + dx[i], y = p.y + dy[i];
      if (x < 0 || y < 0 || x >= 19 || y >= 19) continue;
      if (b.at({static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)}) != cell_value(turn))
        eye = false;
    }
    if (eye) continue;
    auto next = b.play(turn, p, rules, none);
    if (!next) continue;
    b = std::move(*next);
    out.push_back(Move::play(turn, p));
    turn = opponent(turn);
  }
  return out;
}

std::vector<Move> read_moves(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "cannot read " << path << "\n";
    std::exit(2);
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  for (char& c : text)
    if (c == ';' || c == '(' || c == ')') c = ' ';
  std::istringstream words(text);
  std::vector<Move> out;
  Color turn = Color::Black;
  std::string w;
  while (words >> w) {
    if (w.size() >= 3 && (w[0] == 'B' || w[0] == 'W') && w[1] == '[' && w.back() == ']') {
      Color c = w[0] == 'B' ? Color::Black : Color::White;
      Vertex v = Move::from_sgf_value(w.substr(2, w.size() - 3), 19, 19);
      if (v.is_invalid()) continue;
      out.push_back(v.is_pass() ? Move::pass(c) : Move::play(c, v.point));
      turn = opponent(c);
      continue;
    }
    Vertex v = Move::from_gtp(w, 19, 19);
    if (v.is_invalid()) continue;
    out.push_back(v.is_pass() ? Move::pass(turn) : Move::play(turn, v.point));
    turn = opponent(turn);
  }
  return out;
}

// Board::play for every move from the empty board: legality checks, captures and hashing.
void BM_PlayGame(benchmark::State& state) {
  const RuleSet rules{static_cast<RuleSetKind>(state.range(0))};
  std::size_t illegal = 0;
  for (auto _ : state) {
    Board b(19, 19);
    PositionHashes line;
    const bool superko = rules.uses_superko();
    if (superko) line.insert(b.hash());
    for (const Move& m : g_moves) {
      if (!m.point) {
        b = b.pass();
        continue;
      }
      auto next = b.play(m.color, *m.point, rules, line);
      if (next) {
        b = std::move(*next);
      } else {
        ++illegal;
        b = b.play_forced(m.color, *m.point);
      }
      if (superko) line.insert(b.hash());
    }
    benchmark::DoNotOptimize(b.hash());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_moves.size()));
  state.counters["illegal"] =
      static_cast<double>(illegal) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayGame)
    ->Arg(static_cast<int>(RuleSetKind::Japanese))
    ->Arg(static_cast<int>(RuleSetKind::TrompTaylor));

// The game as an editor plays it: each move through the PlayMove edit (legality against the
// cached position and the line's hashes), then the position after every node.
void BM_GamePlayMovesAndPositions(benchmark::State& state) {
  const RuleSet rules{static_cast<RuleSetKind>(state.range(0))};
  for (auto _ : state) {
    Game g = Game::create(19, 19, rules, 6.5);
    NodeKey cur = g.root();
    for (const Move& m : g_moves) {
      auto r = g.apply(PlayMove{cur, m.color, m.point});
      if (!r) {
        cur = g.add_child(cur, std::numeric_limits<std::size_t>::max(),
                          {{std::string(sgf_letter(m.color)), {Move::to_sgf_value(m.point)}}});
      } else {
        cur = r->show;
      }
    }
    for (NodeKey k : g.main_line()) benchmark::DoNotOptimize(g.board_at(k)->hash());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * g_moves.size()));
}
BENCHMARK(BM_GamePlayMovesAndPositions)
    ->Arg(static_cast<int>(RuleSetKind::Japanese))
    ->Arg(static_cast<int>(RuleSetKind::TrompTaylor));

// Every position along a loaded game, from an empty cache (what opening a record costs).
void BM_PositionsAlongLine(benchmark::State& state) {
  Game g = Game::create(19, 19, RuleSet{RuleSetKind::Japanese}, 6.5);
  NodeKey cur = g.root();
  for (const Move& m : g_moves)
    cur = g.add_child(cur, std::numeric_limits<std::size_t>::max(),
                      {{std::string(sgf_letter(m.color)), {Move::to_sgf_value(m.point)}}});
  const std::vector<NodeKey> line = g.main_line();
  for (auto _ : state) {
    g.invalidate_from(g.root());
    for (NodeKey k : line) benchmark::DoNotOptimize(g.board_at(k)->hash());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_PositionsAlongLine);

// A stored position asked for again: one cache lookup.
void BM_StoredPosition(benchmark::State& state) {
  Game g = Game::create(19, 19, RuleSet{RuleSetKind::Japanese}, 6.5);
  NodeKey cur = g.root();
  for (const Move& m : g_moves)
    cur = g.add_child(cur, std::numeric_limits<std::size_t>::max(),
                      {{std::string(sgf_letter(m.color)), {Move::to_sgf_value(m.point)}}});
  (void)g.board_at(cur);
  for (auto _ : state) benchmark::DoNotOptimize(g.board_at(cur).get());
}
BENCHMARK(BM_StoredPosition);

// Heap bytes the position cache holds per node once every position of a 10,000-node tree (the
// game's main line with variations branching off it) is stored.
void BM_PositionCacheMemory(benchmark::State& state) {
  std::mt19937 rng(99);
  Game g = Game::create(19, 19, RuleSet{RuleSetKind::Japanese}, 6.5);
  std::vector<NodeKey> nodes{g.root()};
  NodeKey cur = g.root();
  for (const Move& m : g_moves) {
    cur = g.add_child(cur, std::numeric_limits<std::size_t>::max(),
                      {{std::string(sgf_letter(m.color)), {Move::to_sgf_value(m.point)}}});
    nodes.push_back(cur);
  }
  while (nodes.size() < 10000) {
    NodeKey parent = nodes[rng() % nodes.size()];
    Color c = g.to_play(parent);
    Point p{static_cast<std::uint8_t>(rng() % 19), static_cast<std::uint8_t>(rng() % 19)};
    nodes.push_back(g.add_child(parent, std::numeric_limits<std::size_t>::max(),
                                {{std::string(sgf_letter(c)), {p.to_sgf()}}}));
  }
  double per_node = 0;
  for (auto _ : state) {
    state.PauseTiming();
    g.invalidate_from(g.root());
    malloc_trim(0);
    const std::size_t before = mallinfo2().uordblks;
    state.ResumeTiming();
    for (NodeKey k : nodes) benchmark::DoNotOptimize(g.board_at(k).get());
    state.PauseTiming();
    const std::size_t after = mallinfo2().uordblks;
    per_node = static_cast<double>(after - before) / static_cast<double>(nodes.size());
    state.ResumeTiming();
  }
  state.counters["nodes"] = static_cast<double>(nodes.size());
  state.counters["bytes_per_node"] = per_node;
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * nodes.size()));
}
BENCHMARK(BM_PositionCacheMemory)->Iterations(5);

// Naming a move by its shape on the position of the game's middle, for every point of the board.
void BM_NameMove(benchmark::State& state) {
  Board b(19, 19);
  const PositionHashes none;
  for (std::size_t i = 0; i < g_moves.size() / 2; ++i) {
    const Move& m = g_moves[i];
    if (!m.point) continue;
    auto next = b.play(m.color, *m.point, RuleSet{}, none);
    b = next ? std::move(*next) : b.play_forced(m.color, *m.point);
  }
  std::size_t named = 0;
  for (auto _ : state) {
    for (std::uint8_t y = 0; y < 19; ++y)
      for (std::uint8_t x = 0; x < 19; ++x)
        named += shapes::name_move(b, Color::Black, Point{x, y}).has_value();
  }
  benchmark::DoNotOptimize(named);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * 361));
}
BENCHMARK(BM_NameMove);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  std::string file;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && argv[i][0] != '-' && file.empty()) {
      file = argv[i];
      continue;
    }
    args.push_back(argv[i]);
  }
  g_moves = file.empty() ? generated_game(300) : read_moves(file);
  std::fprintf(stderr, "game of %zu moves%s%s\n", g_moves.size(),
               file.empty() ? " (generated)" : " from ", file.c_str());
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
