#pragma once
// ui/panels/move_controls/draw.h: the Move Controls panel's body: the row of steps, the move box,
// the findings walk and the filter.
//
// Not here: the row itself (ui/review_panels/move_controls.h).
//
//   move_controls_body(body, states.move_controls);
#include "ui/panels/kit/body_context.h"
#include "ui/panels/move_controls/state.h"

namespace tavro::ui::panels::move_controls {

void move_controls_body(kit::BodyContext& body, move_controls::MainLineEndState& end);

}  // namespace tavro::ui::panels::move_controls
