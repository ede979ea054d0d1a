#pragma once
// ui/panels/moves/rules.h: the Moves list without the toolkit: its rows, the widths of
// its columns, the choice between one and two columns, the column positions, the pairing of
// Black's moves with White's replies and the scroll offset that centres the board's move.
//   auto layout = moves_panel::layout_for(widths, width, moves_panel::two_columns(widths, width));
//
// Not here: the drawing (moves.h), a move's loss and class (review/).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/node.h"
#include "review/analysis.h"
#include "ui/review_panels/labels.h"
#include "ui/review_panels/shape_help_rules.h"

namespace tavro::ui::panels::moves {

struct MoveRow {
  bool change_known = false;
  std::size_t class_index = 0;
  std::string point_text;
  std::optional<std::string> change_text;
  std::optional<std::string> visits_text;
  std::optional<review::Vertex> best_move;
  std::optional<std::string> best_text;
  game::Color color = game::Color::Black;
  std::optional<std::uint32_t> number;
  game::NodeKey node;
  bool in_variation = false;
  // The shapes of the move and of the engine's choice on the position before it, with their
  // display names.
  std::optional<review_panels::ShapeInfo> shape, best_shape;
  std::optional<std::string> shape_name, best_shape_name;
  std::optional<float> shape_name_width, best_shape_name_width;  // measured, in points
};

struct MovesWidths {
  float number = 0, change = 0, visits = 0;
  float coordinate = 0, point = 0, best = 0;
};

struct MovesLayout {
  bool show_best = false;
  float number_end = 0, stone_x = 0, point_x = 0, move_width = 0;
  float change_x = 0, visits_x = 0, best_x = 0;
  float name_offset = 0, best_name_offset = 0;
  float cell_width = 0;
};

// The text measures the widths need (in points): the body and heading fonts, and the board's
// widest coordinate.
struct Measures {
  float body_font_size = 13;
  float (*body)(const std::string&, const void* self) = nullptr;
  float (*heading)(const std::string&, const void* self) = nullptr;
  const void* self = nullptr;
  float widest_coordinate = 0;
  // The least room a shape name gets beside its coordinate (its gap included) while names are
  // shown; zero when they are not.
  float name_room = 0;
  std::string change_heading, visits_heading, move_heading, best_heading;
};
MovesWidths measure(std::span<const MoveRow> rows, const Measures& m);

// The widest texts of the rows met so far, in points, gathered row by row (a long line is read
// once and a line that grows at its end only for its new rows), and the widths they give.
struct RowExtents {
  float number = 0;  // the widest move number
  float change = 0;  // the widest change text (or dash) with its dot
  float visits = 0;  // the widest visit share (or dash)
  float either = 0;  // the widest point or engine's choice
  float point = 0, best = 0;
  bool variation = false;
};
void extend(RowExtents& e, const MoveRow& row, const Measures& m);
MovesWidths widths_of(const RowExtents& e, const Measures& m);

// The fixed columns of an entry: number, gap, stone, Change and Visit % with four 10-point gaps.
float fixed_width(const MovesWidths& w);
// Two columns when half the panel, less 12 points, holds the fixed columns and the least Move.
bool two_columns(const MovesWidths& w, float available);
// The column positions for a span (the whole width in one column, half of it in two).
MovesLayout layout_for(const MovesWidths& w, float span, bool two, float body_font_size = 13);

struct Pair {
  std::optional<std::size_t> black, white;
  friend bool operator==(const Pair&, const Pair&) = default;
};
// Black's moves start pairs; a White move joins the last pair when it has Black's move alone.
std::vector<Pair> pair_rows(std::span<const MoveRow> rows);
std::optional<std::size_t> current_pair(std::span<const Pair> pairs,
                                        std::optional<std::size_t> current_row);

// A pair kept for a long line: the row of its first entry and which sides it has (a pair holds
// consecutive rows, Black's first).
struct PairCells {
  std::uint32_t first = 0;
  bool black = false, white = false;
  std::optional<std::size_t> black_row() const {
    return black ? std::optional<std::size_t>(first) : std::nullopt;
  }
  std::optional<std::size_t> white_row() const {
    if (!white) return std::nullopt;
    return black ? first + 1 : first;
  }
  friend bool operator==(const PairCells&, const PairCells&) = default;
};
// The pairing of pair_rows, one row at a time (rows in line order).
void pair_next(std::vector<PairCells>& pairs, std::size_t row, game::Color colour);
// The pair holding the row, by halving (the pairs' rows ascend).
std::optional<std::size_t> current_pair(std::span<const PairCells> pairs,
                                        std::optional<std::size_t> current_row);

// The blank rows below the last move: half the view's height in rows (rounded up).
std::size_t blank_rows(float view_height, float pitch);
// The scroll offset that puts row `index` (pitch points apart) in the middle of the view; 0
// without a current row.
float centring_offset(std::optional<std::size_t> index, float pitch, float view_height);

// The change column's figure: the mover's loss negated, with its sign.
using review_panels::signed_points;

}  // namespace tavro::ui::panels::moves
