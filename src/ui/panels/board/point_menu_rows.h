#pragma once
// ui/panels/board/point_menu_rows.h: the rows a board area's right-click menu starts with.
//
// Not here: the sliders' arithmetic (point_menu.h), every area's rows below them
// (ui/panels/kit/area_menu.h).
//
// Add the variation of the candidate under the pointer, go to the move that placed the stone
// under it, Candidate Text, and the sliders Candidates shown, Candidate threshold, Minimum visits
// and Move numbers. The point is the one the board recorded at the secondary click, so moving
// over the open menu changes nothing. The rows choose nothing themselves: a choice comes back for
// the host to hand on once the menu is drawn; the three candidate sliders hand the settings on at
// once (every board), Move numbers goes into the area's outcome (this board only).
//
//   PointMenuChoice choice = point_menu_rows(ui, app, commands, view, outcome);
//   ...EndPopup...
//   carry_out(app, commands, choice);
#include <variant>
#include <vector>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/layout/area_outcome.h"
#include "docking/tree.h"
#include "game/node.h"
#include "review/analysis.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::board {

struct AddVariation {
  std::vector<review::Vertex> line;  // in the engine's order; a pass is a vertex without a point
};
using PointMenuChoice = std::variant<std::monostate, game::NodeKey, AddVariation>;

PointMenuChoice point_menu_rows(toolkit::Context& ui, const app::core::View& app,
                                app::core::CommandSink& commands, const docking::AreaView& view,
                                app::layout::AreaOutcome& outcome);

// Selects the node or adds the variation from the current node; nothing for no choice.
void carry_out(const app::core::View& app, app::core::CommandSink& commands,
               const PointMenuChoice& choice);

}  // namespace tavro::ui::panels::board
