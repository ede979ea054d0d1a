// The menu bar's figures, CPU time of the interface thread:
//
//   STATE      menus::fill_command_state with the document part, on the reviewed 300-move game at
//              move 150 (goal: at most 30 µs); STATE_DERIVED the same after a change, the
//              document part walked afresh rather than read back.
//   BAR        the closed bar (nine titles and the strip) drawn in a frame (goal: 0.1 ms).
//   OPEN/n     the frame's bar drawing in which menu n opens, its body included (goal: 1 ms).
//   SHORTCUTS  the Keyboard Shortcuts window's content drawn in a frame (goal: 0.5 ms).
//
// Usage: tavro_menus_bench [benchmark flags].
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <time.h>

#include <filesystem>

#include "app/harness/harness.h"
#include "base/log.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "ui/menus/bar.h"
#include "ui/menus/command_state_fill.h"
#include "ui/shell/interface_states.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/shortcuts/shortcuts_window.h"

using namespace tavro;
namespace fs = std::filesystem;

namespace {

double thread_cpu_us() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The reviewed game open at move 150 in a headless window with the real fonts.
struct Opened {
  gui_testing::GuiHarness g;
  bool ok = false;
  explicit Opened(gui_testing::GuiOptions o) : g(std::move(o)) {
    const fs::path folder = fs::temp_directory_path() / "tavro-menus-bench";
    fs::create_directories(folder);
    ok = gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300));
    g.frames(10);
  }
  static gui_testing::GuiOptions options() {
    gui_testing::GuiOptions o;
    o.window = {1500, 950};
    o.real_fonts = true;
    o.read_text = false;
    return o;
  }
};

Opened& opened() {
  static Opened o(Opened::options());
  return o;
}

// One headless frame of the background layer around `draw`; the CPU time `draw` took, in µs.
template <class F>
double timed_frame(ui::toolkit::Context& ui, F&& draw) {
  ui.begin_headless_frame({1500, 950});
  ui::toolkit::begin_background(ui);
  const double t0 = thread_cpu_us();
  draw();
  const double t1 = thread_cpu_us();
  ui::toolkit::end_background();
  ImGui::EndFrame();
  ui.end_frame();
  return t1 - t0;
}

void BM_State(benchmark::State& state) {
  auto& o = opened();
  if (!o.ok) return state.SkipWithError("the record did not open at move 150");
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ui::menus::fill_command_state(o.g.app().view(), o.g.ui_states().dock.document_part, true));
  }
}
BENCHMARK(BM_State)->Unit(benchmark::kMicrosecond);

// The same with the document part walked afresh, as in a frame after a change (a step, an edit,
// the engine's answers).
void BM_StateDerived(benchmark::State& state) {
  auto& o = opened();
  if (!o.ok) return state.SkipWithError("the record did not open at move 150");
  for (auto _ : state) {
    keymap::CommandState cs =
        ui::menus::fill_command_state(o.g.app().view(), o.g.ui_states().dock.document_part, false);
    cs.document = ui::menus::derive_document_part(o.g.app().view());
    benchmark::DoNotOptimize(cs);
  }
}
BENCHMARK(BM_StateDerived)->Unit(benchmark::kMicrosecond);

void BM_ClosedBar(benchmark::State& state) {
  auto& o = opened();
  if (!o.ok) return state.SkipWithError("the record did not open at move 150");
  auto& ui = o.g.ui();
  const auto cs =
      ui::menus::fill_command_state(o.g.app().view(), o.g.ui_states().dock.document_part, false);
  for (auto _ : state) {
    ui::menus::MenuBarOutput out;
    const double us = timed_frame(ui, [&] { ui::menus::draw_bar(ui, o.g.app().view(), cs, out); });
    state.SetIterationTime(us / 1e6);
  }
}
BENCHMARK(BM_ClosedBar)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

void BM_OpenMenu(benchmark::State& state) {
  auto& o = opened();
  if (!o.ok) return state.SkipWithError("the record did not open at move 150");
  auto& ui = o.g.ui();
  const auto cs =
      ui::menus::fill_command_state(o.g.app().view(), o.g.ui_states().dock.document_part, true);
  const auto menu = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    (void)ui::menus::open_menu(ui, menu, false);
    ui::menus::MenuBarOutput out;
    const double us = timed_frame(ui, [&] { ui::menus::draw_bar(ui, o.g.app().view(), cs, out); });
    state.SetIterationTime(us / 1e6);
    // Closed again for the next opening.
    timed_frame(ui, [&] { ui::toolkit::close_popups(); });
  }
}
BENCHMARK(BM_OpenMenu)
    ->DenseRange(0, 8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

void BM_Shortcuts(benchmark::State& state) {
  auto& o = opened();
  if (!o.ok) return state.SkipWithError("the record did not open at move 150");
  auto& ui = o.g.ui();
  for (auto _ : state) {
    bool open = true;
    const double us = timed_frame(
        ui, [&] { (void)ui::windows::shortcuts::show(ui, open, o.g.app().view().keymap()); });
    state.SetIterationTime(us / 1e6);
  }
}
BENCHMARK(BM_Shortcuts)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace

BENCHMARK_MAIN();
