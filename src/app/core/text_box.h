#pragma once
// app/core/text_box.h: the App's side of the board's text box (the box itself:
// app/board/text_box.h): a Text tool click opens it, closing it commits its text into the node's
// drawings as one undo step.
//
//   text_box::open(app, {3.2F, 4.0F}, /*shift=*/false);
//   text_box::commit(app);
#include "app/board/text_box.h"
#include "game/drawing.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::text_box {

// Opens the box for a Text tool click at a fractional board position; an open box commits first.
void open(Inside app, game::BoardPos at, bool shift);
// Closes the box, if one is open, and writes its text into the node's drawings.
void commit(Inside app);
// Whether the edited drawing is still at its index as it was.
bool edits_still_there(const View& app, const board::text_box::TextBox& box);

}  // namespace tavro::app::core::text_box
