#pragma once
// ui/panels/moves/draw.h: the Moves panel's body: every move of the line the board is on with its
// figures; the rows are rebuilt only on a change. And its rows of the area's right-click menu.
//
// Not here: the table itself (ui/review_panels/moves.h).
//
//   moves_body(body, states.moves);
#include "ui/panels/kit/body_context.h"
#include "ui/panels/moves/state.h"

namespace tavro::ui::panels::moves {

void moves_body(kit::BodyContext& body, moves::MovesRowsState& rows);
// The Moves panel's options at the top of a moves area's right-click menu.
void moves_menu_rows(kit::MenuCall& call);

}  // namespace tavro::ui::panels::moves
