#pragma once
// app/core/text_drag.h: the Move tool's drag of a text drawing, kept in the App's states
// (app.states().board.text_drag). A press on a text drawing of the current node takes it up; it
// follows the pointer (by whole points on the board while Shift is held) and is written at its
// new place on release, as one undo step. A drawing that changed meanwhile (an undo removed it,
// say) is left as it is, and a drag whose node stops being current is dropped.
//
//   text_drag::begin(app, index, press);
//   text_drag::follow(app, pointer, shift, /*stopped=*/released);
#include <cstddef>
#include <optional>

#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
}  // namespace tavro::app::core

namespace tavro::app::core::text_drag {

struct TextDrag {
  game::Drawing item;  // as it was when the drag started
  std::size_t index = 0;
  game::NodeKey node;
  game::BoardPos grab;  // the item's position less the press
  game::BoardPos at;    // where it is dragged to
  friend bool operator==(const TextDrag&, const TextDrag&) = default;
};

struct TextDragState {
  std::optional<TextDrag> drag;
};

// The drawing at another position; drawings other than texts unchanged.
game::Drawing moved(const game::Drawing& item, game::BoardPos at);
// Takes up the current node's text drawing at `index`, pressed at a fractional board position;
// nothing for another kind of drawing or an index past the list.
void begin(Inside app, std::size_t index, game::BoardPos press);
// One frame of the drag: the pointer's board position when known; `stopped` ends it and writes.
// True while a drag of the current node goes on or ended in this frame.
bool follow(Inside app, std::optional<game::BoardPos> pointer, bool shift, bool stopped);

}  // namespace tavro::app::core::text_drag
