/*
 * Does the arithmetic of the Moves list: column widths, column positions, pairing of moves and
 * scroll offsets. Text widths go through extend into running maxima, widths_of turns these into
 * column widths, and two_columns and layout_for fit the widths to the space at hand. pair_next
 * builds the pairs for the two-column layout, which current_pair then searches. Nothing is drawn
 * and no state is kept between calls.
 */
#include "ui/panels/moves/rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/units.h"

namespace tavro::ui::panels::moves {

// Each extent is a running maximum, so rows can be added one at a time in any order, but removing
// a row requires measuring afresh. The 16 added to the change is the room for the dot before its
// text. Without a measuring function widths count as 0.
void extend(RowExtents& e, const MoveRow& r, const Measures& m) {
  auto body = [&](const std::string& t) { return m.body ? m.body(t, m.self) : 0.0F; };
  static const std::string DASH = "\u2014";
  if (r.number) e.number = std::max(e.number, body(std::to_string(*r.number)));
  e.change = std::max(e.change, body(r.change_text.value_or(DASH)) + 16);
  e.visits = std::max(e.visits, body(r.visits_text.value_or(DASH)));
  const float p = body(r.point_text);
  const float b = r.best_text ? body(*r.best_text) : 0.0F;
  e.either = std::max({e.either, p, b});
  e.point = std::max(e.point, p);
  e.best = std::max(e.best, b);
  e.variation = e.variation || r.in_variation;
}

MovesWidths widths_of(const RowExtents& e, const Measures& m) {
  auto body = [&](const std::string& t) { return m.body ? m.body(t, m.self) : 0.0F; };
  auto heading = [&](const std::string& t) { return m.heading ? m.heading(t, m.self) : 0.0F; };
  MovesWidths w;
  // Measuring "99" as a minimum keeps the column from widening when the numbers reach two digits.
  // The 11 points make room for the branch mark.
  w.number = std::max(e.number, body("99")) + (e.variation ? 11.0F : 0.0F);
  w.change = std::max(e.change, heading(m.change_heading));
  w.visits = std::max(e.visits, heading(m.visits_heading));
  w.coordinate =
      std::max({e.either, heading(m.move_heading), heading(m.best_heading), m.widest_coordinate});
  w.point = std::max(e.point, m.widest_coordinate);
  w.best = std::max(e.best, m.widest_coordinate);
  // With shape names the least Move column holds a short name after the coordinate, so that a
  // narrow list does not reduce every name to its ellipsis.
  if (m.name_room > 0)
    w.coordinate = std::max(w.coordinate, std::max(w.point, w.best) + m.name_room);
  return w;
}

MovesWidths measure(std::span<const MoveRow> rows, const Measures& m) {
  RowExtents e;
  for (const auto& r : rows) extend(e, r, m);
  return widths_of(e, m);
}

// The constants add up to 62, the same as the gaps in layout_for (32 + 10 + 10 + 10), so the two
// must change together. Widths of 20, 50 and 40 give 172.
float fixed_width(const MovesWidths& w) { return w.number + 6 + 16 + w.change + w.visits + 40; }

bool two_columns(const MovesWidths& w, float available) {
  return w.coordinate <= available * 0.5F - 12 - fixed_width(w);
}

// With that 172 and a span of 300 in two columns, `room` is 116. A coordinate width of 50 fits in
// half of it, so the engine's choice is shown and both columns get 58. A width of 80 does not fit,
// so the choice is hidden.
MovesLayout layout_for(const MovesWidths& w, float span, bool two, float body_font_size) {
  MovesLayout l;
  const float room = span - 12 - fixed_width(w);
  float candidate = 0;
  if (!two) {
    l.show_best = true;
    candidate = room * 0.5F;
  } else if (w.coordinate <= room * 0.5F) {
    l.show_best = true;
    candidate = room * 0.5F;
  } else {
    candidate = room;
  }
  // The column stops growing at ten times the font size but never falls below the coordinate
  // width. In a narrow area the cell then becomes wider than `span`.
  l.move_width = std::max(w.coordinate, std::min(candidate, 10 * body_font_size));
  l.number_end = w.number;
  l.stone_x = w.number + 6;
  l.point_x = w.number + 32;
  l.change_x = l.point_x + l.move_width + 10;
  l.visits_x = l.change_x + w.change + 10;
  l.best_x = l.visits_x + w.visits + 10;
  l.name_offset = w.point + 6;
  l.best_name_offset = w.best + 6;
  l.cell_width = std::max(span, l.show_best ? l.best_x + l.move_width : l.best_x);
  return l;
}

// Must be called in row order. Black always opens a pair, and White joins only a pair that still
// lacks a white move. Black, White, White, Black gives three pairs, starting at rows 0, 2 and 3.
void pair_next(std::vector<PairCells>& pairs, std::size_t row, game::Color colour) {
  const auto at = static_cast<std::uint32_t>(row);
  if (colour == game::Color::Black) {
    pairs.push_back({at, true, false});
  } else if (!pairs.empty() && pairs.back().black && !pairs.back().white) {
    pairs.back().white = true;
  } else {
    pairs.push_back({at, false, true});
  }
}

std::vector<Pair> pair_rows(std::span<const MoveRow> rows) {
  std::vector<PairCells> cells;
  for (std::size_t i = 0; i < rows.size(); ++i) pair_next(cells, i, rows[i].color);
  std::vector<Pair> out;
  out.reserve(cells.size());
  for (const auto& c : cells) out.push_back({c.black_row(), c.white_row()});
  return out;
}

std::optional<std::size_t> current_pair(std::span<const Pair> pairs,
                                        std::optional<std::size_t> current_row) {
  // Without this test an empty half of a pair would compare equal to an empty current row.
  if (!current_row) return std::nullopt;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    if (pairs[i].black == current_row || pairs[i].white == current_row) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> current_pair(std::span<const PairCells> pairs,
                                        std::optional<std::size_t> current_row) {
  if (!current_row) return std::nullopt;
  // The last pair that starts at or before the row.
  const auto it =
      std::upper_bound(pairs.begin(), pairs.end(), *current_row,
                       [](std::size_t row, const PairCells& p) { return row < p.first; });
  if (it == pairs.begin()) return std::nullopt;
  const auto i = static_cast<std::size_t>(it - pairs.begin() - 1);
  if (pairs[i].black_row() == current_row || pairs[i].white_row() == current_row) return i;
  return std::nullopt;
}

std::size_t blank_rows(float view_height, float pitch) {
  // The negated comparisons also turn away NaN, which must not reach the cast to an integer.
  if (!(pitch > 0) || !(view_height > 0) || !std::isfinite(view_height)) return 0;
  return static_cast<std::size_t>(std::ceil(view_height * 0.5F / pitch));
}

float centring_offset(std::optional<std::size_t> index, float pitch, float view_height) {
  if (!index) return 0;
  // Row 30 with a pitch of 24 in a view of 480 gives 720 - 230 = 490. Rows near the top would come
  // out negative and stay at 0.
  const float y = static_cast<float>(*index) * pitch - (view_height - 20) * 0.5F;
  return std::isfinite(y) ? std::max(0.0F, y) : 0.0F;
}

}  // namespace tavro::ui::panels::moves
