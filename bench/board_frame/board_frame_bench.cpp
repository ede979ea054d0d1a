// Two board areas of the 300-move game at move 150, 600 by 600 each, drawn through the board
// frame into the draw list in headless frames with the program's fonts: the CPU time of the two
// calls per frame (median and p99 of 500 frames). Budget: 1 ms for both.
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/board_frame/frame.h"
#include "support/gui_harness.h"

using namespace tavro;

namespace {
double thread_cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double quantile(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const auto at = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
  return v[std::min(at, v.size() - 1)];
}
}  // namespace

int main() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.harness().startup.sgf = g.harness().write_file("bench.sgf", app::testing::record_of_moves(300));
  g.harness().startup.move = 150;
  g.start();
  if (!g.frames_until([&] { return g.app().game().main_line().size() > 300; }, 5000)) {
    std::fprintf(stderr, "the record did not open\n");
    return 1;
  }
  std::vector<double> cpu;
  docking::BoardView view;
  view.numbers = docking::MoveNumbers::Last;
  bool timing = false;
  g.on_draw([&](gui::Context& ui) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1250, 650});
    ImGui::Begin("##bench_boards", nullptr, ImGuiWindowFlags_NoDecoration);
    const double c0 = thread_cpu_ms();
    for (int i = 0; i < 2; ++i) {
      dock_view::AreaOutcome outcome;
      const float x = 10.0F + 620.0F * static_cast<float>(i);
      board_frame::BoardAreaCall call{ui,
                                      g.app(),
                                      docking::AreaRef{docking::WindowRef::main(), {}},
                                      static_cast<gui::Id>(900 + i),
                                      {{x, 10}, {x + 600, 610}},
                                      view,
                                      outcome};
      board_frame::board_area_ui(call);
    }
    if (timing) cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  g.frames(20);
  timing = true;
  g.frames(500);
  std::printf("two boards: median %.3f ms, p99 %.3f ms over %zu frames (budget 1 ms)\n",
              quantile(cpu, 0.5), quantile(cpu, 0.99), cpu.size());
  return 0;
}
