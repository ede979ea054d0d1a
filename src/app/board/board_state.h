#pragma once
// app/board/board_state.h: what the board areas keep in the App between frames (App state,
// view.board().states().board_area).
//
// - the key board's area: the board area keyboard commands act on (the one under the pointer,
//   else the first drawn this frame), whose view the board commands turn and flip;
// - the pointer's memories the tools act on: where a Play press began, whether a drag of the key
//   board is under way, the point of the last secondary click;
// - the board-changed mark and the board view generation it advances once a frame;
// - the position last handed to the analysis (node and board), for the late-frame check.
//
// Not for what only the board areas' drawing keeps (the key board's geometry, the wheel's unspent
// fraction, the pass notice put away): the interface keeps that (ui/board_area/pointer_state.h).
#include <cstdint>
#include <memory>
#include <optional>

#include "docking/popout.h"
#include "game/board.h"
#include "game/node.h"

namespace tavro::app::board {

// The board point under a secondary click (or the press of a Play drag), when on the board.
struct BoardPointRecord {
  bool on_board = false;
  game::Point point;
  friend bool operator==(const BoardPointRecord&, const BoardPointRecord&) = default;
};

struct BoardAreaState {
  // ---- the key board ----
  std::optional<docking::AreaRef> key_area;
  // ---- pointer ----
  std::optional<BoardPointRecord> press_point;  // a Play press under way
  bool dragging = false;                        // a drag of the key board under way
  BoardPointRecord right_click_point;
  // ---- late-frame bookkeeping ----
  bool board_changed = false;
  std::uint64_t view_generation = 0;
  std::optional<game::NodeKey> position_node;
  std::shared_ptr<const game::Board> position_board;
};

}  // namespace tavro::app::board
