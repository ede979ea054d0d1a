// The pop-out windows' figures.
//
//   GESTURE  a frame of FB-300 (the analysed 300-move game at move 150, advanced layout, a board
//            pop-out in a window of its own drawn headless) with no gesture (0) and with a
//            corner drag under way from the main window's Summary area over the pop-out (1):
//            CPU time of the interface thread, median and 99th percentile.
//   IDLE     one (1) or two (2) pop-outs open in windows of their own under a display: the frames
//            drawn in five idle seconds, counted from two seconds after the frame that opens them
//            (the window's fourth) once no notice is listed, and the wall and CPU time (of the
//            interface thread) of the frame that opens them and draws their first frames (needs
//            xvfb-run). The main window's own idle frames (the same figure without pop-outs) are
//            gui_bench's IDLE.
//
// Usage: tavro_popout_bench [benchmark flags] [record.sgf]; without a record, one is written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/layout/area_state.h"
#include "app/layout/gesture_state.h"
#include "base/log.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/headless_popouts.h"
#include "support/thread_clock.h"
#include "support/window_run.h"
#include "ui/shell/interface_states.h"
#include "ui/status/status_state.h"

using namespace tavro;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

fs::path g_record;

gui_testing::GuiOptions options() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  return o;
}

void BM_GestureFrame(benchmark::State& state) {
  gui_testing::GuiHarness g(options());
  g.harness().startup.settings.ui.experience = settings::Experience::Advanced;
  if (!gui_testing::start_on_analysed_game(g, g_record)) {
    state.SkipWithError("the record did not open at move 150");
    return;
  }
  g.ui_states().status.close_popover = true;
  gui_testing::HeadlessPopouts popouts(g);
  auto& windows = g.app().windows();
  const auto board =
      *windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::board));
  const auto id = *windows.duplicate_area({docking::WindowRef::main(), board}, std::nullopt);
  popouts.set_place(ui::toolkit::id(ui::toolkit::id("popout"), id), {1560, 120});
  g.frames(20);
  const auto summary =
      windows.main_tree().find_editor(docking::Editor::of(docking::EditorKind::summary));
  const auto* table = g.ui_states().dock.frame.rects_of(docking::WindowRef::main());
  const auto* main_geometry = g.ui_states().dock.window_geometry.find(docking::WindowRef::main());
  if (!summary || table == nullptr || main_geometry == nullptr) {
    state.SkipWithError("no Summary area in the layout");
    return;
  }
  docking::Rect r;
  for (const auto& l : table->rects.leaves)
    if (l.key == *summary) r = l.rect;
  const ui::toolkit::Vec2 corner{r.min.x + main_geometry->offset.x + 2,
                                 r.min.y + main_geometry->offset.y + 2};
  const bool drag = state.range(0) == 1;
  if (drag) {
    g.move(corner);
    g.frames(2);
    g.push(ui::toolkit::PointerButtonEvent{ui::toolkit::PointerButton::Primary, true, corner, {}});
    g.frame();
  }
  int step = 0;
  std::vector<double> cpu;
  for (auto _ : state) {
    cpu = bench_timing::time_each(300, [&] {
      if (drag) {
        // Back and forth between the main window and the pop-out, the button held.
        const float t = static_cast<float>(step++ % 60) / 59.0F;
        g.move({corner.x + t * (1800 - corner.x), corner.y + t * 200});
      }
      g.frame();
    });
  }
  state.counters["armed"] = g.app().view().layout().states().area_gesture.gesture.armed ? 1 : 0;
  state.counters["cpu_median_ms"] = bench_timing::median(cpu);
  state.counters["cpu_p99_ms"] = bench_timing::quantile(cpu, 0.99);
}
BENCHMARK(BM_GestureFrame)->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdlePopouts(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (xvfb-run)");
    return;
  }
  for (auto _ : state) {
    gui_testing::LiveWindow w;
    w.harness().startup.sgf = g_record;
    std::optional<std::chrono::steady_clock::time_point> idle_from;
    int idle_frames = 0;
    int opened_at = -1;
    std::chrono::steady_clock::time_point opened;
    double first_popout_frame_ms = 0;
    double opened_cpu_ms = 0;
    double first_popout_frame_cpu_ms = 0;
    double settle_s = 0;
    std::size_t open = 0;
    auto status = w.run(
        [&](ui::toolkit::Context& ui, int frame) {
          const auto now = std::chrono::steady_clock::now();
          app::core::Inside& a = *w.app();
          if (frame < 3) {
            ui.request_repaint();
            return true;
          }
          if (frame == 3) {
            auto& windows = a.windows();
            const std::vector<docking::EditorKind> kinds = {docking::EditorKind::board,
                                                            docking::EditorKind::summary};
            for (std::int64_t i = 0; i < state.range(0); ++i) {
              const auto kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
              if (auto key = windows.main_tree().find_editor(docking::Editor::of(kind)))
                (void)windows.duplicate_area({docking::WindowRef::main(), *key}, std::nullopt);
            }
            opened_at = frame;
            opened = std::chrono::steady_clock::now();
            opened_cpu_ms = bench_timing::thread_cpu_ms();
            ui.request_repaint();
            return true;
          }
          // The next frame opens both windows and draws their first frames (wall time, with the
          // windows' creation).
          if (opened_at >= 0 && frame == opened_at + 1) {
            first_popout_frame_ms = std::chrono::duration<double, std::milli>(now - opened).count();
            first_popout_frame_cpu_ms = bench_timing::thread_cpu_ms() - opened_cpu_ms;
          }
          // Idle from two seconds after the pop-outs opened, once no notice is listed (a listed
          // notice is redrawn four times a second until it expires).
          if (!idle_from) {
            if (now - opened < 2s || !a.view().notices().items().empty()) {
              ui.request_repaint_after(100ms);
              return true;
            }
            idle_from = now;
            settle_s = std::chrono::duration<double>(now - opened).count();
          }
          const auto t = now - *idle_from;
          if (t > 0s && t < 5s) ++idle_frames;
          if (t >= 5s) {
            open = a.windows().popouts().size();
            return false;
          }
          ui.request_repaint_after(std::chrono::ceil<std::chrono::milliseconds>(5s - t));
          return true;
        },
        60s);
    if (!status) {
      state.SkipWithError(status.error().c_str());
      return;
    }
    if (!idle_from) {
      state.SkipWithError("a notice stayed listed: the windows never idled");
      return;
    }
    state.counters["popouts"] = static_cast<double>(open);
    state.counters["settle_s"] = settle_s;
    state.counters["idle_frames_5s"] = idle_frames;
    state.counters["first_popout_frame_ms"] = first_popout_frame_ms;
    state.counters["first_popout_frame_cpu_ms"] = first_popout_frame_cpu_ms;
  }
}
BENCHMARK(BM_IdlePopouts)->DenseRange(1, 2)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args{argv[0]};
  fs::path folder;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] != '-' && g_record.empty()) {
      g_record = fs::absolute(argv[i]);
    } else {
      args.push_back(argv[i]);
    }
  }
  if (g_record.empty()) {
    folder =
        fs::temp_directory_path() / ("tavro-popout-bench-record-" + std::to_string(::getpid()));
    g_record = gui_testing::write_analysed_game(folder, 300);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!folder.empty()) fs::remove_all(folder);
  return 0;
}
