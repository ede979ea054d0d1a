#include "ui/toolkit/present/damage.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <compare>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavro::ui::toolkit::present {
namespace {

constexpr std::int64_t CHANGED = std::numeric_limits<std::int64_t>::min();

bool same_cmd(const Cmd& a, const Cmd& b) {
  return std::memcmp(a.clip, b.clip, sizeof a.clip) == 0 && a.texture == b.texture;
}

// Rectangles gathered for one frame: a new one joins any it meets (or nearly meets) when the two
// together cover little more than each alone, so that a run of triangles of one change stays one
// rectangle while a bar's end and the top of a frame around it stay two.
class Rects {
 public:
  void add(Rect r) {
    if (r.empty()) return;
    // The triangles of one change come one after another: most fall inside the rectangle the
    // last one joined.
    if (last_ < rects_.size()) {
      const Rect& k = rects_[last_];
      if (k.x0 <= r.x0 && r.x1 <= k.x1 && k.y0 <= r.y0 && r.y1 <= k.y1) return;
    }
    constexpr int NEAR = 4;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      Rect& k = rects_[i];
      if (r.x0 <= k.x1 + NEAR && k.x0 <= r.x1 + NEAR && r.y0 <= k.y1 + NEAR &&
          k.y0 <= r.y1 + NEAR && compact(k, r)) {
        k = unite(k, r);
        last_ = i;
        return;
      }
    }
    rects_.push_back(r);
    last_ = rects_.size() - 1;
    if (rects_.size() > 4 * MAX_RECTS) reduce(2 * MAX_RECTS);
  }

  // Joins rectangles that overlap when the two make a compact one, then the pairs that grow
  // least, down to `most`. Two may overlap: each is drawn whole from what reaches it, so a pixel
  // drawn twice comes out the same (the four sides of a frame stay four thin rectangles).
  void reduce(std::size_t most) {
    bool joined = true;
    while (joined) {
      joined = false;
      for (std::size_t i = 0; i < rects_.size() && !joined; ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
          if (overlap(rects_[i], rects_[j]) && compact(rects_[i], rects_[j])) {
            rects_[i] = unite(rects_[i], rects_[j]);
            rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
            joined = true;
            break;
          }
        }
      }
    }
    while (rects_.size() > most) {
      std::size_t bi = 0;
      std::size_t bj = 1;
      long long best = std::numeric_limits<long long>::max();
      for (std::size_t i = 0; i < rects_.size(); ++i) {
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
          const long long grow =
              unite(rects_[i], rects_[j]).area() - rects_[i].area() - rects_[j].area();
          if (grow < best) {
            best = grow;
            bi = i;
            bj = j;
          }
        }
      }
      rects_[bi] = unite(rects_[bi], rects_[bj]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bj));
      reduce_overlaps_only();
    }
    last_ = rects_.size();
  }

  std::vector<Rect> take() {
    last_ = 0;
    return std::move(rects_);
  }

 private:
  static Rect unite(const Rect& a, const Rect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
  }
  // Whether the rectangle around both covers little more than the two alone.
  static bool compact(const Rect& a, const Rect& b) {
    return unite(a, b).area() <= 2 * (a.area() + b.area()) + 256;
  }
  static bool overlap(const Rect& a, const Rect& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
  }
  void reduce_overlaps_only() {
    for (std::size_t i = 0; i < rects_.size(); ++i) {
      for (std::size_t j = i + 1; j < rects_.size(); ++j) {
        if (overlap(rects_[i], rects_[j]) && compact(rects_[i], rects_[j])) {
          rects_[i] = unite(rects_[i], rects_[j]);
          rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
          i = static_cast<std::size_t>(-1);
          break;
        }
      }
    }
  }
  std::vector<Rect> rects_;
  std::size_t last_ = 0;  // the rectangle the last one joined (none past the end)
};

}  // namespace

Rect scissor_of(const float clip[4], int fb_height) {
  if (!(clip[2] > clip[0]) || !(clip[3] > clip[1])) return {};
  const int x0 = static_cast<int>(clip[0]);
  const int x1 = x0 + static_cast<int>(clip[2] - clip[0]);
  const int gl_y0 = static_cast<int>(static_cast<float>(fb_height) - clip[3]);
  const int h = static_cast<int>(clip[3] - clip[1]);
  return {x0, fb_height - gl_y0 - h, x1, fb_height - gl_y0};
}

Rect intersect(const Rect& a, const Rect& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

namespace {

// The longest run of equal vertices at the start of both lists, and then at their end.
std::size_t common_prefix(std::span<const Vert> a, std::span<const Vert> b) {
  const std::size_t n = std::min(a.size(), b.size());
  constexpr std::size_t BLOCK = 64;
  std::size_t i = 0;
  while (i + BLOCK <= n && std::memcmp(a.data() + i, b.data() + i, BLOCK * sizeof(Vert)) == 0)
    i += BLOCK;
  while (i < n && std::memcmp(a.data() + i, b.data() + i, sizeof(Vert)) == 0) ++i;
  return i;
}

std::size_t common_suffix(std::span<const Vert> a, std::span<const Vert> b, std::size_t most) {
  std::size_t i = 0;
  const Vert* ae = a.data() + a.size();
  const Vert* be = b.data() + b.size();
  constexpr std::size_t BLOCK = 64;
  while (i + BLOCK <= most &&
         std::memcmp(ae - i - BLOCK, be - i - BLOCK, BLOCK * sizeof(Vert)) == 0)
    i += BLOCK;
  while (i < most && std::memcmp(ae - i - 1, be - i - 1, sizeof(Vert)) == 0) ++i;
  return i;
}

// The indices a run of shared ones is checked in at a time, before one by one.
constexpr std::size_t INDEX_BLOCK = 32;

// Whether each of the INDEX_BLOCK indices `a[k]` lies in [lo, hi) and `b[k]` is `a[k] - d`
// (0 <= lo, hi <= 65536, |d| < 65536).
bool alike_block(const Index* a, const Index* b, std::int32_t d, std::int32_t lo, std::int32_t hi) {
  if (lo >= hi) return false;
#if defined(__SSE2__)
  // Sixteen-bit lanes without sign: a saturated difference is zero where the first is no larger.
  const __m128i low = _mm_set1_epi16(static_cast<std::int16_t>(lo));
  const __m128i top = _mm_set1_epi16(static_cast<std::int16_t>(hi - 1));
  const __m128i apart = _mm_set1_epi16(static_cast<std::int16_t>(d >= 0 ? d : -d));
  __m128i bad = _mm_setzero_si128();
  for (std::size_t k = 0; k < INDEX_BLOCK; k += 8) {
    const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + k));
    const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + k));
    bad = _mm_or_si128(bad, _mm_subs_epu16(low, va));
    bad = _mm_or_si128(bad, _mm_subs_epu16(va, top));
    // b = a - d exactly: the larger of the two is at least |d| and less it is the other.
    const __m128i big = d >= 0 ? va : vb;
    const __m128i small = d >= 0 ? vb : va;
    bad = _mm_or_si128(bad, _mm_subs_epu16(apart, big));
    bad = _mm_or_si128(bad, _mm_xor_si128(_mm_sub_epi16(big, apart), small));
  }
  return _mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) == 0xFFFF;
#else
  for (std::size_t k = 0; k < INDEX_BLOCK; ++k) {
    const std::int32_t ia = a[k];
    if (ia < lo || ia >= hi || ia - std::int32_t{b[k]} != d) return false;
  }
  return true;
#endif
}

// A list's indices in order, with the command each belongs to; walked from either end.
class Elements {
 public:
  Elements(const ListView& l, std::size_t prefix, std::size_t suffix)
      : l_(l), prefix_(prefix), suffix_(suffix) {}

  std::size_t size() const {
    std::size_t n = 0;
    for (const Cmd& c : l_.cmds) n += c.elem_count;
    return n;
  }

  // What index `j` of command `c` stands for: a vertex of the shared start (its place), of the
  // shared end (its place from the end, negative), or a vertex of its own (CHANGED).
  std::int64_t symbol(const Cmd& c, std::size_t j) const {
    const std::size_t at = c.idx_offset + j;
    if (at >= l_.idx.size()) return CHANGED;
    const std::size_t v = c.vtx_offset + l_.idx[at];
    const std::size_t n = l_.verts.size();
    if (v < prefix_) return static_cast<std::int64_t>(v);
    if (v < n && v >= n - suffix_)
      return static_cast<std::int64_t>(v) - static_cast<std::int64_t>(n);
    return CHANGED;
  }

  const ListView& list() const { return l_; }

  // The same from the end: how many indices before the last `j` of `c` and the last `k` of `d`
  // name the same vertex of the shared end (at most `most`).
  std::size_t shared_end_run(const Cmd& c, std::size_t j, const Elements& other, const Cmd& d,
                             std::size_t k, std::size_t most) const {
    const std::size_t end_a = std::size_t{c.idx_offset} + c.elem_count - j;
    const std::size_t end_b = std::size_t{d.idx_offset} + d.elem_count - k;
    if (end_a > l_.idx.size() || end_b > other.l_.idx.size()) return 0;
    most = std::min({most, std::size_t{c.elem_count} - j, std::size_t{d.elem_count} - k});
    const auto na = static_cast<std::int64_t>(l_.verts.size());
    const auto nb = static_cast<std::int64_t>(other.l_.verts.size());
    // Index i of `c` names vertex vtx_offset + i, shared when at least n - suffix; the two name
    // the same shared vertex when they stand as far from their lists' ends.
    const std::int64_t from_end_a = static_cast<std::int64_t>(c.vtx_offset) - na;
    const std::int64_t from_end_b = static_cast<std::int64_t>(d.vtx_offset) - nb;
    const auto least = -static_cast<std::int64_t>(suffix_);
    const Index* pa = l_.idx.data() + end_a;
    const Index* pb = other.l_.idx.data() + end_b;
    std::size_t t = 0;
    // In whole blocks first, in terms of the indices themselves: `a` less `b` is the one distance
    // between the two commands' first vertices, and `a` lies in the shared end.
    const std::int64_t apart = from_end_b - from_end_a;
    if (apart > -65536 && apart < 65536) {
      const auto lo =
          static_cast<std::int32_t>(std::clamp<std::int64_t>(least - from_end_a, 0, 65536));
      const auto hi = static_cast<std::int32_t>(std::clamp<std::int64_t>(-from_end_a, 0, 65536));
      const auto d = static_cast<std::int32_t>(apart);
      while (t + INDEX_BLOCK <= most &&
             alike_block(pa - t - INDEX_BLOCK, pb - t - INDEX_BLOCK, d, lo, hi))
        t += INDEX_BLOCK;
    }
    while (t < most) {
      const std::int64_t sa = from_end_a + pa[-1 - static_cast<std::ptrdiff_t>(t)];
      if (sa < least || sa >= 0 || sa != from_end_b + pb[-1 - static_cast<std::ptrdiff_t>(t)])
        break;
      ++t;
    }
    return t;
  }

  // How many indices from index `j` of `c` and index `k` of `d` (of `other`) are equal and name
  // the same vertex of the shared start, both counted from the same first vertex.
  std::size_t shared_start_run(const Cmd& c, std::size_t j, const Elements& other, const Cmd& d,
                               std::size_t k) const {
    if (c.vtx_offset != d.vtx_offset || c.vtx_offset >= prefix_) return 0;
    const std::size_t from_a = c.idx_offset + j;
    const std::size_t from_b = d.idx_offset + k;
    const std::size_t other_idx = other.l_.idx.size();
    if (from_a >= l_.idx.size() || from_b >= other_idx) return 0;
    const std::size_t most = std::min({std::size_t{c.elem_count} - j, std::size_t{d.elem_count} - k,
                                       l_.idx.size() - from_a, other_idx - from_b});
    const Index* pa = l_.idx.data() + from_a;
    const Index* pb = other.l_.idx.data() + from_b;
    const std::size_t below = prefix_ - c.vtx_offset;  // indices under it name the shared start
    std::size_t t = 0;
    const auto under = static_cast<std::int32_t>(std::min<std::size_t>(below, 65536));
    while (t + INDEX_BLOCK <= most && alike_block(pa + t, pb + t, 0, 0, under)) t += INDEX_BLOCK;
    while (t < most && pa[t] == pb[t] && pa[t] < below) ++t;
    return t;
  }

 private:
  const ListView& l_;
  std::size_t prefix_;
  std::size_t suffix_;
};

// How many indices from the start (or the end) the two lists draw alike: the same vertices, in
// the same commands' clip and texture. Whole triangles only.
std::size_t alike_from_start(const Elements& a, const Elements& b) {
  const auto& ac = a.list().cmds;
  const auto& bc = b.list().cmds;
  std::size_t ci = 0;
  std::size_t cj = 0;
  std::size_t ia = 0;
  std::size_t ib = 0;
  std::size_t n = 0;
  while (ci < ac.size() && cj < bc.size()) {
    if (ia == ac[ci].elem_count) {
      ++ci;
      ia = 0;
      continue;
    }
    if (ib == bc[cj].elem_count) {
      ++cj;
      ib = 0;
      continue;
    }
    if (!same_cmd(ac[ci], bc[cj])) break;
    // A run of equal indices into the shared start, as most of a list's start is, in one loop.
    const std::size_t run = a.shared_start_run(ac[ci], ia, b, bc[cj], ib);
    if (run > 0) {
      ia += run;
      ib += run;
      n += run;
      continue;
    }
    const auto sa = a.symbol(ac[ci], ia);
    if (sa == CHANGED || sa != b.symbol(bc[cj], ib)) break;
    ++ia;
    ++ib;
    ++n;
  }
  return n - n % 3;
}

std::size_t alike_from_end(const Elements& a, const Elements& b, std::size_t most) {
  const auto& ac = a.list().cmds;
  const auto& bc = b.list().cmds;
  std::size_t ci = ac.size();
  std::size_t cj = bc.size();
  std::size_t ra = 0;  // indices of command ci - 1 already walked, from its end
  std::size_t rb = 0;
  std::size_t n = 0;
  while (ci > 0 && cj > 0 && n < most) {
    const Cmd& ca = ac[ci - 1];
    const Cmd& cb = bc[cj - 1];
    if (ra == ca.elem_count) {
      --ci;
      ra = 0;
      continue;
    }
    if (rb == cb.elem_count) {
      --cj;
      rb = 0;
      continue;
    }
    if (!same_cmd(ca, cb)) break;
    const std::size_t run = a.shared_end_run(ca, ra, b, cb, rb, most - n);
    if (run > 0) {
      ra += run;
      rb += run;
      n += run;
      continue;
    }
    const auto sa = a.symbol(ca, ca.elem_count - 1 - ra);
    if (sa == CHANGED || sa != b.symbol(cb, cb.elem_count - 1 - rb)) break;
    ++ra;
    ++rb;
    ++n;
  }
  return n - n % 3;
}

// Calls `run(c, lo, hi)` for each command `c` with its own indices [lo, hi) among the list's
// indices [from, to), in drawing order, while `run` says to go on.
template <class Run>
bool each_run(const ListView& l, std::size_t from, std::size_t to, Run&& run) {
  std::size_t at = 0;
  for (const Cmd& c : l.cmds) {
    const std::size_t begin = at;
    const std::size_t end = at + c.elem_count;
    at = end;
    if (end <= from || begin >= to) continue;
    if (!run(c, std::max(from, begin) - begin, std::min(to, end) - begin)) return false;
  }
  return true;
}

// The pixels a box of window points can reach: outward to whole pixels, a pixel more each side.
Rect widened(float x0, float y0, float x1, float y1) {
  const auto lo_of = [](float f) {
    return static_cast<int>(std::max(-1e6F, std::min(1e6F, std::floor(f)))) - 1;
  };
  const auto hi_of = [](float f) {
    return static_cast<int>(std::max(-1e6F, std::min(1e6F, std::ceil(f)))) + 1;
  };
  return {lo_of(x0), lo_of(y0), hi_of(x1), hi_of(y1)};
}

// The box around a triangle's corners, added as the pixels it can reach inside a scissor box. A
// corner that is not a number leaves the box to the others.
struct CornerBox {
  float x0 = std::numeric_limits<float>::max();
  float y0 = std::numeric_limits<float>::max();
  float x1 = std::numeric_limits<float>::lowest();
  float y1 = std::numeric_limits<float>::lowest();
  void take(const Vert& v) {
    x0 = std::min(x0, v.x);
    y0 = std::min(y0, v.y);
    x1 = std::max(x1, v.x);
    y1 = std::max(y1, v.y);
  }
  void add_to(Rects& out, const Rect& scissor) const {
    if (!(x1 >= x0) || !(y1 >= y0)) return;
    out.add(intersect(widened(x0, y0, x1, y1), scissor));
  }
};

// Adds the pixels of the triangles drawn by indices [from, to) of the list (in drawing order).
void add_triangles(const ListView& l, std::size_t from, std::size_t to, int fb_height, Rects& out) {
  each_run(l, from, to, [&](const Cmd& c, std::size_t lo, std::size_t hi) {
    const Rect box = scissor_of(c.clip, fb_height);
    if (box.empty()) return true;
    for (std::size_t j = lo - lo % 3; j < hi; j += 3) {
      CornerBox corners;
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t ii = c.idx_offset + j + k;
        if (ii >= l.idx.size()) break;
        const std::size_t v = c.vtx_offset + l.idx[ii];
        if (v < l.verts.size()) corners.take(l.verts[v]);
      }
      corners.add_to(out, box);
    }
    return true;
  });
}

// A triangle of a list being compared: its corners (places in the list's vertices) and its
// command (its place in the list's commands), with a hash of the corners. Places rather than
// pointers: a large change compares tens of thousands of triangles a list, kept from frame to
// frame, and 24 bytes a triangle keep less than 40.
struct Tri {
  std::uint32_t v[3];
  std::uint32_t cmd;
  std::uint64_t hash;
};
static_assert(sizeof(Tri) == 24);

// A triangle's corners and command where its list holds them.
struct Corners {
  const Vert* v[3];
  const Cmd* cmd;
};
Corners corners_of(const ListView& l, const Tri& t) {
  return {{&l.verts[t.v[0]], &l.verts[t.v[1]], &l.verts[t.v[2]]}, &l.cmds[t.cmd]};
}

// Whether triangle `a` of list `la` draws as triangle `b` of list `lb`: the same corners in the
// same clip and texture.
bool same_tri(const ListView& la, const Tri& a, const ListView& lb, const Tri& b) {
  if (a.hash != b.hash || !same_cmd(la.cmds[a.cmd], lb.cmds[b.cmd])) return false;
  for (std::size_t k = 0; k < 3; ++k) {
    if (std::memcmp(&la.verts[a.v[k]], &lb.verts[b.v[k]], sizeof(Vert)) != 0) return false;
  }
  return true;
}

// A vertex's bytes as one number, and a number's bits spread over all of it. The products do not
// wait on each other: a figure whose every triangle moved hashes tens of thousands a frame.
std::uint64_t vertex_hash(const Vert& v) {
  static_assert(sizeof(Vert) == 20);
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::uint32_t c = 0;
  std::memcpy(&a, &v, 8);
  std::memcpy(&b, reinterpret_cast<const char*>(&v) + 8, 8);
  std::memcpy(&c, reinterpret_cast<const char*>(&v) + 16, 4);
  return a * 0x9E3779B97F4A7C15ULL + std::rotl(b * 0xC2B2AE3D27D4EB4FULL, 29) +
         std::uint64_t{c} * 0x165667B19E3779F9ULL;
}
std::uint64_t mixed(std::uint64_t h) {
  h ^= h >> 32;
  h *= 0xD6E8FEB86659FD93ULL;
  h ^= h >> 29;
  return h;
}

// The triangles of indices [from, to) of the list, in drawing order; false when an index is out
// of the list (such a list is not compared triangle by triangle).
bool triangles_of(const ListView& l, std::size_t from, std::size_t to, std::vector<Tri>& out) {
  out.clear();
  if (l.verts.size() > std::numeric_limits<std::uint32_t>::max() ||
      l.cmds.size() > std::numeric_limits<std::uint32_t>::max())
    return false;
  return each_run(l, from, to, [&](const Cmd& c, std::size_t lo, std::size_t hi) {
    if (lo % 3 != 0 || hi % 3 != 0) return false;
    for (std::size_t j = lo; j + 3 <= hi; j += 3) {
      Tri t;
      std::uint64_t corner[3];
      for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t ii = c.idx_offset + j + k;
        if (ii >= l.idx.size()) return false;
        const std::size_t v = c.vtx_offset + l.idx[ii];
        if (v >= l.verts.size()) return false;
        t.v[k] = static_cast<std::uint32_t>(v);
        corner[k] = vertex_hash(l.verts[v]);
      }
      t.cmd = static_cast<std::uint32_t>(&c - l.cmds.data());
      t.hash = mixed(corner[0] ^ std::rotl(corner[1], 21) ^ std::rotl(corner[2], 42));
      out.push_back(t);
    }
    return true;
  });
}

// Adds the pixels of triangles walked before (their command's clip known): a change of many
// scattered triangles adds each without walking the list's commands again.
void add_tris(const ListView& l, std::span<const Tri> tris, int fb_height, Rects& out) {
  std::uint32_t cmd = std::numeric_limits<std::uint32_t>::max();
  Rect box;
  for (const Tri& t : tris) {
    if (t.cmd != cmd) {
      cmd = t.cmd;
      box = scissor_of(l.cmds[cmd].clip, fb_height);
    }
    if (box.empty()) continue;
    CornerBox corners;
    for (const std::uint32_t v : t.v) corners.take(l.verts[v]);
    corners.add_to(out, box);
  }
}

thread_local std::vector<Tri> g_old_tris;
thread_local std::vector<Tri> g_new_tris;
thread_local std::size_t g_tris_used = 0;  // the most either held in this frame's comparison

// A buffer kept from frame to frame gives back what a frame far larger than this one left it:
// after a burst of large changes the window does not keep their memory.
template <typename T>
void trim(std::vector<T>& v, std::size_t used) {
  constexpr std::size_t SLACK = (256 * 1024) / sizeof(T);
  if (v.capacity() > 2 * used + SLACK) {
    std::vector<T> fitted;
    fitted.reserve(used);
    fitted.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(std::min(used, v.size())));
    v.swap(fitted);
  }
}

// The pixels a box of window points can reach (widened to whole pixels and one more), inside the
// scissor box of `clip`.
void add_box(float x0, float y0, float x1, float y1, const float clip[4], int fb_height,
             Rects& out) {
  if (!(x1 > x0) || !(y1 > y0)) return;
  out.add(intersect(widened(x0, y0, x1, y1), scissor_of(clip, fb_height)));
}

// Two triangles that make one rectangle along the axes in one colour and one texture point (a
// filled rectangle as the toolkit draws it): the rectangle.
struct Solid {
  float x0, y0, x1, y1;
};
std::optional<Solid> solid_rect(const Corners& p, const Corners& q) {
  const Vert& c = *p.v[0];
  for (const Corners* t : {&p, &q}) {
    for (const Vert* v : t->v)
      if (v->col != c.col || v->u != c.u || v->v != c.v) return std::nullopt;
  }
  if (!same_cmd(*p.cmd, *q.cmd)) return std::nullopt;
  float xs[2];
  float ys[2];
  int nx = 0;
  int ny = 0;
  for (const Corners* t : {&p, &q}) {
    for (const Vert* corner : t->v) {
      const Vert& v = *corner;
      if (!std::isfinite(v.x) || !std::isfinite(v.y)) return std::nullopt;
      if (nx == 0 || (v.x != xs[0] && (nx == 1 || v.x != xs[1]))) {
        if (nx == 2) return std::nullopt;
        xs[nx++] = v.x;
      }
      if (ny == 0 || (v.y != ys[0] && (ny == 1 || v.y != ys[1]))) {
        if (ny == 2) return std::nullopt;
        ys[ny++] = v.y;
      }
    }
  }
  if (nx != 2 || ny != 2) return std::nullopt;
  // Each triangle has three different corners, and the two they share are opposite: together
  // they cover the rectangle once.
  const auto distinct = [](const Corners& t) {
    return !(*t.v[0] == *t.v[1]) && !(*t.v[1] == *t.v[2]) && !(*t.v[0] == *t.v[2]);
  };
  if (!distinct(p) || !distinct(q)) return std::nullopt;
  int shared = 0;
  const Vert* s[2] = {nullptr, nullptr};
  for (const Vert* v : p.v) {
    for (const Vert* w : q.v) {
      if (*v == *w) {
        if (shared == 2) return std::nullopt;
        s[shared++] = v;
      }
    }
  }
  if (shared != 2 || s[0]->x == s[1]->x || s[0]->y == s[1]->y) return std::nullopt;
  return Solid{std::min(xs[0], xs[1]), std::min(ys[0], ys[1]), std::max(xs[0], xs[1]),
               std::max(ys[0], ys[1])};
}

// The pixels of `a` outside `i` (`i` inside `a`), as up to four boxes.
void add_outside(const Solid& a, const Solid& i, const float clip[4], int fb_height, Rects& out) {
  add_box(a.x0, a.y0, i.x0, a.y1, clip, fb_height, out);
  add_box(i.x1, a.y0, a.x1, a.y1, clip, fb_height, out);
  add_box(i.x0, a.y0, i.x1, i.y0, clip, fb_height, out);
  add_box(i.x0, i.y1, i.x1, a.y1, clip, fb_height, out);
}

// Triangles [i0, i1) of the old middle replaced by [j0, j1) of the new. Where both runs are as
// long, they are taken pair by pair: a triangle the same in both draws alike (a frame's side
// that stayed, between two that moved); a one-colour rectangle that grew, shrank or moved changes
// only the pixels the two do not share (a bar's new end, not the whole bar), since inside both
// the same colour is drawn once and every other triangle draws alike in both frames; any other
// triangle counts whole, old and new.
void add_replaced(const ListView& o, std::size_t i0, std::size_t i1, const ListView& n,
                  std::size_t j0, std::size_t j1, int fb_height, Rects& out) {
  const std::vector<Tri>& a = g_old_tris;
  const std::vector<Tri>& b = g_new_tris;
  if (i1 - i0 == j1 - j0) {
    for (std::size_t k = 0; k < i1 - i0;) {
      if (same_tri(o, a[i0 + k], n, b[j0 + k])) {
        ++k;
        continue;
      }
      const Corners p = corners_of(o, a[i0 + k]);
      const Corners q = corners_of(n, b[j0 + k]);
      std::optional<Solid> ra;
      std::optional<Solid> rb;
      if (k + 1 < i1 - i0 && p.v[0]->col == q.v[0]->col && p.v[0]->u == q.v[0]->u &&
          p.v[0]->v == q.v[0]->v && same_cmd(*p.cmd, *q.cmd)) {
        ra = solid_rect(p, corners_of(o, a[i0 + k + 1]));
        if (ra) rb = solid_rect(q, corners_of(n, b[j0 + k + 1]));
      }
      if (!ra || !rb) {
        add_tris(o, std::span(a).subspan(i0 + k, 1), fb_height, out);
        add_tris(n, std::span(b).subspan(j0 + k, 1), fb_height, out);
        ++k;
        continue;
      }
      const Solid in{std::max(ra->x0, rb->x0), std::max(ra->y0, rb->y0), std::min(ra->x1, rb->x1),
                     std::min(ra->y1, rb->y1)};
      if (!(in.x1 > in.x0) || !(in.y1 > in.y0)) {
        add_box(ra->x0, ra->y0, ra->x1, ra->y1, p.cmd->clip, fb_height, out);
        add_box(rb->x0, rb->y0, rb->x1, rb->y1, p.cmd->clip, fb_height, out);
      } else {
        add_outside(*ra, in, p.cmd->clip, fb_height, out);
        add_outside(*rb, in, p.cmd->clip, fb_height, out);
      }
      k += 2;
    }
    return;
  }
  add_tris(o, std::span(a).subspan(i0, i1 - i0), fb_height, out);
  add_tris(n, std::span(b).subspan(j0, j1 - j0), fb_height, out);
}

// Adds the triangles of the two middles [ofrom, oto) and [nfrom, nto) that do not pair with an
// equal triangle of the other, walking both in order: a change here and another further on (a
// menu row lit and the pointer over it) are two small rectangles, not one over all between.
// Pixels outside them are drawn by the same triangles in the same order in both frames.
void add_changed_triangles(const ListView& o, std::size_t ofrom, std::size_t oto, const ListView& n,
                           std::size_t nfrom, std::size_t nto, int fb_height, Rects& out) {
  constexpr std::size_t MOST = 1u << 18;  // beyond this, the middles are drawn whole
  constexpr std::size_t LOOK = 96;        // how far a resumption is looked for, in triangles
  constexpr std::size_t RUN = 4;          // equal triangles that make a resumption
  std::vector<Tri>& a = g_old_tris;
  std::vector<Tri>& b = g_new_tris;
  const bool paired = oto - ofrom <= 3 * MOST && nto - nfrom <= 3 * MOST &&
                      triangles_of(o, ofrom, oto, a) && triangles_of(n, nfrom, nto, b);
  g_tris_used = std::max({g_tris_used, a.size(), b.size()});
  if (!paired) {
    add_triangles(o, ofrom, oto, fb_height, out);
    add_triangles(n, nfrom, nto, fb_height, out);
    return;
  }
  const auto runs_alike = [&](std::size_t i, std::size_t j) {
    for (std::size_t k = 0; k < RUN; ++k) {
      if (i + k == a.size() || j + k == b.size()) return i + k == a.size() && j + k == b.size();
      if (!same_tri(o, a[i + k], n, b[j + k])) return false;
    }
    return true;
  };
  // Past a change longer than the look (every triangle of a figure moved), the walk resumes
  // where a run of old triangles is found again among the new ones by their hashes, at most
  // DRIFT triangles from where it stood: what follows the change (a page's text under a moving
  // figure) is then not drawn again. The new runs are put in a table by hash when first needed,
  // each hash's places in order.
  constexpr std::size_t DRIFT = 1024;
  constexpr std::size_t MOST_ALIKE = 64;  // places of a slot looked at for one old place
  constexpr std::uint32_t NONE = std::numeric_limits<std::uint32_t>::max();
  const auto run_hash = [](const std::vector<Tri>& t, std::size_t at) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t k = 0; k < RUN; ++k) h = (h ^ t[at + k].hash) * 1099511628211ULL;
    return h;
  };
  std::vector<std::uint64_t> run_hashes;
  std::vector<std::uint32_t> first_of;  // per slot, the first place of a run hashed there
  std::vector<std::uint32_t> next_of;   // per place, the next place of its slot
  std::size_t mask = 0;
  const auto far_resumption =
      [&](std::size_t i, std::size_t j) -> std::optional<std::pair<std::size_t, std::size_t>> {
    if (b.size() < RUN || a.size() < RUN) return std::nullopt;
    if (run_hashes.empty()) {
      const std::size_t runs = b.size() - RUN + 1;
      run_hashes.resize(runs);
      next_of.resize(runs);
      std::size_t slots = 16;
      while (slots < 2 * runs) slots *= 2;
      mask = slots - 1;
      first_of.assign(slots, NONE);
      for (std::size_t q = runs; q-- > 0;) {
        run_hashes[q] = run_hash(b, q);
        std::uint32_t& first = first_of[run_hashes[q] & mask];
        next_of[q] = first;
        first = static_cast<std::uint32_t>(q);
      }
    }
    for (std::size_t x = 0; i + x + RUN <= a.size(); ++x) {
      const std::uint64_t h = run_hash(a, i + x);
      std::optional<std::size_t> best;
      std::size_t best_drift = 0;
      std::size_t looked = 0;
      for (std::uint32_t q = first_of[h & mask]; q != NONE && looked < MOST_ALIKE;
           q = next_of[q], ++looked) {
        if (q < j || run_hashes[q] != h) continue;
        const std::size_t y = q - j;
        if (y > x + DRIFT) break;  // the places of a slot come in order: the rest lie farther
        const std::size_t drift = x > y ? x - y : y - x;
        if (drift > DRIFT || (best && drift >= best_drift) || !runs_alike(i + x, q)) continue;
        best = y;
        best_drift = drift;
      }
      if (best) return std::pair{x, *best};
    }
    return std::nullopt;
  };
  std::size_t i = 0;
  std::size_t j = 0;
  // Resumptions tried nearby in all: past them, and past a change longer than the look, the
  // hashes find where the walk resumes.
  std::size_t budget = 1u << 14;
  while (i < a.size() && j < b.size()) {
    if (same_tri(o, a[i], n, b[j])) {
      ++i;
      ++j;
      continue;
    }
    // The nearest place both go on alike: x old and y new triangles apart, x + y least.
    // A lone equal pair (the same glyph twice on a page) resumes only when no run does.
    std::optional<std::pair<std::size_t, std::size_t>> resume;
    std::optional<std::pair<std::size_t, std::size_t>> lone;
    // Only the pairs within the look and both lists are walked: x from where y is in reach.
    const std::size_t most_x = std::min(LOOK, a.size() - 1 - i);
    const std::size_t most_y = std::min(LOOK, b.size() - 1 - j);
    for (std::size_t d = 1; d <= most_x + most_y && !resume && budget > 0; ++d) {
      for (std::size_t x = d > most_y ? d - most_y : 0; x <= std::min(d, most_x); ++x) {
        const std::size_t y = d - x;
        if (budget == 0) break;
        --budget;
        if (!same_tri(o, a[i + x], n, b[j + y])) continue;
        if (runs_alike(i + x, j + y)) {
          resume = std::pair{x, y};
          break;
        }
        if (!lone) lone = std::pair{x, y};
      }
    }
    if (!resume) resume = lone;
    if (!resume) resume = far_resumption(i, j);
    if (!resume) break;
    add_replaced(o, i, i + resume->first, n, j, j + resume->second, fb_height, out);
    i += resume->first;
    j += resume->second;
  }
  add_replaced(o, i, a.size(), n, j, b.size(), fb_height, out);
  // Indices past the last whole triangle (none in the toolkit's lists) count as changed.
  add_triangles(o, ofrom + 3 * a.size(), oto, fb_height, out);
  add_triangles(n, nfrom + 3 * b.size(), nto, fb_height, out);
}

std::atomic<std::uint64_t> g_uploads{0};

}  // namespace

std::vector<Rect> copies(std::span<const Rect> rects, long long slack) {
  std::vector<Rect> out;
  for (const Rect& r : rects)
    if (!r.empty()) out.push_back(r);
  // The pixels each copy stands for (a merged box's own, not the box's).
  std::vector<long long> own;
  for (const Rect& r : out) own.push_back(r.area());
  while (out.size() > 1) {
    std::size_t best_a = 0;
    std::size_t best_b = 0;
    long long least = slack + 1;
    for (std::size_t a = 0; a < out.size(); ++a) {
      for (std::size_t b = a + 1; b < out.size(); ++b) {
        const Rect box{std::min(out[a].x0, out[b].x0), std::min(out[a].y0, out[b].y0),
                       std::max(out[a].x1, out[b].x1), std::max(out[a].y1, out[b].y1)};
        const long long added = box.area() - own[a] - own[b];
        if (added < least) {
          least = added;
          best_a = a;
          best_b = b;
        }
      }
    }
    if (least > slack) break;
    const Rect& a = out[best_a];
    const Rect& b = out[best_b];
    out[best_a] = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                   std::max(a.y1, b.y1)};
    own[best_a] = out[best_a].area();
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(best_b));
    own.erase(own.begin() + static_cast<std::ptrdiff_t>(best_b));
  }
  return out;
}

std::uint64_t texture_uploads() { return g_uploads.load(std::memory_order_relaxed); }
void count_texture_upload() { g_uploads.fetch_add(1, std::memory_order_relaxed); }

namespace {

bool same_cmds(std::span<const Cmd> a, std::span<const Cmd> b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!same_cmd(a[i], b[i]) || a[i].vtx_offset != b[i].vtx_offset ||
        a[i].idx_offset != b[i].idx_offset || a[i].elem_count != b[i].elem_count ||
        a[i].callback != b[i].callback)
      return false;
  }
  return true;
}

// Fits the triangle buffers to what this frame's comparison used, however it ends: a frame drawn
// whole (a texture upload, say) walks no triangles and keeps none of a change before it.
struct ScratchFitted {
  ScratchFitted() { g_tris_used = 0; }
  ~ScratchFitted() {
    trim(g_old_tris, g_tris_used);
    trim(g_new_tris, g_tris_used);
  }
  ScratchFitted(const ScratchFitted&) = delete;
  ScratchFitted& operator=(const ScratchFitted&) = delete;
};

// The rectangles, and which lists are the same as before (when `same` is given).
std::optional<std::vector<Rect>> compare(const Frame& before, int width, int height,
                                         std::uint64_t textures, std::span<const ListView> now,
                                         std::vector<char>* same) {
  if (same != nullptr) same->assign(now.size(), 0);
  const ScratchFitted fitted;
  if (!before.valid || before.width != width || before.height != height ||
      before.textures != textures || before.lists.size() != now.size())
    return std::nullopt;
  Rects rects;
  for (std::size_t i = 0; i < now.size(); ++i) {
    const List& o = before.lists[i];
    const ListView& n = now[i];
    if (o.name != n.name) return std::nullopt;
    for (const Cmd& c : o.cmds)
      if (c.callback) return std::nullopt;
    for (const Cmd& c : n.cmds)
      if (c.callback) return std::nullopt;
    const ListView ov{o.name, o.verts, o.idx, o.cmds};
    const std::size_t prefix = common_prefix(ov.verts, n.verts);
    // Most lists of a frame are those of the frame before: no walk through their indices.
    if (prefix == ov.verts.size() && prefix == n.verts.size() && ov.idx.size() == n.idx.size() &&
        (ov.idx.empty() ||
         std::memcmp(ov.idx.data(), n.idx.data(), n.idx.size() * sizeof(Index)) == 0) &&
        same_cmds(ov.cmds, n.cmds)) {
      if (same != nullptr) (*same)[i] = 1;
      continue;
    }
    const std::size_t suffix =
        common_suffix(ov.verts, n.verts, std::min(ov.verts.size(), n.verts.size()) - prefix);
    const Elements oe(ov, prefix, suffix);
    const Elements ne(n, prefix, suffix);
    const std::size_t osize = oe.size();
    const std::size_t nsize = ne.size();
    const std::size_t front = alike_from_start(oe, ne);
    const std::size_t back = alike_from_end(oe, ne, std::min(osize, nsize) - front);
    if (front + back == osize && osize == nsize) continue;
    add_changed_triangles(ov, front, osize - back, n, front, nsize - back, height, rects);
  }
  rects.reduce(MAX_RECTS);
  std::vector<Rect> out;
  long long area = 0;
  for (const Rect& r : rects.take()) {
    const Rect c = intersect(r, {0, 0, width, height});
    if (c.empty()) continue;
    area += c.area();
    out.push_back(c);
  }
  if (2 * area > static_cast<long long>(width) * height) return std::nullopt;
  return out;
}

}  // namespace

std::size_t comparison_bytes() {
  return (g_old_tris.capacity() + g_new_tris.capacity()) * sizeof(Tri);
}

std::optional<std::vector<Rect>> changed(const Frame& before, int width, int height,
                                         std::uint64_t textures, std::span<const ListView> now) {
  return compare(before, width, height, textures, now, nullptr);
}

std::optional<std::vector<Rect>> update(Frame& kept, int width, int height, std::uint64_t textures,
                                        std::span<const ListView> now) {
  std::vector<char> same;
  auto rects = compare(kept, width, height, textures, now, &same);
  if (!kept.valid || kept.lists.size() != now.size()) {
    keep(kept, width, height, textures, now);
    return rects;
  }
  kept.width = width;
  kept.height = height;
  kept.textures = textures;
  for (std::size_t i = 0; i < now.size(); ++i) {
    List& l = kept.lists[i];
    if (same[i] != 0) continue;
    l.name.assign(now[i].name);
    l.verts.assign(now[i].verts.begin(), now[i].verts.end());
    l.idx.assign(now[i].idx.begin(), now[i].idx.end());
    l.cmds.assign(now[i].cmds.begin(), now[i].cmds.end());
    trim(l.verts, l.verts.size());
    trim(l.idx, l.idx.size());
  }
  return rects;
}

void keep(Frame& into, int width, int height, std::uint64_t textures,
          std::span<const ListView> now) {
  into.width = width;
  into.height = height;
  into.textures = textures;
  into.lists.resize(now.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    List& l = into.lists[i];
    l.name.assign(now[i].name);
    l.verts.assign(now[i].verts.begin(), now[i].verts.end());
    l.idx.assign(now[i].idx.begin(), now[i].idx.end());
    l.cmds.assign(now[i].cmds.begin(), now[i].cmds.end());
    trim(l.verts, l.verts.size());
    trim(l.idx, l.idx.size());
  }
  into.valid = true;
}

namespace {

// The opaque shape of `solid`'s colour a command draws from its index `start` on (its first by
// default): a fan of triangles around its first corner, each after the first turning on from the
// last one's far corner (a rectangle's two triangles, or the inside of a convex shape with its
// corners rounded), all of one colour at full alpha and sampled at the white pixel. Its corners in
// order when that fan is convex, else empty; the index after its last triangle. Corners are
// matched where they lie: a painter that gives every triangle corners of its own draws the same
// fan as one that shares them.
std::size_t opaque_fan(const ListView& l, const Cmd& c, const PlainColour& solid,
                       std::vector<std::array<double, 2>>& corners, std::size_t start = SIZE_MAX) {
  corners.clear();
  if (start == SIZE_MAX) start = c.idx_offset;
  if (c.callback || c.elem_count < 3 || c.texture != solid.texture) return start + 3;
  const std::size_t end =
      std::min<std::size_t>(std::size_t{c.idx_offset} + c.elem_count, l.idx.size());
  const Vert* first = nullptr;
  const Vert* last = nullptr;
  const auto same_place = [](const Vert& a, const Vert& b) { return a.x == b.x && a.y == b.y; };
  const auto plain = [&](std::size_t i, const Vert*& v) {
    const std::size_t at = std::size_t{c.vtx_offset} + l.idx[i];
    if (at >= l.verts.size()) return false;
    v = &l.verts[at];
    return v->col == first->col && v->u == solid.u && v->v == solid.v;
  };
  std::size_t i = start;
  for (; i + 3 <= end; i += 3) {
    const std::size_t a = std::size_t{c.vtx_offset} + l.idx[i];
    if (a >= l.verts.size()) break;
    if (first == nullptr) {
      first = &l.verts[a];
      if ((first->col >> 24) != 0xFF) return i + 3;
    }
    const Vert* v[3] = {nullptr, nullptr, nullptr};
    if (!plain(i, v[0]) || !plain(i + 1, v[1]) || !plain(i + 2, v[2])) break;
    if (last != nullptr && (!same_place(*v[0], *first) || !same_place(*v[1], *last))) break;
    if (corners.empty()) {
      corners.push_back({v[0]->x, v[0]->y});
      corners.push_back({v[1]->x, v[1]->y});
    }
    corners.push_back({v[2]->x, v[2]->y});
    last = v[2];
  }
  const std::size_t next = std::max(i, start + 3);
  if (corners.size() < 3) {
    corners.clear();
    return next;
  }
  // Convex: every corner turns the same way (straight runs aside).
  int turn = 0;
  const std::size_t n = corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const auto& p = corners[k];
    const auto& q = corners[(k + 1) % n];
    const auto& r = corners[(k + 2) % n];
    const double cross = (q[0] - p[0]) * (r[1] - q[1]) - (q[1] - p[1]) * (r[0] - q[0]);
    const int t = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
    if (t != 0 && turn != 0 && t != turn) {
      corners.clear();
      return next;
    }
    if (t != 0) turn = t;
  }
  if (turn == 0) corners.clear();
  if (turn < 0) std::reverse(corners.begin(), corners.end());
  return next;
}

// Whether the convex shape (corners turning one way, as `opaque_fan` leaves them) holds all of `r`.
bool holds(const std::vector<std::array<double, 2>>& corners, const Rect& r) {
  const double xs[2] = {static_cast<double>(r.x0), static_cast<double>(r.x1)};
  const double ys[2] = {static_cast<double>(r.y0), static_cast<double>(r.y1)};
  const std::size_t n = corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const auto& p = corners[k];
    const auto& q = corners[(k + 1) % n];
    for (double x : xs) {
      for (double y : ys) {
        if ((q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0]) < 0) return false;
      }
    }
  }
  return n >= 3;
}

// Whether the cut's last command counts from `base`, ends where the cut's indices end and draws
// with `texture` clipped to `clip`: triangles of that state appended now go on in it.
bool continues(const Cut& o, std::uint32_t base, std::uintptr_t texture, const float clip[4]) {
  if (o.cmds.empty()) return false;
  const Cmd& last = o.cmds.back();
  return !last.callback && last.texture == texture && last.vtx_offset == base &&
         std::size_t{last.idx_offset} + last.elem_count == o.idx.size() &&
         std::equal(clip, clip + 4, std::begin(last.clip));
}

// The colour of the fan whose first triangle starts at index `i` of command `c`.
std::uint32_t fan_colour(const ListView& l, const Cmd& c, std::size_t i) {
  const std::size_t at = std::size_t{c.vtx_offset} + l.idx[i];
  return at < l.verts.size() ? l.verts[at].col : 0;
}

}  // namespace

std::size_t hidden_below(std::span<const ListView> lists, int fb_height, const Rect& r,
                         const PlainColour& solid) {
  std::vector<std::array<double, 2>> corners;
  std::size_t from = 0;
  for (std::size_t li = 0; li < lists.size(); ++li) {
    const ListView& l = lists[li];
    for (const Cmd& c : l.cmds) {
      opaque_fan(l, c, solid, corners);
      if (!corners.empty() && intersect(scissor_of(c.clip, fb_height), r) == r &&
          holds(corners, r)) {
        from = li;
        break;
      }
    }
  }
  return from;
}

namespace {

// The most vertices a command's indices may count from its first.
constexpr std::size_t MOST_VERTS = std::numeric_limits<Index>::max() - 2;

// Per rectangle: the first vertex its indices count from, the command being filled, and the
// command's clip cut to it (and that box, in pixels).
struct Into {
  std::uint32_t base = 0;
  float clip[4] = {0, 0, 0, 0};
  float whole[4] = {0, 0, 0, 0};  // the rectangle's own box, for triangles inside the clip
  bool narrower = false;          // the command's clip cuts into the rectangle
  Rect box;
  bool meets = false;
  std::size_t below = 0;  // the command's triangles before this index are hidden there
  // Every pixel of the rectangle is of this colour so far (it starts at a shape of it and
  // nothing else has been drawn there yet): more of the same colour changes none of them.
  bool plain = false;
  std::uint32_t plain_col = 0;
};

// Where each rectangle starts: the last opaque shape that hides all drawn before it there (a
// list, a command and the index of the shape's first triangle), the index after its last
// triangle, and its colour. A pixel whose centre lies inside the shape and its command's scissor
// box is the shape's colour, so the rectangle's own two triangles of that colour draw there what
// the shape's many do (a rounded background is a fan of a score of them).
struct From {
  std::size_t list = 0, cmd = 0, idx = 0;
  std::size_t end = 0;
  std::uint32_t col = 0;
  std::strong_ordering operator<=>(const From& o) const {
    if (auto c = list <=> o.list; c != 0) return c;
    if (auto c = cmd <=> o.cmd; c != 0) return c;
    return idx <=> o.idx;
  }
  bool operator==(const From& o) const { return (*this <=> o) == 0; }
};

// One cut of the lists into the rectangles' own (cut_lists): first where each rectangle starts,
// then the triangles from there on, command by command.
struct ListCutter {
  std::span<const ListView> lists;
  int fb_height;
  std::span<const Rect> rects;
  std::vector<Cut>& out;
  const PlainColour* solid;
  std::vector<Into>& into;
  std::vector<From>& from;

  // The rectangles the shape in `corners` at `at` hides, inside the scissor box of its command,
  // start there (shapes are met in the order they are drawn).
  void start_at(const From& at, const Rect& box,
                const std::vector<std::array<double, 2>>& corners) {
    for (std::size_t k = 0; k < rects.size(); ++k) {
      const Rect& r = rects[k];
      if (!r.empty() && !(at < from[k]) && intersect(box, r) == r && holds(corners, r)) {
        from[k] = at;
        out[k].covered = true;
      }
    }
  }

  // The first list any rectangle starts in.
  [[nodiscard]] std::size_t earliest_start() const {
    std::size_t list = lists.size();
    for (std::size_t k = 0; k < rects.size(); ++k) {
      if (!rects[k].empty()) list = std::min(list, from[k].list);
    }
    return list;
  }

  // The backgrounds commands begin with (a window's, a panel's), in every list.
  void start_at_backgrounds(std::vector<std::array<double, 2>>& corners) {
    for (std::size_t li = 0; li < lists.size(); ++li) {
      const ListView& l = lists[li];
      for (std::size_t ci = 0; ci < l.cmds.size(); ++ci) {
        const Cmd& c = l.cmds[ci];
        const std::size_t end = opaque_fan(l, c, *solid, corners);
        if (!corners.empty())
          start_at({li, ci, c.idx_offset, end, fan_colour(l, c, c.idx_offset)},
                   scissor_of(c.clip, fb_height), corners);
      }
    }
  }

  // The shapes drawn later inside a command (a scene's backdrop inside a page), from the earliest
  // start on and only in the commands that clip none of a rectangle away.
  void start_at_backdrops(std::vector<std::array<double, 2>>& corners) {
    for (std::size_t li = earliest_start(); li < lists.size(); ++li) {
      const ListView& l = lists[li];
      for (std::size_t ci = 0; ci < l.cmds.size(); ++ci) {
        const Cmd& c = l.cmds[ci];
        if (c.callback || c.texture != solid->texture) continue;
        const Rect box = scissor_of(c.clip, fb_height);
        bool wanted = false;
        for (std::size_t k = 0; k < rects.size(); ++k) {
          const Rect& r = rects[k];
          wanted =
              wanted || (!r.empty() && From{li, ci, SIZE_MAX} > from[k] && intersect(box, r) == r);
        }
        if (!wanted) continue;
        const std::size_t end =
            std::min<std::size_t>(std::size_t{c.idx_offset} + c.elem_count, l.idx.size());
        for (std::size_t i = std::size_t{c.idx_offset} + 3; i + 3 <= end;) {
          const std::size_t a = std::size_t{c.vtx_offset} + l.idx[i];
          if (a >= l.verts.size() || (l.verts[a].col >> 24) != 0xFF || l.verts[a].u != solid->u ||
              l.verts[a].v != solid->v) {
            i += 3;
            continue;
          }
          const std::size_t next = opaque_fan(l, c, *solid, corners, i);
          if (!corners.empty()) start_at({li, ci, i, next, fan_colour(l, c, i)}, box, corners);
          i = next;
        }
      }
    }
  }

  // Finds where each rectangle starts; the first list to cut from.
  std::size_t find_starts() {
    if (solid == nullptr) return 0;
    thread_local std::vector<std::array<double, 2>> corners;
    start_at_backgrounds(corners);
    start_at_backdrops(corners);
    return earliest_start();
  }

  // Appends a triangle to rectangle `k`'s cut. The rectangle's last command, when it draws with
  // the same texture in the same box up to here, takes the triangle too: a renderer sets its state
  // up once for all of them. A triangle its command's clip does not cut goes on in a command
  // clipped to the rectangle alone; once one is cut, the command's others follow it in its own
  // clip.
  void append(std::size_t k, std::uintptr_t texture, const Vert* const (&tri)[3], bool unclipped) {
    Into& t = into[k];
    if (t.plain) {
      const bool same = texture == solid->texture && std::ranges::all_of(tri, [&](const Vert* p) {
                          return p->col == t.plain_col && p->u == solid->u && p->v == solid->v;
                        });
      if (same) return;
      t.plain = false;
    }
    Cut& o = out[k];
    if (o.verts.size() - t.base + 3 > MOST_VERTS)
      t.base = static_cast<std::uint32_t>(o.verts.size());
    const bool widened = t.narrower && unclipped && continues(o, t.base, texture, t.whole);
    if (!widened && !continues(o, t.base, texture, t.clip)) {
      Cmd next;
      std::copy(std::begin(t.clip), std::end(t.clip), std::begin(next.clip));
      next.texture = texture;
      next.vtx_offset = t.base;
      next.idx_offset = static_cast<std::uint32_t>(o.idx.size());
      o.cmds.push_back(next);
    }
    for (const Vert* p : tri) {
      o.idx.push_back(static_cast<Index>(o.verts.size() - t.base));
      o.verts.push_back(*p);
    }
    o.cmds.back().elem_count += 3;
  }

  // Which rectangles command `ci` of list `li` meets, each with the command's clip cut to it, and
  // in `all` the boxes of all of them together (a triangle outside it meets none); whether any.
  bool meet_command(std::size_t li, std::size_t ci, const Cmd& c, float (&all)[4]) {
    bool any = false;
    for (std::size_t k = 0; k < rects.size(); ++k) {
      Into& t = into[k];
      t.meets = false;
      if (rects[k].empty() || From{li, ci, SIZE_MAX} < from[k]) continue;
      t.below = From{li, ci, 0} < from[k] ? from[k].idx : 0;
      cut_clip(c.clip, fb_height, rects[k], t.clip);
      if (!(t.clip[2] > t.clip[0]) || !(t.clip[3] > t.clip[1])) continue;
      t.box = {static_cast<int>(t.clip[0]), static_cast<int>(t.clip[1]),
               static_cast<int>(t.clip[2]), static_cast<int>(t.clip[3])};
      t.narrower = !(t.box == rects[k]);
      t.meets = true;
      any = true;
      all[0] = std::min(all[0], static_cast<float>(t.box.x0));
      all[1] = std::min(all[1], static_cast<float>(t.box.y0));
      all[2] = std::max(all[2], static_cast<float>(t.box.x1));
      all[3] = std::max(all[3], static_cast<float>(t.box.y1));
    }
    return any;
  }

  // A rectangle that starts at a shape of this command's: the rectangle's own two triangles
  // instead of the shape's.
  void put_start_shapes(std::size_t li, std::size_t ci, const Cmd& c) {
    for (std::size_t k = 0; k < rects.size(); ++k) {
      Into& t = into[k];
      if (!t.meets || !out[k].covered || from[k].list != li || from[k].cmd != ci) continue;
      const Rect& r = rects[k];
      const auto corner = [&](int x, int y) {
        return Vert{static_cast<float>(x), static_cast<float>(y), solid->u, solid->v, from[k].col};
      };
      const Vert q[4] = {corner(r.x0, r.y0), corner(r.x1, r.y0), corner(r.x1, r.y1),
                         corner(r.x0, r.y1)};
      const Vert* upper[3] = {&q[0], &q[1], &q[2]};
      const Vert* lower[3] = {&q[0], &q[2], &q[3]};
      append(k, c.texture, upper, true);
      append(k, c.texture, lower, true);
      t.below = from[k].end;
      t.plain = true;
      t.plain_col = from[k].col;
    }
  }

  // Appends each triangle of command `c` to the cuts of the rectangles it meets (`all` holds
  // their boxes together).
  void cut_command(const ListView& l, const Cmd& c, const float (&all)[4]) {
    // A triangle inside the command's scissor box draws the same pixels of a rectangle clipped
    // to the rectangle alone: it may go on in a command of the commands before.
    const Rect scissor = scissor_of(c.clip, fb_height);
    for (std::size_t j = 0; j + 3 <= c.elem_count; j += 3) {
      const std::size_t first = std::size_t{c.idx_offset} + j;
      if (first + 3 > l.idx.size()) break;
      std::size_t v[3];
      bool inside = true;
      for (std::size_t k = 0; k < 3; ++k) {
        v[k] = std::size_t{c.vtx_offset} + l.idx[first + k];
        inside = inside && v[k] < l.verts.size();
      }
      if (!inside) continue;
      const Vert* tri[3] = {&l.verts[v[0]], &l.verts[v[1]], &l.verts[v[2]]};
      const Vert& a = *tri[0];
      const Vert& b = *tri[1];
      const Vert& d = *tri[2];
      const float lo_x = std::min({a.x, b.x, d.x});
      const float hi_x = std::max({a.x, b.x, d.x});
      const float lo_y = std::min({a.y, b.y, d.y});
      const float hi_y = std::max({a.y, b.y, d.y});
      // The triangle's pixels lie inside its bounds, widened to whole pixels and one more.
      const float x0 = lo_x - 1.0F;
      const float x1 = hi_x + 1.0F;
      const float y0 = lo_y - 1.0F;
      const float y1 = hi_y + 1.0F;
      if (!(x1 >= all[0]) || !(x0 <= all[2]) || !(y1 >= all[1]) || !(y0 <= all[3])) continue;
      // Every pixel whose centre it covers is inside the scissor box.
      const bool unclipped =
          lo_x >= static_cast<float>(scissor.x0) && hi_x <= static_cast<float>(scissor.x1) &&
          lo_y >= static_cast<float>(scissor.y0) && hi_y <= static_cast<float>(scissor.y1);
      for (std::size_t k = 0; k < rects.size(); ++k) {
        Into& t = into[k];
        if (!t.meets || first < t.below || !(x1 >= static_cast<float>(t.box.x0)) ||
            !(x0 <= static_cast<float>(t.box.x1)) || !(y1 >= static_cast<float>(t.box.y0)) ||
            !(y0 <= static_cast<float>(t.box.y1)))
          continue;
        append(k, c.texture, tri, unclipped);
      }
    }
  }

  // Cuts the commands of the lists from `first_list` on.
  void cut_from(std::size_t first_list) {
    for (std::size_t li = first_list; li < lists.size(); ++li) {
      const ListView& l = lists[li];
      for (std::size_t ci = 0; ci < l.cmds.size(); ++ci) {
        const Cmd& c = l.cmds[ci];
        if (c.callback || c.elem_count < 3) continue;
        float all[4] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        if (!meet_command(li, ci, c, all)) continue;
        put_start_shapes(li, ci, c);
        cut_command(l, c, all);
      }
    }
  }
};

}  // namespace

void cut_lists(std::span<const ListView> lists, int fb_height, std::span<const Rect> rects,
               std::vector<Cut>& out, const PlainColour* solid) {
  out.resize(rects.size());
  for (Cut& c : out) {
    c.verts.clear();
    c.idx.clear();
    c.cmds.clear();
    c.covered = false;
  }
  thread_local std::vector<Into> into;
  into.assign(rects.size(), Into{});
  for (std::size_t k = 0; k < rects.size(); ++k) {
    into[k].whole[0] = static_cast<float>(rects[k].x0);
    into[k].whole[1] = static_cast<float>(rects[k].y0);
    into[k].whole[2] = static_cast<float>(rects[k].x1);
    into[k].whole[3] = static_cast<float>(rects[k].y1);
  }
  thread_local std::vector<From> from;
  from.assign(rects.size(), From{});
  ListCutter cutter{lists, fb_height, rects, out, solid, into, from};
  cutter.cut_from(cutter.find_starts());
  for (Cut& c : out) {
    trim(c.verts, c.verts.size());
    trim(c.idx, c.idx.size());
  }
}

namespace {

// Whether `p` is inside the convex polygon (or on its edge), whose turn is `sign`.
bool inside(std::span<const std::array<double, 2>> polygon, std::array<double, 2> p, double sign) {
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto& a = polygon[i];
    const auto& b = polygon[(i + 1) % polygon.size()];
    if (sign * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) < 0) return false;
  }
  return true;
}

}  // namespace

std::optional<Rect> inner_box(std::span<const std::array<double, 2>> polygon, double least) {
  if (polygon.size() < 3) return std::nullopt;
  double x0 = polygon[0][0], y0 = polygon[0][1], x1 = x0, y1 = y0;
  for (const auto& p : polygon) {
    x0 = std::min(x0, p[0]);
    y0 = std::min(y0, p[1]);
    x1 = std::max(x1, p[0]);
    y1 = std::max(y1, p[1]);
  }
  if (!((x1 - x0) * (y1 - y0) >= least)) return std::nullopt;
  double sign = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto& a = polygon[i];
    const auto& b = polygon[(i + 1) % polygon.size()];
    const auto& c = polygon[(i + 2) % polygon.size()];
    const double turn = (b[0] - a[0]) * (c[1] - b[1]) - (b[1] - a[1]) * (c[0] - b[0]);
    if (turn == 0) continue;
    if (sign == 0) sign = turn > 0 ? 1 : -1;
    if (turn * sign < 0) return std::nullopt;
  }
  if (sign == 0) return std::nullopt;
  const auto fits = [&](double d) {
    return inside(polygon, {x0 + d, y0 + d}, sign) && inside(polygon, {x1 - d, y0 + d}, sign) &&
           inside(polygon, {x1 - d, y1 - d}, sign) && inside(polygon, {x0 + d, y1 - d}, sign);
  };
  double lo = 0, hi = std::min(x1 - x0, y1 - y0) / 2;
  if (!fits(lo)) {
    if (!fits(hi)) return std::nullopt;
    for (int i = 0; i < 24; ++i) {
      const double mid = (lo + hi) / 2;
      (fits(mid) ? hi : lo) = mid;
    }
  } else {
    hi = 0;
  }
  // A sixteenth of a pixel more: the renderer snaps the corners to a finer grid than that.
  const double d = hi + 1.0 / 16;
  // Corners far off the framebuffer are kept within reach of an int.
  const auto at = [](double v) {
    constexpr double FAR = 1 << 30;
    return static_cast<int>(std::clamp(v, -FAR, FAR));
  };
  const Rect b{at(std::ceil(x0 + d)), at(std::ceil(y0 + d)), at(std::floor(x1 - d)),
               at(std::floor(y1 - d))};
  if (b.empty()) return std::nullopt;
  return b;
}

std::vector<Rect> split_at_covers(std::span<const ListView> lists, int fb_height,
                                  std::span<const Rect> rects, const PlainColour& solid) {
  // A part under this many pixels is not cut from a rectangle: the renderer's state changes for
  // another part cost more than the pixels it saves.
  constexpr long long LEAST = 1024;
  constexpr int BIG = std::numeric_limits<int>::max();
  Rect all{BIG, BIG, -BIG, -BIG};
  for (const Rect& r : rects) {
    if (r.empty()) continue;
    all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1),
           std::max(all.y1, r.y1)};
  }
  std::vector<Rect> out;
  if (all.empty()) {
    out.assign(rects.begin(), rects.end());
    return out;
  }
  // The pixels each opaque shape of the plain colour covers whole inside its command's scissor
  // box, where they meet the rectangles.
  thread_local std::vector<Rect> covers;
  thread_local std::vector<std::array<double, 2>> corners;
  covers.clear();
  // Only the lists from the last background over all the rectangles on can show in them.
  for (const ListView& l : lists.subspan(hidden_below(lists, fb_height, all, solid))) {
    for (const Cmd& c : l.cmds) {
      if (c.callback || c.texture != solid.texture || c.elem_count < 3) continue;
      const Rect box = intersect(scissor_of(c.clip, fb_height), all);
      if (box.area() < LEAST) continue;
      const std::size_t end =
          std::min<std::size_t>(std::size_t{c.idx_offset} + c.elem_count, l.idx.size());
      for (std::size_t i = c.idx_offset; i + 3 <= end;) {
        const std::size_t a = std::size_t{c.vtx_offset} + l.idx[i];
        if (a >= l.verts.size() || (l.verts[a].col >> 24) != 0xFF || l.verts[a].u != solid.u ||
            l.verts[a].v != solid.v) {
          i += 3;
          continue;
        }
        const std::size_t next = opaque_fan(l, c, solid, corners, i);
        if (!corners.empty()) {
          if (const auto inner = inner_box(corners, static_cast<double>(LEAST))) {
            const Rect cover = intersect(*inner, box);
            if (cover.area() >= LEAST) covers.push_back(cover);
          }
        }
        i = next;
      }
    }
  }
  std::vector<Rect> work(rects.begin(), rects.end());
  while (!work.empty()) {
    const Rect r = work.back();
    work.pop_back();
    if (r.empty()) continue;
    // A cut makes at most five parts of one.
    std::optional<Rect> best;
    if (out.size() + work.size() + 5 <= MOST_COVER_PARTS) {
      for (const Rect& cover : covers) {
        const Rect m = intersect(cover, r);
        if (m.empty() || m == r || m.area() < LEAST) continue;
        if (!best || m.area() > best->area()) best = m;
      }
    }
    if (!best) {
      out.push_back(r);
      continue;
    }
    const Rect& m = *best;
    const Rect parts[] = {{r.x0, r.y0, r.x1, m.y0},
                          {r.x0, m.y1, r.x1, r.y1},
                          {r.x0, m.y0, m.x0, m.y1},
                          {m.x1, m.y0, r.x1, m.y1},
                          m};
    for (const Rect& p : parts) {
      if (!p.empty()) work.push_back(p);
    }
  }
  return out;
}

void cut_lists(std::span<const ListView> lists, int fb_height, const Rect& r, Cut& out,
               const PlainColour* solid) {
  thread_local std::vector<Cut> one(1);
  one.resize(1);
  std::swap(one[0], out);
  cut_lists(lists, fb_height, std::span<const Rect>(&r, 1), one, solid);
  std::swap(one[0], out);
}

void cut_clip(const float clip[4], int fb_height, const Rect& r, float out[4]) {
  const Rect c = intersect(scissor_of(clip, fb_height), r);
  out[0] = static_cast<float>(c.x0);
  out[1] = static_cast<float>(c.y0);
  out[2] = static_cast<float>(c.empty() ? c.x0 : c.x1);
  out[3] = static_cast<float>(c.empty() ? c.y0 : c.y1);
}

}  // namespace tavro::ui::toolkit::present
