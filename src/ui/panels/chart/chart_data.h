#pragma once
// ui/panels/chart/chart_data.h: the App's chart series of the current line, rebuilt before a chart
// is drawn only when the line, the findings filter, the guess, the analysis or the class scheme
// changed.
//
// Not here: the series itself (ui/chart/series.h), the drawing (chart_draw.h).
//
//   const chart::ChartSeries* s = chart_data::current(app, chart_state, may_build);
#include <cstddef>
#include <functional>

#include "app/core/view.h"
#include "ui/chart/chart_state.h"

namespace tavro::ui::panels::chart {

// The series, kept in the chart panels' state. When it must be made afresh, `may_build` is asked
// first; none when it says no (the series is made in a later frame).
const ui::chart::ChartSeries* current(const app::core::View& app, ui::chart::ChartState& state,
                                      const std::function<bool(std::size_t)>& may_build);
// Whether the engine's opinion is hidden: the player guesses the move, or plays the engine.
bool opinion_hidden(const app::core::View& app);
// The index of the board's node on the line: the last when it is not on it, 0 for none.
std::size_t current_index(const ui::chart::ChartSeries& series, game::NodeKey node);

}  // namespace tavro::ui::panels::chart
