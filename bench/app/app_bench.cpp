// The App's per-command costs on a large game, the per-frame whole-game step and size refresh,
// and building the App over an empty data folder.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/harness/harness.h"
#include "app/settings_window/settings_sync.h"

using namespace tavro;
using keymap::Action;
using tavro::app::harness::Harness;

namespace {

// A 19x19 game of about 10,000 nodes: a main line of `moves` moves, each with side variations.
game::Game big_game(std::size_t moves, std::size_t variations) {
  auto g = game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  auto cur = g.root();
  for (std::size_t i = 0; i < moves; ++i) {
    bool black = i % 2 == 0;
    std::size_t k = i / 2;
    std::uint8_t row = static_cast<std::uint8_t>(2 * (k / 18) + (black ? 0 : 1));
    std::uint8_t col = static_cast<std::uint8_t>(k % 18);
    auto color = black ? game::Color::Black : game::Color::White;
    auto next = g.apply(game::PlayMove{cur, color, game::Point{col, row}});
    for (std::size_t v = 0; v < variations; ++v) {
      // Side moves on column 19 and row 19, which the main line never uses.
      game::Point p = v < 19 ? game::Point{18, static_cast<std::uint8_t>(v)}
                             : game::Point{static_cast<std::uint8_t>(v - 19), 18};
      (void)g.apply(game::PlayMove{cur, color, p});
    }
    cur = next->show;
  }
  return g;
}

struct Big {
  Harness h;
  app::core::Inside* a = nullptr;
  explicit Big(std::size_t moves = 300, std::size_t variations = 32, bool engine = false) {
    if (engine) h.install_engine();
    a = &h.start();
    base::log::set_min_level(
        base::log::Level::Warn);  // measure the App, not the captured debug lines
    a->load_game_into_view(
        app::core::OpenedRecord{big_game(moves, variations), {}, {}, h.data_dir / "big.sgf"});
  }
};

void BM_ViewCommand(benchmark::State& state) {
  Big b;
  for (auto _ : state) b.a->perform(Action::ToggleCoordinates);
  state.counters["nodes"] = static_cast<double>(b.a->view().game().node_count());
}
BENCHMARK(BM_ViewCommand);

void BM_NavigationCommand(benchmark::State& state) {
  Big b;
  b.a->perform(Action::GoStart);
  bool forward = true;
  for (auto _ : state) {
    b.a->perform(forward ? Action::StepForward : Action::StepBack);
    forward = !forward;
  }
}
BENCHMARK(BM_NavigationCommand);

void BM_SelectNode(benchmark::State& state) {
  Big b;
  auto line = b.a->view().game().main_line();
  std::size_t i = 0;
  for (auto _ : state) {
    b.a->select_node(line[i]);
    i = (i + 37) % line.size();
  }
}
BENCHMARK(BM_SelectNode);

void BM_Edit(benchmark::State& state) {
  Big b;
  auto cur = b.a->view().current_node();
  std::uint8_t x = 0;
  for (auto _ : state) {
    b.a->select_node(cur);
    b.a->apply_edit(game::SetComment{cur, std::string(1, static_cast<char>('a' + x % 26))});
    ++x;
  }
}
BENCHMARK(BM_Edit);

void BM_SweepStepNothingToSend(benchmark::State& state) {
  Big b(400, 0, true);
  for (auto n : b.a->session().line()) {
    auto& e = b.a->session().store().entry_or_default(n);
    e.root = review::RootInfo{};
    e.root->visits = 1'000'000;
  }
  for (auto _ : state) benchmark::DoNotOptimize(b.a->session().sweep_step());
}
BENCHMARK(BM_SweepStepNothingToSend);

void BM_UnchangedSizeRefresh(benchmark::State& state) {
  tavro::app::harness::Harness h;
  auto& a = h.start();
  provision::EngineAsset build;
  build.id = "cuda-12";
  build.size = 60'000'000;
  build.components.resize(2);
  build.components[0].id = "cudnn";
  build.components[1].id = "cublas";
  app::updates::set_engine_catalog(
      a.catalogue(),
      app::updates::catalogue_state::Loaded<provision::EngineAsset>{{build, build, build}});
  a.apply_updates(app::updates::RefreshDownloadSizes{1});
  for (auto _ : state) a.apply_updates(app::updates::RefreshDownloadSizes{1});
}
BENCHMARK(BM_UnchangedSizeRefresh);

void BM_CreateOverEmptyFolder(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto h = std::make_unique<tavro::app::harness::Harness>();
    state.ResumeTiming();
    h->start();
    state.PauseTiming();
    h.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateOverEmptyFolder)->Unit(benchmark::kMillisecond)->Iterations(20);

// The frame's check of the analysis settings when nothing changed (the budget is 2 us), with
// query options and class names set so the comparison has something to walk.
void BM_SettingsCheckUnchanged(benchmark::State& state) {
  Big b(300, 32, true);
  b.a->change_settings([](auto& s) {
    s.engine.query_options = {{"playoutDoublingAdvantage", "0.5"}, {"numSearchThreads", "8"}};
    for (std::size_t i = 0; i < s.analysis.class_names.size(); ++i)
      s.analysis.class_names[i] = "class " + std::to_string(i);
  });
  b.a->preferences().apply_settings_changes(b.a->preferences_needs());
  for (auto _ : state)
    benchmark::DoNotOptimize(b.a->preferences().apply_settings_changes(b.a->preferences_needs()));
}
BENCHMARK(BM_SettingsCheckUnchanged);

// The frame's pass over the whole settings record when nothing changed (the budget is 20 us),
// with 1,000 custom key bindings for the comparison to walk.
void BM_SettingsPassUnchangedThousandKeys(benchmark::State& state) {
  Big b(300, 32, true);
  b.a->change_settings([](auto& s) {
    for (int i = 0; i < 1000; ++i)
      s.keys.custom["command_" + std::to_string(i)] = {"Ctrl+Shift+F" + std::to_string(i % 12 + 1),
                                                       "Alt+" + std::to_string(i % 10)};
  });
  (void)b.a->settings_window().apply_changes(b.a->settings_window_needs());
  for (auto _ : state)
    benchmark::DoNotOptimize(b.a->settings_window().apply_changes(b.a->settings_window_needs()));
}
BENCHMARK(BM_SettingsPassUnchangedThousandKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
