#pragma once
// app/board/text_drag.h: the Move tool's drag of a text drawing, kept in the board room
// (view.board().states().text_drag). A press on a text drawing of the current node takes it up;
// it follows the pointer (by whole points on the board while Shift is held) and is written at its
// new place on release, as one undo step. A drawing that changed meanwhile (an undo removed it,
// say) is left as it is, and a drag whose node stops being current is dropped.
//
// The room carries the drag out (text_drag_steps.h).
//
//   auto shown = board::text_drag::moved(drag.item, drag.at);
#include <cstddef>
#include <optional>

#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::board::text_drag {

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

}  // namespace tavro::app::board::text_drag
