// Timings of the record files: reading a large record, saving a fully analysed game, listing a big
// folder, reading entry facts, the per-frame promote of visible rows, and find over a big tree.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/files/listing.h"
#include "app/files/record.h"
#include "app/files/save.h"
#include "app/files/search.h"
#include "support/big_records.h"

namespace {
using namespace tavro;

// The process id in the name keeps two runs at the same time out of each other's files. The folder
// stays until the caller removes it.
std::filesystem::path temp_folder(const char* name) {
  auto p = std::filesystem::temp_directory_path() /
           (std::string("tavro-files-bench-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}

// Turns a number into the two letters of an SGF point, column first: 20 gives "bb" and 360 gives
// "ss". It repeats after 361, and i must not be negative.
std::string point(int i) {
  std::string s;
  s.push_back(static_cast<char>('a' + i % 19));
  s.push_back(static_cast<char>('a' + (i / 19) % 19));
  return s;
}

// A main line of `moves` with comments, and short variations, to about `bytes`.
std::string big_record(std::size_t bytes) {
  std::string s = "(;GM[1]FF[4]SZ[19]KM[6.5]PB[Black]PW[White]";
  int i = 0;
  std::size_t open = 0;
  std::string comment(180, 'c');
  // The size is checked between moves, so the text ends on a whole move and comes out slightly
  // longer than asked.
  while (s.size() < bytes) {
    s += ";";
    s += (i % 2 ? "W[" : "B[") + point(i) + "]C[" + comment + " " + std::to_string(i) + "]";
    // A side line every 100 moves, as a reviewed game has them.
    if (i % 100 == 99) {
      // Writes a closed side line and then opens a second branch in which the main line goes on.
      // That branch stays open, so the nesting grows by one every 100 moves: 5 MB makes about
      // 27,000 moves and nearly 270 levels.
      s += "(;B[" + point(i + 7) + "]C[side line];W[" + point(i + 9) + "])(";
      ++open;
    }
    ++i;
  }
  // Closes every branch still open, then the game itself.
  return s + std::string(open, ')') + ")";
}

void ReadRecord5MB(benchmark::State& state) {
  // 5u << 20 is 5,242,880 bytes.
  auto text = big_record(5u << 20);
  for (auto _ : state) {
    auto r = tavro::app::files::read_record(text, "big.sgf");
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(ReadRecord5MB)->Unit(benchmark::kMillisecond);

// The record of the open benchmark: a 300-move main line with 20 side lines of 20 moves at every
// move, a comment on every node (about 120,000 nodes, 5 MB).
void ReadCommentedTree(benchmark::State& state) {
  const auto text = testing::commented_tree_record(300, 20, 20);
  for (auto _ : state) {
    auto r = tavro::app::files::read_record(text, "tree.sgf");
    benchmark::DoNotOptimize(r);
  }
  state.SetLabel(std::to_string(text.size()) + " bytes");
}
BENCHMARK(ReadCommentedTree)->Unit(benchmark::kMillisecond);

struct Analysed {
  tavro::app::files::OpenedRecord record;
  tavro::app::files::Document document = tavro::app::files::Document::fresh();
};

// Builds a game of the given length and gives every node a full analysis, as after a long engine
// run: ownership, policy and twelve candidates with ten-move variations. The analyses are filed
// under the keys of the game that was just read, so the two must stay together.
Analysed analysed_game(int moves) {
  std::string s = "(;GM[1]FF[4]SZ[19]KM[6.5]";
  for (int i = 0; i < moves; ++i)
    s += std::string(";") + (i % 2 ? "W[" : "B[") + point(i * 7) + "]";
  s += ")";
  auto r = tavro::app::files::read_record(s, "g.sgf");
  Analysed a{std::move(*r)};
  // A fixed seed, so the maps, and with them the size of the saved text, are the same on every
  // run.
  std::mt19937 rng(1);
  std::uniform_real_distribution<float> u(-1, 1);
  for (auto key : a.record.game.all_nodes()) {
    review::NodeAnalysis n;
    n.root = review::RootInfo{};
    n.root->visits = 2000;
    n.root->winrate = 0.55;
    n.root->score_lead = 1.5;
    n.ownership = std::vector<float>(361);
    for (auto& v : *n.ownership) v = u(rng);
    n.policy = std::vector<float>(362);
    // Each value lies between 0 and 2/362 with a mean of 1/362, so the 362 of them add up to about
    // 1, like real probabilities.
    for (auto& v : *n.policy) v = (u(rng) + 1) / 362;
    // The moves run from (0, 3) to (11, 14), all on the board and all different. Candidates are
    // keyed by move, so a repeated one would be dropped by emplace.
    for (int c = 0; c < 12; ++c) {
      review::Candidate cand;
      cand.move =
          review::Vertex::at(static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c + 3));
      cand.visits = 100 + c;
      cand.winrate = 0.5;
      cand.score_lead = 1.0;
      cand.prior = 0.01;
      cand.order = static_cast<std::uint32_t>(c);
      for (int p = 0; p < 10; ++p)
        cand.pv.push_back(review::Vertex::at(static_cast<std::uint8_t>(p), 5));
      n.candidates.emplace(cand.move, cand);
    }
    n.completed = true;
    n.origin = review::AnalysisOrigin::Engine;
    a.record.analysis.analyses.emplace(key, std::move(n));
  }
  a.record.analysis.models.insert("kata1-b18c384nbt");
  return a;
}

void SaveAnalysedGame(benchmark::State& state) {
  auto a = analysed_game(400);
  auto folder = temp_folder("save");
  auto path = folder / "g.sgf";
  std::size_t size = 0;
  for (auto _ : state) {
    // The whole save is timed: the copy, the text and the write. CopyAnalysedGame and
    // RecordTextAnalysedGame measure the first two on their own.
    auto snap =
        tavro::app::files::SaveSnapshot::take(a.record.game, &a.record.analysis, a.document);
    // Argument 1 writes the maps into the record and argument 0 leaves them out, which shows what
    // they cost in time and size.
    auto maps =
        state.range(0) ? review::payload::IncludeMaps::Yes : review::payload::IncludeMaps::No;
    auto text = tavro::app::files::record_text(snap, maps);
    size = text->size();
    if (!tavro::app::files::replace_file(path, *text)) state.SkipWithError("write failed");
  }
  state.SetLabel(std::to_string(size) + " bytes written");
  std::filesystem::remove_all(folder);
}
// Wall-clock time, because waiting for the disk uses hardly any CPU time and would not show
// otherwise.
BENCHMARK(SaveAnalysedGame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The text of the save alone, without the disk (whose fsync dominates small writes).
void RecordTextAnalysedGame(benchmark::State& state) {
  auto a = analysed_game(400);
  // Taken once, outside the loop, so the copy isn't counted.
  auto snap = tavro::app::files::SaveSnapshot::take(a.record.game, &a.record.analysis, a.document);
  for (auto _ : state) {
    auto text = tavro::app::files::record_text(snap, review::payload::IncludeMaps::Yes);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(RecordTextAnalysedGame)->Unit(benchmark::kMillisecond)->UseRealTime();

void CopyAnalysedGame(benchmark::State& state) {
  auto a = analysed_game(400);
  for (auto _ : state) {
    auto snap =
        tavro::app::files::SaveSnapshot::take(a.record.game, &a.record.analysis, a.document);
    benchmark::DoNotOptimize(snap);
  }
}
BENCHMARK(CopyAnalysedGame)->Unit(benchmark::kMillisecond);

void ListFolder10k(benchmark::State& state) {
  auto folder = temp_folder("list");
  // Each temporary stream creates an empty file and closes it at once, so ten thousand files don't
  // use up the open file handles.
  for (int i = 0; i < 10000; ++i) std::ofstream(folder / fmt::format("game{}.sgf", i));
  for (auto _ : state) {
    auto r =
        tavro::app::files::read_folder(folder, tavro::app::files::PickerKind::Record, false, false);
    // A short listing would look like a fast one, so the count is checked each time.
    if (!r || r->size() != 10000) state.SkipWithError("listing failed");
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(ListFolder10k)->Unit(benchmark::kMillisecond);

void Facts500Records(benchmark::State& state) {
  auto folder = temp_folder("facts");
  std::string game = "(;GM[1]FF[4]SZ[19]PB[Ana]PW[Ben]RE[B+R]DT[2024-05-01]";
  for (int i = 0; i < 300; ++i)
    game += std::string(";") + (i % 2 ? "W[" : "B[") + point(i * 7) + "]";
  game += ")";
  std::vector<tavro::app::files::BrowserEntry> entries;
  for (int i = 0; i < 500; ++i) {
    auto p = folder / fmt::format("g{}.sgf", i);
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before the next one looks at it.
    std::ofstream(p) << game;
    entries.push_back(
        *tavro::app::files::classify_for_picker(p, tavro::app::files::PickerKind::Record, false));
  }
  for (auto _ : state) {
    for (const auto& e : entries)
      benchmark::DoNotOptimize(
          tavro::app::files::read_facts(tavro::app::files::PickerKind::Record, e));
  }
  // Each iteration reads all 500 records, so the rate shown is in records and not in folders.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * 500);
  std::filesystem::remove_all(folder);
}
BENCHMARK(Facts500Records)->Unit(benchmark::kMillisecond);

void PromoteVisible10kQueued(benchmark::State& state) {
  std::vector<tavro::app::files::BrowserEntry> all;
  for (int i = 0; i < 10000; ++i) {
    all.push_back(
        tavro::app::files::BrowserEntry{fmt::format("/games/g{}.sgf", i), "g", 1, 1, false});
  }
  tavro::app::files::ReadQueue queue;
  queue.replace(all);
  tavro::app::files::FactsCache cache;
  // Thirty rows, about a screenful, from near the end of the queue, so that they start far from
  // its front. The queue isn't refilled between iterations, so later calls meet the order left by
  // earlier ones, as successive frames do.
  std::vector<tavro::app::files::BrowserEntry> view(all.begin() + 9000, all.begin() + 9030);
  for (auto _ : state)
    tavro::app::files::prioritise_visible(queue, cache, view);  // the per-frame call
}
BENCHMARK(PromoteVisible10kQueued)->Unit(benchmark::kMicrosecond);

void Find50kNodes(benchmark::State& state) {
  std::string s = "(;GM[1]SZ[19]";
  // 500 branches of 100 moves, all starting at the root, make 50,000 nodes besides it.
  for (int b = 0; b < 500; ++b) {
    s += "(";
    for (int i = 0; i < 100; ++i) {
      s += std::string(";") + (i % 2 ? "W[" : "B[") + point(b + i) + "]";
      // Every tenth move has a comment, from 0 to 90, so the query below matches one node in each
      // branch, 500 in all.
      if (i % 10 == 0) s += "C[a comment about the fight at move " + std::to_string(i) + "]";
    }
    s += ")";
  }
  s += ")";
  auto r = tavro::app::files::read_record(s, "tree.sgf");
  auto order = r->game.all_nodes();
  std::uint64_t revision = 0;
  for (auto _ : state) {
    tavro::app::files::TreeSearch search;
    search.query = "fight at move 50";
    // The search object is new and the revision goes up each time, so no earlier result can be
    // reused and the whole tree is searched.
    tavro::app::files::search::set_query(search, r->game, order, ++revision);
    benchmark::DoNotOptimize(search.hits);
  }
  state.SetLabel(std::to_string(order.size()) + " nodes");
}
BENCHMARK(Find50kNodes)->Unit(benchmark::kMillisecond);

void FindUnchangedFrame(benchmark::State& state) {
  auto r = tavro::app::files::read_record(big_record(1u << 20), "big.sgf");
  auto order = r->game.all_nodes();
  tavro::app::files::TreeSearch search;
  search.query = "side line";
  // The search itself happens here, before timing. The loop then repeats the call with the same
  // query, order and revision.
  tavro::app::files::search::set_query(search, r->game, order, 1);
  for (auto _ : state)
    tavro::app::files::search::set_query(search, r->game, order, 1);  // nothing changed: no rebuild
}
BENCHMARK(FindUnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
