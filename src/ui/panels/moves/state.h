#pragma once
// ui/panels/moves/state.h: what the Moves list keeps between frames: an index of the line it
// shows (the line's node of every row, the pairs of the two-column layout, the column widths),
// made again only when the line, the game, the analysis, the classes, the language or the zoom
// changed and extended when the line only grew at its end; and the rows in view, built when they
// come into view.
//
// Not here: building the rows (draw.cpp), the drawing (moves.h).
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/panels/moves/rules.h"

namespace tavro::ui::panels::moves {

// The widths of the figures' texts read for the index, by the figure's value (its bits), so that
// a figure is worded and measured once while the language, the zoom and the body font stay (the
// index is made again on every answer while analysis streams in). `made_for` is what they were
// measured with: the language's text and the zoom, and the digits' widths in the body font.
struct MovesFigureWidths {
  std::unordered_map<std::uint64_t, float> change, visits;
  std::string language;
  float zoom = 0, digits = -1;
  std::uint64_t fonts = 0;  // the faces they were measured with (Context::fonts_generation)
};

// A row's texts' widths as the index read them: its change, its visit share, its move's point and
// the engine's choice (0 without one).
struct MovesRowWidths {
  float change = 0, visits = 0, point = 0, best = 0;
};

struct MovesRowsState {
  // The index of the line: for each row, the place of its node on the line (nodes without a move
  // have no row); the first row off the game's own moves; the pairs of the two-column layout.
  std::vector<std::uint32_t> row_line;
  std::size_t first_variation_row = SIZE_MAX;
  std::vector<PairCells> pairs;
  std::vector<MovesRowWidths> row_widths;  // by row
  RowExtents extents;
  std::uint32_t widest_number = 0;  // the move number of the widest digits
  MovesWidths widths;
  MovesFigureWidths figure_widths;
  // The rows built so far (those that came into view), by row index.
  std::unordered_map<std::size_t, MoveRow> built;

  // The board's row: where the board's node lies on the line, and the row of its move.
  game::NodeKey board_node;
  std::optional<std::size_t> board_place, current_row;

  std::size_t row_count() const { return row_line.size(); }
  // The row when it has been built (it is once it was in view).
  const MoveRow* row(std::size_t index) const {
    auto it = built.find(index);
    return it == built.end() ? nullptr : &it->second;
  }

  // What the index was made for.
  std::uint64_t document = ~0ULL, changes = ~0ULL, shapes = ~0ULL, analysis = ~0ULL;
  std::size_t line_length = 0;
  game::NodeKey line_end;
  std::vector<double> thresholds;
  std::string language;  // a text that changes with the language and the coordinate script
  float zoom = 0;
  std::uint64_t fonts = 0;  // the faces the widths were measured with
  bool shape_names = true;

  // Counts: indexes made afresh, line nodes read for an index, rows built, indexes brought up to
  // date by reading again only the rows of the positions answers changed.
  std::uint64_t builds = 0, nodes_read = 0, rows_built = 0, updates = 0;
};

}  // namespace tavro::ui::panels::moves
