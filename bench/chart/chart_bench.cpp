// The score chart's figures.
//
//   CHART-FRAME/N  one chart frame (a 700 × 170 point panel, the plot, strip, axes, cursor and
//                  pointer over it) of an analysed N-move game with ownership on every node,
//                  painted into a headless toolkit draw list: at most 0.3 ms for 300 moves and
//                  0.5 ms for 600
//   CHART-SERIES/N the series of the line rebuilt (done only when something changed)
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <cmath>

#include "chart/fixture.h"
#include "i18n/localizer.h"
#include "ui/chart/paint.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/widgets.h"

using namespace tavro;

namespace {

ui::chart::testing::Fixture analysed(std::size_t moves) {
  ui::chart::testing::Fixture f(moves);
  for (std::size_t i = 0; i <= moves; ++i) {
    const double lead = 8.0 * std::sin(static_cast<double>(i) / 17.0) + (i % 7 == 0 ? -4 : 0);
    f.score(i, lead, 0.5 + lead / 40.0, 3.5);
    std::vector<float> own(361);
    for (std::size_t k = 0; k < own.size(); ++k)
      own[k] = static_cast<float>(std::sin(static_cast<double>(k * (i + 1)) * 0.37));
    f.at(i).ownership = std::move(own);
  }
  return f;
}

void BM_Series(benchmark::State& state) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const auto f = analysed(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto s = f.build();
    benchmark::DoNotOptimize(s.score.data());
  }
}
BENCHMARK(BM_Series)->Name("CHART-SERIES")->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const auto moves = static_cast<std::size_t>(state.range(0));
  const auto f = analysed(moves);
  const auto series = f.build();
  const auto classes = review::MoveClasses::defaults();
  const std::vector<ui::toolkit::Color> colours{ui::toolkit::rgb(216, 45, 45),
                                                ui::toolkit::rgb(232, 140, 40)};
  ui::toolkit::Context ui;
  ui::chart::ChartInput in;
  in.series = &series;
  in.classes = &classes;
  in.class_colours = colours;
  in.current = moves / 2;
  in.rect = {{760, 30}, {1460, 200}};
  in.pointer.hover = ui::toolkit::Vec2{1100, 80};
  for (auto _ : state) {
    state.PauseTiming();
    ui.begin_headless_frame({1500, 950});
    ui::toolkit::begin_background(ui);
    state.ResumeTiming();
    ui::toolkit::DrawListPainter painter(ImGui::GetWindowDrawList(), ui);
    auto out = ui::chart::paint_chart(painter, in);
    in.zoom = out.zoom;
    benchmark::DoNotOptimize(out.hover);
    state.PauseTiming();
    ui::toolkit::end_background();
    ui.end_headless_frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Frame)->Name("CHART-FRAME")->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
