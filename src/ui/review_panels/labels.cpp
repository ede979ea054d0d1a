/*
 * Turns review data into short display text: a player's line, a move class's number, key and name,
 * a signed value, and text cut to a width. Built-in wording goes through the localizer or the
 * settings form, while names given by the data pass through unchanged. Only class_label leans on
 * another function here, class_key; the rest stand alone and keep no changing state.
 */
#include "ui/review_panels/labels.h"

#include <cmath>
#include <vector>

#include "app/settings_form/pages.h"
#include "base/utf8.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::review_panels {

std::string player_line(const PlayerLabel& player) {
  // An empty name counts as no name, so the message falls back to the side's colour.
  const bool named = player.name && !player.name->empty();
  const bool ranked = player.rank && !player.rank->empty();
  return i18n::tr("report-player", {{"who", named ? "named" : (player.white ? "white" : "black")},
                                    {"player", named ? *player.name : std::string()},
                                    {"has_rank", ranked ? "yes" : "no"},
                                    {"rank", ranked ? *player.rank : std::string()}});
}

std::string_view class_key(std::size_t index) {
  static constexpr std::string_view KEYS[6] = {"blunder", "mistake", "inaccuracy",
                                               "slight",  "good",    "best"};
  return index < 6 ? KEYS[index] : "extra";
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
    // "Best" closing a short scheme takes the sixth class's key and name: with three classes,
    // index 2 gives "best" and standard name 5, not "inaccuracy". At index 5 class_key already
    // says so.
    const bool mildest =
        index + 1 == classes.size() && index < 5 && named && classes.names[index] == "Best";
    out.key = mildest ? "best" : std::string(class_key(index));
    out.name = app::settings_form::standard_class_name(mildest ? 5 : index);
  } else {
    out.key = "custom";
    out.name = classes.names[index];
  }
  return out;
}

std::string signed_points(double value) {
  if (!std::isfinite(value)) return "\u2014";
  // Values that would round to zero lose their sign: -0.04 shows as plain zero, never as a signed
  // one.
  if (std::abs(value) < 0.05) return i18n::units::decimal(0, 1);
  const std::string mag = i18n::units::decimal(std::abs(value), 1);
  return (value < 0 ? "\u2212" : "+") + mag;
}

std::string fit_with_ellipsis(const std::string& text, float width,
                              const std::function<float(const std::string&)>& measure) {
  if (measure(text) <= width) return text;
  static const std::string ELLIPSIS = "\u2026";
  // Written as a negation so that a NaN width also returns empty text.
  if (!(measure(ELLIPSIS) <= width)) return {};
  // The code point boundaries, then the longest start that fits.
  std::vector<std::size_t> cuts;
  for (std::size_t i = tavro::base::text::code_point_ceil(text, 0); i < text.size();
       i = tavro::base::text::code_point_ceil(text, i + 1))
    cuts.push_back(i);
  std::size_t lo = 0, hi = cuts.size();  // cuts[lo] fits (the empty start always does)
  // The search needs measure to grow with the text. With four one-byte letters and room for two,
  // lo/hi go 0/4, 2/4, 2/3, and the cut falls after the second.
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    if (measure(text.substr(0, cuts[mid]) + ELLIPSIS) <= width)
      lo = mid;
    else
      hi = mid;
  }
  return text.substr(0, cuts.empty() ? 0 : cuts[lo]) + ELLIPSIS;
}

}  // namespace tavro::ui::review_panels
