/*
 * Serves the chart's series from a cache in the caller's ChartState. A call collects the inputs
 * the series depends on into a key and compares it with the stored one. Equal keys return the kept
 * series; a key that differs only in the analysis revision tries an update in place; any other
 * difference, or an update that fails, leads to a full build that `may_build` can refuse. The two
 * small functions tell the drawing what to hide and which index stands for the board's node.
 */
#include "ui/panels/chart/chart_data.h"

#include "app/findings/findings.h"
#include "i18n/coordinates.h"
#include "i18n/localizer.h"

namespace tavro::ui::panels::chart {

bool opinion_hidden(const app::core::View& app) {
  return app.modes().hides_analysis || app.modes().vs_engine.color.has_value();
}

std::size_t current_index(const ui::chart::ChartSeries& series, game::NodeKey node) {
  if (auto i = series.index_of(node)) return *i;
  return series.last();
}

const ui::chart::ChartSeries* current(const app::core::View& app, ui::chart::ChartState& state,
                                      const std::function<bool(std::size_t)>& may_build) {
  const auto& session = app.session();
  const auto& config = session.config();
  const auto& settings = app.settings();
  ui::chart::SeriesKey key;
  const auto& keys = session.line();
  key.line_length = keys.size();
  key.line_end = keys.empty() ? game::NodeKey{} : keys.back();
  key.filter = app.modes().findings.filter();
  // The node enters the key only while the mode hides analysis, so stepping along the line
  // otherwise leaves the kept series valid.
  if (app.modes().hides_analysis) key.question = app.current_node();
  key.document = app.document().id;
  key.revision = app.document().revision;
  key.analysis_revision = app.document().analysis_revision;
  key.game_changes = session.game().change_count();
  key.thresholds = config.classes.thresholds;
  key.names = config.classes.names;
  key.findings_target = config.findings.findings_target;
  key.floor_class = config.findings.findings_floor_class;
  key.prior_rank = config.findings.highlight_prior_rank;
  key.highlight_margin = config.findings.highlight_margin;
  key.full_budget = settings.engine.max_visits;
  key.ownership_threshold = settings.analysis.ownership_threshold;
  key.language = i18n::current_language().to_string();
  key.coordinates = static_cast<std::uint8_t>(i18n::coordinates::label_script());

  if (state.key && *state.key == key) return &state.series;

  // Only answers came in since: the positions they changed are read again.
  std::optional<std::vector<game::NodeKey>> changed;
  if (state.key && state.key->analysis_revision != key.analysis_revision) {
    // With the new revision put into a copy of the old key, equality means the revision was the
    // sole difference. If the filter changed too, `changed` stays empty and the update is skipped.
    ui::chart::SeriesKey was = *state.key;
    was.analysis_revision = key.analysis_revision;
    if (was == key)
      changed = app.document().analysis_changes.since(state.key->analysis_revision,
                                                      key.analysis_revision);
  }

  ui::chart::ReviewContext context;
  context.filter = key.filter;
  context.classes = config.classes;
  context.findings = config.findings;
  context.full_budget = key.full_budget;
  context.ownership_threshold = key.ownership_threshold;
  context.question = key.question;
  const auto& line = session.line_reading();  // of `keys`, shared with the other areas
  if (changed && ui::chart::update(state.series, state.findings, line, session.store().analyses,
                                   context, *changed)) {
    state.key = std::move(key);
    ++state.updates;
    return &state.series;
  }
  // A refusal leaves the old key stored, so the next call with these inputs finds the mismatch
  // again and asks once more.
  if (!may_build(keys.size())) return nullptr;
  auto series = ui::chart::build(line, session.game().komi(), session.store().analyses, context,
                                 state.findings);
  state.key = std::move(key);
  state.series = std::move(series);
  ++state.builds;
  return &state.series;
}

}  // namespace tavro::ui::panels::chart
