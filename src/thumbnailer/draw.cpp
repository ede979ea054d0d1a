#include "thumbnailer/draw.h"

#include <algorithm>
#include <cmath>

namespace tavro::thumbnailer {

namespace {

void draw_body(Canvas& canvas, const ThumbnailLayout& l) {
  const float left = l.left, top = l.top, right = l.right, bottom = l.bottom;
  if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
      !std::isfinite(bottom) || !(right > left) || !(bottom > top)) {
    return;
  }
  const float q = l.corner_radius;
  // Each corner is one cubic curve whose control points lie k from the corner along its two
  // edges; 0.44771522 is 1 minus the usual circle constant 0.55228478.
  const float k = 0.44771522F * q;
  PathBuilder b;
  b.move_to(left + q, top);
  b.line_to(right - q, top);
  b.cubic_to(right - k, top, right, top + k, right, top + q);
  b.line_to(right, bottom - q);
  b.cubic_to(right, bottom - k, right - k, bottom, right - q, bottom);
  b.line_to(left + q, bottom);
  b.cubic_to(left + k, bottom, left, bottom - k, left, bottom - q);
  b.line_to(left, top + q);
  b.cubic_to(left, top + k, left + k, top, left + q, top);
  b.close();
  if (auto path = std::move(b).finish()) canvas.fill(*path, Paint{BOARD_COLOUR});
}

void draw_grid(Canvas& canvas, const ThumbnailLayout& l) {
  const Paint paint{GRID_COLOUR};
  const Stroke stroke{l.grid_width, 4};
  const auto last_column = static_cast<std::uint8_t>(l.columns - 1);
  const auto last_row = static_cast<std::uint8_t>(l.rows - 1);
  for (unsigned x = 0; x < l.columns; ++x) {
    const auto [x1, y1] = l.centre(static_cast<std::uint8_t>(x), 0);
    const auto [x2, y2] = l.centre(static_cast<std::uint8_t>(x), last_row);
    stroke_line(canvas, paint, stroke, x1, y1, x2, y2);
  }
  for (unsigned y = 0; y < l.rows; ++y) {
    const auto [x1, y1] = l.centre(0, static_cast<std::uint8_t>(y));
    const auto [x2, y2] = l.centre(last_column, static_cast<std::uint8_t>(y));
    stroke_line(canvas, paint, stroke, x1, y1, x2, y2);
  }
}

void draw_star_points(Canvas& canvas, const ThumbnailLayout& l) {
  for (const game::Point& p : l.geometry.star_points()) {
    const auto [cx, cy] = l.centre(p.x, p.y);
    if (auto path = Path::circle(cx, cy, l.star_radius)) canvas.fill(*path, Paint{GRID_COLOUR});
  }
}

// The shadows are worked out pixel by pixel into coverage masks that are drawn in black through
// the rasterizer, one mask for each row of the board: a strip as wide as the canvas over the
// pixel rows that the row's shadows reach, used again for the next row. Each shadow is the
// radial gradient of its stone, sampled where the rasterizer samples a gradient (at pixel
// centres), with its two stops (alpha 80/255 at radius r, 0 at r + s/2, padded beyond both), so
// a pixel's coverage is 80 × (1 - t) rounded, t = (distance - r) / (s/2) limited to 0..1.
// Overlapping shadows of one row add up in the mask as they would when drawn one after the
// other, and the rows are drawn one after the other, so the picture is the one that drawing
// every shadow in turn gives, at a small part of the cost (a gradient fill costs the rasterizer
// some hundred operations a pixel), and the strip keeps the memory a run touches small.
// `top` is the canvas row of the mask's first row.
// Pixels within `hidden` of (hx, hy) are left out: the caller knows that they end under an
// opaque stone (0 leaves out nothing).
void add_shadow(AlphaMask& mask, double top, double cx, double cy, double inner, double outer,
                double hx, double hy, double hidden) {
  const double left = std::max(0.0, std::floor(cx - outer));
  const double right = std::min(static_cast<double>(mask.width()), std::ceil(cx + outer));
  const double first = std::max(top, std::floor(cy - outer));
  const double last = std::min(top + mask.height(), std::ceil(cy + outer));
  if (!(right > left) || !(last > first)) return;
  const double inner2 = inner * inner, outer2 = outer * outer;
  const double softness = outer - inner;
  const double hidden2 = hidden > 0 ? hidden * hidden : -1;
  // Each pixel whose centre lies within the outer circle is worked out; the columns of a row
  // that can hold such a pixel are found first (a pixel either way more than the test itself
  // decides), and so are the columns that certainly lie within `hidden`.
  for (auto y = static_cast<std::uint32_t>(first); y < static_cast<std::uint32_t>(last); ++y) {
    const double dy = y + 0.5 - cy;
    const double rest = outer2 - dy * dy;
    if (!(rest > 0)) continue;
    const double half = std::sqrt(rest);
    const auto from = static_cast<std::uint32_t>(std::max(left, std::floor(cx - half - 1)));
    const auto to = static_cast<std::uint32_t>(std::min(right, std::ceil(cx + half + 1)));
    const double hdy = y + 0.5 - hy;
    const double hidden_rest = hidden2 - hdy * hdy;
    // Columns x with |x + 0.5 - hx| below this lie within `hidden` (a margin kept for rounding).
    const double hidden_half = hidden_rest > 0 ? std::sqrt(hidden_rest) - 1e-6 : -1;
    const auto row = static_cast<std::uint32_t>(y - top);
    for (auto x = from; x < to; ++x) {
      const double dx = x + 0.5 - cx;
      const double d2 = dx * dx + dy * dy;
      if (d2 >= outer2) continue;
      if (std::abs(x + 0.5 - hx) < hidden_half) continue;
      if (d2 <= inner2 || !(softness > 0)) {
        mask.add(x, row, SHADOW_ALPHA);
        continue;
      }
      const double t = (std::sqrt(d2) - inner) / softness;
      const double a = SHADOW_ALPHA * (1 - std::clamp(t, 0.0, 1.0));
      const auto coverage = static_cast<std::uint8_t>(a + 0.5);
      if (coverage != 0) mask.add(x, row, coverage);
    }
  }
}

// Each stone is its outline's outer disc (radius r + w/2) in the outline colour, then its inner
// disc (radius r - w/2) in the stone's colour: the same picture as filling the stone and then
// stroking its edge with width w, drawn with two plain fills where the stroke would need a
// ring of four edges on top of the fill's two. (Where the outline is wider than the stone, the
// stroke covers the whole disc and so does the outer fill.)
//
// A stone differs from another of its colour only in where its centre lies within its pixel,
// so each stone is drawn once for each of a few positions in a pixel, on a small transparent
// canvas of its own (a stamp), and every stone is that stamp laid onto the picture at a
// whole-pixel offset, in row-major order, one stone after the other: a few dozen scan
// conversions instead of two for each stone, which were most of the drawing. Centres are
// taken to the nearest quarter of a pixel on each axis, an eighth of a pixel off at most, well
// below what the eye sees of an anti-aliased edge (the rasterizer itself samples a pixel's
// height at fifteen rows).
constexpr int STAMP_STEPS = 4;  // positions of a stamp's centre across a pixel, on each axis

class StoneStamps {
 public:
  explicit StoneStamps(const ThumbnailLayout& l)
      : m_outer(l.stone_radius + l.outline_width / 2),
        m_inner(l.stone_radius - l.outline_width / 2),
        m_margin(static_cast<std::int32_t>(std::ceil(m_outer)) + 1) {}

  // Lays the stone of `colour` (1 black, any other white) centred on (cx, cy).
  void draw(Canvas& canvas, std::uint8_t colour, float cx, float cy) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(m_outer) || !(m_outer >= 0) ||
        m_outer > static_cast<float>(MAX_SIDE)) {
      return;
    }
    const auto [x, step_x] = split(cx);
    const auto [y, step_y] = split(cy);
    const bool black = colour == 1;
    auto& stamp = m_stamps[(black ? 0 : STAMP_STEPS * STAMP_STEPS) + step_y * STAMP_STEPS + step_x];
    if (!stamp) stamp = make(black, step_x, step_y);
    if (!stamp || !*stamp) return;
    canvas.draw(**stamp, x - m_margin, y - m_margin);
  }

 private:
  // A coordinate as its whole pixel and the nearest step within it.
  static std::pair<std::int32_t, int> split(float v) {
    const auto steps = static_cast<std::int64_t>(std::lround(static_cast<double>(v) * STAMP_STEPS));
    const std::int64_t whole =
        steps >= 0 ? steps / STAMP_STEPS : -((-steps + STAMP_STEPS - 1) / STAMP_STEPS);
    return {static_cast<std::int32_t>(whole), static_cast<int>(steps - whole * STAMP_STEPS)};
  }

  std::optional<Canvas> make(bool black, int step_x, int step_y) const {
    auto stamp = Canvas::create(static_cast<std::uint32_t>(2 * m_margin + 1));
    if (!stamp) return std::nullopt;
    const float cx = static_cast<float>(m_margin) + static_cast<float>(step_x) / STAMP_STEPS;
    const float cy = static_cast<float>(m_margin) + static_cast<float>(step_y) / STAMP_STEPS;
    if (auto edge = Path::circle(cx, cy, m_outer)) stamp->fill(*edge, Paint{OUTLINE_COLOUR});
    if (m_inner > 0) {
      if (auto body = Path::circle(cx, cy, m_inner)) {
        stamp->fill(*body, Paint{black ? BLACK_STONE_COLOUR : WHITE_STONE_COLOUR});
      }
    }
    return stamp;
  }

  float m_outer, m_inner;
  std::int32_t m_margin;  // pixels from a stamp's edge to the pixel that holds its centre
  // Made when first needed; an empty inner value when a stamp cannot be made.
  std::optional<std::optional<Canvas>> m_stamps[2 * STAMP_STEPS * STAMP_STEPS];
};

}  // namespace

void draw_stones(Canvas& canvas, const ThumbnailLayout& l, const BoardPosition& position) {
  StoneStamps stamps(l);
  for (unsigned y = 0; y < l.rows; ++y) {
    for (unsigned x = 0; x < l.columns; ++x) {
      const std::uint8_t stone =
          position.at(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      if (stone == 0) continue;
      const auto [cx, cy] = l.centre(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      stamps.draw(canvas, stone, cx, cy);
    }
  }
}

namespace {

void draw_last_move(Canvas& canvas, const ThumbnailLayout& l, const BoardPosition& position) {
  if (!position.last_move) return;
  const auto [x, y] = *position.last_move;
  if (x >= l.columns || y >= l.rows) return;
  const auto [cx, cy] = l.centre(x, y);
  const Rgba8 colour = position.at(x, y) == 1 ? WHITE_STONE_COLOUR : BLACK_STONE_COLOUR;
  if (auto path = Path::circle(cx, cy, l.ring_radius)) {
    canvas.stroke(*path, Paint{colour}, Stroke{l.ring_width, 4});
  }
}

}  // namespace

void draw_shadows(Canvas& canvas, const ThumbnailLayout& l, const BoardPosition& position,
                  bool stones_follow) {
  if (!l.shadows()) return;
  const double d = l.shadow_offset;
  const double inner = l.stone_radius;
  const double outer = l.stone_radius + l.shadow_softness / 2;
  const double side = canvas.side();
  if (!std::isfinite(d) || !std::isfinite(inner) || !std::isfinite(outer) || inner < 0 ||
      outer < inner || !(outer < side)) {
    return;
  }
  // When the stones are drawn next, the pixels that lie wholly inside a stone's outline disc
  // (less the eighth of a pixel that its stamp may be off, the tenth that its corners may
  // stray, and half a pixel's diagonal) end fully covered by it, and its own shadow there is
  // not worked out.
  const double hidden =
      stones_follow ? static_cast<double>(l.stone_radius + l.outline_width / 2) - 1.0 : 0.0;
  // Every row's shadows lie within 2 × outer + 2 pixel rows.
  const auto strip = static_cast<std::uint32_t>(std::min(side, std::ceil(2 * outer) + 2));
  std::optional<AlphaMask> mask;
  for (unsigned y = 0; y < l.rows; ++y) {
    bool any = false;
    double top = 0;
    for (unsigned x = 0; x < l.columns; ++x) {
      if (position.at(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 0) continue;
      const auto [cx, cy] = l.centre(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y));
      if (!any) {
        if (!mask) mask = AlphaMask::create(canvas.side(), strip);
        if (!mask) return;
        mask->clear();
        // The centres of one row share their height.
        top = std::clamp(std::floor(cy + d - outer), 0.0, side - strip);
        any = true;
      }
      add_shadow(*mask, top, cx + d, cy + d, inner, outer, cx, cy, hidden);
    }
    if (any) canvas.fill(*mask, Rgba8{0, 0, 0, 255}, 0, static_cast<std::uint32_t>(top));
  }
}

void draw_shadows(Canvas& canvas, const ThumbnailLayout& l, const BoardPosition& position) {
  draw_shadows(canvas, l, position, false);
}

BoardPosition BoardPosition::empty(std::uint8_t columns, std::uint8_t rows) {
  BoardPosition p;
  p.columns = columns;
  p.rows = rows;
  p.points.assign(std::size_t{columns} * rows, 0);
  return p;
}

std::uint8_t BoardPosition::at(std::uint8_t column, std::uint8_t row) const {
  const std::size_t i = std::size_t{row} * columns + column;
  return i < points.size() ? points[i] : 0;
}

std::uint32_t clamp_side(std::uint32_t requested) {
  return std::clamp(requested, MIN_SIDE, MAX_SIDE);
}

std::pair<float, float> ThumbnailLayout::centre(std::uint8_t column, std::uint8_t row) const {
  const game::ScreenPos p = geometry.to_screen(column, row);
  return {p.x, p.y};
}

std::optional<ThumbnailLayout> layout_for(std::uint8_t columns, std::uint8_t rows,
                                          std::uint32_t side) {
  const auto s = static_cast<float>(side);
  // The extent is centred in the canvas: a square board fills it, a rectangular one leaves
  // transparent bands on two sides.
  const auto geometry = game::BoardGeometry::create(0, 0, s, s, columns, rows, false);
  if (!geometry) return std::nullopt;
  const float cell = geometry->cell;
  if (!std::isfinite(cell) || !(cell > 0)) return std::nullopt;

  ThumbnailLayout l;
  l.geometry = *geometry;
  l.side = side;
  l.columns = columns;
  l.rows = rows;
  l.cell = cell;
  l.left = geometry->min_x;
  l.top = geometry->min_y;
  l.right = geometry->max_x;
  l.bottom = geometry->max_y;
  l.corner_radius = std::max(
      0.0F, std::min({geometry->corner_radius(), (l.right - l.left) / 2, (l.bottom - l.top) / 2}));
  l.grid_width = std::max(0.035F * cell, 1.0F);
  l.star_radius = std::max(0.09F * cell, 1.5F);
  l.stone_radius = 0.48F * cell;
  const auto [offset, softness] = geometry->stone_shadow();
  l.shadow_offset = offset;
  l.shadow_softness = softness;
  l.outline_width = std::max(0.03F * cell, 0.75F);
  l.ring_radius = 0.45F * l.stone_radius;
  l.ring_width = 0.06F * cell;
  return l;
}

std::vector<std::pair<std::uint8_t, std::uint8_t>> star_points(std::uint8_t columns,
                                                               std::uint8_t rows) {
  const auto geometry = game::BoardGeometry::create(0, 0, 1, 1, columns, rows, false);
  if (!geometry) return {};
  std::vector<std::pair<std::uint8_t, std::uint8_t>> points;
  for (const auto& p : geometry->star_points()) points.emplace_back(p.x, p.y);
  return points;
}

std::expected<Picture, ThumbnailError> draw_position(const BoardPosition& position,
                                                     std::uint32_t requested) {
  const std::uint32_t side = clamp_side(requested);
  auto canvas = Canvas::create(side);
  if (!canvas) return std::unexpected(ThumbnailError{thumbnail_error::Size{side}});
  const auto layout = layout_for(position.columns, position.rows, side);
  if (!layout) return std::unexpected(ThumbnailError{thumbnail_error::Size{side}});

  // Later elements cover earlier ones: body, grid, star points, every shadow, every stone
  // (fill then outline), the last-move ring.
  draw_body(*canvas, *layout);
  draw_grid(*canvas, *layout);
  draw_star_points(*canvas, *layout);
  draw_shadows(*canvas, *layout, position, true);
  draw_stones(*canvas, *layout, position);
  draw_last_move(*canvas, *layout, position);
  return Picture{side, std::move(*canvas).take_straight_rgba()};
}

}  // namespace tavro::thumbnailer
