#pragma once
// ui/panels/coach/draw.h: the coach panel's body.
//
// Not here: the coach's plan and answers (app/panels/coach_panel_state.h).
//
//   coach_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::coach {

void coach_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::coach
