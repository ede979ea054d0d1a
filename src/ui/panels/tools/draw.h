#pragma once
// ui/panels/tools/draw.h: the Tools panel's body: the tool shelf.
//
// Not here: the shelf itself (ui/tool_shelf/shelf.h).
//
//   tools_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void tools_body(BodyContext& body);

}  // namespace tavro::dock_view
