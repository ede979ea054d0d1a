#pragma once
// ui/panels/summary/rules.h: the review summary's texts and table layout, without the
// toolkit: player lines, class names, figure texts, the column widths and the count clicks.
//   auto cols = review_panel::summary_columns({120, 90, 40, 60, 40}, 300);
//
// Not here: the drawing (summary.h), the report's figures (review/).
#include <cstdint>
#include <optional>
#include <string>

#include "review/classes.h"
#include "review/findings_filter.h"
#include "ui/review_panels/labels.h"

namespace tavro::ui::panels::summary {

// One decimal in the interface language, "—" when absent or not a number.
std::string figure_text(std::optional<double> value);
// The walk text of the active count: "3/20", or "–/20" off the kept moves.
std::string walk_text(std::optional<std::size_t> at, std::size_t total);

struct ColumnNeeds {
  // The widest label cell; per player column S, its widest cell, and F, its widest cell that is
  // no player's text.
  float label = 0;
  float black = 0, black_fixed = 0;
  float white = 0, white_fixed = 0;
};
struct Columns {
  float label = 0, black = 0, white = 0;
};
// The column widths for `available` points: the players' columns share what is left after the
// label column and the gaps, the narrower one keeping its width, and never below their figures.
Columns summary_columns(const ColumnNeeds& needs, float available);

// The filter after a click on a count of `player`'s moves of class `index`: that player's moves
// of the class; a click on the count already in force clears the filter.
review::FindingsFilter count_click(const review::FindingsFilter& filter, std::uint8_t player,
                                   std::size_t index);
// Whether the count of `player` and class `index` is the one the filter walks.
bool count_active(const review::FindingsFilter& filter, std::uint8_t player, std::size_t index);

}  // namespace tavro::ui::panels::summary
