#pragma once
// ui/panels/tree/draw.h: the Tree panel's body: the game tree laid out by the App, its pointer and
// its menu.
//
// Not here: the layout (app/tree_layout).
//
//   tree_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void tree_body(BodyContext& body);

}  // namespace tavro::dock_view
