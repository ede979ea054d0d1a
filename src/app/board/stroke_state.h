#pragma once
// app/board/stroke_state.h: the board's strokes under way, kept in the board room
// (view.board().states().board_stroke).
//
// A stroke is a primary-button drag of Add Black, Add White or Erase (the setup stroke), or of a
// mark tool or Label (the mark stroke). Each lives from the frame its drag starts to the frame it
// stops and is dropped as soon as its node is no longer the current one. Its later points join
// its first undo step (edit_join.h), so a whole stroke undoes at once.
#include <cstdint>
#include <optional>

#include "game/geometry.h"
#include "game/markup.h"
#include "game/node.h"

namespace tavro::app::board {

struct SetupStroke {
  game::ScreenPos last;
  game::NodeKey node;
  std::uint8_t content = 0;  // 0 empty, 1 black, 2 white
  bool changed = false;
};

struct MarkStroke {
  game::Mark mark;
  game::NodeKey node;
  game::ScreenPos last;
  bool removing = false;
  bool changed = false;
};

struct BoardStrokeState {
  std::optional<SetupStroke> setup;
  std::optional<MarkStroke> mark;
};

}  // namespace tavro::app::board
