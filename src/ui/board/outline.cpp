/*
 * Turns a set of packed board points into closed outlines and strokes them. Every cell side
 * without a neighbour in the set becomes a directed edge, the edges are chained into loops, and
 * vertices in the middle of a straight run are dropped. A second step maps the loops to pixels and
 * rounds their corners. The fixed edge direction is what makes the chaining work, so the edge
 * rules and the turn rule must be changed together.
 */
#include "ui/board/outline.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::board {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

// Compares the direction of the edges into and out of the vertex, wrapping at the ends. In (0,0),
// (1,0), (2,0) both run right, so the middle one is no corner.
bool is_corner(const Polygon& p, std::size_t i) {
  const std::size_t n = p.size();
  if (n < 3) return true;
  const Corner& prev = p[(i + n - 1) % n];
  const Corner& cur = p[i];
  const Corner& next = p[(i + 1) % n];
  if (sign(cur.x - prev.x) != sign(next.x - cur.x)) return true;
  return sign(cur.y - prev.y) != sign(next.y - cur.y);
}

std::vector<Polygon> trace_region_outline(std::span<const std::uint16_t> points) {
  if (points.empty()) return {};
  int max_x = 0, max_y = 0;
  for (auto p : points) {
    max_x = std::max(max_x, p & 0xFF);
    max_y = std::max(max_y, p >> 8);
  }
  // The cells on a grid, and up to two outgoing edges at each lattice corner (a corner where two
  // cells touch diagonally has two), the corners kept in x-then-y order.
  const int cw = max_x + 1, ch = max_y + 1;
  std::vector<std::uint8_t> cell(static_cast<std::size_t>(cw) * ch, 0);
  for (auto p : points) cell[static_cast<std::size_t>(p >> 8) * cw + (p & 0xFF)] = 1;
  const auto has = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < cw && y < ch && cell[static_cast<std::size_t>(y) * cw + x];
  };
  const int kw = cw + 1, kh = ch + 1;
  const auto key = [&](int x, int y) { return static_cast<std::size_t>(x) * kh + y; };
  struct Out {
    std::uint8_t n = 0;
    Corner to[2];
  };
  std::vector<Out> edges(static_cast<std::size_t>(kw) * kh);
  const auto add = [&](int x, int y, Corner to) {
    Out& o = edges[key(x, y)];
    if (o.n < 2) o.to[o.n++] = to;
  };
  // Each edge runs with its cell on the right-hand side of travel. Cell (2,3) alone gives (2,3),
  // (3,3), (3,4), (2,4) and back.
  for (int x = 0; x < cw; ++x) {
    for (int y = 0; y < ch; ++y) {
      if (!has(x, y)) continue;
      if (!has(x, y - 1)) add(x, y, {x + 1, y});
      if (!has(x + 1, y)) add(x + 1, y, {x + 1, y + 1});
      if (!has(x, y + 1)) add(x + 1, y + 1, {x, y + 1});
      if (!has(x - 1, y)) add(x, y + 1, {x, y});
    }
  }
  std::vector<Polygon> out;
  // Edges are only ever removed during the walk, so the search for the next start never has to go
  // back.
  std::size_t cursor = 0;
  const std::size_t total = edges.size();
  while (true) {
    while (cursor < total && edges[cursor].n == 0) ++cursor;
    if (cursor == total) break;
    const Corner first{static_cast<std::int32_t>(cursor / kh),
                       static_cast<std::int32_t>(cursor % kh)};
    Polygon poly{first};
    Corner at = first;
    int dx = 0, dy = 0;
    bool directed = false;
    while (true) {
      Out& o = edges[key(at.x, at.y)];
      if (o.n == 0) break;
      std::uint8_t pick = 0;
      // Where two cells meet diagonally, two edges leave the corner. Taking the right turn, (-dy,
      // dx) with y pointing down, stays on the same cell and keeps the two outlines apart.
      if (directed && o.n > 1 && !(sign(o.to[0].x - at.x) == -dy && sign(o.to[0].y - at.y) == dx) &&
          sign(o.to[1].x - at.x) == -dy && sign(o.to[1].y - at.y) == dx)
        pick = 1;
      const Corner to = o.to[pick];
      // Moves the unused edge into the first slot, so the remaining n entries stay at the front.
      if (pick == 0) o.to[0] = o.to[1];
      --o.n;
      dx = sign(to.x - at.x);
      dy = sign(to.y - at.y);
      directed = true;
      if (to == first) break;
      poly.push_back(to);
      at = to;
    }
    if (poly.size() > 3) {
      // Filtered into a second list because is_corner needs the unfiltered neighbours. A row of
      // three cells goes from 8 vertices to 4.
      Polygon kept;
      kept.reserve(poly.size());
      for (std::size_t i = 0; i < poly.size(); ++i)
        if (is_corner(poly, i)) kept.push_back(poly[i]);
      poly = std::move(kept);
    }
    out.push_back(std::move(poly));
  }
  return out;
}

std::vector<toolkit::Vec2> rounded_outline_path(const Polygon& polygon,
                                                const game::BoardGeometry& geometry, float r) {
  std::vector<toolkit::Vec2> out;
  const std::size_t n = polygon.size();
  out.reserve(n * 5);
  const auto screen = [&](const Corner& c) {
    const auto s =
        geometry.to_screen_f(static_cast<float>(c.x) - 0.5F, static_cast<float>(c.y) - 0.5F);
    return toolkit::Vec2{s.x, s.y};
  };
  const auto unit = [](toolkit::Vec2 v) {
    const float len = std::hypot(v.x, v.y);
    return len > 0 ? toolkit::Vec2{v.x / len, v.y / len} : toolkit::Vec2{0, 0};
  };
  for (std::size_t i = 0; i < n; ++i) {
    const toolkit::Vec2 p = screen(polygon[i]);
    const toolkit::Vec2 a = screen(polygon[(i + n - 1) % n]);
    const toolkit::Vec2 b = screen(polygon[(i + 1) % n]);
    const toolkit::Vec2 u1 = unit({a.x - p.x, a.y - p.y});
    const toolkit::Vec2 u2 = unit({b.x - p.x, b.y - p.y});
    const toolkit::Vec2 p1{p.x + r * u1.x, p.y + r * u1.y};
    const toolkit::Vec2 p2{p.x + r * u2.x, p.y + r * u2.y};
    // Samples a quadratic curve from p1 to p2 with the corner as control point; the straight sides
    // arise where consecutive corners are joined.
    for (float t : {0.0F, 0.25F, 0.5F, 0.75F, 1.0F}) {
      const float s = 1 - t;
      out.push_back({s * s * p1.x + 2 * s * t * p.x + t * t * p2.x,
                     s * s * p1.y + 2 * s * t * p.y + t * t * p2.y});
    }
  }
  return out;
}

void paint_region_highlight(toolkit::Painter& painter, const game::BoardGeometry& geometry,
                            std::span<const std::uint16_t> points) {
  const float cell = geometry.cell;
  // Never above 0.4 cell, so the curves at both ends of a one-cell side cannot meet: cells of 40,
  // 6 and 4 pixels give 12, 2 and 1.6.
  const float r = std::min(0.4F * cell, std::max(0.3F * cell, 2.0F));
  const float width = std::clamp(0.1F * cell, 2.0F, 4.0F);
  for (const auto& polygon : trace_region_outline(points)) {
    const auto path = rounded_outline_path(polygon, geometry, r);
    painter.polyline(path, true, width, toolkit::rgb(30, 136, 229));
  }
}

}  // namespace tavro::ui::board
