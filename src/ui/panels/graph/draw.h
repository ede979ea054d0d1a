#pragma once
// ui/panels/graph/draw.h: the Foresight panel's body: the map of the explored lines from the
// current node.
//
// Not here: the map's layout and motion (ui/graph).
//
//   graph_body(body, states.graph);
#include "ui/panels/graph/state.h"
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::graph {

void graph_body(kit::BodyContext& body, graph::MotionState& motion);

}  // namespace tavro::ui::panels::graph
