#pragma once
// ui/help_examples/panels/stats.h: the Engine Stats figure's made-up engine: one sample every
// quarter of a second of the figure's frames, the newest 120 kept, the curves advancing by the
// sample count rather than the wall clock (a slow frame rate gives fewer samples, never a jump).
// No toolkit.
//
//   panels::stats_tick(state, region.now);
//   auto rows = engine_stats::panel_rows(state.stats.history(), panels::stats_view());
#include <cstdint>

#include "app/analysis/engine_stats.h"
#include "app/analysis/engine_stats_text.h"
#include "app/analysis/example_stats.h"

namespace tavro::ui::help_examples::panels {

struct StatsFigureState {
  bool started = false;
  double last = 0;  // the input time of the last sample, or of the first frame
  ::tavro::app::analysis::engine_stats::EngineStats stats;
  std::uint64_t count = 0;  // samples made so far
};

// One frame at input time `now`: the first frame only starts the clock; later frames add at most
// one sample once a quarter of a second has passed. True when a sample was added.
bool stats_tick(StatsFigureState& state, double now);

// What the panel shows beside the samples: the ready state, a version with its commit, a model,
// the 0.1 s report interval and no restarts.
::tavro::app::analysis::engine_stats::StatsView stats_view();

}  // namespace tavro::ui::help_examples::panels
