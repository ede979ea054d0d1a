#pragma once
// ui/panels/properties/draw.h: the SGF Properties panel's body: the node's properties as a grid to
// edit, and the imported file's fields.
//
// Not here: the buffers and the edits (app/panels/node_props.h).
//
//   properties_body(body);
#include <functional>
#include <vector>

#include "app/panels/node_props.h"
#include "ui/panels/kit/body_context.h"

namespace tavro::app::files {
struct SourceRecord;
}

namespace tavro::ui::panels::properties {

// The node's properties as a grid to edit in the rectangle, over the buffers given (the App's
// copy, or a figure's own), with the imported file's fields when a source is given; `over` runs
// inside the child region last (the area's menu). Returns the edits made this frame, which the
// caller applies to the node.
std::vector<app::panels::node_props::PropEdit> properties_editor(
    toolkit::Context& ui, app::panels::PropsPanelState& state, const game::Game& game,
    game::NodeKey node_key, toolkit::Id area, const app::files::SourceRecord* source,
    const toolkit::Rect& rect, const std::function<void()>& over = {});

void properties_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::properties
