// Timings of the Engine & Model window's per-frame work without drawing: the Model tab's rows of a
// thousand-model catalogue (built once, then only their key hashed each frame), and the ranking
// of sixty builds on a computer with four GPUs with the hardware texts the Engine tab shows.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "app/engine_setup/build_rows.h"
#include "app/engine_setup/hardware_text.h"
#include "app/engine_setup/katago_tab.h"
#include "app/engine_setup/log_view.h"
#include "app/engine_setup/ranking.h"
#include "app/engine_setup/window_rules.h"
#include "i18n/localizer.h"

namespace {
using namespace tavro;

// Makes n models with ids of a realistic shape, each field worked out from i, so every run sees
// the same list. Model 17 is "kata1-b27c256nbt-s17-d119", uploaded "2024-6-01", with a rating of
// 10629.
std::vector<provision::ModelAsset> catalogue(int n) {
  std::vector<provision::ModelAsset> out;
  for (int i = 0; i < n; ++i) {
    provision::ModelAsset m;
    m.id = "kata1-b" + std::to_string(10 + i % 30) + "c" + std::to_string(128 + i % 5 * 64) +
           "nbt-s" + std::to_string(i) + "-d" + std::to_string(i * 7);
    m.upload_time = "2024-" + std::to_string(1 + i % 12) + "-01";
    // The ratings climb by 37 and wrap at 4000, so the list doesn't come sorted: model 108 has
    // 13996 and model 109 has 10033. For the thousand models used here no two are equal.
    m.elo = 10000.0 + (i * 37) % 4000;
    // Exactly one model is recommended, as long as n is above 17.
    m.recommended = i == 17;
    out.push_back(std::move(m));
  }
  return out;
}

void ModelRowsBuilt(benchmark::State& state) {
  const auto models = catalogue(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Nothing is kept between iterations, so this is the full price of a rebuild, to be set
    // against ModelRowsPerFrame.
    auto rows = tavro::app::engine_setup::model_rows({models, {}, {}, std::nullopt});
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(ModelRowsBuilt)->Arg(1000)->Unit(benchmark::kMillisecond);

void ModelRowsPerFrame(benchmark::State& state) {
  const auto models = catalogue(static_cast<int>(state.range(0)));
  // Lives across the iterations as it would across frames. The first call builds the rows; the
  // later ones pass the same inputs and can reuse them.
  tavro::app::engine_setup::ModelRowCache cache;
  for (auto _ : state) benchmark::DoNotOptimize(cache.rows({models, {}, {}, std::nullopt}).size());
  // Tells whether the cache did its work: a count that grows with the iterations means that rows
  // were built during the timing.
  state.counters["rebuilds"] = static_cast<double>(cache.rebuilds());
}
BENCHMARK(ModelRowsPerFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void EngineTabRankingAndTexts(benchmark::State& state) {
  // Set before the loop because the hardware texts below are worded in the current language.
  i18n::set_languages({i18n::LanguageId::parse("en").value()});
  std::vector<provision::EngineAsset> builds;
  const provision::Backend kinds[] = {provision::Backend::Cuda, provision::Backend::Opencl,
                                      provision::Backend::Eigenavx2, provision::Backend::Tensorrt};
  // Four backends and seven priorities repeat out of step, so all 28 pairings occur among the
  // sixty builds and the ranking has both ties and differences to settle.
  for (int i = 0; i < 60; ++i) {
    provision::EngineAsset b;
    b.id = "build-" + std::to_string(i);
    b.version = "1.16." + std::to_string(i);
    b.os = "linux";
    b.arch = "x64";
    b.backend = kinds[i % 4];
    b.priority = i % 7;
    builds.push_back(std::move(b));
  }
  provision::Machine machine;
  machine.avx2 = true;
  machine.gpus.nvidia = provision::NvidiaGpus{"580.65.06", {{8, 6}, {8, 9}, {7, 5}, {8, 6}}};
  for (int i = 0; i < 4; ++i) {
    provision::Device d;
    d.name = "GPU " + std::to_string(i);
    // From 8 to 11 GiB. The ULL matters: 8 shifted by 30 doesn't fit in a 32-bit int.
    d.memory = (8ULL + i) << 30;
    d.nvidia = std::pair{8U, 6U};
    machine.gpus.devices.push_back(d);
  }
  for (auto _ : state) {
    auto ranked = tavro::app::engine_setup::rank_builds(builds, machine);
    for (const auto& d : machine.gpus.devices)
      benchmark::DoNotOptimize(tavro::app::engine_setup::device_details(d, "580.65.06"));
    // Taking the front needs at least one ranked build.
    benchmark::DoNotOptimize(
        tavro::app::engine_setup::detected_for_text(ranked.front().build, machine));
    benchmark::DoNotOptimize(ranked);
  }
}
BENCHMARK(EngineTabRankingAndTexts)->Unit(benchmark::kMicrosecond);

// One frame's build rows of the Engine tab: the ranking (done afresh each frame, twice: for the
// rows above My own KataGo and the folded list below it), the rows and the builds that won't run.
void EngineTabBuildRows(benchmark::State& state) {
  i18n::set_languages({i18n::LanguageId::parse("en").value()});
  std::vector<provision::EngineAsset> builds;
  const provision::Backend kinds[] = {provision::Backend::Cuda, provision::Backend::Opencl,
                                      provision::Backend::Eigenavx2, provision::Backend::Rocm};
  for (int i = 0; i < 60; ++i) {
    provision::EngineAsset b;
    b.id = "build-" + std::to_string(i);
    b.version = "1.16." + std::to_string(i);
    b.build = static_cast<std::uint32_t>(i);
    b.os = "linux";
    b.arch = "x64";
    b.backend = kinds[i % 4];
    b.priority = i % 7;
    // Sizes run from 40 to 99 million bytes, a different one for each build.
    b.size = 40'000'000 + static_cast<std::uint64_t>(i) * 1'000'000;
    // Every fourth build, 15 in all, asks for an AMD card, while the machine below has only NVIDIA
    // ones. This gives the list of builds that won't run something to show.
    if (b.backend == provision::Backend::Rocm)
      b.requires_.push_back({provision::Requirement::AmdGpu{{"gfx1100", "gfx1030"}}});
    builds.push_back(std::move(b));
  }
  provision::Machine machine;
  machine.avx2 = true;
  machine.gpus.nvidia = provision::NvidiaGpus{"580.65.06", {{8, 6}, {8, 9}, {7, 5}, {8, 6}}};
  for (int i = 0; i < 4; ++i) {
    provision::Device d;
    d.name = "GPU " + std::to_string(i);
    d.memory = (8ULL + i) << 30;
    d.nvidia = std::pair{8U, 6U};
    machine.gpus.devices.push_back(d);
  }
  // Empty, so no build has a size recorded here. It stands outside the loop because the inputs
  // keep only a pointer to it.
  const std::map<std::string, std::uint64_t> sizes;
  for (auto _ : state) {
    for (int pass = 0; pass < 2; ++pass) {
      // Ranked inside the pass and not shared between the two, because the frame pays for it
      // twice.
      auto ranked = tavro::app::engine_setup::rank_builds(builds, machine);
      tavro::app::engine_setup::BuildInputs in;
      in.ranked = ranked;
      in.machine = &machine;
      in.resolved = true;
      in.sizes = &sizes;
      if (pass == 0) {
        benchmark::DoNotOptimize(tavro::app::engine_setup::catalogue_rows(in));
        benchmark::DoNotOptimize(tavro::app::engine_setup::off_catalogue_rows(in));
      } else {
        benchmark::DoNotOptimize(tavro::app::engine_setup::ineligible_rows(in));
      }
    }
  }
}
BENCHMARK(EngineTabBuildRows)->Unit(benchmark::kMicrosecond);
// The Logs tab's list: a full log with nothing new (no filtering at all), 100 new lines, and the
// whole log filtered again after a change of the filter.
void LogIdle(benchmark::State& state) {
  auto log = engine::EngineLog::create();
  for (int i = 0; i < 5000; ++i) log->push(engine::LogStream::Stderr, "a line of the engine");
  tavro::app::engine_setup::FilteredLog view;
  // The first refresh takes in all 5000 lines before timing starts, so the timed ones find nothing
  // new.
  tavro::app::engine_setup::refresh(view, {}, *log);
  for (auto _ : state) {
    tavro::app::engine_setup::refresh(view, {}, *log);
    benchmark::DoNotOptimize(view.lines);
  }
  state.counters["tested"] = static_cast<double>(view.tested);
}
BENCHMARK(LogIdle)->Unit(benchmark::kNanosecond);

void LogHundredNew(benchmark::State& state) {
  auto log = engine::EngineLog::create();
  for (int i = 0; i < 5000; ++i) log->push(engine::LogStream::Stderr, "a line of the engine");
  tavro::app::engine_setup::FilteredLog view;
  // The 5000 old lines don't contain this word, and the new ones have it with a capital C, so a
  // match depends on case being ignored.
  const tavro::app::engine_setup::LogFilters filters{"cuda", true, true};
  tavro::app::engine_setup::refresh(view, filters, *log);
  for (auto _ : state) {
    // Adding the lines is the engine's work and not the window's, so the clock stands still
    // meanwhile.
    state.PauseTiming();
    for (int i = 0; i < 100; ++i)
      log->push(engine::LogStream::Stderr, "Cuda backend thread 0: a new line of the engine");
    state.ResumeTiming();
    tavro::app::engine_setup::refresh(view, filters, *log);
    benchmark::DoNotOptimize(view.lines);
  }
}
BENCHMARK(LogHundredNew)->Unit(benchmark::kMicrosecond);

void LogRefilter(benchmark::State& state) {
  auto log = engine::EngineLog::create();
  for (int i = 0; i < 5000; ++i)
    log->push(engine::LogStream::Stderr,
              "2026-09-25 09:41:06+0000: Cuda backend thread 0: Found GPU NVIDIA GeForce " +
                  std::to_string(i));
  bool flip = false;
  for (auto _ : state) {
    // An empty view each time forces the whole log through the filter.
    tavro::app::engine_setup::FilteredLog view;
    // The spelling alternates, so two runs in a row never filter for the same text. "GeForce 12"
    // occurs in 111 of the 5000 lines: those ending in 12, 120 to 129 and 1200 to 1299.
    tavro::app::engine_setup::refresh(view, {flip ? "geforce 12" : "GeForce 12", true, true}, *log);
    flip = !flip;
    benchmark::DoNotOptimize(view.lines);
  }
}
BENCHMARK(LogRefilter)->Unit(benchmark::kMillisecond);

// The Advanced tab's search over the 153 options, two words, in Japanese.
void KatagoSearchJapanese(benchmark::State& state) {
  i18n::set_languages({i18n::LanguageId::parse("ja").value()});
  const settings::EngineSection engine;
  // The words are split once, outside the loop, so the time is that of the matching and of looking
  // up each option's route.
  const auto words = tavro::app::engine_setup::search_words("スレッド 数");
  std::size_t found = 0;
  for (auto _ : state) {
    // Reset each time, so the counter shows the matches of one search and not the sum of all.
    found = 0;
    for (const auto& o : provision::katago_options::options())
      if (tavro::app::engine_setup::option_matches(
              o, words, tavro::app::engine_setup::route_map(engine, o.route)))
        ++found;
    benchmark::DoNotOptimize(found);
  }
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(KatagoSearchJapanese)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
