#pragma once
// ui/help_examples/kit/summary.h: the real Summary panel in a figure, over the figure's own
// review of the sample game instead of the reader's: the same table, counts and filters.
//
//   auto out = kit::summary_panel_mock(region, input, 270);   // input.filter is the figure's
#include "ui/help_examples/figure.h"
#include "ui/panels/summary/summary.h"

namespace tavro::ui::help_examples::kit {

// The panel's column inside the figure's inner rectangle: at most 380 points wide, centred.
toolkit::Rect summary_column(const toolkit::Rect& inner, float zoom);

ui::panels::summary::SummaryOutcome summary_panel_mock(
    Region& region, const ui::panels::summary::SummaryInput& input, float height);

}  // namespace tavro::ui::help_examples::kit
