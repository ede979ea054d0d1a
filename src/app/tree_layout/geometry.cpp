/*
 * Converts between the tree's grid cells and points. The arithmetic is written for the horizontal
 * tree, and transpose swaps x and y for the vertical one, on input, output or both. Auto is not
 * swapped, so it has to be resolved through effective first.
 */
#include "app/tree_layout/geometry.h"

#include <cmath>

namespace tavro::app::tree_layout {
namespace {
Pt transpose(Pt p, Orientation o) { return o == Orientation::Vertical ? Pt{p.y, p.x} : p; }
}  // namespace

Orientation effective(Orientation wanted, float width, float height) {
  if (wanted != Orientation::Auto) return wanted;
  return height > width ? Orientation::Vertical : Orientation::Horizontal;
}

Pt content_size(std::uint32_t columns, std::uint32_t rows, Orientation o) {
  return transpose({static_cast<float>(columns) * CELL + 2 * MARGIN,
                    static_cast<float>(rows) * CELL + 2 * MARGIN},
                   o);
}

Pt node_centre(std::uint32_t column, std::uint32_t row, Orientation o) {
  // Leaves out MARGIN, which content_size includes: cell (0, 0) has its centre at (8, 8).
  return transpose(
      {(static_cast<float>(column) + 0.5F) * CELL, (static_cast<float>(row) + 0.5F) * CELL}, o);
}

EdgeShape edge_shape(LineStyle style, Pt parent, Pt child, Orientation o) {
  // Worked out across, then turned for the vertical tree.
  const Pt a = transpose(parent, o);
  const Pt b = transpose(child, o);
  EdgeShape s;
  auto put = [&](std::initializer_list<Pt> points) {
    for (const Pt& p : points) s.points.push_back(transpose(p, o));
  };
  if (a.y == b.y) {
    put({a, b});
    return s;
  }
  switch (style) {
    case LineStyle::Curved:
      s.bezier = true;
      // From (8, 8) to (40, 24) the points are (8, 13), (8, 18.5), (21.5, 24) and (35, 24).
      put({{a.x, a.y + 5}, {a.x, (a.y + 5 + b.y) / 2}, {(a.x + b.x - 5) / 2, b.y}, {b.x - 5, b.y}});
      break;
    case LineStyle::Manhattan:
      put({a, {a.x, b.y}, b});
      break;
    case LineStyle::Straight:
      put({{a.x, a.y + 5}, {b.x - 5, b.y}});
      break;
    case LineStyle::Angled:
      if (std::fabs(b.y - a.y) <= CELL) {
        put({a, b});
      } else if (b.y > a.y) {
        // From (8, 8) to (24, 56) the bend is at (8, 40), one cell short of the child's row.
        put({a, {a.x, b.y - CELL}, b});
      } else {
        put({a, {a.x, b.y + CELL}, b});
      }
      break;
  }
  return s;
}

std::optional<Cell> hit_cell(Pt offset, Orientation o) {
  const Pt p = transpose(offset, o);
  // Written as negations so that NaN is turned away too.
  if (!(p.x >= 0) || !(p.y >= 0)) return std::nullopt;
  const float c = std::floor(p.x / CELL), r = std::floor(p.y / CELL);
  // Keeps the casts below within 32 bits; infinity stops here as well.
  if (c > 4.0e9F || r > 4.0e9F) return std::nullopt;
  return Cell{static_cast<std::uint32_t>(c), static_cast<std::uint32_t>(r)};
}

std::optional<std::size_t> ring_class(std::optional<double> loss,
                                      std::span<const double> thresholds, bool good_colors,
                                      bool mistake_colors) {
  if (!loss || !std::isfinite(*loss)) return std::nullopt;
  // Thresholds run from high to low. With {12, 6, 3, 1.5, 0.5, 0} the boundary is 3: a loss of 4
  // needs mistake_colors and gets class 2, a loss of 1 needs good_colors and gets class 4.
  const bool at_or_above = thresholds.size() >= 4 && *loss >= thresholds[thresholds.size() - 4];
  if (at_or_above ? !mistake_colors : !good_colors) return std::nullopt;
  if (thresholds.empty()) return 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    if (thresholds[i] <= *loss) return i;
  return thresholds.size() - 1;
}

}  // namespace tavro::app::tree_layout
