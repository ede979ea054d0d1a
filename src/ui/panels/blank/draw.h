#pragma once
// ui/panels/blank/draw.h: the body of a blank area (the hint that its right-click menu chooses a
// panel) and the stub a kind without a body of its own gets (its panel title, faint, in the
// middle).
//
// Not here: the registry that picks them (a kind without a row gets the stub).
//
//   blank_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::blank {

void blank_body(kit::BodyContext& body);
void stub_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::blank
