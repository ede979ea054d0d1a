#pragma once
// ui/panels/move_controls/draw.h: the Move Controls panel's body: the row of steps, the move box,
// the findings walk and the filter.
//
// Not here: the row itself (ui/review_panels/move_controls.h).
//
//   move_controls_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void move_controls_body(BodyContext& body);

}  // namespace tavro::dock_view
