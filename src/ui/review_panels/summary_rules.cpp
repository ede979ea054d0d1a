/*
 * Works out texts, column widths and filter changes as plain values, drawing nothing. Class names
 * pass through class_label, which translates the built-in ones and leaves the user's own as
 * written. The count functions keep no state, so a click takes effect only when the caller stores
 * the filter it gets back.
 */
#include "ui/review_panels/summary_rules.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::review_panel {

std::string player_line(const PlayerLabel& player) {
  // An empty name or rank counts as missing, and the colour is used only when there is no name.
  const bool named = player.name && !player.name->empty();
  const bool ranked = player.rank && !player.rank->empty();
  return i18n::tr("report-player", {{"who", named ? "named" : (player.white ? "white" : "black")},
                                    {"player", named ? *player.name : std::string()},
                                    {"has_rank", ranked ? "yes" : "no"},
                                    {"rank", ranked ? *player.rank : std::string()}});
}

std::string_view class_key(std::size_t index) {
  // Static, so the returned view stays valid after the call.
  static constexpr std::string_view KEYS[6] = {"blunder", "mistake", "inaccuracy",
                                               "slight",  "good",    "best"};
  return index < 6 ? KEYS[index] : "extra";
}

std::string class_labels(std::size_t index) {
  if (index < 6) return i18n::tr("review-class-" + std::string(class_key(index)));
  // Indexes start at 0 and shown numbers at 1, so index 6 reads as 7.
  return i18n::tr("review-class-extra", {{"n", index + 1}});
}

ClassLabel class_label(const review::MoveClasses& classes, std::size_t index) {
  ClassLabel out;
  out.number = std::to_string(index + 1);
  const bool named = index < classes.names.size();
  // The names the App gives a class it was not given one for: the English built-in one, "Best"
  // for the mildest of a short scheme, "Class n" past the six.
  const bool built_in =
      !named || (index < 6 && classes.names[index] == review::BUILT_IN_CLASS_NAMES[index]) ||
      (index + 1 == classes.size() && classes.names[index] == "Best") ||
      (index >= 6 && classes.names[index] == "Class " + out.number);
  if (built_in) {
    // In a scheme of three classes, index 2 named "Best" would otherwise get the key "inaccuracy";
    // it takes the key and name of index 5 instead.
    const bool mildest =
        index + 1 == classes.size() && index < 5 && named && classes.names[index] == "Best";
    out.key = mildest ? "best" : std::string(class_key(index));
    out.name = mildest ? class_labels(5) : class_labels(index);
  } else {
    out.key = "custom";
    out.name = classes.names[index];
  }
  return out;
}

// A missing, infinite or NaN value shows as a dash, so only finite numbers reach the formatter.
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

// When both columns do not fit, one that needs no more than half the room keeps its need and the
// other gets the rest. With room 200, needs of 150 and 70 give 130 and 70, while 150 and 150 give
// 100 each. The fixed minimums are applied last and win even if the sum then exceeds the room.
Columns summary_columns(const ColumnNeeds& n, float available) {
  Columns c;
  c.label = n.label;
  const float room = available - n.label - 24;
  if (room >= n.black + n.white) {
    c.black = n.black;
    c.white = n.white;
  } else {
    const float half = room / 2;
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
  c.white = std::max(c.white, n.white_fixed);
  return c;
}

bool count_active(const review::FindingsFilter& filter, std::uint8_t player, std::size_t index) {
  return filter.kind.tag == review::FindingsKindTag::Class && filter.kind.class_index == index &&
         filter.player == player;
}

// Clicking the active count clears the filter. Any other click starts from a default filter, so
// nothing else set in the old one carries over.
review::FindingsFilter count_click(const review::FindingsFilter& filter, std::uint8_t player,
                                   std::size_t index) {
  if (count_active(filter, player, index)) return {};
  review::FindingsFilter out;
  out.player = player;
  out.kind = {review::FindingsKindTag::Class, static_cast<std::uint32_t>(index)};
  return out;
}

}  // namespace tavro::review_panel
