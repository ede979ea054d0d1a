/*
 * Draws pointer marks and ply rings whose sizes are fractions of the board's cell, so they scale
 * with the board. The hover ring and the ghost stone share one scheme: the mover's colour dimmed
 * to 70 %, and on request a plus in the opposite colour at the same centre. The ply rings look
 * their colour up by ply number instead and report how many were painted.
 */
#include "ui/board/marks.h"

#include <algorithm>

namespace tavro::ui::board {

namespace {

toolkit::Vec2 centre_of(const game::BoardGeometry& geometry, game::Point p) {
  const game::ScreenPos s = geometry.to_screen(p.x, p.y);
  return {s.x, s.y};
}

toolkit::Color of_side(const MarkColours& c, std::uint8_t colour) {
  return colour == 0 ? c.black : c.white;
}

// On a 40 pixel cell each arm is 8.64 pixels and the stroke 2.4; below 25 pixels the stroke stops
// shrinking at 1.5.
void plus(toolkit::Painter& painter, toolkit::Vec2 centre, float cell, toolkit::Color colour) {
  const float arm = 0.45F * 0.48F * cell;
  const float width = std::max(0.06F * cell, 1.5F);
  painter.line({centre.x - arm, centre.y}, {centre.x + arm, centre.y}, width, colour);
  painter.line({centre.x, centre.y - arm}, {centre.x, centre.y + arm}, width, colour);
}

}  // namespace

void hover_ring(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                const MarkColours& colours, const MoverPoint& at, bool mark) {
  const toolkit::Vec2 c = centre_of(geometry, at.point);
  const float cell = geometry.cell;
  painter.circle_stroke(c, 0.44F * cell, 0.08F * cell,
                        toolkit::scaled(of_side(colours, at.colour), 0.7F));
  if (mark) plus(painter, c, cell, of_side(colours, at.colour == 0 ? 1 : 0));
}

void ghost_stone(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                 const MarkColours& colours, const MoverPoint& at, bool mark) {
  const toolkit::Vec2 c = centre_of(geometry, at.point);
  const float cell = geometry.cell;
  painter.circle_filled(c, 0.48F * cell, toolkit::scaled(of_side(colours, at.colour), 0.7F));
  painter.circle_stroke(c, 0.48F * cell, std::max(0.03F * cell, 0.75F),
                        toolkit::scaled(colours.rim, 0.6F));
  if (mark) plus(painter, c, cell, of_side(colours, at.colour == 0 ? 1 : 0));
}

int line_ply_rings(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                   std::span<const PlyRing> rings) {
  int drawn = 0;
  for (const PlyRing& r : rings) {
    // The ply is unsigned, so 0 has to be turned away before ply - 1 indexes the table.
    if (r.ply < 1 || r.ply > PLY_COLOURS.size()) continue;
    painter.circle_stroke(centre_of(geometry, r.point), 0.415F * geometry.cell,
                          0.13F * geometry.cell, toolkit::hex(PLY_COLOURS[r.ply - 1]));
    ++drawn;
  }
  return drawn;
}

}  // namespace tavro::ui::board
