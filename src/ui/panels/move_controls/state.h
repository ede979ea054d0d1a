#pragma once
// ui/panels/move_controls/state.h: what the Move Controls keep between frames: the last move
// number of the game's own line, found again only when the game changed (a main line of a million
// moves is not walked every frame).
//
// Not here: the row (move_controls.h).
#include <cstdint>

namespace tavro::ui::panels::move_controls {

struct MainLineEndState {
  std::uint64_t document = ~0ULL, changes = ~0ULL;
  std::uint32_t last_move_number = 0;
  std::uint64_t walks = 0;  // how many times the line was walked
};

}  // namespace tavro::ui::panels::move_controls
