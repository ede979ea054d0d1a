/*
 * Turns bytes into a small game line with analysis and settings, then checks what the chart code
 * makes of them. Bytes feeds run() one value at a time, and later stages use earlier results: the
 * clamped view goes into the zoom, the scale and the geometry. The reads happen in a fixed
 * sequence, so adding or removing one changes what every later byte of a saved input means.
 */
#pragma once
// One round of the chart's fuzzing: a line, its analysis, the filter and the class scheme read
// from arbitrary bytes; the series, the scales and the view must hold their invariants. Shared by
// the libFuzzer target and the seeded test that runs in every build.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "ui/chart/series.h"
#include "ui/chart/view.h"

namespace tavro::ui::chart::fuzz {

class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> b) : b_(b) {}
  // Gives 0 once the input is used up, so a short input still runs to the end. number() then
  // returns NaN, because selector 0 means NaN.
  std::uint8_t byte() { return i_ < b_.size() ? b_[i_++] : 0; }
  // Three of the eight selectors give NaN or an infinity. The others read four bytes, highest
  // first, and a fifth chooses between their raw bits as a float and the last of them as a signed
  // whole number, so 0xff gives -1.
  float number() {
    switch (byte() % 8) {
      case 0:
        return std::numeric_limits<float>::quiet_NaN();
      case 1:
        return std::numeric_limits<float>::infinity();
      case 2:
        return -std::numeric_limits<float>::infinity();
      default: {
        std::uint32_t u = 0;
        for (int k = 0; k < 4; ++k) u = u << 8 | byte();
        float f;
        std::memcpy(&f, &u, 4);
        return (byte() % 2) ? f : static_cast<float>(static_cast<std::int8_t>(u & 0xff));
      }
    }
  }
  bool more() const { return i_ < b_.size(); }

 private:
  std::span<const std::uint8_t> b_;
  std::size_t i_ = 0;
};

// 0 when every invariant holds, else the line of the one that broke.
inline int run(std::span<const std::uint8_t> data) {
  Bytes in(data);
  review::GameLine line;
  line.width = static_cast<std::uint8_t>(2 + in.byte() % 24);
  line.height = static_cast<std::uint8_t>(2 + in.byte() % 24);
  // Zero positions are possible, so everything below must also hold for an empty line.
  const std::size_t n = in.byte() % 64;
  review::Analyses analyses;
  for (std::size_t i = 0; i < n; ++i) {
    review::LineNode node;
    node.node = {static_cast<std::uint32_t>(i + 1), 1};
    if (i > 0) node.parent = game::NodeKey{static_cast<std::uint32_t>(i), 1};
    if (i > 0 && in.byte() % 5 != 0)
      node.move = review::PlayedMove{
          static_cast<std::uint8_t>(in.byte() % 2),
          in.byte() % 9 == 0 ? review::Vertex::pass()
                             : review::Vertex::at(in.byte() % line.width, in.byte() % line.height)};
    line.nodes.push_back(node);
    // A third of the values leave the position without an analysis, a third give it root values,
    // and the rest an entry without them.
    const auto what = in.byte();
    if (what % 3 == 0) continue;
    auto& a = analyses[node.node];
    if (what % 3 == 1) {
      review::RootInfo r;
      r.score_lead = in.number();
      r.winrate = in.number();
      r.visits = in.byte();
      if (in.byte() % 2) r.score_stdev = in.number();
      a.root = r;
    }
    if (in.byte() % 3 == 0) {
      // The map either fits the board or has an arbitrary length from 0 to 255, so wrong sizes are
      // tried too.
      std::vector<float> own(in.byte() % 2 ? std::size_t(line.width) * line.height : in.byte());
      for (auto& v : own) v = in.number();
      a.ownership = std::move(own);
    }
  }
  ReviewContext ctx;
  ctx.filter.player = in.byte() % 3;
  ctx.filter.kind.tag = static_cast<review::FindingsKindTag>(in.byte() % 4);
  ctx.filter.kind.class_index = in.byte() * 7;
  // Thresholds come in no order, may be NaN or infinite, and the list may be empty or hold up to
  // 510.
  std::vector<double> thresholds(in.byte() % 2 ? in.byte() % 8 : in.byte() * 2);
  for (auto& t : thresholds) t = in.number();
  ctx.classes = review::MoveClasses::from_thresholds(thresholds);
  ctx.ownership_threshold = in.number();
  ctx.full_budget = in.byte();
  const auto s = chart::build(line, in.number(), analyses, ctx);
  // These arrays are indexed by position and need one entry for each node.
  if (s.size() != n || s.score.size() != n || s.marks.size() != n || s.area.size() != n)
    return __LINE__;
  for (const auto& d : s.decided)
    if (d.first > d.last || d.last >= n) return __LINE__;

  const float lo = in.number(), hi = in.number();
  const auto [vl, vh] = chart::clamp_view(n, lo, hi);
  const float last = n == 0 ? 0.0F : static_cast<float>(n - 1);
  // Written as a negated conjunction because every comparison with NaN is false, so a NaN bound
  // fails here instead of slipping through.
  if (!(vl >= 0 && vh <= last + 1e-3F && vl <= vh)) return __LINE__;
  const auto [zl, zh] = chart::zoom_about(n, vl, vh, in.number(), in.number());
  if (!(zl >= 0 && zh <= last + 1e-3F && zl <= zh)) return __LINE__;
  const float S = chart::score_scale(s.score, vl, vh);
  if (!(std::isfinite(S) && S >= 11)) return __LINE__;
  ChartGeometry g{.left = 10,
                  .top = 0,
                  .right = 400,
                  .bottom = 100,
                  .count = n,
                  .lo = vl,
                  .hi = vh,
                  .scale = S,
                  .points = s.board_points};
  if (chart::x_to_move(g, in.number()) > static_cast<std::size_t>(last)) return __LINE__;
  for (auto m : {Measure::Points, Measure::Winrate, Measure::Territory}) {
    const float y = chart::value_to_y(g, m, in.number());
    // A value without a finite height is accepted; a finite one has to land inside the plot's 0 to
    // 100, apart from rounding.
    if (std::isfinite(y) && (y < -1e-3F || y > 100.001F)) return __LINE__;
    if (chart::value_axis(m, S, s.board_points).empty()) return __LINE__;
  }
  // Bounds the count even when the requested width is NaN, zero or negative.
  if (chart::tick_moves(vl, vh, in.number(), 44).size() > 10000) return __LINE__;
  for (const auto& run : smooth_runs(s.score, static_cast<int>(in.byte()) - 100))
    if (run.empty()) return __LINE__;
  return 0;
}

}  // namespace tavro::ui::chart::fuzz
