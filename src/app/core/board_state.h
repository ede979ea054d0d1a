#pragma once
// app/core/board_state.h: what the board areas keep in the App between frames (App state,
// app.states().board_area).
//
// - the key board: the board area keyboard commands act on (the one under the pointer, else the
//   first drawn this frame), with its geometry; `board_drawn` says whether an area claimed it in
//   the frame under way (cleared when the frame's logic starts);
// - the pointer's memories: the wheel's unspent fraction, where a Play press began, the point of
//   the last secondary click;
// - the pass notice the user put away (for one node);
// - the board-changed mark and the board view generation it advances once a frame;
// - the position last handed to the analysis (node and board), for the late-frame check.
#include <cstdint>
#include <memory>
#include <optional>

#include "docking/popout.h"
#include "game/board.h"
#include "game/geometry.h"
#include "game/node.h"

namespace tavro::app {

// The board point under a secondary click (or the press of a Play drag), when on the board.
struct BoardPointRecord {
  bool on_board = false;
  game::Point point;
  friend bool operator==(const BoardPointRecord&, const BoardPointRecord&) = default;
};

struct BoardAreaState {
  // ---- the key board ----
  std::optional<docking::AreaRef> key_area;
  std::uint64_t key_area_id = 0;  // the area's GUI id
  bool key_hover_pv = false;
  std::optional<game::BoardGeometry> key_geometry;
  bool board_drawn = false;
  // ---- pointer ----
  float wheel_remainder = 0.0F;
  std::optional<BoardPointRecord> press_point;  // a Play press under way
  bool dragging = false;                        // a drag of the key board under way
  BoardPointRecord right_click_point;
  // The board that had the pointer this frame (cleared when no board had it).
  bool pointer_on_board = false;
  // ---- the pass notice ----
  std::optional<game::NodeKey> pass_dismissed;
  // ---- late-frame bookkeeping ----
  bool board_changed = false;
  std::uint64_t view_generation = 0;
  std::optional<game::NodeKey> position_node;
  std::shared_ptr<const game::Board> position_board;
};

}  // namespace tavro::app
