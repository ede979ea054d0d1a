/*
 * Sorts a command's triangles, in index order, into spans of one way of drawing, each with its
 * summed area. Two demotion passes then fold spans that cover too little into a more general way
 * and merge them with their neighbours. Order and total index count never change, so the runs
 * still tile the whole of the index list.
 */
#include "ui/toolkit/paint_runs.h"

#include <cmath>

namespace tavro::ui::toolkit::damage {
namespace {

bool plain_corner(const Vert& v, const PlainColour& plain) {
  return v.u == plain.u && v.v == plain.v;
}

struct Span {
  Paint paint;
  std::uint32_t first;
  std::uint32_t count;
  double area;
};

// Joins neighbours drawn alike.
void join(std::vector<Span>& spans) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (out > 0 && spans[out - 1].paint == spans[i].paint) {
      spans[out - 1].count += spans[i].count;
      spans[out - 1].area += spans[i].area;
    } else {
      spans[out++] = spans[i];
    }
  }
  spans.resize(out);
}

// Draws each run of `paint` smaller than `least` as `instead`.
void demote(std::vector<Span>& spans, Paint paint, Paint instead, double least) {
  for (Span& s : spans)
    if (s.paint == paint && s.area < least) s.paint = instead;
  join(spans);
}

}  // namespace

std::vector<PaintRun> paint_runs(std::span<const Vert> verts, std::span<const Index> idx,
                                 const PlainColour& plain, double least) {
  std::vector<Span> spans;
  const std::size_t whole = idx.size() - idx.size() % 3;
  for (std::size_t i = 0; i < whole; i += 3) {
    Paint paint = Paint::Atlas;
    double area = 0;
    if (idx[i] < verts.size() && idx[i + 1] < verts.size() && idx[i + 2] < verts.size()) {
      const Vert& a = verts[idx[i]];
      const Vert& b = verts[idx[i + 1]];
      const Vert& c = verts[idx[i + 2]];
      if (plain_corner(a, plain) && plain_corner(b, plain) && plain_corner(c, plain)) {
        // Alpha is the top byte of the packed colour; one translucent corner would show through
        // the triangle, so all three must be 0xFF.
        const bool opaque = (a.col >> 24) == 0xFF && (b.col >> 24) == 0xFF && (c.col >> 24) == 0xFF;
        paint = opaque ? Paint::Opaque : Paint::Plain;
        area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      }
    }
    if (!spans.empty() && spans.back().paint == paint) {
      spans.back().count += 3;
      spans.back().area += area;
    } else {
      spans.push_back({paint, static_cast<std::uint32_t>(i), 3, area});
    }
  }
  // With 8 indices, 6 are whole and a run of 2 starts at 6; demote's join merges it into an atlas
  // run before it.
  if (whole < idx.size()) {
    spans.push_back({Paint::Atlas, static_cast<std::uint32_t>(whole),
                     static_cast<std::uint32_t>(idx.size() - whole), 0});
  }
  // Opaque goes first so its area counts in the plain test: with least 1024, opaque 600 beside
  // plain 500 becomes plain 1100 and stays plain.
  demote(spans, Paint::Opaque, Paint::Plain, least);
  demote(spans, Paint::Plain, Paint::Atlas, least);
  std::vector<PaintRun> runs;
  runs.reserve(spans.size());
  for (const Span& s : spans) runs.push_back({s.paint, s.first, s.count});
  return runs;
}

}  // namespace tavro::ui::toolkit::damage
