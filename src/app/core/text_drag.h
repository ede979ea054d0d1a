#pragma once
// app/core/text_drag.h: the App's side of the Move tool's drag of a text drawing (the drag
// itself: app/board/text_drag.h): the press that takes the text up and each frame of the drag,
// written on release as one undo step.
//
//   text_drag::begin(app, index, press);
//   text_drag::follow(app, pointer, shift, /*stopped=*/released);
#include <cstddef>
#include <optional>

#include "app/board/text_drag.h"
#include "game/drawing.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
}  // namespace tavro::app::core

namespace tavro::app::core::text_drag {

// Takes up the current node's text drawing at `index`, pressed at a fractional board position;
// nothing for another kind of drawing or an index past the list.
void begin(Inside app, std::size_t index, game::BoardPos press);
// One frame of the drag: the pointer's board position when known; `stopped` ends it and writes.
// True while a drag of the current node goes on or ended in this frame.
bool follow(Inside app, std::optional<game::BoardPos> pointer, bool shift, bool stopped);

}  // namespace tavro::app::core::text_drag
