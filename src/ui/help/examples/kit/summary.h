#pragma once
// ui/help/examples/kit/summary.h: the real Summary panel in a figure, over the figure's own
// review of the sample game instead of the reader's: the same table, counts and filters.
//
//   auto out = kit::summary_panel_mock(region, input, 270);   // input.filter is the figure's
#include "ui/help/examples/figure.h"
#include "ui/panels/summary/summary.h"

namespace tavro::help::examples::kit {

// The panel's column inside the figure's inner rectangle: at most 380 points wide, centred.
gui::Rect summary_column(const gui::Rect& inner, float zoom);

review_panel::SummaryOutcome summary_panel_mock(Region& region,
                                                const review_panel::SummaryInput& input,
                                                float height);

}  // namespace tavro::help::examples::kit
