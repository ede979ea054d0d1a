#pragma once
// ui/widgets/icon_kit.h: the shape steps the icon painters share (inside the panels library).
//
// A Kit holds one call's painter, centre, half-size and colour; points are given in units of the
// half-size around the centre (y downwards), widths in absolute points.

#include <cmath>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "ui/toolkit/painter.h"
#include "ui/widgets/icons.h"

namespace tavro::ui::widgets::kit {

inline toolkit::Vec2 add(toolkit::Vec2 a, toolkit::Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline toolkit::Vec2 sub(toolkit::Vec2 a, toolkit::Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline toolkit::Vec2 mul(toolkit::Vec2 a, float k) { return {a.x * k, a.y * k}; }
// The unit vector along d, or d itself when it has no length.
toolkit::Vec2 unit_or_raw(toolkit::Vec2 d);

// The segments of a dashed polyline: dashes start at the first point and the pattern runs on
// across corners.
std::vector<std::pair<toolkit::Vec2, toolkit::Vec2>> dashes(std::span<const toolkit::Vec2> points,
                                                            float dash, float gap);

// Two head strokes at `tip`, 3 points back along `dir` (made unit unless it has no length) and
// 2 points to either side.
void head(toolkit::Painter& p, toolkit::Vec2 tip, toolkit::Vec2 dir, float width,
          toolkit::Color color);
// A shaft from a to b with the head at b.
void arrow(toolkit::Painter& p, toolkit::Vec2 a, toolkit::Vec2 b, float width,
           toolkit::Color color);

struct Kit {
  toolkit::Painter& p;
  toolkit::Vec2 c;
  float r;
  toolkit::Color col;

  [[nodiscard]] toolkit::Vec2 at(float x, float y) const { return {c.x + x * r, c.y + y * r}; }
  [[nodiscard]] toolkit::Vec2 polar(toolkit::Vec2 centre, float radius, float angle) const {
    return at(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
  }
  void seg(float x1, float y1, float x2, float y2, float w) const {
    p.line(at(x1, y1), at(x2, y2), w, col);
  }
  void ring(float x, float y, float radius, float w) const {
    p.circle_stroke(at(x, y), radius * r, w, col);
  }
  void dot(float x, float y, float radius) const { p.circle_filled(at(x, y), radius * r, col); }
  void dot(float x, float y, float radius, toolkit::Color fill) const {
    p.circle_filled(at(x, y), radius * r, fill);
  }
  [[nodiscard]] std::vector<toolkit::Vec2> pts(std::initializer_list<toolkit::Vec2> units) const {
    std::vector<toolkit::Vec2> out;
    out.reserve(units.size());
    for (auto u : units) out.push_back(at(u.x, u.y));
    return out;
  }
  void open(std::initializer_list<toolkit::Vec2> units, float w) const {
    auto v = pts(units);
    p.polyline(v, false, w, col);
  }
  void closed(std::initializer_list<toolkit::Vec2> units, float w) const {
    auto v = pts(units);
    p.polyline(v, true, w, col);
  }
  void fill(std::initializer_list<toolkit::Vec2> units) const {
    auto v = pts(units);
    p.convex_filled(v, col);
  }
  // Rectangle outline with the stroke inside the rectangle.
  void frame_in(float x1, float y1, float x2, float y2, float corner, float w) const;
  // Rectangle outline with the stroke centred on the edge.
  void frame_edge(float x1, float y1, float x2, float y2, float corner, float w) const;
  void box(float x1, float y1, float x2, float y2, float corner) const {
    box(x1, y1, x2, y2, corner, col);
  }
  void box(float x1, float y1, float x2, float y2, float corner, toolkit::Color fill) const;
  // The ±0.85 frame of the area and column icons.
  void frame() const { frame_in(-0.85F, -0.85F, 0.85F, 0.85F, 1, 1); }
  void arrow(toolkit::Vec2 a, toolkit::Vec2 b, float w) const { kit::arrow(p, a, b, w, col); }
  void arrow_u(float x1, float y1, float x2, float y2, float w) const {
    kit::arrow(p, at(x1, y1), at(x2, y2), w, col);
  }
  void dashed(std::span<const toolkit::Vec2> points, float w, float dash, float gap) const;
  // Text `size` points high, centred on c.
  void text(std::string_view s, float size, const icons::TextMeasure& measure) const;
};

}  // namespace tavro::ui::widgets::kit
