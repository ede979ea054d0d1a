/*
 * Keeps the App's settings and carries changes in them to the session and the view. Commands and
 * `zoom` only alter `settings_`; the rest of the App follows when `apply_settings_changes` finds a
 * difference and passes on the budgets, the analysis configuration and the marks for a fresh
 * report and view.
 */
#include "app/preferences/preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/overloaded.h"
#include "review/classes.h"

namespace tavro::app::preferences {

namespace {
review::MoveClasses classes_from(const settings::AnalysisSection& a) {
  return review::MoveClasses::from_settings(
      a.thresholds, a.class_names,
      [](std::size_t i) {
        // An index above 5 takes the name at 5, so 7 reads the same entry as 5.
        return std::string(review::BUILT_IN_CLASS_NAMES[std::min<std::size_t>(i, 5)]);
      },
      [](std::size_t n) { return fmt::format("Class {}", n); });
}
}  // namespace

float zoom_scale(float scale, std::optional<int> step) {
  if (!step) return 1.0F;
  // Scales count in steps of 0.05, so an uneven one snaps to the grid first: 1.02 gives 20, and
  // one step up gives 21, or 1.05. A scale that is not finite counts as 20, or 1.0.
  double n = std::isfinite(scale) ? std::round(static_cast<double>(scale) / 0.05) : 20.0;
  // Far outside the range the clamp decides; keep the arithmetic finite.
  n = std::clamp(n, 0.0, 100.0);
  double next = (n + *step) * 0.05;
  return static_cast<float>(std::clamp(next, 0.5, 3.0));
}

session::AnalysisConfig config_from(const settings::Settings& s, engine::RunningMode mode) {
  session::AnalysisConfig c;
  c.classes = classes_from(s.analysis);
  // The cap comes before the narrowing: 4294967301 becomes 1000, where a bare cast to 32 bits
  // would give 5.
  c.findings.findings_target =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(s.analysis.findings_target, 1000));
  c.findings.findings_floor_class =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(s.analysis.findings_floor_class, 100));
  c.findings.highlight_margin = s.analysis.highlight_margin;
  c.findings.highlight_prior_rank =
      static_cast<std::uint32_t>(std::min<std::uint64_t>(s.analysis.highlight_prior_rank, 1000));
  c.analyze_line = s.analysis.analyze_on_load;
  c.mode = mode;
  return c;
}

void Preferences::start(settings::Settings settings) {
  settings_ = std::move(settings);
  (void)repair_analysis_numbers(settings_);
}

void Preferences::apply(const Command& command) {
  std::visit(
      base::overloaded{
          [&](const ReplaceSettings& c) { settings_ = c.settings; },
      },
      command);
}

bool Preferences::apply_settings_changes(const Needs& needs) {
  const auto change = applied_.update(settings_);
  if (!change.any()) return false;
  if (change.budgets || change.query_options) needs.apply_budgets();
  apply_class_settings(needs);
  return true;
}

void Preferences::apply_class_settings(const Needs& needs) {
  auto config = config_from(settings_, needs.running_mode);
  // This runs after any settings change, so the comparison spares the session a new configuration
  // when, say, only the interface scale moved.
  if (!(config == needs.session.config())) needs.session.set_config(std::move(config));
  // The report and what is drawn from it follow the current classes.
  needs.mark_review_stale();
  needs.document.view_changed = true;
}

void Preferences::zoom(std::optional<int> step) {
  settings_.display.interface_scale = zoom_scale(settings_.display.interface_scale, step);
}

}  // namespace tavro::app::preferences
