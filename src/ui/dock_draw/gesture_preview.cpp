/*
 * Turns a drop target into painter calls: std::visit picks the branch for its kind, which works
 * out the shapes in area coordinates, and Brush or space.at converts them just before painting.
 * Split and Dock share paint_split. Later shapes cover earlier ones, so fills come before the
 * outlines and arrows. Nothing is kept between calls.
 */
#include "ui/dock_draw/gesture_preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace tavro::ui::dock_draw {

namespace {

// Radii and line widths are scaled by the zoom along with positions, so an outline is 3 wide at
// zoom 1.5. It holds references and must not outlive the painter or the space.
struct Brush {
  toolkit::Painter& painter;
  const PreviewSpace& space;

  [[nodiscard]] toolkit::Rect rect(const docking::Rect& r) const {
    return {space.at(r.min), space.at(r.max)};
  }
  void fill(const docking::Rect& r, toolkit::Color c, float round = 0) const {
    painter.rect_filled(rect(r), round * space.zoom, c);
  }
  void outline(const docking::Rect& r, toolkit::Color c, float round = 0) const {
    painter.rect_stroke(rect(r), round * space.zoom, 2.0F * space.zoom, c);
  }
  void triangle(docking::Vec2 a, docking::Vec2 b, docking::Vec2 c, toolkit::Color colour) const {
    const std::array<toolkit::Vec2, 3> points{space.at(a), space.at(b), space.at(c)};
    painter.convex_filled(points, colour);
  }
};

// The new area's part of R and the strip on the split line.
void paint_split(const Brush& brush, const docking::Rect& r, float fraction,
                 docking::SplitDirection orientation, bool new_first, toolkit::Color accent) {
  // Across a vertical line the split runs along x, across a horizontal one along y.
  float docking::Vec2::*along =
      orientation == docking::SplitDirection::vertical ? &docking::Vec2::x : &docking::Vec2::y;
  // The fraction counts from the low edge whichever side the new area takes: with r from 0 to 400
  // and 0.25 the line is at 100, and a new first area ends at 100 - HALF_GAP.
  const float line = r.min.*along + fraction * (r.max.*along - r.min.*along);
  docking::Rect part = r;
  docking::Rect strip = r;
  if (new_first) {
    part.max.*along = line - docking::HALF_GAP;
  } else {
    part.min.*along = line + docking::HALF_GAP;
  }
  strip.min.*along = line - docking::HALF_GAP;
  strip.max.*along = line + docking::HALF_GAP;
  brush.fill(part, toolkit::scaled(accent, 0.25F));
  brush.outline(part, accent);
  brush.fill(strip, accent);
}

docking::Vec2 centre(const docking::Rect& r) {
  return {(r.min.x + r.max.x) / 2, (r.min.y + r.max.y) / 2};
}

}  // namespace

void paint_gesture_preview(toolkit::Painter& painter, const PreviewSpace& space,
                           const docking::DropTarget& target, const docking::Rect& laid_out,
                           std::optional<docking::Vec2> pointer, toolkit::Color accent) {
  const Brush brush{painter, space};
  const toolkit::Color shade{0, 0, 0, 110};
  std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, docking::drop::Split> ||
                      std::is_same_v<T, docking::drop::Dock>) {
          paint_split(brush, x.rect, x.fraction, x.orientation, x.new_first, accent);
        } else if constexpr (std::is_same_v<T, docking::drop::Join>) {
          brush.fill(x.band, shade);
          brush.outline(x.band, accent);
          const auto c = centre(x.band);
          // Half the arrow's length, from the shorter side so that it fits a narrow band: 200 by
          // 100 gives 18, an arrow 36 long and 36 wide.
          const float b = 0.18F * std::min(x.band.width(), x.band.height());
          const docking::Vec2 d = x.arrow == 0   ? docking::Vec2{-1, 0}
                                  : x.arrow == 1 ? docking::Vec2{1, 0}
                                  : x.arrow == 2 ? docking::Vec2{0, -1}
                                                 : docking::Vec2{0, 1};
          const docking::Vec2 tip{c.x + b * d.x, c.y + b * d.y};
          const docking::Vec2 base{c.x - b * d.x, c.y - b * d.y};
          const docking::Vec2 across{-d.y * b, d.x * b};
          brush.triangle(tip, {base.x + across.x, base.y + across.y},
                         {base.x - across.x, base.y - across.y}, accent);
        } else if constexpr (std::is_same_v<T, docking::drop::Swap>) {
          brush.outline(x.rect, accent);
          if (!x.same_window) return;
          brush.outline(x.source_rect, accent);
          const auto c1 = centre(x.source_rect), c2 = centre(x.rect);
          const docking::Vec2 d{c2.x - c1.x, c2.y - c1.y};
          const float len = std::hypot(d.x, d.y);
          // The division below needs a length above zero, and centres this close give no useful
          // direction.
          if (len <= 1) return;
          // 8% of the distance within 6 to 18 points: 100 apart gives 8, 300 apart gives 18.
          const float h = std::clamp(0.08F * len, 6.0F, 18.0F);
          const docking::Vec2 u{d.x / len, d.y / len};
          const docking::Vec2 a{c1.x + h * u.x, c1.y + h * u.y}, b{c2.x - h * u.x, c2.y - h * u.y};
          painter.line(space.at(a), space.at(b), 3.0F * space.zoom, accent);
          // Each tip is an end of the line and points outwards; its base lies h back along the
          // line and is h wide.
          for (const auto& [tip, dir] :
               {std::pair{a, docking::Vec2{-u.x, -u.y}}, std::pair{b, u}}) {
            const docking::Vec2 back{tip.x - dir.x * h, tip.y - dir.y * h};
            const docking::Vec2 side{-dir.y * h * 0.5F, dir.x * h * 0.5F};
            brush.triangle(tip, {back.x + side.x, back.y + side.y},
                           {back.x - side.x, back.y - side.y}, accent);
          }
        } else {
          // Every remaining kind lands here, so a new alternative of DropTarget needs its own
          // branch above.
          brush.fill(x.source_rect, shade);
          if (!pointer || !laid_out.contains(*pointer)) return;
          docking::Vec2 at{pointer->x - 90, pointer->y - 65};
          // With a right edge at 1000 and the pointer at 950, 860 becomes 820. The max is applied
          // last, so where the mock is wider than laid_out its left edge stays inside; std::clamp
          // would get reversed bounds there.
          at.x = std::max(laid_out.min.x, std::min(at.x, laid_out.max.x - 180));
          at.y = std::max(laid_out.min.y, std::min(at.y, laid_out.max.y - 130));
          const docking::Rect mock{at, {at.x + 180, at.y + 130}};
          brush.fill(mock, toolkit::scaled(accent, 0.25F), 4);
          brush.outline(mock, accent, 4);
          brush.fill({mock.min, {mock.max.x, mock.min.y + 6}}, accent);
        }
      },
      target);
}

}  // namespace tavro::ui::dock_draw
