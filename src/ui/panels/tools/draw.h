#pragma once
// ui/panels/tools/draw.h: the Tools panel's body: the tool shelf.
//
// Not here: the shelf itself (ui/tool_shelf/shelf.h).
//
//   tools_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::tools {

void tools_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::tools
