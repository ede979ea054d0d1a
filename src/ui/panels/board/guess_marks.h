#pragma once
// ui/panels/board/guess_marks.h: the quiz's marks over a board: a violet ring on the guess (faint
// while it is searched, drawn inside the rim where a candidate marker stands), a mint ring on the
// engine's best point where no marker stands, and a white triangle on the game's move where the
// next-move triangle is not already drawn. Stroked circles get a dark shadow stroke first.
//
// Not here: the quiz's flow (the App's quiz), the candidate markers (ui/board/candidates.h).
//
//   board_frame::paint_guess_marks(painter, geometry, *marks, marker_points, next_point);
#include <optional>
#include <span>

#include "app/modes/quiz_flow.h"
#include "game/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::panels::board {

// `markers` are the points where candidate markers stand; `next_move` the point of the next-move
// triangle, when the board draws one.
void paint_guess_marks(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                       const app::modes::quiz_flow::Marks& marks,
                       std::span<const game::Point> markers, std::optional<game::Point> next_move);

// A triangle inscribed in a circle of radius r around the point: a black shadow of 2.1 times the
// width first, then the colour; the width is max(width factor × cell, 1).
void paint_shadowed_triangle(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                             game::Point point, toolkit::Color colour, float r, float width_factor);

}  // namespace tavro::ui::panels::board
