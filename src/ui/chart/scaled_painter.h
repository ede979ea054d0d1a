/*
 * Multiplies positions and lengths by one zoom and passes each drawing call on to another painter,
 * so drawing code can work in points. Each override maps its coordinates through the private s
 * helpers, scales radii and stroke widths itself, and makes one matching call on the wrapped
 * painter. Colours, angles and texture coordinates go through as they came.
 */
#pragma once
// ui/chart/scaled_painter.h: a painter that takes points and paints at a zoom: every position
// and length is multiplied by the zoom before it reaches the painter underneath (text sizes are
// points already and stay).
//
// Not here: what is painted (paint.h), the painter itself (ui/toolkit).
#include <vector>

#include "ui/toolkit/painter.h"

namespace tavro::ui::chart {

class ScaledPainter final : public toolkit::Painter {
 public:
  // Holds a reference, not a copy, so the wrapped painter must outlive this one. The zoom stays
  // fixed for the object's life.
  ScaledPainter(toolkit::Painter& out, float zoom) : out_(out), z_(zoom) {}
  void rect_filled(const toolkit::Rect& r, float rounding, toolkit::Color fill,
                   toolkit::Corners corners = toolkit::Corners::All) override {
    out_.rect_filled(s(r), rounding * z_, fill, corners);
  }
  void rect_stroke(const toolkit::Rect& r, float rounding, float width, toolkit::Color stroke,
                   toolkit::Corners corners = toolkit::Corners::All) override {
    out_.rect_stroke(s(r), rounding * z_, width * z_, stroke, corners);
  }
  void line(toolkit::Vec2 a, toolkit::Vec2 b, float width, toolkit::Color stroke) override {
    out_.line(s(a), s(b), width * z_, stroke);
  }
  void polyline(std::span<const toolkit::Vec2> points, bool closed, float width,
                toolkit::Color stroke) override {
    // The result is the same without this shortcut; it saves building a vector of scaled points.
    // Below, the temporary from s lasts only until the call underneath returns.
    if (z_ == 1.0F) return out_.polyline(points, closed, width, stroke);
    out_.polyline(s(points), closed, width * z_, stroke);
  }
  void convex_filled(std::span<const toolkit::Vec2> points, toolkit::Color fill) override {
    out_.convex_filled(s(points), fill);
  }
  void circle_filled(toolkit::Vec2 c, float radius, toolkit::Color fill) override {
    out_.circle_filled(s(c), radius * z_, fill);
  }
  void circle_stroke(toolkit::Vec2 c, float radius, float width, toolkit::Color stroke) override {
    out_.circle_stroke(s(c), radius * z_, width * z_, stroke);
  }
  void arc(toolkit::Vec2 c, float radius, float from, float to, float width,
           toolkit::Color stroke) override {
    out_.arc(s(c), radius * z_, from, to, width * z_, stroke);
  }
  void path(const toolkit::Path& p, float width, toolkit::Color stroke,
            toolkit::Color fill) override {
    // The path comes in as const, so a scaled one is built step by step in the same order. Each
    // step holds one kind, so at most one branch applies; a new kind of step would be dropped here
    // until it gets its own branch.
    toolkit::Path q;
    for (const auto& step : p.steps()) {
      if (const auto* l = std::get_if<toolkit::Path::LineTo>(&step)) q.line_to(s(l->to));
      if (const auto* a = std::get_if<toolkit::Path::ArcTo>(&step))
        q.arc_to(s(a->center), a->radius * z_, a->from, a->to);
      if (const auto* c = std::get_if<toolkit::Path::CurveTo>(&step))
        q.curve_to(s(c->control1), s(c->control2), s(c->to));
    }
    if (p.closed()) q.close();
    out_.path(q, width * z_, stroke, fill);
  }
  void mesh(std::span<const toolkit::MeshVertex> vertices, std::span<const std::uint32_t> indices,
            toolkit::TextureId texture) override {
    // At zoom 1 the corners are handed on as they are (each product would be the same number).
    if (z_ == 1.0F) return out_.mesh(vertices, indices, texture);
    // The input is read-only, so the vertices are copied and only pos is changed; the indices
    // still fit, since order and count stay the same.
    std::vector<toolkit::MeshVertex> v(vertices.begin(), vertices.end());
    for (auto& x : v) x.pos = s(x.pos);
    out_.mesh(v, indices, texture);
  }
  void text(toolkit::Vec2 pos, toolkit::FontRole role, float size, std::string_view text,
            toolkit::Color color, const toolkit::TextLayout& layout = {}) override {
    toolkit::TextLayout l = layout;
    l.width *= z_;
    if (l.clip) l.clip = s(*l.clip);
    out_.text(s(pos), role, size, text, color, l);
  }
  void image(toolkit::TextureId texture, const toolkit::Rect& r, const toolkit::Rect& uv,
             toolkit::Color tint) override {
    out_.image(texture, s(r), uv, tint);
  }
  void push_clip(const toolkit::Rect& r) override { out_.push_clip(s(r)); }
  void pop_clip() override { out_.pop_clip(); }

 private:
  // Scales from the coordinate origin, not from a shape's own centre: at zoom 2 a rect from (10,
  // 20) to (30, 50) becomes (20, 40) to (60, 100).
  toolkit::Vec2 s(toolkit::Vec2 p) const { return {p.x * z_, p.y * z_}; }
  toolkit::Rect s(const toolkit::Rect& r) const { return {s(r.min), s(r.max)}; }
  std::vector<toolkit::Vec2> s(std::span<const toolkit::Vec2> pts) const {
    std::vector<toolkit::Vec2> out;
    out.reserve(pts.size());
    for (auto p : pts) out.push_back(s(p));
    return out;
  }
  toolkit::Painter& out_;
  float z_;
};

}  // namespace tavro::ui::chart
