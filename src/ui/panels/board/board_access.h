#pragma once
// ui/panels/board/board_access.h: what a screen reader is told of a board area, which the drawing
// alone does not tell it. The board is a grid named "Go board" with the position's summary as its
// description, one row node per row and one cell node per point (coordinate, stone, mark), and, on
// the key board, a polite status line naming the move that led here, the review's verdict and the
// variations that follow. Nothing is built past the grid node while no reader listens.
//
// Not here: the painting (ui/board), the screen reader's bridge (ui/toolkit).
//
//   auto activated = board_access::describe_board(reader, area_id, rect, geometry, input);
//   if (activated) actions->click(geometry, geometry.to_screen(activated->x, activated->y), {});
#include <cstdint>
#include <optional>
#include <string>

#include "game/board.h"
#include "game/geometry.h"
#include "game/markup.h"
#include "ui/toolkit/access.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::board {

// How the review judged the move that led to the position; every text already written.
struct Verdict {
  std::string cls;   // blunder, mistake, inaccuracy, slight, good, best, extra or custom
  std::string name;  // the class's own name (the user's, for custom)
  std::string n;     // the class's number, 1 the worst
  std::string loss;  // the change in points, signed
};

struct BoardAccessInput {
  std::optional<Verdict> verdict;
  const game::Board* board = nullptr;
  game::Markup markup;
  std::uint32_t variations = 0;        // continuations from the node
  std::optional<game::Color> move;     // the colour of the node's move; none without a move
  std::optional<game::Point> move_at;  // its point; none for a pass
  std::uint32_t move_number = 0;       // moves into the game, 0 at the start
  game::Color to_play = game::Color::Black;
  bool announce = false;  // build the status line (the key board)
};

// "9×9 board, White to play".
std::string summary(const BoardAccessInput& input);
// "Move 57: White passes. Mistake, −2.5 points." and the variations that follow.
std::string status_text(const BoardAccessInput& input);
// "D4, black stone, the last move; triangle", "C3; label A".
std::string cell_name(const BoardAccessInput& input, game::Point point);

// Adds the board's nodes under the area's id; the point whose cell the reader asked this pass to
// perform its default action, if any.
std::optional<game::Point> describe_board(toolkit::AccessTree& reader, toolkit::Id area_id,
                                          toolkit::Rect area, const game::BoardGeometry& geometry,
                                          const BoardAccessInput& input);

// The ids of the nodes, for a reader's requests (and tests).
toolkit::Id grid_id(toolkit::Id area_id);
toolkit::Id status_id(toolkit::Id area_id);
toolkit::Id row_id(toolkit::Id area_id, std::uint32_t y);
toolkit::Id cell_id(toolkit::Id area_id, std::uint32_t x, std::uint32_t y);

}  // namespace tavro::ui::panels::board
