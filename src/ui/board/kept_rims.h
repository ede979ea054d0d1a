#pragma once
// ui/board/kept_rims.h: a board whose stones' rims, most of its corners, are appended again as
// the last frame painted them (gui::KeptRun) while the board's place, the stones' places and the
// rims' look stay the same; and its grid, star points and coordinates likewise while the board's
// place, their colours, the coordinates' script and the text's zoom and faces stay the same. The
// board's area keeps one per board it draws.
//
//   board_paint::paint_board_keeping_rims(painter, in, list, rims, {ui.zoom(),
//                                          ui.fonts_generation()});  // `painter` draws into `list`
#include <cstdint>
#include <vector>

#include "game/geometry.h"
#include "ui/board/paint.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/kept_run.h"

struct ImDrawList;

namespace tavro::ui::board {

struct KeptRims {
  game::BoardGeometry geometry;
  std::vector<std::uint8_t> occupied;  // by point, row by row
  float radius = 0, width = 0;
  toolkit::Color colour;
  toolkit::KeptRun run;
  std::uint64_t repeated = 0;  // boards whose rims were appended again rather than painted
  toolkit::KeptPaint lines;    // the grid, the star points and the coordinates
};

// What the painter's text is drawn with besides its own arguments: the window's zoom and the
// generation of its faces (gui::Context::fonts_generation).
struct TextState {
  float zoom = 1;
  std::uint64_t fonts = 0;
};

// Where a window keeps the rims of the board area with this interface id.
inline toolkit::Id kept_rims_id(std::uint64_t area) {
  return toolkit::id(toolkit::id("kept rims"), area);
}

// paint_board, the rims and the lines appended again from `rims` when nothing they depend on
// changed, else painted and kept there. `painter` must draw into `list` with `text`.
void paint_board_keeping_rims(toolkit::Painter& painter, const BoardPaintInput& in,
                              ImDrawList* list, KeptRims& rims, const TextState& text);

}  // namespace tavro::ui::board
