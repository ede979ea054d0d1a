#pragma once
// ui/toolkit/geometry.h: points and rectangles in interface points (not pixels).

namespace tavro::ui::toolkit {

struct Vec2 {
  float x = 0.0F;
  float y = 0.0F;
  bool operator==(const Vec2&) const = default;
};

// A rectangle by its left-top and right-bottom corners.
struct Rect {
  Vec2 min;
  Vec2 max;
  bool operator==(const Rect&) const = default;
  [[nodiscard]] float width() const { return max.x - min.x; }
  [[nodiscard]] float height() const { return max.y - min.y; }
  [[nodiscard]] Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  [[nodiscard]] bool contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y;
  }
  [[nodiscard]] bool contains(const Rect& r) const {
    return r.min.x >= min.x && r.min.y >= min.y && r.max.x <= max.x && r.max.y <= max.y;
  }
};

}  // namespace tavro::ui::toolkit
