#pragma once
// ui/review_panels/shape_diagram.h: the shape a move makes, cut out of the board as a small
// diagram for the shape help: the window of the board around the shape (snapped to an edge it
// comes within four lines of), its cells and the cells that belong to the shape.
//   auto d = shape_diagram::build(board, game::Color::Black, game::Point{2, 3}, rules);
//
// Not here: naming the shape (shape_help_rules.h), drawing the diagram (shape_help.h).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/board.h"
#include "game/rules.h"
#include "game/shapes.h"

namespace tavro::ui::review_panels {

struct ShapeDiagram {
  game::shapes::ShapeName shape;
  std::vector<std::uint8_t> cells;  // row by row from the window's top: 0 empty, 1 black, 2 white
  std::vector<bool> highlight;      // the cells of the shape's points
  std::size_t move_cell = 0;
  std::array<bool, 4> edges{};  // the window reaches the left, top, right, bottom edge
  std::uint32_t columns = 0, rows = 0;
};

// None when the move makes no named shape; a pass gives the shape with no cells. An illegal move
// is drawn on the board before it, its stone shown at its point.
std::optional<ShapeDiagram> build(const game::Board& board, game::Color colour,
                                  std::optional<game::Point> move, const game::RuleSet& rules);

}  // namespace tavro::ui::review_panels
