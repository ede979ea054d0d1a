#pragma once
// ui/board/outline.h: the outline round a set of board points, cell by cell: one closed polygon
// per connected group and one per hole along the lines between the cells, rounded at its corners
// for painting, and the painter that strokes them (the Count tool's group under the pointer).
//
// Not here: which points a group or a shape holds (the Count tool's and the shape help's rules).
//
//   auto polygons = board_outline::trace_region_outline(points);   // x low byte, y high byte
//   board_outline::paint_region_highlight(painter, geometry, points);
#include <cstdint>
#include <span>
#include <vector>

#include "game/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::board {

struct Corner {
  std::int32_t x = 0, y = 0;  // the top-left corner of the cell of point (x, y)
  friend bool operator==(const Corner&, const Corner&) = default;
  friend auto operator<=>(const Corner&, const Corner&) = default;
};
using Polygon = std::vector<Corner>;

// Outer boundaries clockwise on the screen, holes counter-clockwise; cells touching only at a
// corner stay in separate polygons.
std::vector<Polygon> trace_region_outline(std::span<const std::uint16_t> points);
// Whether the direction changes at vertex i.
bool is_corner(const Polygon& polygon, std::size_t i);
// Five points per corner: a quadratic curve of radius r (pixels) round each.
std::vector<toolkit::Vec2> rounded_outline_path(const Polygon& polygon,
                                                const game::BoardGeometry& geometry, float r);
// The outlines stroked in blue.
void paint_region_highlight(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                            std::span<const std::uint16_t> points);

}  // namespace tavro::ui::board
