/*
 * Fits a board into a screen rectangle and converts between board points and screen positions.
 * create settles the cell size, the origin and the orientation, and the conversions read them from
 * the finished object. to_screen_f and to_board_f hold the two directions of the same mapping, so
 * a change to one switch needs the matching change in the other. Hit tests, drags and strokes
 * start from the fractional result of to_board_f and do their own rounding and bounds checks.
 */
#include "game/geometry.h"

#include <algorithm>
#include <cmath>

namespace tavro::game {

namespace {

float round_half_away(float v) { return std::round(v); }  // std::round rounds halves away from zero

}  // namespace

std::optional<BoardGeometry> BoardGeometry::create(float min_x, float min_y, float max_x,
                                                   float max_y, std::uint8_t columns,
                                                   std::uint8_t rows, bool margin, bool mirrored,
                                                   std::uint8_t turns) {
  if (columns == 0 || rows == 0) return std::nullopt;
  // The counts across and down the screen.
  const bool sideways = (turns & 1) != 0;
  // An odd turn swaps the counts: 19 columns by 9 rows turned once is 9 across and 19 down.
  const float across = static_cast<float>(sideways ? rows : columns);
  const float down = static_cast<float>(sideways ? columns : rows);
  const float w = max_x - min_x;
  const float h = max_y - min_y;
  // Written as a negated positive test so that NaN is refused along with infinite, zero and
  // negative sizes.
  if (!(std::isfinite(w) && w > 0) || !(std::isfinite(h) && h > 0)) return std::nullopt;
  const float extra = margin ? 2.0f : 0.0f;
  // A margin adds one cell on each side, hence 2. For 19x19 with a margin in a rectangle 420 wide
  // and 500 high, qx is 420 / 21 = 20 and qy about 23.8; the smaller, 20, fits both ways.
  const float qx = w / (across + extra);
  const float qy = h / (down + extra);
  float cell;
  if (std::isnan(qx))
    cell = qy;
  else if (std::isnan(qy))
    cell = qx;
  else
    cell = std::min(qx, qy);
  if (!(std::isfinite(cell) && cell > 0)) return std::nullopt;
  const float m = margin ? cell : 0.0f;
  // Space left over is split evenly. In that example both halves are 210, so with the rectangle
  // starting at (0, 0) the board spans 40 to 460 vertically.
  const float half_w = (across * cell + 2 * m) / 2;
  const float half_h = (down * cell + 2 * m) / 2;
  const float cx = (min_x + max_x) / 2;
  const float cy = (min_y + max_y) / 2;
  BoardGeometry g;
  g.min_x = cx - half_w;
  g.min_y = cy - half_h;
  g.max_x = cx + half_w;
  g.max_y = cy + half_h;
  // Points lie in the middle of their cells, so the first one is half a cell inside the margin: x
  // = 0 + 20 + 10 = 30 above.
  g.origin = {g.min_x + m + cell / 2, g.min_y + m + cell / 2};
  g.cell = cell;
  g.columns = columns;
  g.rows = rows;
  g.mirrored = mirrored;
  g.turns = static_cast<std::uint8_t>(turns & 3);
  return g;
}

ScreenPos BoardGeometry::to_screen(std::uint8_t x, std::uint8_t y) const {
  return to_screen_f(static_cast<float>(x), static_cast<float>(y));
}

ScreenPos BoardGeometry::to_screen_f(float x, float y) const {
  // W and H are the last indices, not the counts, and belong to the unturned board.
  const float W = static_cast<float>(columns) - 1;
  const float H = static_cast<float>(rows) - 1;
  const float u = mirrored ? W - x : x;
  const float v = y;
  float g = u, h = v;
  switch (turns & 3) {
    // On 19x19 one turn sends (2, 5) to grid (13, 2), and the top left corner to the top right.
    case 1:
      g = H - v;
      h = u;
      break;
    case 2:
      g = W - u;
      h = H - v;
      break;
    case 3:
      g = v;
      h = W - u;
      break;
    default:
      break;
  }
  return {origin.x + g * cell, origin.y + h * cell};
}

std::pair<float, float> BoardGeometry::to_board_f(ScreenPos pos) const {
  const float W = static_cast<float>(columns) - 1;
  const float H = static_cast<float>(rows) - 1;
  const float g = (pos.x - origin.x) / cell;
  const float h = (pos.y - origin.y) / cell;
  float u = g, v = h;
  // Each case solves the one in to_screen_f for u and v: grid (13, 2) gives back u = 2, v = 18 -
  // 13 = 5. The mirror was applied first, so it is undone last.
  switch (turns & 3) {
    case 1:
      u = h;
      v = H - g;
      break;
    case 2:
      u = W - g;
      v = H - h;
      break;
    case 3:
      u = W - h;
      v = g;
      break;
    default:
      break;
  }
  const float x = mirrored ? W - u : u;
  return {x, v};
}

std::optional<Point> BoardGeometry::to_point(ScreenPos pos) const {
  auto [fx, fy] = to_board_f(pos);
  const float x = round_half_away(fx), y = round_half_away(fy);
  // The bounds are tested after rounding and before the cast, which would be undefined for a value
  // out of range. On 19 columns 18.4 gives 18, while 18.5 rounds to 19 and is refused.
  if (!(x >= 0 && x < columns && y >= 0 && y < rows)) return std::nullopt;
  return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

std::optional<PointRect> BoardGeometry::rect_between(ScreenPos first, ScreenPos second) const {
  const float W = static_cast<float>(columns) - 1;
  const float H = static_cast<float>(rows) - 1;
  // Unlike to_point, the outer half-cell edge counts as on the board here; 18.5 rounds to 19 and
  // the clamp below brings it back to 18.
  auto on_board = [&](std::pair<float, float> p) {
    return p.first >= -0.5f && p.first <= W + 0.5f && p.second >= -0.5f && p.second <= H + 0.5f;
  };
  auto a = to_board_f(first);
  auto b = to_board_f(second);
  if (!on_board(a) && !on_board(b)) return std::nullopt;
  auto clamp_point = [&](std::pair<float, float> p) {
    float x = std::clamp(round_half_away(p.first), 0.0f, W);
    float y = std::clamp(round_half_away(p.second), 0.0f, H);
    return Point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
  };
  return PointRect::spanning(clamp_point(a), clamp_point(b));
}

std::vector<Point> BoardGeometry::points_along(ScreenPos start, ScreenPos end) const {
  const float W = static_cast<float>(columns) - 1;
  const float H = static_cast<float>(rows) - 1;
  // Four samples per cell: a stroke of 40 with cells of 20 has step 5, so n = 8 and nine samples
  // are taken, both ends included. Past the cap the samples lie further apart.
  const float step = 0.25f * cell;
  std::size_t n = 0;
  if (step > 0) {
    const float dist = std::hypot(end.x - start.x, end.y - start.y);
    const float samples = std::ceil(dist / step);
    n = samples >= 10000.0f ? 10000 : static_cast<std::size_t>(samples);
  }
  std::vector<Point> out;
  for (std::size_t i = 0; i <= n; ++i) {
    // A stroke without length has n = 0; it takes one sample at the start and avoids 0 / 0.
    const float t = n == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(n);
    ScreenPos s{start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t};
    auto [fx, fy] = to_board_f(s);
    if (!(fx >= -0.5f && fx <= W + 0.5f && fy >= -0.5f && fy <= H + 0.5f)) continue;
    Point p{static_cast<std::uint8_t>(std::clamp(round_half_away(fx), 0.0f, W)),
            static_cast<std::uint8_t>(std::clamp(round_half_away(fy), 0.0f, H))};
    // Several samples fall on the same point, so a repeat of the last one is dropped.
    if (out.empty() || out.back() != p) out.push_back(p);
  }
  return out;
}

Point BoardGeometry::point_at_grid(int grid_column, int grid_row) const {
  auto [fx, fy] = to_board_f(ScreenPos{origin.x + static_cast<float>(grid_column) * cell,
                                       origin.y + static_cast<float>(grid_row) * cell});
  // The hold only makes the cast valid; it does not keep the point on the board. Grid column 19 of
  // an unturned, unmirrored 19-column board gives x = 19, so callers must check the range.
  auto hold = [](float v) {
    return static_cast<std::uint8_t>(std::clamp(round_half_away(v), 0.0f, 255.0f));
  };
  return Point{hold(fx), hold(fy)};
}

std::vector<Point> BoardGeometry::star_points() const {
  if (columns != rows) return {};
  if (columns == 9) return hoshi_points(9, 9, 5);
  if (columns == 13 || columns == 19) return hoshi_points(columns, rows, 9);
  return {};
}

std::pair<float, float> BoardGeometry::stone_shadow() const {
  // A cell of 30 gives r = 14.4, offset about 2.6 and blur 7.2; a cell of 10 gives an offset of
  // 0.86, raised to 1.
  const float r = 0.48f * cell;
  return {std::clamp(0.18f * r, 1.0f, 6.0f), std::clamp(0.5f * r, 2.0f, 16.0f)};
}

float BoardGeometry::corner_radius() const { return std::clamp(0.3f * cell, 2.0f, 6.0f); }

}  // namespace tavro::game
