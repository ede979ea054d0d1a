#pragma once
// app/tree_layout/geometry.h: the tree's drawing arithmetic in points: cells of 16, node centres,
// the four shapes of a line between a parent and its child, the cell under the pointer and the
// ring a move gets from its loss.
//
//   auto shape = tree_panel::edge_shape(LineStyle::Curved, {8, 8}, {40, 24});
//   auto cell = tree_panel::hit_cell(offset, Orientation::Horizontal);
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavro::app::tree_layout {

inline constexpr float CELL = 16.0F;
inline constexpr float MARGIN = 4.0F;  // from the drawing's corner to the grid

enum class LineStyle : std::uint8_t { Curved = 0, Manhattan = 1, Straight = 2, Angled = 3 };
// As the area's options store it; Auto picks by the area's shape.
enum class Orientation : std::uint8_t { Horizontal = 0, Vertical = 1, Auto = 2 };

struct Pt {
  float x = 0, y = 0;
  friend bool operator==(const Pt&, const Pt&) = default;
};

// A polyline, or (bezier) one cubic curve of four points.
struct EdgeShape {
  std::vector<Pt> points;
  bool bezier = false;
  friend bool operator==(const EdgeShape&, const EdgeShape&) = default;
};

// Auto runs the moves down only in an area strictly taller than it is wide.
Orientation effective(Orientation wanted, float width, float height);

// The content's size for a grid of columns by rows.
Pt content_size(std::uint32_t columns, std::uint32_t rows, Orientation o);
// A node's centre relative to the grid's origin.
Pt node_centre(std::uint32_t column, std::uint32_t row, Orientation o);

// The line from the parent's centre to the child's, in the orientation's coordinates (relative
// to the grid's origin).
EdgeShape edge_shape(LineStyle style, Pt parent, Pt child, Orientation o);

struct Cell {
  std::uint32_t column = 0, row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};
// The cell under a point given relative to the grid's origin; none left of or above it.
std::optional<Cell> hit_cell(Pt offset, Orientation o);

// The class whose colour rings a move of the loss (none: no ring colour). The loss boundary is
// the threshold four from the end of the list; with fewer than four classes every loss counts as
// below it.
std::optional<std::size_t> ring_class(std::optional<double> loss,
                                      std::span<const double> thresholds, bool good_colors,
                                      bool mistake_colors);

}  // namespace tavro::app::tree_layout
