#pragma once
// game/geometry.h: where a board of a given size sits on the screen, optionally mirrored and
// turned by quarter turns, and the conversions between board points and screen positions.
// Screen units are logical pixels. Orientation: the mirror first (columns right to left), then
// the quarter turns clockwise.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/point.h"

namespace tavro::game {

struct ScreenPos {
  float x = 0;
  float y = 0;
  friend bool operator==(const ScreenPos&, const ScreenPos&) = default;
};

struct BoardGeometry {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;  // the board's square, margin included
  ScreenPos origin;                                  // centre of grid position (0, 0)
  float cell = 0;                                    // distance between neighbouring points
  std::uint8_t columns = 0;
  std::uint8_t rows = 0;
  bool mirrored = false;
  std::uint8_t turns = 0;  // 0..3 quarter turns clockwise

  // Lays the board out centred in the rectangle; with `margin` one more cell lies around the
  // grid for coordinate labels. An odd number of quarter turns lays the rows across and the
  // columns down. None for 0 columns/rows or a rectangle that is not positive.
  static std::optional<BoardGeometry> create(float min_x, float min_y, float max_x, float max_y,
                                             std::uint8_t columns, std::uint8_t rows, bool margin,
                                             bool mirrored = false, std::uint8_t turns = 0);

  ScreenPos to_screen(std::uint8_t x, std::uint8_t y) const;
  ScreenPos to_screen_f(float x, float y) const;
  // The exact reverse of to_screen_f: no rounding, no bounds.
  std::pair<float, float> to_board_f(ScreenPos pos) const;
  // The point under the position, rounded half away from zero; none off the board.
  std::optional<Point> to_point(ScreenPos pos) const;
  // The rectangle of points dragged over, clamped to the board; none when neither end is on it.
  std::optional<PointRect> rect_between(ScreenPos first, ScreenPos second) const;
  // The points a straight stroke passes over (at most 10001 samples).
  std::vector<Point> points_along(ScreenPos start, ScreenPos end) const;
  // The board point shown at a grid position (reverse orientation, rounded, held to 0..255).
  Point point_at_grid(int grid_column, int grid_row) const;
  // Star points: 5 on 9x9, 9 on 13x13 and 19x19, none otherwise.
  std::vector<Point> star_points() const;
  // (offset, blur) of the shadow under each stone.
  std::pair<float, float> stone_shadow() const;
  float corner_radius() const;
};

}  // namespace tavro::game
