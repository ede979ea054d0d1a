// Figures of the dock drawing, headless, in CPU time of the interface thread:
//   AREAS  the areas pass alone (the advanced layout, stub bodies) in a 1500x950 window;
//   FRAME  the whole frame around it (logic, every pass, the end of the pass);
//   DRAG   the frames of a gap drag (the pointer held on the gap between the chart and the tree);
//   SPLIT  the frames of a Shift corner drag over its own area, the split's preview following it;
//   JOIN   the same drag in the neighbour's strip by the shared edge, the join's band shown
//          (budget for both: 1 ms a frame).
// Each: median and p99 of 500 frames, in milliseconds.
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/harness/harness.h"
#include "docking/labels.h"
#include "support/gui_harness.h"
#include "ui/dock_draw/dock_draw.h"
#include "ui/shell/interface_states.h"

namespace {
using namespace tavro;

double cpu_ms() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

void report(const char* name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  const double median = ms[ms.size() / 2];
  const double p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  std::printf("%-6s median %.3f ms  p99 %.3f ms  (%zu frames)\n", name, median, p99, ms.size());
}

std::vector<double> timed(int n, const std::function<void(int)>& step) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) {
    const double t0 = cpu_ms();
    step(i);
    out.push_back(cpu_ms() - t0);
  }
  return out;
}
}  // namespace

int main() {
  gui_testing::GuiOptions options;
  options.read_text = false;
  options.clock_step = std::chrono::milliseconds(16);
  gui_testing::GuiHarness g(options);
  g.frames(10);

  // The areas pass alone, in a context of its own the size of the window.
  {
    tavro::ui::toolkit::Context ui;
    tavro::app::harness::CoreSink commands(g.app());
    for (int i = 0; i < 5; ++i) {
      ui.begin_headless_frame({1500, 950});
      ImGui::Begin("##areas");
      tavro::ui::dock_draw::draw_dock(ui, g.app().view(), commands, g.ui_states().dock,
                                      docking::WindowRef::main());
      ImGui::End();
      ui.end_headless_frame();
    }
    report("AREAS", timed(500, [&](int) {
             ui.begin_headless_frame({1500, 950});
             ImGui::SetNextWindowPos({0, 0});
             ImGui::SetNextWindowSize({1500, 950});
             ImGui::Begin("##areas");
             tavro::ui::dock_draw::draw_dock(ui, g.app().view(), commands, g.ui_states().dock,
                                             docking::WindowRef::main());
             ImGui::End();
             ui.end_headless_frame();
           }));
  }
  report("FRAME", timed(500, [&](int) { g.frame(); }));

  // A gap drag: pressed on the gap under the chart, moved up and down a little every frame.
  const auto* chart = g.find(tavro::ui::toolkit::Role::Group, "Chart area");
  if (chart == nullptr) {
    g.frame();
    chart = g.find(tavro::ui::toolkit::Role::Group, "Chart area");
  }
  if (chart == nullptr) {
    std::printf("DRAG   no chart area found\n");
    return 1;
  }
  const tavro::ui::toolkit::Vec2 gap{chart->bounds.center().x, chart->bounds.max.y + 1.4F};
  g.move(gap);
  g.push(tavro::ui::toolkit::PointerButtonEvent{
      tavro::ui::toolkit::PointerButton::Primary, true, gap, {}});
  g.frame();
  report("DRAG", timed(500, [&](int i) {
           g.move({gap.x, gap.y + static_cast<float>((i % 40) - 20) * 2.0F});
           g.frame();
         }));
  g.push(tavro::ui::toolkit::PointerButtonEvent{
      tavro::ui::toolkit::PointerButton::Primary, false, gap, {}});
  g.frames(3);

  // SPLIT and JOIN: the frames of a Shift corner drag from the Summary area's corner, over the
  // area itself (a split, its preview following the pointer) and then in the strip of its
  // neighbour by their shared edge (a join, the band and its arrow); Escape ends it unapplied.
  const auto* summary = g.find(tavro::ui::toolkit::Role::Group, "Summary area");
  const auto* candidates = g.find(tavro::ui::toolkit::Role::Group, "Candidates area");
  if (summary == nullptr || candidates == nullptr) {
    std::printf("SPLIT  no Summary and Candidates areas found\n");
    return 1;
  }
  const tavro::ui::toolkit::Rect s = summary->bounds;
  const tavro::ui::toolkit::Rect n = candidates->bounds;
  constexpr tavro::ui::toolkit::KeyCode LEFT_SHIFT = 0x400000E1;
  tavro::ui::toolkit::Modifiers shift;
  shift.shift = true;
  const tavro::ui::toolkit::Vec2 corner{s.min.x + 2, s.min.y + 2};
  g.move(corner);
  g.frames(2);
  g.push(tavro::ui::toolkit::KeyEvent{LEFT_SHIFT, true, false, shift});
  g.push(tavro::ui::toolkit::PointerButtonEvent{tavro::ui::toolkit::PointerButton::Primary, true,
                                                corner, shift});
  g.frame();
  g.move({s.center().x, s.center().y});
  g.frames(3);
  report("SPLIT", timed(500, [&](int i) {
           const float t = static_cast<float>(i % 50) / 50.0F;
           g.move({s.min.x + s.width() * (0.1F + 0.8F * t), s.min.y + s.height() * 0.3F});
           g.frame();
         }));
  report("JOIN", timed(500, [&](int i) {
           const float t = static_cast<float>(i % 50) / 50.0F;
           g.move({n.min.x + 6.0F, n.min.y + n.height() * (0.1F + 0.8F * t)});
           g.frame();
         }));
  g.press("Escape");
  g.frame();
  g.push(tavro::ui::toolkit::PointerButtonEvent{
      tavro::ui::toolkit::PointerButton::Primary, false, corner, {}});
  g.push(tavro::ui::toolkit::KeyEvent{LEFT_SHIFT, false, false, {}});
  g.frames(2);
  return 0;
}
