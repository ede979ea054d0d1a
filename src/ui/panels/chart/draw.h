#pragma once
// ui/panels/chart/draw.h: the chart panel's body (the series of the line, the strips, the measure
// picker) and its rows of the area's right-click menu (the measures).
//
// Not here: the chart's series and painting (ui/chart).
//
//   chart_body(body, states.chart);
#include "ui/chart/chart_state.h"
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::chart {

void chart_body(kit::BodyContext& body, ui::chart::ChartState& chart);
// The chart's options at the top of a chart area's right-click menu.
void chart_menu_rows(kit::MenuCall& call);

}  // namespace tavro::ui::panels::chart
