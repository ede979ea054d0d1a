/*
 * Paints the quiz's marks in screen space, with sizes as fractions of the board's cell so they
 * scale with it; stroke widths never drop below 1. paint_guess_marks has two phases: while judging
 * it draws the faint guess and returns, otherwise it draws the best point, the game's move and the
 * guess. The guess comes last, so it lies on top where marks share a point. Nothing is kept
 * between calls.
 */
#include "ui/panels/board/guess_marks.h"

#include <algorithm>

namespace tavro::ui::panels::board {

namespace {
constexpr toolkit::Color SHADOW{0, 0, 0, 165};
constexpr toolkit::Color MINT = toolkit::rgb(130, 240, 195);
constexpr toolkit::Color VIOLET = toolkit::rgb(150, 96, 232);
// The channels are VIOLET's already scaled by the alpha: 150 × 115 / 255 is about 68.
constexpr toolkit::Color VIOLET_FAINT{68, 43, 104, 115};
constexpr toolkit::Color GAME_MOVE = toolkit::rgb(250, 250, 250);

toolkit::Vec2 centre(const game::BoardGeometry& geometry, game::Point p) {
  const auto s = geometry.to_screen(p.x, p.y);
  return {s.x, s.y};
}

// A stroked ring; a shadow of `shadow` times the width under it unless `shadow` is 0.
void ring(toolkit::Painter& painter, toolkit::Vec2 at, float r, float w, float shadow,
          toolkit::Color colour) {
  if (shadow > 0) painter.circle_stroke(at, r, shadow * w, SHADOW);
  painter.circle_stroke(at, r, w, colour);
}

bool has(std::span<const game::Point> points, game::Point p) {
  return std::find(points.begin(), points.end(), p) != points.end();
}
}  // namespace

void paint_shadowed_triangle(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                             game::Point point, toolkit::Color colour, float r,
                             float width_factor) {
  const toolkit::Vec2 c = centre(geometry, point);
  const float w = std::max(width_factor * geometry.cell, 1.0F);
  // Screen y grows downwards, so the apex is at c.y - r; 0.87 and 0.5 approximate the sine and
  // cosine of 60 degrees.
  const toolkit::Vec2 v[3] = {
      {c.x, c.y - r}, {c.x + 0.87F * r, c.y + 0.5F * r}, {c.x - 0.87F * r, c.y + 0.5F * r}};
  // All three shadow sides go down before any coloured one, or a later side's shadow would darken
  // a corner already painted.
  for (const auto& [width, stroke] : {std::pair{2.1F * w, SHADOW}, std::pair{w, colour}}) {
    for (int i = 0; i < 3; ++i) painter.line(v[i], v[(i + 1) % 3], width, stroke);
  }
}

void paint_guess_marks(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                       const app::modes::quiz_flow::Marks& marks,
                       std::span<const game::Point> markers, std::optional<game::Point> next_move) {
  const float c = geometry.cell;
  if (marks.judging) {
    if (marks.guess)
      ring(painter, centre(geometry, *marks.guess), 0.48F * 0.92F * c, std::max(0.09F * c, 1.0F), 0,
           VIOLET_FAINT);
    return;
  }
  if (marks.best && !has(markers, *marks.best)) {
    ring(painter, centre(geometry, *marks.best), 0.48F * 0.6F * c, std::max(0.075F * c, 1.0F), 2.1F,
         MINT);
  }
  // An empty next_move also differs from a set game_move, so the triangle is drawn when the board
  // shows none.
  if (marks.game_move && next_move != marks.game_move) {
    paint_shadowed_triangle(painter, geometry, *marks.game_move, GAME_MOVE, 0.48F * 0.62F * c,
                            0.06F);
  }
  if (marks.guess) {
    if (has(markers, *marks.guess)) {
      // Half the width comes off the radius so the stroke's outer edge lands on 0.48 cells: with a
      // cell of 40, w is 2.8, the radius 17.8 and the edge 19.2.
      const float w = std::max(0.07F * c, 1.0F);
      ring(painter, centre(geometry, *marks.guess), 0.48F * c - w / 2, w, 1.6F, VIOLET);
    } else {
      ring(painter, centre(geometry, *marks.guess), 0.48F * 0.92F * c, std::max(0.085F * c, 1.0F),
           2.1F, VIOLET);
    }
  }
}

}  // namespace tavro::ui::panels::board
