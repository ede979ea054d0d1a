/*
 * Turns a line of optional values and a zoom window into screen positions, axis entries, ticks and
 * smoothed points. The window functions all end in the same clamp, so a changed window stays
 * within the line's positions, counted from 0 to n - 1. The mappings then read that window from
 * the geometry, while the scale and tick functions take its ends directly. Nothing is kept between
 * calls; the caller holds the stored zoom and passes it in.
 */
#include "ui/chart/view.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::chart {

float centre_value(Measure m, float board_points) {
  switch (m) {
    case Measure::Points:
      return 0.0F;
    case Measure::Winrate:
      return 0.5F;
    case Measure::Territory:
      return board_points / 2.0F;
  }
  return 0.0F;
}

namespace {
// Zero yields 1 or -1, not 0; that does no harm in the slope formula, where a zero difference
// already makes the minimum 0.
float sign_bit(float v) { return std::signbit(v) ? -1.0F : 1.0F; }
}  // namespace

// A missing value ends a run, so the line breaks at gaps instead of bridging them. The x of each
// point is the index in the whole series, not in the run. A k below 1 counts as 1, which returns
// the raw points, as does a run of one value.
std::vector<Run> smooth_runs(std::span<const std::optional<float>> values, int k) {
  const int kk = std::max(k, 1);
  std::vector<Run> runs;
  std::size_t i = 0;
  const std::size_t n = values.size();
  while (i < n) {
    if (!values[i]) {
      ++i;
      continue;
    }
    const std::size_t s = i;
    while (i < n && values[i]) ++i;
    const std::size_t m = i - s;
    Run run;
    auto y = [&](std::size_t j) { return *values[s + j]; };
    if (kk == 1 || m == 1) {
      run.reserve(m);
      for (std::size_t j = 0; j < m; ++j) run.emplace_back(static_cast<float>(s + j), y(j));
      runs.push_back(std::move(run));
      continue;
    }
    std::vector<float> d(m - 1), slope(m);
    // Neighbours are one position apart, so a difference is also a slope and needs no division.
    // The ends have one neighbour only and take its difference.
    for (std::size_t j = 0; j + 1 < m; ++j) d[j] = y(j + 1) - y(j);
    slope[0] = d[0];
    slope[m - 1] = d[m - 2];
    for (std::size_t j = 1; j + 1 < m; ++j) {
      const float a = d[j - 1], b = d[j];
      // Opposite signs cancel to 0, which keeps a peak or dip from overshooting its value. With
      // equal signs the slope is the average of both differences, capped at twice the smaller: 1
      // and 3 give 2, and 1 and 9 also give 2 instead of 5.
      slope[j] = (sign_bit(a) + sign_bit(b)) *
                 std::min({std::fabs(a), std::fabs(b), 0.25F * std::fabs(a + b)});
      // The minimum may drop a NaN depending on argument order, so it is passed on explicitly.
      if (std::isnan(a) || std::isnan(b)) slope[j] = std::nanf("");
    }
    run.reserve((m - 1) * static_cast<std::size_t>(kk) + 1);
    for (std::size_t j = 0; j + 1 < m; ++j) {
      for (int q = 0; q < kk; ++q) {
        const float t = static_cast<float>(q) / static_cast<float>(kk);
        const float t2 = t * t, t3 = t2 * t;
        const float h00 = 2 * t3 - 3 * t2 + 1, h10 = t3 - 2 * t2 + t, h01 = 3 * t2 - 2 * t3,
                    h11 = t3 - t2;
        // A cubic Hermite segment from value j to j + 1. As t stops short of 1, shared points are
        // not doubled, and the run's last point is added after the loop: 3 values with k 4 give 9
        // points.
        run.emplace_back(static_cast<float>(s + j) + t,
                         h00 * y(j) + h10 * slope[j] + h01 * y(j + 1) + h11 * slope[j + 1]);
      }
    }
    run.emplace_back(static_cast<float>(s + m - 1), y(m - 1));
    runs.push_back(std::move(run));
  }
  return runs;
}

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {

using chart::Measure;

namespace {
float last_of(std::size_t n) { return n == 0 ? 0.0F : static_cast<float>(n - 1); }
}  // namespace

// The span is held between 10 positions and the whole line; a line shorter than that is shown
// whole. The start moves afterwards, so a window pushed past an end keeps its span: with n 100, 95
// to 115 becomes 79 to 99.
std::pair<float, float> clamp_view(std::size_t n, float lo, float hi) {
  const float last = last_of(n);
  float span = hi - lo;
  if (!std::isfinite(span))
    span = last;
  else
    span = std::clamp(span, std::min(10.0F, last), last);
  if (!std::isfinite(lo)) return {0.0F, span};
  lo = std::clamp(lo, 0.0F, std::max(0.0F, last - span));
  return {lo, lo + span};
}

std::pair<float, float> zoom_about(std::size_t n, float lo, float hi, float factor, float centre) {
  if (!(std::isfinite(factor) && factor > 0) || !std::isfinite(centre))
    return clamp_view(n, lo, hi);
  const float span = (hi - lo) / factor;
  // The share of the window left of the centre is kept, so that position stays put on the screen.
  // Zooming 0 to 100 by 2 about 25 gives t 0.25, span 50 and the window 12.5 to 62.5, before
  // clamping.
  const float t = hi - lo <= 0 ? 0.5F : std::clamp((centre - lo) / (hi - lo), 0.0F, 1.0F);
  const float lo2 = centre - t * span;
  return clamp_view(n, lo2, lo2 + span);
}

std::pair<float, float> keep_in_view(std::size_t n, std::size_t current, float lo, float hi) {
  const float c = static_cast<float>(current);
  if (lo <= c && c <= hi) return {lo, hi};
  const float span = hi - lo;
  // The position lands a tenth of the span inside the edge it left by. For a window of 20 to 40,
  // position 50 gives 32 to 52 and position 10 gives 8 to 28.
  const float lo2 = c < lo ? c - 0.1F * span : c - 0.9F * span;
  return clamp_view(n, lo2, lo2 + span);
}

std::pair<float, float> view_window(const std::optional<chart::ChartZoom>& stored, std::size_t n,
                                    std::size_t current) {
  const float last = last_of(n);
  if (!stored) return {0.0F, last};
  const float stored_last = stored->count == 0 ? 0.0F : static_cast<float>(stored->count - 1);
  // A window that covered the whole line when stored keeps covering it as the line grows: 0 to 99
  // stored with count 100 becomes 0 to 100 for n 101.
  if (stored->lo <= 0 && stored->hi >= stored_last) return {0.0F, last};
  auto [lo, hi] = clamp_view(n, stored->lo, stored->hi);
  // Scrolling only when the index changed lets the user pan away from the current position without
  // being pulled back each frame.
  if (current != stored->index) std::tie(lo, hi) = keep_in_view(n, current, lo, hi);
  return {lo, hi};
}

// Positions past the line's end are drawn at its last one, but those outside the window are not
// clamped and map outside left to right. Fewer than two positions or an empty window give the
// middle.
float move_to_x(const ChartGeometry& g, float position) {
  if (g.count < 2 || !(g.hi - g.lo > 0)) return (g.left + g.right) / 2.0F;
  const float i = std::min(position, last_of(g.count));
  return g.left + (g.right - g.left) * (i - g.lo) / (g.hi - g.lo);
}

std::size_t x_to_move(const ChartGeometry& g, float x) {
  const float last = last_of(g.count);
  float lo = std::isfinite(g.lo) ? g.lo : 0.0F;
  float hi = std::isfinite(g.hi) ? g.hi : last;
  const float first = std::min(std::max(std::ceil(lo), 0.0F), last);
  if (g.count < 2 || !(g.right - g.left > 0)) return static_cast<std::size_t>(first);
  // Only whole positions inside the window can be picked: for 10.4 to 20.6 those are 11 to 20, so
  // the left edge gives 11 although it rounds to 10. Taking at least first keeps the bounds in
  // order for the clamp.
  const float final_pos = std::min(std::max(std::floor(hi), first), last);
  float t = (x - g.left) / (g.right - g.left);
  t = std::isfinite(t) ? std::clamp(t, 0.0F, 1.0F) : 0.0F;
  const float p = std::round(lo + (hi - lo) * t);
  return static_cast<std::size_t>(std::clamp(p, first, final_pos));
}

float value_to_y(const ChartGeometry& g, Measure m, float v) {
  switch (m) {
    case Measure::Points: {
      // Zero sits in the middle and positive values go up; values beyond the scale stick to the
      // edge. The tiny minimum avoids dividing by 0.
      const float vv = std::clamp(v / std::max(g.scale, 1.1920929e-7F), -1.0F, 1.0F);
      return (g.top + g.bottom) / 2.0F - (g.bottom - g.top) / 2.0F * vv;
    }
    case Measure::Winrate:
      return g.bottom - (g.bottom - g.top) * std::clamp(v, 0.0F, 1.0F);
    case Measure::Territory:
      return g.bottom - (g.bottom - g.top) * std::clamp(v / std::max(g.points, 1.0F), 0.0F, 1.0F);
  }
  return g.bottom;
}

float score_scale(std::span<const std::optional<float>> score, float lo, float hi) {
  if (score.empty()) return 11.0F;
  const float last = static_cast<float>(score.size() - 1);
  const float from = std::isfinite(lo) ? std::max(std::floor(lo), 0.0F) : 0.0F;
  const float to = std::isfinite(hi) ? std::min(std::ceil(hi), last) : last;
  std::vector<float> mags;
  for (auto i = static_cast<std::size_t>(from); static_cast<float>(i) <= to && i < score.size();
       ++i) {
    if (score[i] && std::isfinite(*score[i])) mags.push_back(std::fabs(*score[i]));
  }
  const auto count = mags.size();
  // Rank of the 95th percentile, so a few outliers do not flatten the rest: of 40 magnitudes the
  // 38th smallest is used. The scale is a tenth above it and at least 11.
  const auto k = static_cast<std::size_t>(std::ceil(0.95F * static_cast<float>(count)));
  if (k < 1 || k > count) return 11.0F;
  std::nth_element(mags.begin(), mags.begin() + static_cast<std::ptrdiff_t>(k - 1), mags.end());
  // No score of a real board comes near the cap; it keeps absurd input from making S infinite.
  return std::min(1.1F * std::max(10.0F, mags[k - 1]), 1e6F);
}

double nice_step(double d) {
  if (!(std::isfinite(d) && d > 0)) return 1.0;
  double p = std::pow(10.0, std::floor(std::log10(d)));
  // The slack lets a step just under d pass: 20.01 gives 20, not 50, while 37 gives 50.
  const double want = 0.999 * d;
  for (int guard = 0; guard < 400; ++guard) {
    for (double f : {1.0, 2.0, 5.0})
      if (p * f >= want) return p * f;
    p *= 10.0;
  }
  return d;
}

std::vector<std::size_t> tick_moves(float lo, float hi, float width, float spacing) {
  std::vector<std::size_t> out;
  const float span = hi - lo;
  const float start = std::isfinite(lo) ? std::max(lo, 0.0F) : 0.0F;
  if (!(span > 0) || !(width > 0) || !std::isfinite(span)) {
    out.push_back(static_cast<std::size_t>(std::round(start)));
    return out;
  }
  // The moves that cover one spacing at this width. 200 moves over 400 points with spacing 60 give
  // 30, so the step is 50; ticks fall on its multiples, not on offsets from lo.
  const double d = static_cast<double>(spacing) * span / width;
  const double step_d = std::max(1.0, std::round(nice_step(d)));
  const auto step = static_cast<std::size_t>(std::min(step_d, 1e9));
  const auto first = static_cast<std::size_t>(std::ceil(start / static_cast<float>(step))) * step;
  const float end = std::floor(hi);
  for (std::size_t t = first; static_cast<float>(t) <= end && out.size() < 10000; t += step)
    out.push_back(t);
  return out;
}

std::string score_axis_label(float v) {
  if (std::fabs(v) < 0.001F) return i18n::units::decimal(0.0, 0);
  return i18n::tr("board-chart-axis-score",
                  {{"leader", v > 0 ? "black" : "white"},
                   {"pts", i18n::units::decimal(std::round(std::fabs(v)), 0)}});
}

std::string winrate_axis_label(float v) {
  const char* leader = v > 0.5F ? "black" : (v < 0.5F ? "white" : "even");
  return i18n::tr("board-chart-axis-winrate", {{"leader", leader}});
}

std::vector<chart::AxisEntry> value_axis(Measure m, float scale, float board_points) {
  std::vector<chart::AxisEntry> out;
  switch (m) {
    case Measure::Points: {
      const float s = std::isfinite(scale) && scale > 0 ? scale : 11.0F;
      const auto step = static_cast<float>(nice_step(s / 2.0));
      out.push_back({0.0F, score_axis_label(0.0F)});
      // Ticks come in pairs around 0 up to the scale. For scale 11 the step is nice_step(5.5) =
      // 10, so the values are 0, 10 and -10.
      for (int k = 1; k < 1000 && static_cast<float>(k) * step <= s + 0.001F; ++k) {
        const float v = static_cast<float>(k) * step;
        out.push_back({v, score_axis_label(v)});
        out.push_back({-v, score_axis_label(-v)});
      }
      break;
    }
    case Measure::Winrate:
      for (float v : {0.75F, 0.5F, 0.25F}) out.push_back({v, winrate_axis_label(v)});
      break;
    case Measure::Territory: {
      const float p = board_points;
      const std::string quarter = i18n::units::decimal(p / 4.0, 0);
      const std::string zero = i18n::units::decimal(0.0, 0);
      out.push_back({0.0F, zero});
      out.push_back({p / 4.0F, quarter});
      out.push_back({p / 2.0F, i18n::tr("board-chart-axis-half")});
      // Labels count from the nearer edge, so three quarters reads as a quarter and the full board
      // as zero.
      out.push_back({3.0F * p / 4.0F, quarter});
      out.push_back({p, zero});
      break;
    }
  }
  return out;
}

int subdivisions(float width, float lo, float hi) {
  // A plot 900 wide showing 30 positions has 30 points each, hence 10 subdivisions.
  const float v = std::ceil(width / std::max(hi - lo, 1.0F) / 3.0F);
  if (!std::isfinite(v)) return 2;
  return static_cast<int>(std::clamp(v, 2.0F, 16.0F));
}

}  // namespace tavro::ui::chart
