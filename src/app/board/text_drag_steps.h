#pragma once
// app/board/text_drag_steps.h: the board room's side of the Move tool's drag of a text drawing
// (the drag itself: text_drag.h): the press that takes the text up and each frame of the drag,
// written on release as one undo step.
//
//   text_drag::begin(work, index, press);
//   text_drag::follow(work, pointer, shift, /*stopped=*/released);
#include <cstddef>
#include <optional>

#include "app/board/text_drag.h"
#include "game/drawing.h"

namespace tavro::app::board {
struct Work;  // app/board/work.h
}  // namespace tavro::app::board

namespace tavro::app::board::text_drag {

// Takes up the current node's text drawing at `index`, pressed at a fractional board position;
// nothing for another kind of drawing or an index past the list.
void begin(const Work& work, std::size_t index, game::BoardPos press);
// One frame of the drag: the pointer's board position when known; `stopped` ends it and writes.
// True while a drag of the current node goes on or ended in this frame.
bool follow(const Work& work, std::optional<game::BoardPos> pointer, bool shift, bool stopped);

}  // namespace tavro::app::board::text_drag
