#include "ui/toolkit/overdraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tavro::gui::damage {
namespace {

// Smaller fills are not looked for: leaving one out saves the rasteriser little.
constexpr double LEAST_AREA = 1024;

// The framebuffer pixels [x0, x1) × [y0, y1) a triangle may change: those whose centres its
// bounding box holds, inside its command's scissor box (which the renderer rounds: a pixel more on
// each side is counted).
struct Box {
  long long x0 = 0;
  long long y0 = 0;
  long long x1 = 0;
  long long y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

long long down(double v) {
  constexpr double FAR = 1e12;
  return static_cast<long long>(std::floor(std::clamp(v, -FAR, FAR)));
}
long long up(double v) {
  constexpr double FAR = 1e12;
  return static_cast<long long>(std::ceil(std::clamp(v, -FAR, FAR)));
}

struct Triangle {
  std::size_t list = 0;
  std::uint32_t first_index = 0;
  Box box;
  bool fill = false;  // of the clear colour, plain, opaque and large enough to leave out
};

// Calls `visit` with each triangle of the lists that can draw a pixel (only the fills when
// `FILLS`), in drawing order, while it says to go on; false when a callback stopped the walk.
template <bool FILLS = false, typename Visit>
bool each_triangle(std::span<const ListView> lists, const ClearedWindow& w,
                   const PlainColour& solid, Visit&& visit) {
  const auto px = [&](float x) { return (static_cast<double>(x) - w.corner[0]) * w.scale[0]; };
  const auto py = [&](float y) { return (static_cast<double>(y) - w.corner[1]) * w.scale[1]; };
  for (std::size_t li = 0; li < lists.size(); ++li) {
    const ListView& l = lists[li];
    for (const Cmd& c : l.cmds) {
      if (c.callback) return false;
      const Box clip{down(px(c.clip[0])) - 1, down(py(c.clip[1])) - 1, up(px(c.clip[2])) + 1,
                     up(py(c.clip[3])) + 1};
      const bool plain = c.texture == solid.texture;
      if (FILLS && !plain) continue;
      const std::size_t end =
          std::min<std::size_t>(std::size_t{c.idx_offset} + c.elem_count, l.idx.size());
      for (std::size_t k = c.idx_offset; k + 3 <= end; k += 3) {
        std::array<const Vert*, 3> v{};
        bool fill = plain;
        bool valid = true;
        for (std::size_t j = 0; j < 3 && valid; ++j) {
          const std::size_t at = std::size_t{c.vtx_offset} + l.idx[k + j];
          valid = at < l.verts.size();
          if (!valid) break;
          v[j] = &l.verts[at];
          fill = fill && v[j]->col == w.colour && v[j]->u == solid.u && v[j]->v == solid.v;
        }
        if (!valid || (FILLS && !fill)) continue;
        Triangle t{li, static_cast<std::uint32_t>(k), {}, false};
        t.box = {std::max(clip.x0, down(px(std::min({v[0]->x, v[1]->x, v[2]->x})))),
                 std::max(clip.y0, down(py(std::min({v[0]->y, v[1]->y, v[2]->y})))),
                 std::min(clip.x1, up(px(std::max({v[0]->x, v[1]->x, v[2]->x})))),
                 std::min(clip.y1, up(py(std::max({v[0]->y, v[1]->y, v[2]->y}))))};
        if (t.box.empty()) continue;
        if (fill) {
          const double area = std::abs((px(v[1]->x) - px(v[0]->x)) * (py(v[2]->y) - py(v[0]->y)) -
                                       (px(v[2]->x) - px(v[0]->x)) * (py(v[1]->y) - py(v[0]->y))) /
                              2;
          t.fill = area >= LEAST_AREA;
        }
        if (!visit(t)) return true;
      }
    }
  }
  return true;
}

}  // namespace

std::vector<TriangleAt> hidden_clear_fills(std::span<const ListView> lists,
                                           const ClearedWindow& window, const PlainColour& solid) {
  std::vector<TriangleAt> hidden;
  if ((window.colour >> 24) != 0xFF) return hidden;
  // The fills to look at, up to the first callback: there are few (window backgrounds).
  std::vector<Triangle> fills;
  (void)each_triangle<true>(lists, window, solid, [&](const Triangle& t) {
    if (t.fill) fills.push_back(t);
    return true;
  });
  if (fills.empty()) return hidden;
  // Walking again in order: a triangle drawn, that is not left out, keeps every later fill it
  // meets; a fill that nothing drawn before it met is left out. The walk ends once every fill
  // still to come is kept.
  std::vector<bool> kept(fills.size(), false);
  std::size_t next = 0;
  std::size_t open = fills.size();  // the fills from `next` on that are not kept
  (void)each_triangle(lists, window, solid, [&](const Triangle& t) {
    const bool is_next = next < fills.size() && t.list == fills[next].list &&
                         t.first_index == fills[next].first_index;
    if (is_next) {
      const bool left_out = !kept[next];
      ++next;
      if (left_out) {
        hidden.push_back({t.list, t.first_index});
        --open;
        return open > 0;
      }
    }
    for (std::size_t f = next; f < fills.size(); ++f) {
      if (!kept[f] && t.box.meets(fills[f].box)) {
        kept[f] = true;
        --open;
      }
    }
    return open > 0;
  });
  return hidden;
}

}  // namespace tavro::gui::damage
