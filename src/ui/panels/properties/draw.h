#pragma once
// ui/panels/properties/draw.h: the SGF Properties panel's body: the node's properties as a grid to
// edit, and the imported file's fields.
//
// Not here: the buffers and the edits (app/core/node_props.h).
//
//   properties_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void properties_body(BodyContext& body);

}  // namespace tavro::dock_view
