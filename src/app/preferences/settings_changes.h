#pragma once
// app/preferences/settings_changes.h: what of the settings the analysis reads, as the App last
// applied it, and the per-frame check that notices a change of it (the settings window edits the
// record in place, so the App compares instead of being told).
//
// Only the members the analysis reads are compared, field by field, so the check is a handful of
// comparisons when nothing changed. Numbers that are not finite (a NaN typed into a field) are put
// back to their defaults before the comparison: such a value can neither drive a search nor be
// written to settings.json (JSON has no NaN, and a null there makes the whole file unreadable).
//
//   AppliedAnalysisSettings applied = AppliedAnalysisSettings::of(settings);
//   if (auto change = applied.update(settings); change.any()) { ...apply... }
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/settings.h"

namespace tavro::app::preferences {

// Which parts of the analysis a settings change touches.
struct AnalysisSettingsChange {
  bool budgets = false;        // visits, time, wide root noise, report interval
  bool query_options = false;  // the extra engine settings sent with every query
  bool classes = false;        // move classes, findings settings, whole-line analysis
  [[nodiscard]] bool any() const { return budgets || query_options || classes; }
};

struct AppliedAnalysisSettings {
  // engine
  std::uint32_t fast_visits = 0;
  std::uint32_t max_visits = 0;
  double max_time = 0;
  double wide_root_noise = 0;
  double report_every = 0;
  settings::StringMap query_options;
  // analysis
  std::vector<double> thresholds;
  std::vector<std::optional<std::string>> class_names;
  std::uint64_t findings_target = 0;
  std::uint64_t findings_floor_class = 0;
  double highlight_margin = 0;
  std::uint64_t highlight_prior_rank = 0;
  bool analyze_on_load = false;

  static AppliedAnalysisSettings of(const settings::Settings& s);
  // Compares with the settings (after `repair_analysis_numbers`) and takes over what changed.
  AnalysisSettingsChange update(settings::Settings& s);
};

// Puts every analysis number of the settings that is not finite back to its default (a loss
// threshold list with such a value goes back to the built-in list); true when one was replaced.
bool repair_analysis_numbers(settings::Settings& s);

}  // namespace tavro::app::preferences
