/*
 * Tells a per-frame caller which of three groups of analysis settings differ from the values last
 * applied. Each check first repairs non-finite numbers in the live record, then compares it field
 * by field with a stored copy, and renews that copy only after a difference. The order matters:
 * NaN is unequal even to itself, so an unrepaired one would be reported as a change on every
 * check.
 */
#include "app/preferences/settings_changes.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"

namespace tavro::app::preferences {

namespace {
constexpr std::string_view SETTINGS_CHANGES_TARGET = "tavro_app::app::settings";

bool repair(double& value, double fallback, std::string_view name) {
  // Infinities are replaced as well as NaN; a finite value passes whatever its size, so no range
  // is enforced here.
  if (std::isfinite(value)) return false;
  base::log::warn(SETTINGS_CHANGES_TARGET,
                  "a setting that is not a number was put back to its default",
                  {{"setting", std::string(name)}});
  value = fallback;
  return true;
}
}  // namespace

bool repair_analysis_numbers(settings::Settings& s) {
  static const settings::EngineSection engine_defaults;
  static const settings::AnalysisSection analysis_defaults;
  auto& e = s.engine;
  auto& a = s.analysis;
  bool any = false;
  // The |= operator does not short-circuit, so every field is repaired even after an earlier one
  // was; any || repair(...) would stop at the first.
  any |= repair(e.max_time, engine_defaults.max_time, "engine.max_time");
  any |= repair(e.wide_root_noise, engine_defaults.wide_root_noise, "engine.wide_root_noise");
  any |= repair(e.report_every, engine_defaults.report_every, "engine.report_every");
  any |=
      repair(a.highlight_margin, analysis_defaults.highlight_margin, "analysis.highlight_margin");
  any |= repair(a.settle_winrate_percent, analysis_defaults.settle_winrate_percent,
                "analysis.settle_winrate_percent");
  any |= repair(a.settle_score, analysis_defaults.settle_score, "analysis.settle_score");
  any |= repair(a.settle_seconds, analysis_defaults.settle_seconds, "analysis.settle_seconds");
  any |= repair(a.settle_max_seconds, analysis_defaults.settle_max_seconds,
                "analysis.settle_max_seconds");
  // One bad entry replaces the whole list: 1, NaN, 6 loses the 1 and the 6 too. The class names
  // are left as they are.
  if (std::any_of(a.thresholds.begin(), a.thresholds.end(),
                  [](double t) { return !std::isfinite(t); })) {
    base::log::warn(SETTINGS_CHANGES_TARGET,
                    "loss thresholds that are not numbers were put back to the built-in ones");
    a.thresholds = analysis_defaults.thresholds;
    any = true;
  }
  return any;
}

// Must copy every field that update compares; one left out would be reported as changed on each
// check. The settle numbers are repaired but not tracked, so editing them reports nothing.
AppliedAnalysisSettings AppliedAnalysisSettings::of(const settings::Settings& s) {
  AppliedAnalysisSettings out;
  const auto& e = s.engine;
  const auto& a = s.analysis;
  out.fast_visits = e.fast_visits;
  out.max_visits = e.max_visits;
  out.max_time = e.max_time;
  out.wide_root_noise = e.wide_root_noise;
  out.report_every = e.report_every;
  out.query_options = e.query_options;
  out.thresholds = a.thresholds;
  out.class_names = a.class_names;
  out.findings_target = a.findings_target;
  out.findings_floor_class = a.findings_floor_class;
  out.highlight_margin = a.highlight_margin;
  out.highlight_prior_rank = a.highlight_prior_rank;
  out.analyze_on_load = a.analyze_on_load;
  return out;
}

AnalysisSettingsChange AppliedAnalysisSettings::update(settings::Settings& s) {
  (void)repair_analysis_numbers(s);
  const auto& e = s.engine;
  const auto& a = s.analysis;
  AnalysisSettingsChange c;
  c.budgets = fast_visits != e.fast_visits || max_visits != e.max_visits ||
              max_time != e.max_time || wide_root_noise != e.wide_root_noise ||
              report_every != e.report_every;
  c.query_options = query_options != e.query_options;
  c.classes = analyze_on_load != a.analyze_on_load || findings_target != a.findings_target ||
              findings_floor_class != a.findings_floor_class ||
              highlight_margin != a.highlight_margin ||
              highlight_prior_rank != a.highlight_prior_rank || thresholds != a.thresholds ||
              class_names != a.class_names;
  // A change is reported once: max_visits going from 500 to 800 sets budgets now, and the next
  // call compares 800 with 800. The caller has to act on this result.
  if (c.any()) *this = of(s);
  return c;
}

}  // namespace tavro::app::preferences
