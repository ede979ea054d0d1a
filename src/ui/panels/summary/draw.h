#pragma once
// ui/panels/summary/draw.h: the Summary panel's body: the review report of the main line per
// player, and the walk over the moves of one class.
//
// Not here: the table itself (ui/review_panels/summary.h).
//
//   summary_body(body, states.summary);
#include "ui/panels/kit/body_context.h"
#include "ui/panels/summary/state.h"

namespace tavro::dock_view {

void summary_body(BodyContext& body, app::ReportCacheState& report);

}  // namespace tavro::dock_view
