#pragma once
// ui/board/kept_rims.h: a board whose stones' rims, most of its corners, are appended again as
// the last frame painted them (gui::KeptRun) while the board's place, the stones' places and the
// rims' look stay the same. The board's area keeps one per board it draws.
//
//   board_paint::paint_board_keeping_rims(painter, in, list, rims);  // `painter` draws into `list`
#include <cstdint>
#include <vector>

#include "game/geometry.h"
#include "ui/board/paint.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/kept_run.h"

struct ImDrawList;

namespace tavro::board_paint {

struct KeptRims {
  game::BoardGeometry geometry;
  std::vector<std::uint8_t> occupied;  // by point, row by row
  float radius = 0, width = 0;
  gui::Color colour;
  gui::KeptRun run;
  std::uint64_t repeated = 0;  // boards whose rims were appended again rather than painted
};

// Where a window keeps the rims of the board area with this interface id.
inline gui::Id kept_rims_id(std::uint64_t area) { return gui::id(gui::id("kept rims"), area); }

// paint_board, the rims appended again from `rims` when nothing they depend on changed, else
// painted and kept there. `painter` must draw into `list`.
void paint_board_keeping_rims(gui::Painter& painter, const BoardPaintInput& in, ImDrawList* list,
                              KeptRims& rims);

}  // namespace tavro::board_paint
