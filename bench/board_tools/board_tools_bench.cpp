// The board tools in CPU time. Usage: tavro_board_tools_bench [benchmark flags].
//   click: one Add Black click through the board room's click handler on a 19x19 board (a toggle
//   each time);
//   stroke: a 19-point Triangle stroke across a row, one undo step, through the stroke calls;
//   count_group: the Count group of a stone on a full 19x19 board;
//   next_label, shelf_layout: the label sequence and the shelf's column and row arithmetic.
#include <benchmark/benchmark.h>

#include <string>

#include "app/board/board_input.h"
#include "app/board/board_labels.h"
#include "app/board/board_tools.h"
#include "app/board/region_clip.h"
#include "app/board/work.h"
#include "app/harness/harness.h"
#include "ui/board/outline.h"
#include "ui/panels/tools/rules.h"

using namespace tavro;

namespace {

game::BoardGeometry geometry19() {
  game::BoardGeometry g;
  g.columns = 19;
  g.rows = 19;
  g.origin = {20, 20};
  g.cell = 30;
  return g;
}

void click(benchmark::State& state) {
  app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[19])");
  auto& app = h.start();
  app.run_command(app::board::SelectTool{app::board::Tool::SetupBlack});
  const auto geometry = geometry19();
  const auto at = geometry.to_screen(3, 3);
  const app::board::Needs needs = app.board_needs();
  const app::board::Work work{app.board().states_mut(), needs, app.view().modes().interaction,
                              app.view().modes().active_tool};
  for (auto _ : state) app::board::board_input::board_click(work, geometry, false, {at.x, at.y});
}
BENCHMARK(click)->MeasureProcessCPUTime();

void stroke(benchmark::State& state) {
  app::harness::Harness h;
  h.startup.sgf = h.write_file("g.sgf", "(;GM[1]SZ[19])");
  auto& app = h.start();
  const auto geometry = geometry19();
  const auto from = geometry.to_screen(0, 9);
  const auto to = geometry.to_screen(18, 9);
  const app::board::Needs needs = app.board_needs();
  const app::board::Work work{app.board().states_mut(), needs, app.view().modes().interaction,
                              app.view().modes().active_tool};
  for (auto _ : state) {
    // Alternately adds and removes the row of triangles.
    app::board::board_tools::begin_stroke(work, geometry, app::board::Tool::Triangle,
                                          {from.x, from.y}, false);
    app::board::board_tools::continue_stroke(work, geometry, game::ScreenPos{to.x, to.y}, true);
  }
}
BENCHMARK(stroke)->MeasureProcessCPUTime();

void count_group(benchmark::State& state) {
  std::string rows;
  for (int y = 0; y < 19; ++y) {
    for (int x = 0; x < 19; ++x) rows += (x < 9 ? 'X' : x == 9 ? '.' : 'O');
    rows += '\n';
  }
  const auto board = game::Board::from_ascii(rows);
  for (auto _ : state)
    benchmark::DoNotOptimize(app::board::board_tools::count_group(board, {0, 0}));
}
BENCHMARK(count_group)->MeasureProcessCPUTime();

void next_label(benchmark::State& state) {
  const std::vector<std::string> used{"A", "B", "C", "D", "E"};
  for (auto _ : state) benchmark::DoNotOptimize(app::board::label::next_free("A", used));
}
BENCHMARK(next_label)->MeasureProcessCPUTime();

void shelf_layout(benchmark::State& state) {
  float width = 10;
  for (auto _ : state) {
    const auto columns = ui::panels::tools::column_count(width);
    std::size_t rows = 0;
    for (std::size_t g = 0; g < ui::panels::tools::GROUP_COUNT; ++g)
      rows += ui::panels::tools::row_sizes(
                  ui::panels::tools::group_items(static_cast<ui::panels::tools::Group>(g)).size(),
                  columns)
                  .size();
    benchmark::DoNotOptimize(rows);
    width = width > 400 ? 10 : width + 13;
  }
}
BENCHMARK(shelf_layout)->MeasureProcessCPUTime();

}  // namespace

// The quarter turn of a whole 19x19 board holding 180 stones (the edit's changes, not applied).
void rotate_board(benchmark::State& state) {
  game::Board b = game::Board::empty(19, 19);
  for (std::uint8_t i = 0; i < 180; ++i)
    b = b.with_stone(i % 2 == 0 ? 1 : 2,
                     {static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 19)});
  for (auto _ : state)
    benchmark::DoNotOptimize(
        app::board::region_clip::transform(b, {}, {}, app::board::RegionOp::QuarterTurn));
}
BENCHMARK(rotate_board)->MeasureProcessCPUTime();

// The outline of 200 stones: ten rows of twenty with gaps.
void outline_200(benchmark::State& state) {
  std::vector<std::uint16_t> points;
  for (int y = 0; y < 19 && points.size() < 200; y += 2)
    for (int x = 0; x < 19 && points.size() < 200; ++x)
      if (x % 5 != 4) points.push_back(static_cast<std::uint16_t>(x | (y << 8)));
  for (int x = 0; points.size() < 200; ++x)
    points.push_back(static_cast<std::uint16_t>(x | (1 << 8)));
  for (auto _ : state) benchmark::DoNotOptimize(ui::board::trace_region_outline(points));
}
BENCHMARK(outline_200)->MeasureProcessCPUTime();

BENCHMARK_MAIN();
