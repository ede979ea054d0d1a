// Two board areas of the 300-move game at move 150, 600 by 600 each, drawn through the board
// frame into the draw list in headless frames with the program's fonts: the CPU time of the two
// calls per frame (median and p99 of 500 frames). Budget: 1 ms for both.
#include <imgui.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <vector>

#include "app/harness/harness.h"
#include "support/analysed_game.h"
#include "support/gui_harness.h"
#include "support/thread_clock.h"
#include "ui/panels/board/frame.h"
#include "ui/shell/interface_states.h"

using namespace tavro;
using bench_timing::median;
using bench_timing::quantile;
using bench_timing::thread_cpu_ms;

// Every allocation of the program is counted, so that a case can show it allocates nothing.
namespace {
std::atomic<std::uint64_t> allocations{0};
}  // namespace
// Replaces the global operator new for the whole program; the standard library's default array
// form calls it too. malloc(0) may return null, which would look like a failure here, so a request
// for 0 bytes asks for 1. A real failure has to throw, since callers of this form do not test for
// null.
void* operator new(std::size_t size) {
  // Relaxed order is enough: only the total matters, and no other data is published through the
  // counter.
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Has to be replaced together with operator new, because memory that came from malloc must go back
// through free. The sized form is the one a compiler may call when it knows the object's size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// One board area over the reviewed 300-move game at move 150 with every engine layer on (30
// candidates with lines, ownership, policy, dead stones, loss dots): still, and while the pointer
// sweeps across the board (resting on candidates long enough for their lines to show).
void analysed_board() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  const auto folder = std::filesystem::temp_directory_path() / "tavro-board-bench";
  if (!gui_testing::start_on_analysed_game(g, gui_testing::write_analysed_game(folder, 300))) {
    std::fprintf(stderr, "the analysed record did not open\n");
    return;
  }
  docking::BoardView view;
  view.ownership = view.policy = view.death_marks = view.eval_dots = view.hover_pv = true;
  // The draw callback below fills this list during g.frames() and g.frame(), but only while timing
  // is set, so warm-up frames leave no samples.
  std::vector<double> cpu;
  bool timing = false;
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1250, 650});
    ImGui::Begin("##bench_analysed", nullptr, ImGuiWindowFlags_NoDecoration);
    // Taken after Begin, so the window's own set-up is not counted; only the area's call and the
    // small objects made for it are.
    const double c0 = thread_cpu_ms();
    app::layout::AreaOutcome outcome;
    app::harness::CoreSink commands(g.app());
    ui::panels::board::BoardAreaCall call{ui,
                                          g.app().view(),
                                          commands,
                                          g.ui_states().dock.board,
                                          g.ui_states().dock.board_pointer,
                                          g.ui_states().dock.hints,
                                          g.ui_states().dock.chart,
                                          docking::AreaRef{docking::WindowRef::main(), {}},
                                          static_cast<ui::toolkit::Id>(990),
                                          {{10, 10}, {610, 610}},
                                          view,
                                          outcome};
    ui::panels::board::board_area_ui(call);
    if (timing) cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  // Twenty untimed frames come first, so that the work of the first frames does not weigh on the
  // p99 of the 300 that are measured.
  g.frames(20);
  timing = true;
  g.frames(300);
  std::printf("analysed board, still: median %.3f ms, p99 %.3f ms over %zu frames\n",
              quantile(cpu, 0.5), quantile(cpu, 0.99), cpu.size());
  // Drops the samples of the still board; otherwise the second report would mix both cases.
  cpu.clear();
  for (int i = 0; i < 300; ++i) {
    // The pointer crosses the board in 100 frames while its height changes every 10. At i = 57, t
    // is 0.57, so x = 40 + 307.8 = 347.8 and y = 40 + 270 = 310. The furthest point is about (575,
    // 526), inside the area that ends at 610.
    const float t = static_cast<float>(i % 100) / 100.0F;
    g.move({40 + 540 * t, 40 + 540 * static_cast<float>((i / 10) % 10) / 10.0F});
    // With 5.4 pixels and 60 ms a frame, the pointer moves at about 90 pixels per second of the
    // harness's time, however fast the frames are really drawn.
    g.harness().advance(std::chrono::milliseconds(60));
    g.frame();
  }
  std::printf("analysed board, pointer sweeping: median %.3f ms, p99 %.3f ms over %zu frames\n",
              quantile(cpu, 0.5), quantile(cpu, 0.99), cpu.size());
}

// The Count tool's layers on a 19×19 game at its end (the 300-move record's last move): one board
// area drawn with the Count tool in hand against the same with Play (budget: 0.2 ms more), and
// the count itself worked out afresh each frame (what a click costs once).
void counted_board() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.harness().startup.sgf = g.harness().write_file("count.sgf", app::harness::record_of_moves(300));
  g.harness().startup.move = 300;
  g.start();
  // The main line counts the root as well, so a 300-move record is fully loaded at 301 nodes,
  // hence more than 300.
  if (!g.frames_until([&] { return g.app().view().game().main_line().size() > 300; }, 5000)) {
    std::fprintf(stderr, "the record did not open\n");
    return;
  }
  docking::BoardView view;
  std::vector<double> cpu;
  bool timing = false;
  bool fresh = false;
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1250, 650});
    ImGui::Begin("##bench_count", nullptr, ImGuiWindowFlags_NoDecoration);
    // The key has to equal the area id passed in the call below, or another area's count would be
    // cleared. It is done before the clock is read, so the time covers counting again but not
    // throwing the old count away.
    if (fresh) g.ui_states().dock.board.areas[995].count = {};
    const double c0 = thread_cpu_ms();
    app::layout::AreaOutcome outcome;
    app::harness::CoreSink commands(g.app());
    ui::panels::board::BoardAreaCall call{ui,
                                          g.app().view(),
                                          commands,
                                          g.ui_states().dock.board,
                                          g.ui_states().dock.board_pointer,
                                          g.ui_states().dock.hints,
                                          g.ui_states().dock.chart,
                                          docking::AreaRef{docking::WindowRef::main(), {}},
                                          static_cast<ui::toolkit::Id>(995),
                                          {{10, 10}, {610, 610}},
                                          view,
                                          outcome};
    ui::panels::board::board_area_ui(call);
    if (timing) cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  // Runs one case: takes up the tool, draws 20 untimed frames, empties the sample list and then
  // times 300 frames. It returns the median and p99 as values because the next case reuses the
  // same list.
  const auto measure = [&](app::board::Tool tool, bool afresh) {
    // Taking up the tool in hand again would put it down.
    if (g.app().view().modes().active_tool.value_or(app::board::Tool::Play) != tool)
      g.app().run_command(app::board::SelectTool{tool});
    fresh = afresh;
    timing = false;
    g.frames(20);
    cpu.clear();
    timing = true;
    g.frames(300);
    timing = false;
    return std::pair{quantile(cpu, 0.5), quantile(cpu, 0.99)};
  };
  const auto plain = measure(app::board::Tool::Play, false);
  const auto counted = measure(app::board::Tool::Score, false);
  // The Count tool is still in hand from the case before, so only the clearing of the count
  // differs between the two.
  const auto recounted = measure(app::board::Tool::Score, true);
  std::printf("counted board, Play in hand: median %.3f ms, p99 %.3f ms\n", plain.first,
              plain.second);
  std::printf(
      "counted board, Count in hand: median %.3f ms, p99 %.3f ms (%.3f ms more, budget "
      "0.2 ms)\n",
      counted.first, counted.second, counted.first - plain.first);
  std::printf("counted board, counted afresh every frame: median %.3f ms, p99 %.3f ms\n",
              recounted.first, recounted.second);
}

int main() {
  gui_testing::GuiOptions o;
  o.window = {1500, 950};
  o.real_fonts = true;
  o.read_text = false;
  gui_testing::GuiHarness g(o);
  g.harness().startup.sgf = g.harness().write_file("bench.sgf", app::harness::record_of_moves(300));
  // The start-up values have to be set before start().
  g.harness().startup.move = 150;
  g.start();
  if (!g.frames_until([&] { return g.app().view().game().main_line().size() > 300; }, 5000)) {
    std::fprintf(stderr, "the record did not open\n");
    return 1;
  }
  std::vector<double> cpu;
  docking::BoardView view;
  view.numbers = docking::MoveNumbers::Last;
  bool timing = false;
  g.on_draw([&](ui::toolkit::Context& ui) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({1250, 650});
    ImGui::Begin("##bench_boards", nullptr, ImGuiWindowFlags_NoDecoration);
    // One reading spans both areas, so each sample is the sum that the 1 ms budget is compared
    // with.
    const double c0 = thread_cpu_ms();
    for (int i = 0; i < 2; ++i) {
      app::layout::AreaOutcome outcome;
      // The areas run from x = 10 to 610 and from 630 to 1230, side by side within the 1250-wide
      // window. Their ids, 900 and 901, differ because the board state is kept per area id.
      const float x = 10.0F + 620.0F * static_cast<float>(i);
      app::harness::CoreSink commands(g.app());
      ui::panels::board::BoardAreaCall call{ui,
                                            g.app().view(),
                                            commands,
                                            g.ui_states().dock.board,
                                            g.ui_states().dock.board_pointer,
                                            g.ui_states().dock.hints,
                                            g.ui_states().dock.chart,
                                            docking::AreaRef{docking::WindowRef::main(), {}},
                                            static_cast<ui::toolkit::Id>(900 + i),
                                            {{x, 10}, {x + 600, 610}},
                                            view,
                                            outcome};
      ui::panels::board::board_area_ui(call);
    }
    if (timing) cpu.push_back(thread_cpu_ms() - c0);
    ImGui::End();
  });
  g.frames(20);
  timing = true;
  g.frames(500);
  std::printf("two boards: median %.3f ms, p99 %.3f ms over %zu frames (budget 1 ms)\n",
              quantile(cpu, 0.5), quantile(cpu, 0.99), cpu.size());
  // These cases each set up a harness of their own while g stays alive; the preview test after
  // them still reads g's game.
  analysed_board();
  counted_board();
  // An unchanged preview asked for again: only the equality test runs.
  {
    const auto& game = g.app().view().game();
    const auto node = g.app().view().current_node();
    const std::vector<review::Vertex> line{review::Vertex::at(3, 3), review::Vertex::at(15, 15),
                                           review::Vertex::at(3, 15), review::Vertex::at(15, 3)};
    std::optional<ui::board_area::LinePreview> preview;
    ui::board_area::PreviewAsk ask{1, 1, node, node, line[0], line, line.size() - 1, true};
    // The first build happens here, outside the measurement, so the loop starts with a preview
    // already in place.
    ui::board_area::set_line_preview(preview, game, ask);
    constexpr int N = 1'000'000;
    int rebuilt = 0;
    const std::uint64_t a0 = allocations.load();
    const double c0 = thread_cpu_ms();
    for (int i = 0; i < N; ++i) {
      // Flips on every call, false for even i and true for odd, so the rebuilt count also shows
      // whether a change of this field alone is reported as a new preview.
      ask.show_here = (i & 1) != 0;
      rebuilt += ui::board_area::set_line_preview(preview, game, ask) ? 1 : 0;
    }
    // Milliseconds times 1e6 are nanoseconds: with a million calls, 25 ms in total comes out as 25
    // ns a call.
    const double ns = (thread_cpu_ms() - c0) * 1e6 / N;
    // The allocation count is read as an argument, before printf itself runs, so nothing printf
    // allocates is included.
    std::printf("unchanged preview: %.1f ns a call (%d rebuilt, %llu allocations in %d calls)\n",
                ns, rebuilt, static_cast<unsigned long long>(allocations.load() - a0), N);
  }
  return 0;
}
