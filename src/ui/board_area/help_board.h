#pragma once
// ui/board_area/help_board.h: the help window's live example boards: a sample game at some node
// with the same layers a board area shows (candidates, ownership, policy, loss dots, dead stones,
// letters, the next move, markup and drawings), or with a candidate's line played out, drawn with
// the user's own style and analysis settings.
//
// Not here: the help window's pages and texts (ui/help), a board area's own frame
// (ui/panels/board).
//
//   help_board::Example ex{.game = &game, .node = node, .analyses = &store.analyses};
//   ex.candidates = ex.ownership = true;
//   auto geometry = help_board::paint_example_board(painter, rect, ex, context);
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/game.h"
#include "review/report.h"
#include "ui/board/candidates.h"
#include "ui/board/marks.h"
#include "ui/board/paint.h"

namespace tavro::ui::board_area {

struct Example {
  std::optional<std::uint32_t> numbering;
  const game::Game* game = nullptr;
  game::NodeKey node;
  const review::Analyses* analyses = nullptr;
  bool coordinates = true, candidates = false, ownership = false, policy = false, loss_dots = false,
       dead_stones = false, variation_letters = false, next_move = false;
  std::span<const game::Point> marked_dead;
  const board::TerritoryPoints* territory = nullptr;
  std::span<const game::Drawing> drawings;
  std::optional<std::vector<review::Vertex>> line;
  std::optional<review::Vertex> solo;
  // Stones shown instead of the node's position (a figure's stones lifted or moved); the same
  // size as the game's board, else ignored.
  const game::Board* stones = nullptr;
};

struct Context {
  const board::BoardStyle* style = nullptr;
  std::vector<double> thresholds{12, 6, 3, 1.5, 0.5, 0};
  std::uint32_t low_visits = 10;
  std::uint32_t min_opacity_percent = 30;
  board::CandidateSlots slots;
  float ownership_threshold = 0.12F;
  std::uint8_t ownership_strength = 130;
  board::paint::TextMeasure measure;
};

// A Foresight line played on the node's position as rings: each stone of the line still on the
// board at its end, with its place along the line (1 for the first move) as its ply.
std::vector<board::PlyRing> line_ring_items(const game::Game& game, game::NodeKey node,
                                            std::span<const review::Vertex> line);

// Draws the example in the rectangle; the geometry used, or none when no board fits.
std::optional<game::BoardGeometry> paint_example_board(toolkit::Painter& painter,
                                                       const toolkit::Rect& rect,
                                                       const Example& example,
                                                       const Context& context);

}  // namespace tavro::ui::board_area
