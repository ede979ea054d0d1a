#include "ui/toolkit/present/overdraw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace tavro::ui::toolkit::present {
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
  friend bool operator==(const Box&, const Box&) = default;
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

// Calls `visit` with each triangle of one command of list `li` that can draw a pixel (only the
// fills when `FILLS`), in drawing order, while it says to go on; false when it stopped.
template <bool FILLS = false, typename Visit>
bool each_triangle_of(std::size_t li, const ListView& l, const Cmd& c, const ClearedWindow& w,
                      const PlainColour& solid, Visit&& visit) {
  const auto px = [&](float x) { return (static_cast<double>(x) - w.corner[0]) * w.scale[0]; };
  const auto py = [&](float y) { return (static_cast<double>(y) - w.corner[1]) * w.scale[1]; };
  const Box clip{down(px(c.clip[0])) - 1, down(py(c.clip[1])) - 1, up(px(c.clip[2])) + 1,
                 up(py(c.clip[3])) + 1};
  const bool plain = c.texture == solid.texture;
  if (FILLS && !plain) return true;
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
    if (!visit(t)) return false;
  }
  return true;
}

// The same for each triangle of the lists; false when a callback stopped the walk.
template <bool FILLS = false, typename Visit>
bool each_triangle(std::span<const ListView> lists, const ClearedWindow& w,
                   const PlainColour& solid, Visit&& visit) {
  for (std::size_t li = 0; li < lists.size(); ++li) {
    const ListView& l = lists[li];
    for (const Cmd& c : l.cmds) {
      if (c.callback) return false;
      if (!each_triangle_of<FILLS>(li, l, c, w, solid, visit)) return true;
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

namespace {

// Shapes smaller than this, or reaching less far under one, are not cut around: the pixels saved
// would cost more in draw calls.
constexpr long long LEAST_COVER = 128 * 128;
constexpr long long LEAST_SAVED = 128 * 128;
// The clip rectangles a command may be cut into (each a state of the renderer's, about 35 KB of
// its memory until the frame is drawn: one hole's four), the runs of its triangles drawn apart,
// and the most triangles beside the covers drawn in the clips with those under them.
constexpr std::size_t MOST_CLIPS = 4;
constexpr std::size_t MOST_PARTS = 16;
constexpr std::uint32_t MOST_FOLDED = 64;

long long area_of(const Box& b) { return b.empty() ? 0 : (b.x1 - b.x0) * (b.y1 - b.y0); }

Box meet(const Box& a, const Box& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The pixels the renderer's scissor box keeps of a clip rectangle (scissor_of); none when it
// draws nothing there or the clip lies too far out to be placed.
std::optional<Box> scissor_pixels(const float (&clip)[4], int height) {
  constexpr float FAR = 1e7F;
  for (float v : clip) {
    if (!(std::abs(v) < FAR)) return std::nullopt;
  }
  const Rect r = scissor_of(clip, height);
  const Box b{r.x0, r.y0, r.x1, r.y1};
  if (b.empty()) return std::nullopt;
  return b;
}

// A box less another: the parts of `from` above, below, left and right of `hole`.
void cut_out(const Box& from, const Box& hole, std::vector<Box>& out) {
  const Box h = meet(from, hole);
  if (h.empty()) {
    out.push_back(from);
    return;
  }
  const Box parts[] = {{from.x0, from.y0, from.x1, h.y0},
                       {from.x0, h.y1, from.x1, from.y1},
                       {from.x0, h.y0, h.x0, h.y1},
                       {h.x1, h.y0, from.x1, h.y1}};
  for (const Box& p : parts) {
    if (!p.empty()) out.push_back(p);
  }
}

// A command in drawing order: its place, its scissor box's pixels, and its triangles.
struct Drawn {
  std::size_t list = 0;
  std::size_t cmd = 0;
  std::optional<Box> clip;
  std::uint32_t triangles = 0;
};

// A shape that covers pixels whole: the command (in drawing order) after which it is drawn, and
// its pixels.
using Cover = std::pair<std::size_t, Box>;

// The covers among command `c`'s triangles, up to index `end`, drawn after command `at`: the fans
// of opaque plain triangles, each after the first starting at the first's corner and at the last
// corner of the one before it, with a box large enough inside them and `clip`.
void fan_covers(const ListView& l, const Cmd& c, std::size_t end, const Box& clip, std::size_t at,
                const ClearedWindow& window, const PlainColour& solid,
                std::vector<std::array<double, 2>>& polygon, std::vector<Cover>& covers) {
  const auto vert = [&](std::size_t k) -> const Vert* {
    const std::size_t v = std::size_t{c.vtx_offset} + l.idx[k];
    return v < l.verts.size() ? &l.verts[v] : nullptr;
  };
  // Fills of the clear colour are left out where nothing is under them (hidden_clear_fills).
  const auto opaque = [&](const Vert* v) {
    return v != nullptr && (v->col >> 24) == 0xFF && v->col != window.colour && v->u == solid.u &&
           v->v == solid.v;
  };
  std::size_t k = c.idx_offset;
  while (k + 3 <= end) {
    if (!opaque(vert(k)) || !opaque(vert(k + 1)) || !opaque(vert(k + 2))) {
      k += 3;
      continue;
    }
    polygon.clear();
    for (std::size_t j = 0; j < 3; ++j) polygon.push_back({vert(k + j)->x, vert(k + j)->y});
    std::size_t next = k + 3;
    while (next + 3 <= end && l.idx[next] == l.idx[k] && l.idx[next + 1] == l.idx[next - 1] &&
           opaque(vert(next + 2))) {
      polygon.push_back({vert(next + 2)->x, vert(next + 2)->y});
      next += 3;
    }
    if (const auto inner = inner_box(polygon, static_cast<double>(LEAST_COVER))) {
      const Box b = meet({inner->x0, inner->y0, inner->x1, inner->y1}, clip);
      if (area_of(b) >= LEAST_COVER) covers.emplace_back(at, b);
    }
    k = next;
  }
}

// The commands of the lists in drawing order, up to the first callback, and the covers among
// their triangles.
void drawn_and_covers(std::span<const ListView> lists, const ClearedWindow& window,
                      const PlainColour& solid, int height, std::vector<Drawn>& drawn,
                      std::vector<Cover>& covers) {
  std::vector<std::array<double, 2>> polygon;
  for (std::size_t li = 0; li < lists.size(); ++li) {
    const ListView& l = lists[li];
    for (std::size_t ci = 0; ci < l.cmds.size(); ++ci) {
      const Cmd& c = l.cmds[ci];
      if (c.callback) return;
      const std::size_t end =
          std::min<std::size_t>(std::size_t{c.idx_offset} + c.elem_count, l.idx.size());
      Drawn d{li, ci, scissor_pixels(c.clip, height),
              static_cast<std::uint32_t>(
                  std::min<std::size_t>((end - std::min<std::size_t>(c.idx_offset, end)) / 3,
                                        std::numeric_limits<std::uint32_t>::max()))};
      drawn.push_back(d);
      if (!d.clip || c.texture != solid.texture) continue;
      fan_covers(l, c, end, *d.clip, drawn.size() - 1, window, solid, polygon, covers);
    }
  }
}

// The covers drawn after command `c` (the `i`th drawn, `d`) that its triangles reach far enough
// under, in `under`, and its clip cut around them, in `clips`; a cover that would cut it into too
// many is passed over.
void cut_around_covers(std::size_t i, const Drawn& d, const ListView& l, const Cmd& c,
                       const std::vector<Cover>& covers, const ClearedWindow& window,
                       const PlainColour& solid, std::vector<Box>& clips, std::vector<Box>& under) {
  for (const auto& [after, cover] : covers) {
    if (after <= i || area_of(meet(*d.clip, cover)) < LEAST_SAVED) continue;
    long long saved = 0;
    (void)each_triangle_of(d.list, l, c, window, solid, [&](const Triangle& t) {
      saved += area_of(meet(t.box, cover));
      return saved < LEAST_SAVED;
    });
    if (saved < LEAST_SAVED) continue;
    std::vector<Box> next;
    for (const Box& b : clips) cut_out(b, cover, next);
    if (next.size() > MOST_CLIPS) continue;
    clips = std::move(next);
    under.push_back(cover);
  }
}

// A triangle's place: under a cover, beside them all (or drawing nothing in the clip, as a
// left-out fill), or not known (a corner past the vertices).
enum class Place : std::uint8_t { Unknown, Beside, Under };

// Each triangle's place, and in `met` the clips it meets, a bit each.
void place_triangles(const Drawn& d, const ListView& l, const Cmd& c, const ClearedWindow& window,
                     const PlainColour& solid, const std::vector<Box>& under,
                     const std::vector<Box>& clips, std::vector<Place>& place,
                     std::vector<std::uint8_t>& met) {
  for (std::uint32_t k = 0; k < d.triangles; ++k) {
    for (std::size_t j = 0; j < 3; ++j) {
      if (std::size_t{c.vtx_offset} + l.idx[c.idx_offset + 3 * k + j] >= l.verts.size())
        place[k] = Place::Unknown;
    }
  }
  (void)each_triangle_of(d.list, l, c, window, solid, [&](const Triangle& t) {
    const std::uint32_t at = (t.first_index - c.idx_offset) / 3;
    for (const Box& cover : under) {
      if (t.box.meets(cover)) place[at] = Place::Under;
    }
    for (std::size_t b = 0; b < clips.size(); ++b) {
      if (t.box.meets(clips[b])) met[at] |= static_cast<std::uint8_t>(1U << b);
    }
    return true;
  });
}

// A run of a command's triangles, all under a cover or none.
struct Run {
  std::uint32_t begin = 0;
  std::uint32_t end = 0;
  bool under = false;
  bool known = true;
};

// The runs of triangles under a cover and beside, short runs of known ones next to a run under
// counted under too (their pixels all lie in the clips).
std::vector<Run> runs_of(const std::vector<Place>& place) {
  std::vector<Run> runs;
  for (std::uint32_t k = 0; k < place.size(); ++k) {
    const bool is_under = place[k] == Place::Under;
    if (runs.empty() || runs.back().under != is_under) runs.push_back({k, k, is_under, true});
    runs.back().end = k + 1;
    runs.back().known = runs.back().known && place[k] != Place::Unknown;
  }
  for (std::size_t r = 0; r < runs.size(); ++r) {
    Run& run = runs[r];
    const bool beside_under =
        (r > 0 && runs[r - 1].under) || (r + 1 < runs.size() && runs[r + 1].under);
    if (!run.under && run.known && run.end - run.begin <= MOST_FOLDED && beside_under) {
      run.under = true;
    }
  }
  return runs;
}

// Command `c` drawn in parts: the runs under a cover in the cut clips they meet, the others in
// the command's own clip.
ClipSplit split_of(const Drawn& d, const Cmd& c, const std::vector<Run>& runs,
                   const std::vector<std::uint8_t>& met, const std::vector<Box>& clips) {
  ClipSplit split{d.list, d.cmd, {}};
  for (std::size_t r = 0; r < runs.size();) {
    std::size_t last = r + 1;
    while (last < runs.size() && runs[last].under == runs[r].under) ++last;
    const std::uint32_t begin = runs[r].begin, end = runs[last - 1].end;
    ClipPart part{c.idx_offset + 3 * begin, 3 * (end - begin), !runs[r].under, {}};
    if (runs[r].under) {
      std::uint8_t bits = 0;
      for (std::uint32_t k = begin; k < end; ++k) bits |= met[k];
      for (std::size_t b = 0; b < clips.size(); ++b) {
        if ((bits & (1U << b)) == 0) continue;
        part.clips.push_back({static_cast<float>(clips[b].x0), static_cast<float>(clips[b].y0),
                              static_cast<float>(clips[b].x1), static_cast<float>(clips[b].y1)});
      }
    }
    split.parts.push_back(std::move(part));
    r = last;
  }
  return split;
}

}  // namespace

std::vector<ClipSplit> covered_clips(std::span<const ListView> lists, const ClearedWindow& window,
                                     const PlainColour& solid, int height) {
  std::vector<ClipSplit> out;
  if (window.corner != std::array<float, 2>{0, 0} || window.scale != std::array<float, 2>{1, 1})
    return out;
  std::vector<Drawn> drawn;
  std::vector<Cover> covers;
  drawn_and_covers(lists, window, solid, height, drawn, covers);
  if (covers.empty()) return out;
  // The largest first: the clips allow few holes.
  std::stable_sort(covers.begin(), covers.end(), [](const auto& a, const auto& b) {
    return area_of(a.second) > area_of(b.second);
  });
  // Each command before a cover, with its triangles' reach under it.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Drawn& d = drawn[i];
    if (!d.clip || d.triangles == 0) continue;
    const ListView& l = lists[d.list];
    const Cmd& c = l.cmds[d.cmd];
    if (std::size_t{c.idx_offset} + c.elem_count > l.idx.size() || c.elem_count % 3 != 0) continue;
    std::vector<Box> clips{*d.clip};
    std::vector<Box> under;  // the covers it is cut around
    cut_around_covers(i, d, l, c, covers, window, solid, clips, under);
    if (under.empty()) continue;
    std::vector<Place> place(d.triangles, Place::Beside);
    std::vector<std::uint8_t> met(d.triangles, 0);
    place_triangles(d, l, c, window, solid, under, clips, place, met);
    // The runs of triangles under a cover are drawn in the cut clips they meet; the others keep the
    // command's own, in the same order, but for short runs of known ones next to a run under: those
    // are drawn with it, each clip costing the renderer a state of its own.
    const std::vector<Run> runs = runs_of(place);
    ClipSplit split = split_of(d, c, runs, met, clips);
    if (split.parts.size() > MOST_PARTS) continue;
    out.push_back(std::move(split));
  }
  return out;
}

namespace {

// A command's triangles that reach out of its scissor box (their pixels there are cut away), and
// the box; none when a triangle cannot be placed.
struct Spill {
  Box scissor;
  std::vector<Box> out;
};

// The most triangles a command may have reaching out of its clip and still share one.
constexpr std::size_t MOST_SPILLED = 64;

std::optional<Spill> spill_of(const ListView& l, const Cmd& c, int height) {
  const auto scissor = scissor_pixels(c.clip, height);
  if (!scissor || c.elem_count % 3 != 0 || std::size_t{c.idx_offset} + c.elem_count > l.idx.size())
    return std::nullopt;
  Spill s{*scissor, {}};
  for (std::size_t k = c.idx_offset; k < std::size_t{c.idx_offset} + c.elem_count; k += 3) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (std::size_t j = 0; j < 3; ++j) {
      const std::size_t at = std::size_t{c.vtx_offset} + l.idx[k + j];
      if (at >= l.verts.size()) return std::nullopt;
      const Vert& v = l.verts[at];
      x0 = std::min(x0, v.x);
      y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x);
      y1 = std::max(y1, v.y);
    }
    // Every pixel whose centre the triangle may hold, its corners snapped as the renderer does.
    const Box b{down(x0), down(y0), up(x1), up(y1)};
    if (b.empty()) continue;
    if (meet(b, s.scissor) == b) continue;
    if (s.out.size() == MOST_SPILLED) return std::nullopt;
    s.out.push_back(b);
  }
  return s;
}

Box bound(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

std::vector<SharedClip> shared_clips(std::span<const ListView> lists, const ClearedWindow& window,
                                     int height, std::span<const ClipSplit> splits) {
  std::vector<SharedClip> out;
  if (window.corner != std::array<float, 2>{0, 0} || window.scale != std::array<float, 2>{1, 1})
    return out;
  std::size_t next_split = 0;
  for (std::size_t li = 0; li < lists.size(); ++li) {
    const ListView& l = lists[li];
    std::vector<Spill> run;  // the commands of the run being made, from `first`
    std::size_t first = 0;
    Box clip;
    const auto close = [&] {
      if (run.size() >= 2) {
        out.push_back({li,
                       first,
                       run.size(),
                       {static_cast<float>(clip.x0), static_cast<float>(clip.y0),
                        static_cast<float>(clip.x1), static_cast<float>(clip.y1)}});
      }
      run.clear();
    };
    for (std::size_t ci = 0; ci < l.cmds.size(); ++ci) {
      const Cmd& c = l.cmds[ci];
      if (c.callback) {
        close();
        return out;
      }
      bool split = false;
      while (next_split < splits.size() &&
             std::pair{splits[next_split].list, splits[next_split].cmd} <= std::pair{li, ci}) {
        split = split || (splits[next_split].list == li && splits[next_split].cmd == ci);
        ++next_split;
      }
      std::optional<Spill> s;
      if (!split && c.elem_count > 0) s = spill_of(l, c, height);
      if (!s) {
        close();
        continue;
      }
      // It joins the run when it follows its last command in the indices, with the same texture
      // and vertices, and the clip around them all cuts nothing the commands' own do not.
      if (!run.empty()) {
        const Cmd& last = l.cmds[ci - 1];
        const Box joined = bound(clip, s->scissor);
        bool fits = last.texture == c.texture && last.vtx_offset == c.vtx_offset &&
                    std::size_t{last.idx_offset} + last.elem_count == c.idx_offset;
        run.push_back(std::move(*s));
        for (std::size_t m = 0; m < run.size() && fits; ++m) {
          for (const Box& b : run[m].out) {
            const Box kept = meet(b, joined);
            if (!kept.empty() && meet(kept, run[m].scissor) != kept) {
              fits = false;
              break;
            }
          }
        }
        if (fits) {
          clip = joined;
          continue;
        }
        s = std::move(run.back());
        run.pop_back();
        close();
      }
      first = ci;
      clip = s->scissor;
      run.push_back(std::move(*s));
    }
    close();
  }
  return out;
}

}  // namespace tavro::ui::toolkit::present
