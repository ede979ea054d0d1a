// libFuzzer target: any bytes become a board (size, orientation, cell, stones), marks, labels,
// drawings (as stored drawing values and as raw points), numbers and a notice; everything is
// painted into a recording painter, and every number recorded must be finite.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

#include "ui/board/layers.h"
#include "ui/board/markup.h"
#include "ui/board/paint.h"
#include "ui/toolkit/painter.h"
#include "ui/widgets/op_text.h"

using namespace tavro;

// Turns the input bytes into one board scene, runs the painters over it and traps if a recorded
// number is not finite. Geometry and board come first, then lists of drawings, marks, numbers and
// dead points, then the layers, which share a single recorder so that one check at the end covers
// them. Values are read from the provider as the code goes along, so adding, removing or
// reordering a Consume call changes what stored inputs mean.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const auto columns = in.ConsumeIntegralInRange<std::uint8_t>(1, 25);
  const auto rows = in.ConsumeIntegralInRange<std::uint8_t>(1, 25);
  auto geometry = game::BoardGeometry::create(0, 0, in.ConsumeFloatingPoint<float>(),
                                              in.ConsumeFloatingPoint<float>(), columns, rows,
                                              in.ConsumeBool());
  // A size that create refuses does not end the run; the painters then get a default geometry,
  // changed below like any other.
  game::BoardGeometry g = geometry.value_or(game::BoardGeometry{});
  g.turns = in.ConsumeIntegralInRange<std::uint8_t>(0, 3);
  g.mirrored = in.ConsumeBool();
  // Breaks the tie between cell and rectangle on purpose: the cell can become zero, negative or
  // huge. The provider yields finite floats, but their products can still overflow to infinity.
  if (in.ConsumeBool()) g.cell = in.ConsumeFloatingPoint<float>();
  const ui::board::BoardStyle style = ui::board::style_from_names(
      in.ConsumeRandomLengthString(16), in.ConsumeRandomLengthString(16),
      in.ConsumeRandomLengthString(16), {});
  game::Board board(columns, rows);
  for (std::uint8_t y = 0; y < rows; ++y) {
    for (std::uint8_t x = 0; x < columns; ++x) {
      // with_stone returns a new board, so the result must be assigned. A 0 leaves the point
      // empty.
      board = board.with_stone(in.ConsumeIntegralInRange<std::uint8_t>(0, 2), {x, y});
    }
  }
  std::vector<game::Drawing> drawings;
  std::vector<game::MarkupEntry> marks;
  std::vector<ui::board::NumberedPoint> numbers;
  std::vector<game::Point> dead;
  // Stops early once the bytes run out, since a drained provider keeps returning the lowest value
  // and would add nothing new.
  for (int i = in.ConsumeIntegralInRange(0, 24); i > 0 && in.remaining_bytes() > 0; --i) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
      case 0:
        if (auto d = game::Drawing::parse(in.ConsumeRandomLengthString(64))) drawings.push_back(*d);
        break;
      case 1: {
        game::drawing::Pen pen;
        for (int n = in.ConsumeIntegralInRange(0, 64); n > 0; --n) {
          // Skips Drawing::parse, so raw coordinates reach the painter. Braces evaluate from left
          // to right, so x is read before y.
          pen.points.push_back(
              {in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()});
        }
        drawings.push_back({pen});
        break;
      }
      case 2:
        drawings.push_back({game::drawing::Arrow{
            {1, 2, 3},
            {in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()},
            {in.ConsumeFloatingPoint<float>(), in.ConsumeFloatingPoint<float>()}}});
        break;
      case 3:
        // Coordinates run to 255 on a board of at most 25 lines, so many marks lie off it.
        marks.push_back({{in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>()},
                         game::Mark{static_cast<game::MarkKind>(in.ConsumeIntegralInRange(0, 4)),
                                    in.ConsumeRandomLengthString(256)}});
        break;
      case 4:
        numbers.push_back({in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>(),
                           in.ConsumeIntegral<std::uint32_t>()});
        break;
      default:
        dead.push_back({in.ConsumeIntegral<std::uint8_t>(), in.ConsumeIntegral<std::uint8_t>()});
        break;
    }
  }
  const std::string notice = in.ConsumeRandomLengthString(512);
  ui::toolkit::RecordingPainter p;
  ui::board::paint_board_body(p, g);
  ui::board::paint_background(p, g, style, ui::board::ColourFill{in.ConsumeFloatingPoint<float>()});
  ui::board::paint_shades(p, g, drawings);
  ui::board::paint_grid(p, g, style);
  ui::board::paint_star_points(p, g, style);
  ui::board::paint_coordinates(p, g, style, i18n::coordinates::CoordinateStyle::Gtp);
  ui::board::paint_stones(p, g, style, board, in.ConsumeBool());
  ui::board::paint_marked_dead(p, g, style, board, dead);
  // The dead points serve as territory too, so both layers meet on the same points, duplicates
  // included.
  ui::board::TerritoryPoints territory{dead, {}};
  ui::board::paint_territory(p, g, style, territory, {});
  ui::board::paint_dead_crosses(p, g, style, board, dead, &territory);
  ui::board::paint_point_text(p, g, style, board, numbers, in.ConsumeIntegralInRange(0, 2));
  for (const auto& m : marks) {
    ui::board::paint_markup_mark(p, g, style, board, m.point.x, m.point.y, 1.0F, m);
  }
  // The opacity is any finite float, far outside 0 to 1 as well.
  ui::board::paint_drawings(p, g, drawings, in.ConsumeFloatingPoint<float>());
  ui::board::paint_last_move_mark(p, g, style, board, in.ConsumeIntegral<std::uint8_t>(),
                                  in.ConsumeIntegral<std::uint8_t>(), {in.ConsumeBool(), 7, false});
  ui::board::paint_notice(p, g, style, in.ConsumeBool(), notice);
  ui::board::paint_plain_board(p, g, style, ui::board::ColourFill{}, board, std::nullopt);
  docking::BoardView view;
  view.margin = in.ConsumeIntegral<std::uint8_t>();
  (void)ui::board::board_rect({{0, 0}, {in.ConsumeFloatingPoint<float>(), 300}}, view, columns,
                              rows);
  // The painters only hand finite numbers on (the drawing painter would skip the rest, but a
  // number that is not finite reaching it means a check is missing here).
  if (!ui::widgets::testing::all_finite(p.ops())) __builtin_trap();
  return 0;
}
