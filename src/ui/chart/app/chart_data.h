#pragma once
// ui/chart/app/chart_data.h: the App's chart series of the current line, rebuilt before a chart
// is drawn only when the line, the findings filter, the guess, the analysis or the class scheme
// changed.
//
//   const chart::ChartSeries& s = chart_data::current(app);
#include "app/core/app.h"
#include "ui/chart/app/chart_state.h"

namespace tavro::chart_data {

const chart::ChartSeries& current(app::App& app);
// The same for a part that sees the App read-only and keeps the series in the App's state set.
const chart::ChartSeries& current(const app::App& app, app::StateSet& states);
// Whether the engine's opinion is hidden: the player guesses the move, or plays the engine.
bool opinion_hidden(const app::App& app);
// The index of the board's node on the line: the last when it is not on it, 0 for none.
std::size_t current_index(const chart::ChartSeries& series, game::NodeKey node);

}  // namespace tavro::chart_data
