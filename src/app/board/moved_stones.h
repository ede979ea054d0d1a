#pragma once
// app/board/moved_stones.h: the setup changes of the Move tool's drag, shared by the board's Move
// tool and the manual's Move tool figure.
//
//   auto changes = move_tool::moved_stones_setup(lifted, {dx, dy});   // empties first, then stones
#include <span>
#include <vector>

#include "app/board/region_clip.h"
#include "game/command.h"

namespace tavro::app::board::move_tool {

// The setup changes that move the lifted stones by the offset: every old point emptied first, in
// order, then every stone put down at its point plus the offset (each coordinate held to 0..255),
// so a stone moved onto another lifted stone's old point stays.
std::vector<game::SetupItem> moved_stones_setup(std::span<const Lifted> stones, Offset offset);

}  // namespace tavro::app::board::move_tool
