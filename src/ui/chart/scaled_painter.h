#pragma once
// ui/chart/scaled_painter.h: a painter that takes points and paints at a zoom: every position
// and length is multiplied by the zoom before it reaches the painter underneath (text sizes are
// points already and stay).
//
// Not here: what is painted (paint.h), the painter itself (ui/toolkit).
#include <vector>

#include "ui/toolkit/painter.h"

namespace tavro::chart {

class ScaledPainter final : public gui::Painter {
 public:
  ScaledPainter(gui::Painter& out, float zoom) : out_(out), z_(zoom) {}
  void rect_filled(const gui::Rect& r, float rounding, gui::Color fill,
                   gui::Corners corners = gui::Corners::All) override {
    out_.rect_filled(s(r), rounding * z_, fill, corners);
  }
  void rect_stroke(const gui::Rect& r, float rounding, float width, gui::Color stroke,
                   gui::Corners corners = gui::Corners::All) override {
    out_.rect_stroke(s(r), rounding * z_, width * z_, stroke, corners);
  }
  void line(gui::Vec2 a, gui::Vec2 b, float width, gui::Color stroke) override {
    out_.line(s(a), s(b), width * z_, stroke);
  }
  void polyline(std::span<const gui::Vec2> points, bool closed, float width,
                gui::Color stroke) override {
    if (z_ == 1.0F) return out_.polyline(points, closed, width, stroke);
    out_.polyline(s(points), closed, width * z_, stroke);
  }
  void convex_filled(std::span<const gui::Vec2> points, gui::Color fill) override {
    out_.convex_filled(s(points), fill);
  }
  void circle_filled(gui::Vec2 c, float radius, gui::Color fill) override {
    out_.circle_filled(s(c), radius * z_, fill);
  }
  void circle_stroke(gui::Vec2 c, float radius, float width, gui::Color stroke) override {
    out_.circle_stroke(s(c), radius * z_, width * z_, stroke);
  }
  void arc(gui::Vec2 c, float radius, float from, float to, float width,
           gui::Color stroke) override {
    out_.arc(s(c), radius * z_, from, to, width * z_, stroke);
  }
  void path(const gui::Path& p, float width, gui::Color stroke, gui::Color fill) override {
    gui::Path q;
    for (const auto& step : p.steps()) {
      if (const auto* l = std::get_if<gui::Path::LineTo>(&step)) q.line_to(s(l->to));
      if (const auto* a = std::get_if<gui::Path::ArcTo>(&step))
        q.arc_to(s(a->center), a->radius * z_, a->from, a->to);
      if (const auto* c = std::get_if<gui::Path::CurveTo>(&step))
        q.curve_to(s(c->control1), s(c->control2), s(c->to));
    }
    if (p.closed()) q.close();
    out_.path(q, width * z_, stroke, fill);
  }
  void mesh(std::span<const gui::MeshVertex> vertices, std::span<const std::uint32_t> indices,
            gui::TextureId texture) override {
    // At zoom 1 the corners are handed on as they are (each product would be the same number).
    if (z_ == 1.0F) return out_.mesh(vertices, indices, texture);
    std::vector<gui::MeshVertex> v(vertices.begin(), vertices.end());
    for (auto& x : v) x.pos = s(x.pos);
    out_.mesh(v, indices, texture);
  }
  void text(gui::Vec2 pos, gui::FontRole role, float size, std::string_view text, gui::Color color,
            const gui::TextLayout& layout = {}) override {
    gui::TextLayout l = layout;
    l.width *= z_;
    if (l.clip) l.clip = s(*l.clip);
    out_.text(s(pos), role, size, text, color, l);
  }
  void image(gui::TextureId texture, const gui::Rect& r, const gui::Rect& uv,
             gui::Color tint) override {
    out_.image(texture, s(r), uv, tint);
  }
  void push_clip(const gui::Rect& r) override { out_.push_clip(s(r)); }
  void pop_clip() override { out_.pop_clip(); }

 private:
  gui::Vec2 s(gui::Vec2 p) const { return {p.x * z_, p.y * z_}; }
  gui::Rect s(const gui::Rect& r) const { return {s(r.min), s(r.max)}; }
  std::vector<gui::Vec2> s(std::span<const gui::Vec2> pts) const {
    std::vector<gui::Vec2> out;
    out.reserve(pts.size());
    for (auto p : pts) out.push_back(s(p));
    return out;
  }
  gui::Painter& out_;
  float z_;
};

}  // namespace tavro::chart
