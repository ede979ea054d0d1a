#pragma once
// ui/panels/kit/hover_slots_state.h: the Moves table's hover slots, read by every board: the node
// whose move the boards draw numbered, and the node whose position they show in place of the
// current one, while the pointer rests on a row. The first Moves area of a frame empties them;
// later ones add to them. (The chart keeps its own pair in chart::ChartState.) Interface state: the
// dock keeps it among the hints the panels give the boards (board_hints.h).
//
// Not here: the Moves panel's rows (ui/panels/moves/state.h), the chart's slots
// (ui/chart/chart_state.h).
//
//   if (const auto n = hints.hover_slots.moves_position) ... show n's position
#include <cstdint>
#include <optional>

#include "game/game.h"

namespace tavro::ui::panels::kit {

struct HoverSlotsState {
  std::uint64_t moves_frame = ~0ULL;  // the frame whose first Moves area emptied the slots
  std::optional<game::NodeKey> moves_move;
  std::optional<game::NodeKey> moves_position;
  // The slots as the frame before left them: a change asks for one more frame, so that a board
  // drawn before the Moves area shows it.
  std::optional<game::NodeKey> before_move;
  std::optional<game::NodeKey> before_position;
};

}  // namespace tavro::ui::panels::kit
