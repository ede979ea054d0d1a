// Review timings: the review report and findings of an analysed game, and encoding its analysis
// for saving.
// Usage: tavro_review_bench [record.sgf | folder] [benchmark flags]
// A record's own analysis is used when it has some; nodes without analysis get generated
// analysis (20 candidates, ownership and policy). Without an argument a 300-move game is generated.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "review/report.h"
#include "review/sgf/payload.h"
#include "review/sgf/tavro.h"
#include "sgf/parser.h"

namespace {

using namespace tavro;
using namespace tavro::review;

// Times the building of reports, the selection of findings, and the encoding, decoding and saving
// of analyses over one shared list of games. main fills that list first, from records or with a
// generated game, and only then starts the benchmarks. Both ways of making a game end by giving an
// analysis to each node that lacks one, so the benchmarks meet no gaps. A benchmark iteration goes
// through the whole list, so its time is the sum over the loaded games, not the time of one.
struct Loaded {
  std::unique_ptr<game::Game> game;
  AnalysisStore store;
};

std::vector<Loaded> g_games;

NodeAnalysis generated_analysis(std::mt19937& rng, std::uint8_t w, std::uint8_t h) {
  std::uniform_real_distribution<double> unit(0, 1);
  NodeAnalysis a;
  RootInfo r;
  r.visits = 1000 + rng() % 1000;
  r.winrate = unit(rng);
  r.score_lead = (unit(rng) - 0.5) * 30;
  r.score_stdev = 10 * unit(rng);
  a.root = r;
  a.completed = true;
  a.visits_requested = 1000;
  a.origin = AnalysisOrigin::Engine;
  std::size_t n = std::size_t(w) * h;
  // Policy gets one entry more than the board has points: 361 ownership values and 362 policy
  // values on 19×19.
  std::vector<float> own(n), pol(n + 1);
  for (auto& v : own) v = static_cast<float>(unit(rng) * 2 - 1);
  // The values are not normalised: each lies between 0 and 0.01, so 362 of them add up to about
  // 1.8, not 1.
  for (auto& v : pol) v = static_cast<float>(unit(rng) * 0.01);
  a.ownership = own;
  a.policy = pol;
  for (std::uint32_t i = 0; i < 20; ++i) {
    Candidate c;
    c.move = Vertex::at(std::uint8_t(rng() % w), std::uint8_t(rng() % h));
    c.order = i;
    // Integer division makes the visits fall with the order: 500, 250, 166 and so on, down to 25
    // for the last.
    c.visits = 500 / (i + 1);
    c.winrate = unit(rng);
    c.score_lead = r.score_lead - unit(rng) * 5;
    c.prior = pol[c.move.index(w, h)];
    // The variation starts with the candidate's own move and goes on with ten random points, 11 in
    // all; nothing here checks that they differ or are legal.
    c.pv.push_back(c.move);
    for (int k = 0; k < 10; ++k)
      c.pv.push_back(Vertex::at(std::uint8_t(rng() % w), std::uint8_t(rng() % h)));
    // Candidates are keyed by move, so a point drawn twice replaces the earlier entry; a node can
    // end with fewer than 20 candidates and with gaps in their order.
    a.candidates.insert_or_assign(c.move, c);
  }
  return a;
}

void fill_missing(Loaded& l) {
  // The fixed seed, started afresh for each game, keeps the generated values repeatable between
  // runs.
  std::mt19937 rng(42);
  for (NodeKey k : l.game->all_nodes()) {
    // Only the presence of the key counts, so an analysis read from the record is left as it is.
    if (!l.store.analyses.contains(k))
      l.store.analyses[k] = generated_analysis(rng, l.game->width(), l.game->height());
  }
}

Loaded generated_game(int moves) {
  Loaded l;
  l.game = std::make_unique<game::Game>(game::Game::create(19, 19, game::RuleSet{}, 6.5));
  NodeKey at = l.game->root();
  for (int i = 0; i < moves; ++i) {
    std::string v = game::Point{std::uint8_t(i % 19), std::uint8_t((i * 7) % 19)}.to_sgf();
    at = l.game->add_child(at, 0, {{i % 2 ? "W" : "B", {v}}});
  }
  l.game->refresh_from(l.game->root());
  // Runs after the last add_child, since it covers only the nodes already in the tree.
  fill_missing(l);
  return l;
}

std::optional<Loaded> game_from_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  auto parsed = sgf::parse(ss.str());
  // Only the first game of a collection is used; a text that does not parse, or holds no game,
  // gives nullopt.
  if (!parsed || parsed->games.empty()) return std::nullopt;
  const sgf::SgfNode& root = parsed->games.front();
  game::PropertyList root_props;
  for (const auto& p : root.properties) root_props.push_back({p.id, p.values});
  // The size is needed before the game exists, so it is read from the parsed root properties, not
  // from the game.
  auto size = game::props::board_size(root_props);
  Loaded l;
  l.game = std::make_unique<game::Game>(
      game::Game::create(size.first, size.second, game::RuleSet{}, 6.5));
  l.game->set_properties(l.game->root(), root_props);
  // An explicit stack replaces recursion, so a long record, nested one level per move, does not
  // deepen the call stack. The pointers stay valid because the parsed tree is not changed during
  // the walk.
  std::vector<std::pair<const sgf::SgfNode*, NodeKey>> stack{{&root, l.game->root()}};
  while (!stack.empty()) {
    // Copies the pair, because pop_back destroys the stack's entry.
    auto [node, key] = stack.back();
    stack.pop_back();
    for (const auto& child : node->children) {
      game::PropertyList props;
      for (const auto& p : child.properties) props.push_back({p.id, p.values});
      // The current child count as index appends the child. All children of a node are added in
      // one pass, so siblings keep the record's order although the stack visits the last one
      // first.
      stack.emplace_back(&child, l.game->add_child(key, l.game->node(key).children.size(), props));
    }
  }
  l.game->refresh_from(l.game->root());
  // Assigns the whole store, so it has to come before fill_missing, whose entries it would
  // otherwise discard.
  l.store = sgf_props::load_analysis(*l.game).store;
  fill_missing(l);
  return l;
}

void BM_BuildReport(benchmark::State& state) {
  for (auto& l : g_games) {
    GameLine line = main_line_of(*l.game);
    // The root is not a move, hence the minus one. Each game overwrites the counter, so the last
    // one's count is shown.
    state.counters["moves"] = static_cast<double>(line.nodes.size() - 1);
  }
  // The lines are collected before the timed loop, which leaves build_report alone in the
  // measurement.
  std::vector<GameLine> lines;
  for (auto& l : g_games) lines.push_back(main_line_of(*l.game));
  auto classes = MoveClasses::defaults();
  for (auto _ : state) {
    for (std::size_t i = 0; i < g_games.size(); ++i) {
      auto r = build_report(lines[i], g_games[i].store.analyses, classes, 0, 1e9);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMillisecond);

void BM_ReportWithFindings(benchmark::State& state) {
  auto classes = MoveClasses::defaults();
  for (auto _ : state) {
    for (auto& l : g_games) {
      // Here finding the main line is part of the measured time, unlike in BM_BuildReport.
      GameLine line = main_line_of(*l.game);
      auto r = build_report(line, l.store.analyses, classes, 0, 1e9);
      auto f = select_findings(line, l.store.analyses, classes, FindingSettings{}, COLOUR_EITHER);
      auto h = highlights(line, l.store.analyses, classes, FindingSettings{}, COLOUR_EITHER);
      benchmark::DoNotOptimize(r);
      benchmark::DoNotOptimize(f);
      benchmark::DoNotOptimize(h);
    }
  }
}
BENCHMARK(BM_ReportWithFindings)->Unit(benchmark::kMillisecond);

void BM_EncodeAnalysis(benchmark::State& state) {
  auto maps = state.range(0) ? payload::IncludeMaps::Yes : payload::IncludeMaps::No;
  std::size_t bytes = 0, nodes = 0;
  for (auto _ : state) {
    // Reset on each iteration, so the counters describe one pass over the games however many
    // iterations run.
    bytes = nodes = 0;
    for (auto& l : g_games) {
      for (const auto& [key, a] : l.store.analyses) {
        std::string text = payload::encode(a, {}, l.game->width(), l.game->height(), maps);
        bytes += text.size();
        ++nodes;
      }
    }
  }
  state.counters["nodes"] = static_cast<double>(nodes);
  state.counters["bytes_per_node"] =
      nodes ? static_cast<double>(bytes) / static_cast<double>(nodes) : 0;
}
BENCHMARK(BM_EncodeAnalysis)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_DecodeAnalysis(benchmark::State& state) {
  // The texts are encoded outside the timed loop, each kept with its board size because decode
  // needs both.
  std::vector<std::tuple<std::string, std::uint8_t, std::uint8_t>> texts;
  for (auto& l : g_games) {
    for (const auto& [key, a] : l.store.analyses) {
      texts.emplace_back(
          payload::encode(a, {}, l.game->width(), l.game->height(), payload::IncludeMaps::Yes),
          l.game->width(), l.game->height());
    }
  }
  for (auto _ : state) {
    for (const auto& [t, w, h] : texts) {
      auto r = payload::decode(t, w, h);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_DecodeAnalysis)->Unit(benchmark::kMillisecond);

void BM_SaveText(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    size = 0;
    for (auto& l : g_games)
      size += document::to_sgf_text(*l.game, &l.store, payload::IncludeMaps::Yes).size();
  }
  state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && argv[1][0] != '-') {
    std::filesystem::path input = argv[1];
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(input)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(input)) {
        // The comparison is case-sensitive, so a folder's ".SGF" files are passed over; a file
        // named directly is tried whatever its extension.
        if (e.is_regular_file() && e.path().extension() == ".sgf") files.push_back(e.path());
      }
    } else {
      files.push_back(input);
    }
    for (const auto& f : files) {
      // A record that cannot be read is skipped without a message; the run stops only when none is
      // left.
      if (auto l = game_from_file(f)) g_games.push_back(std::move(*l));
    }
    if (g_games.empty()) {
      std::cerr << "no readable SGF record in " << input << "\n";
      return 2;
    }
    // Drops the path, so that the benchmark library sees only its own flags; it now stands in
    // argv[0].
    --argc;
    ++argv;
  } else {
    g_games.push_back(generated_game(300));
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
