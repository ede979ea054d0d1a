// Measurements of the network services: building a coach request, staging updates, the
// translation list's visible rows and reloading the overlay files.
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/command.h"
#include "game/game.h"
#include "game/rules.h"
#include "i18n/fluent.h"
#include "i18n/overlay.h"
#include "review/analysis.h"
#include "services/coach.h"
#include "services/self_update.h"
#include "services/translate.h"

namespace fs = std::filesystem;
using namespace tavro::services;

namespace {

// Builds synthetic inputs in memory or in a temporary folder, then times one service call per loop
// over them. Coach requests are measured twice: filled by hand and written as JSON, then built
// from a played game and its stored analyses. The staging, search and reload cases write their
// files or catalogue before the loop, so that set-up stays out of the timing, and remove their
// folder after it. The random generators have fixed seeds, so the fixtures hold the same values
// from run to run.
coach::CoachAnalysis full_analysis(std::mt19937& rng) {
  std::uniform_real_distribution<float> own(-1.0f, 1.0f), pol(0.0f, 0.01f);
  coach::CoachAnalysis a;
  a.visits = 1600;
  a.winrate = 0.4873219;
  a.score_lead = -1.2345678;
  a.score_stdev = 11.87;
  a.ownership.emplace();
  a.policy.emplace();
  for (int i = 0; i < 361; ++i) a.ownership->push_back(own(rng));
  for (int i = 0; i < 362; ++i) a.policy->push_back(pol(rng));
  for (std::uint32_t c = 0; c < 12; ++c) {
    a.candidates.push_back({fmt::format("Q{}", c + 3), 1000 - c * 50, 0.48 - c * 0.01,
                            -1.2 - c * 0.3, 0.05, c, std::vector<std::string>(24, "D4")});
  }
  a.complete = true;
  return a;
}

// The request is filled by hand with no game behind it, so this times write_json alone. The 120
// moves all name Q16 over an empty board because the request only has to be full, not playable.
void BM_CoachRequestFull19x19(benchmark::State& state) {
  std::mt19937 rng(7);
  coach::CoachRequest r;
  r.language = "en";
  r.rules = "Japanese";
  r.board.assign(19, std::string(19, '.'));
  r.before = r.board;
  for (int i = 0; i < 120; ++i) r.moves.push_back({i % 2 ? "W" : "B", "Q16"});
  r.current = full_analysis(rng);
  r.parent = full_analysis(rng);
  // With the current and the parent analysis this makes 52 full analyses in one request.
  for (int i = 0; i < 50; ++i) r.explorations.push_back({{"Q16", "D4", "C3"}, full_analysis(rng)});
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string out;
    // The first pass starts from zero and grows the string; later ones reserve the size of the
    // pass before, so the string need not grow while the same request is written.
    out.reserve(bytes);
    r.write_json(out);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CoachRequestFull19x19)->Unit(benchmark::kMillisecond);

// The same figures as full_analysis, but in the review types: candidates are keyed by their move,
// and moves are board vertices instead of text.
tavro::review::NodeAnalysis stored_analysis(std::mt19937& rng) {
  using tavro::review::Vertex;
  std::uniform_real_distribution<float> own(-1.0f, 1.0f), pol(0.0f, 0.01f);
  tavro::review::NodeAnalysis a;
  // The root must hold a value before the assignments through -> below.
  a.root = tavro::review::RootInfo{};
  a.root->visits = 1600;
  a.root->winrate = 0.4873219;
  a.root->score_lead = -1.2345678;
  a.root->score_stdev = 11.87;
  a.ownership.emplace();
  a.policy.emplace();
  for (int i = 0; i < 361; ++i) a.ownership->push_back(own(rng));
  for (int i = 0; i < 362; ++i) a.policy->push_back(pol(rng));
  // Each candidate takes its own column on row 3, so no two share a key and all 12 stay. Visits
  // fall from 1000 to 450 at c = 11, so the unsigned subtraction does not wrap.
  for (std::uint8_t c = 0; c < 12; ++c) {
    tavro::review::Candidate k{
        Vertex::at(c, 3), 1000u - c * 50u, 0.48 - c * 0.01, -1.2 - c * 0.3, 0.05, c, {}, {}};
    // Thirty moves stay on the board: the last, i = 29, gives column 10 and row 14.
    for (std::uint8_t i = 0; i < 30; ++i)
      k.pv.push_back(
          Vertex::at(static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 2)));
    a.candidates.emplace(k.move, k);
  }
  a.completed = true;
  return a;
}

// The request about move 120 of a 19x19 game built from the game and its stored analysis: the
// node's, its parent's and 50 explored lines' (52 analyses), then written as JSON.
void BM_CoachBuildRequest19x19With52Analyses(benchmark::State& state) {
  using namespace tavro;
  std::mt19937 rng(11);
  game::Game g = game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  game::NodeKey k = g.root();
  for (int i = 0; i < 120; ++i) {
    const auto x = static_cast<std::uint8_t>(i % 19);
    // Each run of 19 moves gets its own pair of rows, Black on the even one and White on the odd
    // one, so no point is played twice. Move i = 119 lands on column 5, row 13, which leaves rows
    // 17 and 18 free for the explored lines.
    const auto y = static_cast<std::uint8_t>((i / 19) * 2 + (i % 2));
    auto done = g.apply(
        game::PlayMove{k, i % 2 ? game::Color::White : game::Color::Black, game::Point{x, y}});
    if (!done) {
      state.SkipWithError("the fixture game is refused");
      return;
    }
    // The next move has to be played from the node just made; after the loop k is the node of move
    // 120.
    k = done->show;
  }
  review::AnalysisStore store;
  // The request is about k, so the analyses are stored under exactly k and its parent.
  store.analyses[k] = stored_analysis(rng);
  store.analyses[*g.parent(k)] = stored_analysis(rng);
  std::vector<std::vector<std::string>> lines;
  auto& explored = store.explored[k];
  // The pair (i % 19, i / 19) differs for each i, which gives 50 distinct keys. Every line is
  // recorded twice, as vertices in the store and as GTP names in lines, and the two must name the
  // same points.
  for (std::uint8_t i = 0; i < 50; ++i) {
    std::vector<review::Vertex> moves{review::Vertex::at(i % 19, 18),
                                      review::Vertex::at(i / 19, 17)};
    lines.push_back({game::Point::gtp_name(i % 19, 18, 19), game::Point::gtp_name(i / 19, 17, 19)});
    explored[moves] = stored_analysis(rng);
  }
  (void)g.board_at(k);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const coach::CoachRequest r = coach::build_request(g, k, "en", store, lines);
    std::string out;
    out.reserve(bytes);
    r.write_json(out);
    bytes = out.size();
    // A request that lost explorations would be smaller and look faster, so the run is reported as
    // an error instead.
    if (r.explorations.size() != 50) state.SkipWithError("explorations missing");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CoachBuildRequest19x19With52Analyses)->Unit(benchmark::kMillisecond);

// Returns an empty folder that exists. The process id keeps simultaneous runs apart, and whatever
// an earlier call left under the same name is deleted first.
fs::path bench_dir(const std::string& name) {
  auto p = fs::temp_directory_path() / fmt::format("tavro-bench-{}-{}", name, ::getpid());
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

// Replaces any earlier content. The stream is a temporary, so the file is flushed and closed
// before the function returns.
void write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

// Fills whole 8-byte words only; a remainder stays zero, so n = 20 would give 16 random bytes and
// 4 zeros. Both callers pass multiples of 8.
std::string random_bytes(std::size_t n) {
  std::mt19937_64 rng(1);
  std::string s(n, '\0');
  for (std::size_t i = 0; i + 8 <= n; i += 8) {
    auto v = rng();
    std::memcpy(&s[i], &v, 8);
  }
  return s;
}

void BM_StageAppImage100MB(benchmark::State& state) {
  const fs::path root = bench_dir("appimage");
  write(root / "Tavro.AppImage", "old");
  write(root / "updates" / "new.AppImage", random_bytes(100u << 20));
  for (auto _ : state) {
    auto r = self_update::stage(self_update::target::AppImage{root / "Tavro.AppImage"},
                                root / "updates" / "new.AppImage", root / "updates");
    if (!r) state.SkipWithError(self_update::to_string(r.error()).c_str());
  }
  fs::remove_all(root);
}
// A fixed count, since one pass already handles 100 MB.
BENCHMARK(BM_StageAppImage100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StageTarball100MBWith10000UserFiles(benchmark::State& state) {
  const fs::path root = bench_dir("tarball");
  const fs::path d = root / "opt" / "tavro";
  write(d / "tavro", "old");
  write(d / "tavro.desktop", "[Desktop Entry]\n");
  // The manifest names just the two program files, so the games written next are files in the
  // install folder that it does not list.
  write(d / "MANIFEST", "tavro\ntavro.desktop\n");
  // A hundred folders of a hundred records each: i = 1234 becomes games/012/1234.sgf.
  for (int i = 0; i < 10'000; ++i)
    write(d / "games" / fmt::format("{:03}", i / 100) / fmt::format("{}.sgf", i),
          "(;GM[1]SZ[19];B[pd];W[dp])");
  // The release: a 100 MB tree of 50 files, compressed.
  {
    archive* a = archive_write_new();
    archive_write_add_filter_gzip(a);
    // The option addresses the gzip filter, so the filter has to be added first. The lowest level
    // keeps the set-up short.
    archive_write_set_options(a, "gzip:compression-level=1");
    archive_write_set_format_pax_restricted(a);
    archive_write_open_filename(a, (root / "updates" / "app.tar.gz").c_str());
    fs::create_directories(root / "updates");
    archive_write_open_filename(a, (root / "updates" / "app.tar.gz").c_str());
    // Random data hardly compresses, and gzip's 32 KB window cannot see that the same 2 MB chunk
    // repeats, so the archive stays near its unpacked size.
    const std::string chunk = random_bytes(2u << 20);
    for (int i = 0; i < 51; ++i) {
      archive_entry* e = archive_entry_new();
      // The formatted name is a temporary that lives until the end of this call, long enough for
      // the entry to copy it.
      archive_entry_set_pathname(
          e, i == 0 ? "tavro-0.6.3/tavro" : fmt::format("tavro-0.6.3/lib/part{}.bin", i).c_str());
      archive_entry_set_filetype(e, AE_IFREG);
      archive_entry_set_perm(e, 0644);
      // The tar header carries the size, so it must be set before the header is written.
      archive_entry_set_size(e, static_cast<la_int64_t>(chunk.size()));
      archive_write_header(a, e);
      archive_write_data(a, chunk.data(), chunk.size());
      archive_entry_free(e);
    }
    // Closing writes the end of the archive; the timed loop needs the finished file.
    archive_write_close(a);
    archive_write_free(a);
  }
  for (auto _ : state) {
    auto r = self_update::stage(self_update::target::Tarball{d / "tavro"},
                                root / "updates" / "app.tar.gz", root / "updates");
    if (!r) state.SkipWithError(self_update::to_string(r.error()).c_str());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_StageTarball100MBWith10000UserFiles)->Unit(benchmark::kMillisecond)->Iterations(2);

// Makes n messages by parsing generated Fluent text, so the items hold real parsed patterns. The
// doubled braces come out of the formatter as single ones, giving { $count }. Body entries that
// are not messages are passed over.
tavro::i18n::overlay::EnglishCatalogue big_catalogue(int n) {
  tavro::i18n::overlay::EnglishCatalogue c;
  std::string text;
  for (int i = 0; i < n; ++i)
    text += fmt::format(
        "bench-message-{} = The text of message number {} with a {{ $count }} placeable\n", i, i);
  auto parsed = tavro::i18n::fluent::parse(text);
  for (auto& e : parsed.resource.body)
    if (auto* m = std::get_if<tavro::i18n::fluent::Message>(&e))
      c.items.push_back({"bench.ftl", *m, "A note for translators."});
  c.files.push_back({"bench.ftl", "main"});
  return c;
}

// Each of the two search terms occurs in 1,111 of the 5,000 texts (4, 40-49, 400-499 and
// 4000-4999, and likewise for 3), so alternating them keeps the passes comparable.
void BM_VisibleRows5000OnChange(benchmark::State& state) {
  const fs::path root = bench_dir("rows");
  auto m = translate::TranslateModel::open_with(root, "0.6.2", "pt-BR", big_catalogue(5000));
  int i = 0;
  for (auto _ : state) {
    m->set_search(i++ % 2 ? "number 4" : "number 3");  // a change every frame: the cache is rebuilt
    benchmark::DoNotOptimize(m->visible_rows().data());
  }
  fs::remove_all(root);
}
BENCHMARK(BM_VisibleRows5000OnChange)->Unit(benchmark::kMicrosecond);

// The search is set once before the loop, so the timed calls ask again for rows whose search has
// not changed.
void BM_VisibleRows5000Cached(benchmark::State& state) {
  const fs::path root = bench_dir("rows-cached");
  auto m = translate::TranslateModel::open_with(root, "0.6.2", "pt-BR", big_catalogue(5000));
  m->set_search("number 4");
  for (auto _ : state) benchmark::DoNotOptimize(m->visible_rows().data());
  fs::remove_all(root);
}
BENCHMARK(BM_VisibleRows5000Cached)->Unit(benchmark::kMicrosecond);

void BM_Reload7Languages3000Messages(benchmark::State& state) {
  const fs::path root = bench_dir("reload");
  for (const char* tag : {"de", "es", "ja", "ko", "zh-Hans", "zh-Hant", "pt-BR"}) {
    // The message names match those of the 3,000-message English catalogue opened below, so every
    // translation has its English counterpart.
    std::string text;
    for (int i = 0; i < 3000; ++i)
      text += fmt::format(
          "# @source 000000000000\n# @by user\nbench-message-{} = Übersetzung {} {{ $count }}\n", i,
          i);
    write(root / "translations" / fmt::format("{}.ftl", tag), text);
  }
  auto m = translate::TranslateModel::open_with(root, "0.6.2", "pt-BR", big_catalogue(3000));
  // The files stay as written, so each pass reloads the same content.
  for (auto _ : state) m->reload();
  fs::remove_all(root);
}
BENCHMARK(BM_Reload7Languages3000Messages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
