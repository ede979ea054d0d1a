#pragma once
// ui/board/marks.h: the pointer's marks over a board: a ring over a candidate where a click would
// play, a translucent stone over an empty point, and the rings of a played-out Foresight line in
// each ply's colour. The main board, the Move tool's lifted stones and the manual's figures draw
// them alike.
//
//   board_marks::ghost_stone(painter, geometry, colours, {point, 0}, false);
//   int n = board_marks::line_ply_rings(painter, geometry, rings);
#include <array>
#include <cstdint>
#include <span>

#include "game/geometry.h"
#include "game/point.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::board {

struct MarkColours {
  toolkit::Color black, white, rim;
};
// A point with the colour of the side that would play there (0 Black, 1 White).
struct MoverPoint {
  game::Point point;
  std::uint8_t colour = 0;
};

// A ring of 0.44 cell, 0.08 cell wide, in the mover's colour at 70 %; with `mark` a plus in the
// other side's colour through it.
void hover_ring(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                const MarkColours& colours, const MoverPoint& at, bool mark);
// A stone of 0.48 cell in the mover's colour at 70 % with the rim at 60 %; with `mark` the plus.
void ghost_stone(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                 const MarkColours& colours, const MoverPoint& at, bool mark);

// The colours of a Foresight line's plies 1 to 5.
inline constexpr std::array<std::uint32_t, 5> PLY_COLOURS{0xE030A9, 0x712CAF, 0x3546A1, 0x026B09,
                                                          0x908B00};
struct PlyRing {
  game::Point point;
  std::uint32_t ply = 0;  // 1 to 5; any other ply is passed over
};
// Rings each item of plies 1 to 5 in its ply's colour (0.415 cell, 0.13 cell wide); how many.
int line_ply_rings(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                   std::span<const PlyRing> rings);

}  // namespace tavro::ui::board
