#pragma once
// app/board/text_box_steps.h: the board room's side of the board's text box (the box itself:
// text_box.h): a Text tool click opens it, closing it commits its text into the node's
// drawings as one undo step.
//
//   text_box::open(work, {3.2F, 4.0F}, /*shift=*/false);
//   text_box::commit(work);
#include "app/board/text_box.h"
#include "game/drawing.h"
#include "game/game.h"

namespace tavro::app::board {
struct Work;  // app/board/work.h
}  // namespace tavro::app::board

namespace tavro::app::board::text_box {

// Opens the box for a Text tool click at a fractional board position; an open box commits first.
void open(const Work& work, game::BoardPos at, bool shift);
// Closes the box, if one is open, and writes its text into the node's drawings.
void commit(const Work& work);
// Whether the edited drawing is still at its index as it was.
bool edits_still_there(const game::Game& game, const TextBox& box);

}  // namespace tavro::app::board::text_box
