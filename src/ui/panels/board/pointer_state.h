#pragma once
// ui/panels/board/pointer_state.h: what the board areas' drawing keeps of the key board and the
// pointer between frames (the board panels' state, kept by the dock: DockStates::board_pointer).
//
// - the key board of this frame: the App's frame it was claimed in (a board claims it when the
//   pointer is over it, or when no board has claimed it yet that frame), its area's GUI id,
//   whether it previews lines on hover and its geometry (none when its area had no room);
// - the frame the pointer was last over a board;
// - the wheel's unspent fraction of a step;
// - the pass notice the user put away (for one node).
//
// Not for what the App acts on: the key board's area, whose view the keyboard commands turn, and
// the pointer's memories of the tools (a press, a drag, a secondary click) are the App's
// (app/core/board_state.h).
//
//   if (const auto& g = pointer.key_geometry) ... the key board's points on the screen
#include <cstdint>
#include <optional>

#include "game/geometry.h"
#include "game/node.h"

namespace tavro::ui::panels::board {

struct BoardPointerState {
  // ---- the key board ----
  std::uint64_t claimed_frame = ~0ULL;  // the App's frame a board claimed the keys in
  std::uint64_t key_area_id = 0;        // the area's GUI id
  bool key_hover_pv = false;
  std::optional<game::BoardGeometry> key_geometry;
  // ---- pointer ----
  std::uint64_t pointer_frame = ~0ULL;  // the App's frame the pointer was last over a board
  float wheel_remainder = 0.0F;
  // ---- the pass notice ----
  std::optional<game::NodeKey> pass_dismissed;

  // Whether a board claimed the keys in the App's frame `frame`.
  [[nodiscard]] bool board_drawn(std::uint64_t frame) const { return claimed_frame == frame; }
};

}  // namespace tavro::ui::panels::board
