/*
 * Turns review figures into display text, splits the table's width between the two player columns
 * and maps a click on a count to a new findings filter. Nothing here keeps state: each result
 * depends on the arguments and, for texts, the interface language. A click is judged by the same
 * test that marks a count as active, so the two cannot disagree.
 */
#include "ui/panels/summary/rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::panels::summary {

std::string figure_text(std::optional<double> value) {
  if (!value || !std::isfinite(*value)) return "\u2014";
  return i18n::units::decimal(*value, 1);
}

std::string walk_text(std::optional<std::size_t> at, std::size_t total) {
  const std::string t = i18n::units::decimal(static_cast<double>(total), 0);
  if (!at) return i18n::tr("review-summary-walk-none", {{"total", t}});
  const std::string a = i18n::units::decimal(static_cast<double>(*at), 0);
  return i18n::tr("review-summary-walk-at", {{"at", a}, {"total", t}});
}

Columns summary_columns(const ColumnNeeds& n, float available) {
  Columns c;
  c.label = n.label;
  const float room = available - n.label - 24;
  if (room >= n.black + n.white) {
    c.black = n.black;
    c.white = n.white;
  } else {
    const float half = room / 2;
    // With room 120, black 90 and white 40, half is 60, so white keeps 40 and black gets the other
    // 80.
    if (n.black <= half) {
      c.black = n.black;
      c.white = room - n.black;
    } else if (n.white <= half) {
      c.white = n.white;
      c.black = room - n.white;
    } else {
      c.black = c.white = half;
    }
  }
  // A figure or a count is never squeezed; only the names wrap.
  c.black = std::max(c.black, n.black_fixed);
  // These floors come last, so both columns together may exceed the room.
  c.white = std::max(c.white, n.white_fixed);
  return c;
}

bool count_active(const review::FindingsFilter& filter, std::uint8_t player, std::size_t index) {
  return filter.kind.tag == review::FindingsKindTag::Class && filter.kind.class_index == index &&
         filter.player == player;
}

review::FindingsFilter count_click(const review::FindingsFilter& filter, std::uint8_t player,
                                   std::size_t index) {
  if (count_active(filter, player, index)) return {};
  review::FindingsFilter out;
  out.player = player;
  out.kind = {review::FindingsKindTag::Class, static_cast<std::uint32_t>(index)};
  return out;
}

}  // namespace tavro::ui::panels::summary
