#pragma once
// ui/panels/kit/board_hints.h: what the other area panels ask the boards to show, kept between
// frames by the dock (DockStates::hints): the Moves table's hover slots, the stones of a shape name
// the pointer rests on, the candidate the Candidates panel points at or pinned, and the lines the
// key board is asked to play out. Each is interface state: the panels write it as they draw, the
// boards read it as they draw (in this frame or the next, whichever order the areas come in).
//
// Not for what the App reads (the key board, the board's input): that is in the App's states.
//
//   hints.shape_outline.show(stones, app.clock().frame);
//   for (const auto& p : hints.shape_outline.current(app.clock().frame)) ... outline p
#include "ui/panels/kit/candidate_focus_state.h"
#include "ui/panels/kit/hover_slots_state.h"
#include "ui/panels/kit/line_requests.h"
#include "ui/panels/kit/shape_outline_state.h"

namespace tavro::ui::panels::kit {

struct BoardHints {
  HoverSlotsState hover_slots;
  ShapeOutlineState shape_outline;
  CandidateFocusState candidate_focus;
  LineRequests line_requests;
};

}  // namespace tavro::ui::panels::kit
