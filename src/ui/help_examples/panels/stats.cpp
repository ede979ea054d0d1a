/*
 * Paces a figure's made-up samples by the frame clock and supplies the fixed values shown beside
 * them.
 */
#include "ui/help_examples/panels/stats.h"

#include "i18n/localizer.h"

namespace tavro::ui::help_examples::panels {

bool stats_tick(StatsFigureState& state, double now) {
  // NaN would pass the interval test below, adding a sample and becoming the stored time.
  if (!(now == now)) return false;
  if (!state.started) {
    state.started = true;
    state.last = now;
    return false;
  }
  if (now - state.last < 0.25) return false;
  // Counting again from now means a two-second gap yields one sample.
  state.last = now;
  state.stats.push(::tavro::app::analysis::engine_stats::example_sample(state.count));
  ++state.count;
  return true;
}

::tavro::app::analysis::engine_stats::StatsView stats_view() {
  ::tavro::app::analysis::engine_stats::StatsView v;
  v.state = i18n::tr("board-stats-state-ready");
  v.version = "1.16.3";
  v.build_hash = "5f3a9c1e7b2d4a60";
  v.model = "kata1-b18c384nbt-s9996604416-d4316597426";
  v.report_interval = 0.1;
  v.restarts = 0;
  return v;
}

}  // namespace tavro::ui::help_examples::panels
