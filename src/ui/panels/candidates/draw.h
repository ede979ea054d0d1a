#pragma once
// ui/panels/candidates/draw.h: the Candidates panel's body (the engine's candidates at the board's
// node) and its rows of the area's right-click menu (the columns).
//
// Not here: the table itself (ui/review_panels/candidates.h).
//
//   candidates_body(body, states.candidates, states.board.dwell.candidate);
#include <optional>

#include "review/analysis.h"
#include "ui/panels/candidates/state.h"
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::candidates {

// `board_hovered`: the candidate the pointer rests on on the key board.
void candidates_body(kit::BodyContext& body, candidates::CandidateRowsState& rows,
                     const std::optional<review::Vertex>& board_hovered);
// The Candidates panel's options at the top of a candidates area's right-click menu.
void candidates_menu_rows(kit::MenuCall& call);

}  // namespace tavro::ui::panels::candidates
