// The board's screen-reader tree in CPU time. Usage: tavro_board_access_bench [benchmark flags].
//   listener: a 19×19 board with 180 stones, marks and the status line, every row and cell built
//     (budget 80 µs);
//   no_listener: the same board while no reader listens: the grid node alone.
#include <benchmark/benchmark.h>

#include "i18n/localizer.h"
#include "ui/panels/board/board_access.h"

using namespace tavro;

namespace {

struct Fixture {
  game::Board board = game::Board::empty(19, 19);
  ui::panels::board::BoardAccessInput input;
  game::BoardGeometry geometry =
      *game::BoardGeometry::create(0, 0, 760, 760, 19, 19, /*margin=*/true);
  Fixture() {
    i18n::set_languages({*i18n::LanguageId::parse("en")});
    for (std::uint8_t i = 0; i < 180; ++i)
      board = board.with_stone(i % 2 == 0 ? 1 : 2, {static_cast<std::uint8_t>(i % 19),
                                                    static_cast<std::uint8_t>(i / 19)});
    input.board = &board;
    input.markup = {{{3, 15}, game::Mark::triangle()}, {{15, 3}, game::Mark::label("A")}};
    input.move = game::Color::White;
    input.move_at = game::Point{3, 3};
    input.move_number = 180;
    input.variations = 2;
    input.verdict = ui::panels::board::Verdict{"mistake", "Mistake", "2", "\u22122.5"};
    input.announce = true;
  }
};

void run(benchmark::State& state, bool listening) {
  Fixture f;
  ui::toolkit::AccessTree tree;
  tree.set_listening(listening);
  for (auto _ : state) {
    tree.begin_pass();
    benchmark::DoNotOptimize(
        ui::panels::board::describe_board(tree, 1, {{0, 0}, {760, 760}}, f.geometry, f.input));
  }
  state.counters["nodes"] = static_cast<double>(tree.nodes().size());
}

void listener(benchmark::State& state) { run(state, true); }
BENCHMARK(listener)->MeasureProcessCPUTime();

void no_listener(benchmark::State& state) { run(state, false); }
BENCHMARK(no_listener)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
