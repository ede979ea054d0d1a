#pragma once
// app/board/region_drag_state.h: a region being drawn on a board with the pointer, from the press
// to the release, in the board room: where the press was (the rectangle follows the
// pointer from it), and whether it adds to the regions or draws an exclusion; and the stones
// and regions the Move tool is dragging.
#include <cstddef>
#include <optional>
#include <vector>

#include "app/board/region_clip.h"
#include "game/geometry.h"
#include "game/node.h"

namespace tavro::app::board {

struct RegionDragState {
  std::optional<game::ScreenPos> origin;
  bool additive = false;
  bool exclude = false;
};

// The Move tool's stone drag (the Region tool's, with no stones, moves the regions alone): what
// was lifted, on which node, from which point, and the move so far.
struct StoneDragState {
  struct Drag {
    std::vector<move_tool::Lifted> stones;
    std::vector<std::size_t> regions;
    game::NodeKey node{};
    game::Point grab;
    move_tool::Offset offset;
  };
  std::optional<Drag> drag;
};

}  // namespace tavro::app::board
