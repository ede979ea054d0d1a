#pragma once
// app/board/tool_hand.h: the tool in hand's companions, kept in the board room
// (view.board().states().tool_hand): the tool a second Count click goes back to, and the drawing
// tool last held (a colour pick takes it up again). Neither is saved.
//
//   auto next = board::take_up({Tool::Pen, Tool::Play}, Tool::Score);  // Count, with Pen kept
#include "app/board/tool.h"

namespace tavro::app::board {

struct ToolHand {
  Tool previous = Tool::Play;
  Tool last_drawing = Tool::Pen;
};

struct HandChange {
  Tool in_hand = Tool::Play;
  Tool previous = Tool::Play;
  friend bool operator==(const HandChange&, const HandChange&) = default;
};

// What taking up `tool` leaves in hand: Count while counting goes back to the previous tool (and
// the previous tool becomes Play); Count otherwise keeps the tool in hand as the previous one;
// any other tool just comes into hand.
constexpr HandChange take_up(HandChange hand, Tool tool) {
  if (tool != Tool::Score) return {tool, hand.previous};
  if (hand.in_hand == Tool::Score) return {hand.previous, Tool::Play};
  return {Tool::Score, hand.in_hand};
}

}  // namespace tavro::app::board
