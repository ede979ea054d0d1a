#pragma once
// ui/panels/summary/draw.h: the Summary panel's body: the review report of the main line per
// player, and the walk over the moves of one class.
//
// Not here: the table itself (ui/review_panels/summary.h).
//
//   summary_body(body, states.summary);
#include "ui/panels/kit/body_context.h"
#include "ui/panels/summary/state.h"

namespace tavro::ui::panels::summary {

void summary_body(kit::BodyContext& body, summary::ReportCacheState& report);

}  // namespace tavro::ui::panels::summary
