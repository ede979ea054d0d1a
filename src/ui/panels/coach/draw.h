#pragma once
// ui/panels/coach/draw.h: the coach panel's body.
//
// Not here: the coach's plan and answers (app/core/coach_panel_state.h).
//
//   coach_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void coach_body(BodyContext& body);

}  // namespace tavro::dock_view
