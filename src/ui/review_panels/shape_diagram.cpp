/*
 * Finds the shape a move makes and cuts the part of the board around it into rows of cells. The
 * shape is named on the position before the move, but the stones are drawn from the position after
 * it when the move can be played. Cells and highlights are pushed in one row-by-row order, which
 * the move's index relies on.
 */
#include "ui/review_panels/shape_diagram.h"

#include <algorithm>

namespace tavro::ui::review_panels {

std::optional<ShapeDiagram> build(const game::Board& board, game::Color colour,
                                  std::optional<game::Point> move, const game::RuleSet& rules) {
  auto named = game::shapes::name_move(board, colour, move);
  if (!named) return std::nullopt;
  ShapeDiagram d;
  d.shape = *named;
  if (!move) return d;
  const auto played = board.play(colour, *move, rules, {});
  const game::Board& shown = played ? *played : board;
  std::vector<game::Point> points = named->stones;
  points.insert(points.end(), named->cells.begin(), named->cells.end());
  const int margin = named->cells.empty() ? 2 : 1;
  const int width = board.width(), height = board.height();
  int x0 = move->x, x1 = move->x, y0 = move->y, y1 = move->y;
  for (const auto& p : points) {
    x0 = std::min<int>(x0, p.x), x1 = std::max<int>(x1, p.x);
    y0 = std::min<int>(y0, p.y), y1 = std::max<int>(y1, p.y);
  }
  auto snap = [](int lo, int hi, int margin, int size, int& a, int& b) {
    a = std::max(0, lo - margin);
    if (a < 4) a = 0;
    b = hi + margin;
    if (b >= size - 1 || size - 1 - b < 4) b = size - 1;
  };
  snap(x0, x1, margin, width, x0, x1);
  snap(y0, y1, margin, height, y0, y1);
  d.columns = static_cast<std::uint32_t>(x1 - x0 + 1);
  d.rows = static_cast<std::uint32_t>(y1 - y0 + 1);
  const std::uint8_t own = colour == game::Color::White ? 2 : 1;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const game::Point p{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      // The move's own cell takes its colour directly, since a refused move leaves the old board
      // without that stone.
      d.cells.push_back(p == *move ? own : shown.at(p));
      d.highlight.push_back(std::find(points.begin(), points.end(), p) != points.end());
    }
  }
  d.move_cell =
      static_cast<std::size_t>((move->y - y0) * static_cast<int>(d.columns) + (move->x - x0));
  d.edges = {x0 == 0, y0 == 0, x1 == width - 1, y1 == height - 1};
  return d;
}

}  // namespace tavro::ui::review_panels
