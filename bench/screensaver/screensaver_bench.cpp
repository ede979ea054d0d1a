// What a screensaver frame costs: 16 games of 19×19 boards half full of stones, each with its
// win-rate bar and caption, drawn into a headless frame's draw list at 1920 × 1080 points.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <random>

#include "ui/screensaver/view.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/painter.h"

namespace {

using namespace tavro;

tavro::ui::screensaver::Snapshot sixteen_games() {
  std::mt19937 rng(11);
  tavro::ui::screensaver::Snapshot s;
  s.status = "Playing 16 games · 800 evaluations a second · 12 uploaded";
  for (int i = 0; i < 16; ++i) {
    tavro::ui::screensaver::FeedGame g;
    g.id = "g" + std::to_string(i);
    g.stones.assign(361, '.');
    for (int k = 0; k < 180; ++k) g.stones[rng() % 361] = k % 2 == 0 ? 'X' : 'O';
    g.last = std::pair<std::uint8_t, std::uint8_t>{3, 3};
    g.label = "Move " + std::to_string(100 + i);
    g.winrate = 0.5;
    s.games.push_back(std::move(g));
  }
  return s;
}

void BM_SixteenBoards(benchmark::State& state) {
  tavro::ui::toolkit::Context ui;
  const std::optional<tavro::ui::screensaver::Snapshot> shown = sixteen_games();
  tavro::ui::screensaver::ViewMetrics m;
  // As the window's renderer does: a draw list may pass 65,536 vertices.
  ui.make_current();
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  for (auto _ : state) {
    ui.begin_headless_frame({1920, 1080});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1920, 1080});
    ImGui::Begin("screensaver");
    tavro::ui::toolkit::DrawListPainter p(ImGui::GetWindowDrawList(), ui);
    tavro::ui::screensaver::draw_view(p, {{0, 0}, {1920, 1080}}, shown, m);
    state.counters["vertices"] = static_cast<double>(ImGui::GetWindowDrawList()->VtxBuffer.Size);
    ImGui::End();
    ui.end_headless_frame();
  }
}
BENCHMARK(BM_SixteenBoards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
