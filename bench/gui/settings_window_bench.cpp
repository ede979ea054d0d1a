// The Settings window's figures.
//
//   TAB      a frame with the Settings window open on each tab (0 General … 4 Shortcuts), against
//            the same frame with it closed (-1): CPU time of the interface thread, median.
//   PREVIEW  the theme preview's step with nothing offered, and with a stone choice previewed (the
//            plan and the display the boards draw with).
//   KEYS     the Shortcuts table rebuilt and filtered for a typed query (done on a change only).
//   FB-300   the FB-300 frame (1500x950, the analysed 300-move game at move 150, advanced layout,
//            real fonts) with the Settings window closed (-1) and open on Theme (2) and Shortcuts
//            (4): the window's share is the difference of the medians.
//   MESH     the colour picker's 25x25 saturation and brightness mesh.
//
// Usage: tavro_settings_window_bench [benchmark flags].
#include <benchmark/benchmark.h>

#include <vector>

#include "app/core/windows_registry.h"
#include "app/settings_form/backgrounds.h"
#include "app/settings_form/key_capture.h"
#include "app/settings_form/theme_preview.h"
#include "base/log.h"
#include "i18n/localizer.h"
#include "keymap/editing.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/widgets/color_model.h"

using namespace tavro;
using bench_timing::median;
namespace tp = tavro::app::settings_form::theme_preview;

namespace {

void BM_SettingsTab(benchmark::State& state) {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.start();
  base::log::set_min_level(base::log::Level::Warn);
  if (state.range(0) >= 0) {
    g.app().questions().set_settings_tab(static_cast<std::uint8_t>(state.range(0)));
    g.app().perform(keymap::Action::ShowSettings);
  }
  g.frames(20);
  std::vector<double> cpu;
  for (auto _ : state) cpu = bench_timing::time_each(200, [&] { g.frame(); });
  state.counters["cpu_median_ms"] = median(cpu);
}
BENCHMARK(BM_SettingsTab)->DenseRange(-1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PreviewIdle(benchmark::State& state) {
  tp::Slots slots;
  tp::Applied applied;
  for (auto _ : state) {
    tp::sweep(slots);
    benchmark::DoNotOptimize(tp::plan(slots, applied));
  }
}
BENCHMARK(BM_PreviewIdle);

void BM_PreviewStones(benchmark::State& state) {
  tp::Slots slots;
  tp::Applied applied;
  const settings::DisplaySection stored;
  for (auto _ : state) {
    tp::offer_choice(slots, {tp::Kind::Stones, 0});
    tp::sweep(slots);
    const auto step = tp::plan(slots, applied);
    benchmark::DoNotOptimize(tp::previewed_display(stored, step.board_override));
  }
}
BENCHMARK(BM_PreviewStones);

void BM_KeysFilter(benchmark::State& state) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const auto km = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const auto rows = app::settings_form::table_rows(km);
  for (auto _ : state) {
    benchmark::DoNotOptimize(keymap::filter_rows(rows, "move", km.preset, false));
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_KeysFilter)->Unit(benchmark::kMicrosecond);

void BM_SettingsFB300(benchmark::State& state) {
  static const auto record = gui_testing::write_analysed_game(
      std::filesystem::temp_directory_path() / "tavro-settings-bench-record", 300);
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  if (!gui_testing::start_on_analysed_game(g, record)) {
    state.SkipWithError("the record did not open");
    return;
  }
  if (state.range(0) >= 0) {
    g.app().questions().set_settings_tab(static_cast<std::uint8_t>(state.range(0)));
    g.app().perform(keymap::Action::ShowSettings);
  }
  g.frames(20);
  std::vector<double> cpu;
  for (auto _ : state) cpu = bench_timing::time_each(200, [&] { g.frame(); });
  state.counters["cpu_median_ms"] = median(cpu);
}
BENCHMARK(BM_SettingsFB300)->Arg(-1)->Arg(2)->Arg(4)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_PreviewBackground(benchmark::State& state) {
  tp::Slots slots;
  tp::Applied applied;
  const settings::DisplaySection stored;
  settings::Background black;
  black.color = "#000000";
  for (auto _ : state) {
    tp::offer_background(slots, tp::Surface::Window, black);
    tp::sweep(slots);
    const auto step = tp::plan(slots, applied);
    auto shown = tp::previewed_display(stored, step.board_override);
    tp::put_previewed_backgrounds(shown, slots);
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_PreviewBackground);

void BM_SquareMesh(benchmark::State& state) {
  const ui::toolkit::Rect square{{10, 10}, {190, 190}};
  float hue = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ui::widgets::color::square_mesh(square, hue));
    hue = hue > 0.99F ? 0.0F : hue + 0.01F;
  }
}
BENCHMARK(BM_SquareMesh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
