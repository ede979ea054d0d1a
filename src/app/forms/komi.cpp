/*
 * Keeps the komi box's value finite, in range and on the grid of the rule set. after_change clamps
 * on entry and again at the end, because snapping or stepping can leave the range.
 */
#include "app/forms/komi.h"

#include <algorithm>
#include <cmath>

#include "i18n/numbers.h"

namespace tavro::app::forms::komi {

double offset(const game::RuleSet& rules) {
  return rules.kind == game::RuleSetKind::NewZealand || rules.kind == game::RuleSetKind::Ing ? 0.0
                                                                                             : 0.5;
}

double clamp(double komi, double fallback) {
  if (!std::isfinite(komi))
    return std::isfinite(fallback) ? std::clamp(fallback, -LIMIT, LIMIT) : 0;
  return std::clamp(komi, -LIMIT, LIMIT);
}

double after_change(double before, double after, Change how, const game::RuleSet& rules) {
  const double off = offset(rules);
  before = clamp(before);
  double value = clamp(after, before);
  switch (how) {
    case Change::Dragged:
      value = std::round(value - off) + off;  // halves away from zero
      break;
    case Change::Stepped:
      // Only the direction of the change counts, not its size. With offset 0.5, up from 6.7 gives
      // floor(6.2) + 1.5 = 7.5 and down gives ceil(6.2) - 0.5 = 6.5.
      value = value > before ? std::floor(before - off) + 1 + off
                             : (value < before ? std::ceil(before - off) - 1 + off : value);
      break;
    case Change::Typed:
      break;
  }
  return clamp(value, before);
}

std::optional<double> read(const i18n::LanguageId& language, std::string_view typed) {
  auto value = i18n::numbers::parse_decimal(language, typed);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return std::clamp(*value, -LIMIT, LIMIT);
}

}  // namespace tavro::app::forms::komi
