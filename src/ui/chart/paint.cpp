/*
 * Draws the score chart with its findings strip and reports what the pointer did to it.
 * paint_chart fixes the layout, lets pointer_window change the visible range, and only then
 * completes the geometry that drawing and hit tests share, so what is seen and what is under the
 * pointer agree. The plot's layers go back to front under one clip, followed by the strip's marks,
 * the cursor, the reading wash and the hover. The value axis labels lie outside that clip and wait
 * in a list until it is popped. No state is kept between calls: the window, the hovered move and
 * the move to go to leave through ChartOutput.
 */
#include "ui/chart/paint.h"

#include <algorithm>
#include <cmath>

#include "i18n/localizer.h"
#include "ui/activity/activity.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::chart {

// An index past the end takes the last colour. The empty case has to be tested first, because
// size() - 1 would wrap there and the lookup would read past the span.
toolkit::Color class_colour(std::span<const toolkit::Color> colours, std::size_t index) {
  if (colours.empty()) return toolkit::rgb(160, 160, 160);
  return colours[std::min(index, colours.size() - 1)];
}

// The worse the class, the larger the mark: class 0 gives 5.0, class 1 gives 4.4, class 4 gives
// 2.6, and from class 5 on it stays 2.0. The test also keeps the unsigned 5 - klass from wrapping.
float mark_radius(std::size_t klass) {
  return klass < 5 ? 2.0F + 0.6F * static_cast<float>(5 - klass) : 2.0F;
}

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {

// A highlight is a diamond and a loss a circle, both reaching `radius` from the centre. A hollow
// mark is stroked in its own colour; a filled one gets a grey outline, drawn after the fill so
// that the fill doesn't cover its inner half.
void paint_finding_mark(toolkit::Painter& p, bool highlight, toolkit::Color colour, bool hollow,
                        float x, float y, float radius) {
  const toolkit::Color outline = toolkit::rgb(84, 84, 90);
  if (highlight) {
    const toolkit::Vec2 pts[4] = {
        {x, y - radius}, {x + radius, y}, {x, y + radius}, {x - radius, y}};
    if (hollow) {
      if (colour.a != 0) p.polyline(pts, true, 1.4F, colour);
    } else {
      p.convex_filled(pts, colour);
      p.polyline(pts, true, 1.2F, outline);
    }
    return;
  }
  if (hollow) {
    p.circle_stroke({x, y}, radius, 1.4F, colour);
  } else {
    p.circle_filled({x, y}, radius, colour);
    p.circle_stroke({x, y}, radius, 1.2F, outline);
  }
}

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {

using chart::ChartGeometry;
using chart::Measure;
using toolkit::Color;
using toolkit::Vec2;

namespace {

// The text size, which text_at also takes as the line's height when it anchors by the bottom or
// the middle. paint_axes holds half of it as 5.25, so the two have to change together.
constexpr float TEXT = 10.5F;
constexpr Color PLOT_BG{84, 84, 90, 255};
constexpr Color MIDDLE_LINE{58, 58, 58, 255};
constexpr Color BLACK_SHADE{0, 0, 0, 165};
constexpr Color WHITE_SHADE{150, 150, 150, 150};
constexpr Color DECIDED{49, 34, 63, 71};
constexpr Color BAND{12, 24, 42, 46};
constexpr Color CENTRE_LINE{140, 140, 146, 255};
constexpr Color GRID_LINE{98, 98, 104, 255};
constexpr Color LABEL{240, 240, 240, 255};
constexpr Color LABEL_HALO{0, 0, 0, 235};
constexpr Color LINE{64, 136, 236, 255};
constexpr Color HALO{41, 97, 97, 115};
constexpr Color CURSOR_UNDER{0, 0, 0, 200};
constexpr Color WHITE{255, 255, 255, 255};

// In a strip 18 tall the rows lie 5.04 and 12.96 below its top, on either side of the middle line.
// Any side but 0 lands in the lower row, so callers rule out "no mark" first.
float mark_y(const ChartGeometry& strip, std::uint8_t side) {
  const float h = strip.bottom - strip.top;
  return strip.top + (side == 0 ? 0.28F : 0.72F) * h;
}

float mark_x(const ChartGeometry& strip, std::size_t i) {
  // With a single position or a window of no width there is no range to place a move in, so the
  // mark sits in the middle of the strip. Painting, ringing and hit testing all take x from here
  // and therefore match.
  if (strip.count < 2 || !(strip.hi - strip.lo > 0)) return (strip.left + strip.right) / 2.0F;
  return move_to_x(strip, static_cast<float>(i));
}

// Gathers a layer's quads so that they reach the painter in one call.
struct Mesh {
  std::vector<toolkit::MeshVertex> v;
  std::vector<std::uint32_t> i;
  void reserve_quads(std::size_t n) {
    v.reserve(4 * n);
    i.reserve(6 * n);
  }
  // The corners must go in order round the shape, because the two triangles share the diagonal
  // from a to c. The indexes are offset by the vertices already present, read before the new ones
  // are added: the second quad gets 4, 5, 6, 4, 6, 7.
  void quad(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Color col) {
    const auto base = static_cast<std::uint32_t>(v.size());
    for (Vec2 p : {a, b, c, d}) v.push_back({p, {0, 0}, col});
    for (std::uint32_t k : {0U, 1U, 2U, 0U, 2U, 3U}) i.push_back(base + k);
  }
  void paint(toolkit::Painter& p) const {
    if (!i.empty()) p.mesh(v, i, nullptr);
  }
};

// Text with a corner or edge of its box at a point; the box is the text's line, `size` tall.
enum class Anchor : std::uint8_t { TopLeft, BottomLeft, BottomRight, TopCentre, RightMiddle };
void text_at(toolkit::Painter& p, Anchor a, Vec2 at, std::string_view text, Color colour) {
  // Aligned text needs a box to align in. For right alignment the box starts 600 to the left, so
  // its right edge falls on the point; for centring it starts 300 to the left.
  constexpr float BOX = 600.0F;
  toolkit::TextLayout layout;
  Vec2 pos = at;
  switch (a) {
    case Anchor::TopLeft:
      break;
    case Anchor::BottomLeft:
      pos.y -= TEXT;
      break;
    case Anchor::BottomRight:
      pos = {at.x - BOX, at.y - TEXT};
      layout = {.width = BOX, .align = toolkit::Align::Right};
      break;
    case Anchor::TopCentre:
      pos = {at.x - BOX / 2, at.y};
      layout = {.width = BOX, .align = toolkit::Align::Center};
      break;
    case Anchor::RightMiddle:
      pos = {at.x - BOX, at.y - TEXT / 2};
      layout = {.width = BOX, .align = toolkit::Align::Right};
      break;
  }
  p.text(pos, toolkit::FontRole::Body, TEXT, text, colour, layout);
}

// A corner label over whatever the plot shows there (its grey, an area, the curve): light words
// with a dark edge, legible on light and dark alike.
void haloed_text(toolkit::Painter& p, Anchor a, Vec2 at, std::string_view text) {
  constexpr float OFFSETS[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
  // Eight dark copies, each shifted by one unit, form the edge. The light text comes last, or they
  // would cover it.
  for (const auto& d : OFFSETS) text_at(p, a, {at.x + d[0], at.y + d[1]}, text, LABEL_HALO);
  text_at(p, a, at, text, LABEL);
}

// Alpha is halved along with the colour channels. Adding 0.5 before the floor rounds halves up, so
// 255 becomes 128.
Color half_strength(Color c) {
  auto h = [](std::uint8_t b) { return static_cast<std::uint8_t>(std::floor(0.5 * b + 0.5)); };
  return {h(c.r), h(c.g), h(c.b), h(c.a)};
}

struct AxisLabel {
  // The middle of the text's right edge, as paint_chart anchors it.
  Vec2 at;
  std::string text;
};

// 4: Black's area from the bottom, White's from the top.
void paint_areas(toolkit::Painter& p, const chart::ChartSeries& s, const ChartGeometry& g,
                 Measure m) {
  auto X = [&](float pos) { return move_to_x(g, pos); };
  auto Y = [&](float v) { return value_to_y(g, m, v); };
  const std::size_t n = s.size();
  Mesh mesh;
  std::size_t i = 0;
  // Each pass takes one unbroken run, i to j, of positions that have an area, so no quad spans a
  // gap. A run of one position has no neighbour to join and draws nothing.
  while (i < n) {
    if (!s.area[i]) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j + 1 < n && s.area[j + 1]) ++j;
    for (std::size_t k = i; k < j; ++k) {
      const float x0 = X(static_cast<float>(k)), x1 = X(static_cast<float>(k + 1));
      const float b0 = Y(s.area[k]->first), b1 = Y(s.area[k + 1]->first);
      // White's count is measured from the top by taking it from the board's points: on 361
      // points, an area of 180 has its edge at the value 181.
      const float w0 = Y(s.board_points - s.area[k]->second),
                  w1 = Y(s.board_points - s.area[k + 1]->second);
      mesh.quad({x0, b0}, {x1, b1}, {x1, g.bottom}, {x0, g.bottom}, BLACK_SHADE);
      mesh.quad({x0, g.top}, {x1, g.top}, {x1, w1}, {x0, w0}, WHITE_SHADE);
    }
    i = j + 1;
  }
  mesh.paint(p);
}

// 5: the shading between the line and the centre, split where it crosses.
void paint_lead_shading(toolkit::Painter& p, std::span<const chart::Run> runs,
                        const ChartGeometry& g, Measure m, float centre) {
  auto X = [&](float pos) { return move_to_x(g, pos); };
  auto Y = [&](float v) { return value_to_y(g, m, v); };
  Mesh mesh;
  std::size_t points = 0;
  for (const auto& run : runs) points += run.size();
  // Room for one quad per sample is a starting size; a segment that crosses the centre makes two,
  // and the vectors grow if that is not enough.
  mesh.reserve_quads(points);
  auto piece = [&](float x0, float v0, float x1, float v1, bool above) {
    mesh.quad({X(x0), Y(centre)}, {X(x0), Y(v0)}, {X(x1), Y(v1)}, {X(x1), Y(centre)},
              above ? BLACK_SHADE : WHITE_SHADE);
  };
  for (const auto& run : runs) {
    for (std::size_t k = 0; k + 1 < run.size(); ++k) {
      const auto [x0, w0] = run[k];
      const auto [x1, w1] = run[k + 1];
      const float d0 = w0 - centre, d1 = w1 - centre;
      if (!std::isfinite(d0) || !std::isfinite(d1)) continue;
      // Opposite signs mean the segment crosses the centre, and a single quad would twist over
      // itself in one colour. The crossing is interpolated: from 3 above at move 10 to 1 below at
      // move 11, xs is 10 + 3/4 = 10.75, shaded dark before it and light after.
      if (d0 * d1 < 0) {
        const float xs = x0 + (x1 - x0) * d0 / (d0 - d1);
        piece(x0, w0, xs, centre, d0 > 0);
        piece(xs, centre, x1, w1, d1 > 0);
      } else if (d0 != 0 || d1 != 0) {
        // The ends are not on opposite sides here, so the sign of their sum gives the side even
        // when one of them lies on the centre. With both on it there is no area to shade.
        piece(x0, w0, x1, w1, d0 + d1 > 0);
      }
    }
  }
  mesh.paint(p);
}

// 7: the score's uncertainty band.
void paint_score_band(toolkit::Painter& p, const chart::ChartSeries& s,
                      std::span<const chart::Run> runs, const ChartGeometry& g) {
  auto X = [&](float pos) { return move_to_x(g, pos); };
  const std::size_t n = s.size();
  const float last = n == 0 ? 0.0F : static_cast<float>(n - 1);
  Mesh mesh;
  std::size_t points = 0;
  for (const auto& run : runs) points += run.size();
  mesh.reserve_quads(points);
  auto dev = [&](float x) -> std::optional<float> {
    // Samples of the smoothed line can fall between moves, while deviations are kept per move, so
    // the nearest move's is used: 12.4 reads move 12 and 12.6 reads move 13. For an empty series
    // the index is 0, which the next test turns away.
    const auto at = static_cast<std::size_t>(std::min(std::max(std::round(x), 0.0F), last));
    if (at >= n || !s.score_stdev[at]) return std::nullopt;
    const float v = *s.score_stdev[at];
    if (!(std::isfinite(v) && v > 0)) return std::nullopt;
    return v;
  };
  // Values past the scale are held at the plot's edge. With a scale of 20, a lead of 18 and a
  // deviation of 5, the upper edge, 23, is drawn at the top and the lower one, 13, at its own
  // height. The 1e-7 avoids dividing by a scale of 0.
  auto band_y = [&](float v) {
    return (g.top + g.bottom) / 2 -
           (g.bottom - g.top) / 2 * std::clamp(v / std::max(g.scale, 1e-7F), -1.0F, 1.0F);
  };
  for (const auto& run : runs) {
    for (std::size_t k = 0; k + 1 < run.size(); ++k) {
      const auto [x0, w0] = run[k];
      const auto [x1, w1] = run[k + 1];
      const auto s0 = dev(x0), s1 = dev(x1);
      // Both ends need a usable deviation, so the band breaks where one is missing, zero or not
      // finite.
      if (!s0 || !s1) continue;
      mesh.quad({X(x0), band_y(w0 + *s0)}, {X(x0), band_y(w0 - *s0)}, {X(x1), band_y(w1 - *s1)},
                {X(x1), band_y(w1 + *s1)}, BAND);
    }
  }
  mesh.paint(p);
}

// 8 to 11: the value axis (its labels kept for after the clip), the corner labels, the move
// axis and its numbers.
void paint_axes(toolkit::Painter& p, const chart::ChartInput& in, const ChartGeometry& g,
                float base, bool numbers, std::vector<AxisLabel>& labels) {
  const chart::ChartSeries& s = *in.series;
  const auto& o = in.options;
  const auto m = static_cast<Measure>(o.measure);
  const float centre = chart::centre_value(m, s.board_points);
  auto X = [&](float pos) { return move_to_x(g, pos); };
  auto Y = [&](float v) { return value_to_y(g, m, v); };
  for (const auto& e : value_axis(m, g.scale, s.board_points)) {
    const float y = Y(e.value);
    if (o.y_axis) p.line({g.left, y}, {g.right, y}, 1, e.value == centre ? CENTRE_LINE : GRID_LINE);
    if (o.y_labels) {
      // Half a line of text is kept from each edge so that the outermost labels stay within the
      // plot's height. paint_chart accepts a plot 10 tall, less than the 10.5 this needs; lo then
      // exceeds hi, for which std::clamp is undefined, and the middle is taken.
      const float lo = g.top + 5.25F, hi = g.bottom - 5.25F;
      const float cy = lo <= hi ? std::clamp(y, lo, hi) : (g.top + g.bottom) / 2;
      // Left of the plot, outside its clip: drawn once the clip is gone.
      labels.push_back({{g.left - 5, cy}, e.label});
    }
  }
  if (o.y_labels) {
    // The corners change owner with the measure: White's area hangs from the top, while a lead for
    // Black points up.
    const bool area = m == Measure::Territory;
    haloed_text(p, Anchor::TopLeft, {g.left + 5, g.top + 2},
                i18n::tr(area ? "board-chart-white-area" : "board-chart-black-ahead"));
    haloed_text(p, Anchor::BottomLeft, {g.left + 5, g.bottom - 2},
                i18n::tr(area ? "board-chart-black-area" : "board-chart-white-ahead"));
  }
  if (o.x_axis) p.line({g.left, base}, {g.right, base}, 1, GRID_LINE);
  if (numbers) {
    // The numbers start 3 below the axis and are 10.5 tall, which fits the 16 that paint_chart
    // keeps under it.
    for (std::size_t t : tick_moves(g.lo, g.hi, g.right - g.left, 44))
      text_at(p, Anchor::TopCentre, {X(static_cast<float>(t)), base + 3}, std::to_string(t),
              in.colours.faint_text);
  }
}

// 13: where the lead leaves the scale, a triangle at the edge it leaves by.
void paint_off_scale(toolkit::Painter& p, const chart::ChartSeries& s, const ChartGeometry& g) {
  auto X = [&](float pos) { return move_to_x(g, pos); };
  const std::size_t n = s.size();
  // The edge the previous position was beyond: 1 the top, -1 the bottom, 0 neither. It gives a run
  // off the scale one triangle, at its start. With a scale of 20, leads of 15, 25, 30 and -22 give
  // one at the top for 25 and one at the bottom for -22.
  int state = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int now = 0;
    if (s.score[i] && std::isfinite(*s.score[i])) {
      now = *s.score[i] > g.scale ? 1 : (*s.score[i] < -g.scale ? -1 : 0);
    }
    const auto fi = static_cast<float>(i);
    if (now != state && now != 0 && g.lo <= fi && fi <= g.hi) {
      const float x = X(fi);
      if (now > 0) {
        const Vec2 tri[3] = {{x, g.top}, {x + 4, g.top + 6}, {x - 4, g.top + 6}};
        p.convex_filled(tri, LINE);
      } else {
        const Vec2 tri[3] = {{x, g.bottom}, {x - 4, g.bottom - 6}, {x + 4, g.bottom - 6}};
        p.convex_filled(tri, LINE);
      }
    }
    // Updated for positions outside the window too, so a run that began left of it gets no
    // triangle inside. A position without a score sets it to 0, and a run that resumes after one
    // is marked again.
    state = now;
  }
}

// 14: the phase lines, where the opening ends and the endgame starts.
void paint_phase_lines(toolkit::Painter& p, const chart::ChartInput& in, const ChartGeometry& g,
                       float base) {
  const chart::ChartSeries& s = *in.series;
  const std::size_t n = s.size();
  const float last = n == 0 ? 0.0F : static_cast<float>(n - 1);
  auto X = [&](float pos) { return move_to_x(g, pos); };
  const Color phase = half_strength(in.colours.faint_text);
  auto phase_line = [&](std::uint32_t w, bool opening) {
    // A boundary of 0, or one past the last position, draws nothing, so a short line shows only
    // the phases it has reached.
    if (!(w > 0 && static_cast<float>(w) <= last)) return;
    const float x = X(static_cast<float>(w));
    p.line({x, g.top}, {x, base}, 1, phase);
    // The end of the opening is also the start of the midgame, so this line is labelled on both
    // sides; the endgame's only on its right.
    if (opening) {
      text_at(p, Anchor::BottomRight, {x - 3, g.bottom - 1}, i18n::tr("board-chart-phase-opening"),
              in.colours.faint_text);
      text_at(p, Anchor::BottomLeft, {x + 3, g.bottom - 1}, i18n::tr("board-chart-phase-midgame"),
              in.colours.faint_text);
    } else {
      text_at(p, Anchor::BottomLeft, {x + 3, g.bottom - 1}, i18n::tr("board-chart-phase-endgame"),
              in.colours.faint_text);
    }
  };
  phase_line(s.opening_end, true);
  phase_line(s.endgame_start, false);
}

// The numbers in the comments are the painting order, and later layers cover earlier ones: the
// grid stays visible over the shading, and the line over the grid. The value labels are only
// collected into `labels` here.
void plot_layers(toolkit::Painter& p, const chart::ChartInput& in, const ChartGeometry& g,
                 const ChartGeometry& sg, bool has_strip, float base, bool numbers,
                 std::vector<AxisLabel>& labels) {
  const chart::ChartSeries& s = *in.series;
  const auto& o = in.options;
  const auto m = static_cast<Measure>(o.measure);
  const std::size_t n = s.size();
  const float last = n == 0 ? 0.0F : static_cast<float>(n - 1);
  const float centre = chart::centre_value(m, s.board_points);
  auto X = [&](float pos) { return move_to_x(g, pos); };
  auto Y = [&](float v) { return value_to_y(g, m, v); };

  // 3: the smoothed line.
  std::vector<chart::Run> runs;
  // For the territory measure, or one without any value, runs stays empty, and the lead shading,
  // the band and the line then draw nothing without further tests.
  if ((m == Measure::Points || m == Measure::Winrate) && s.has_any(m)) {
    runs = chart::smooth_runs(m == Measure::Points ? std::span(s.score) : std::span(s.winrate),
                              subdivisions(g.right - g.left, g.lo, g.hi));
  }

  {
    // 1, 2: the backgrounds.
    p.rect_filled({{g.left, g.top}, {g.right, g.bottom}}, 2, PLOT_BG);
    if (has_strip) {
      p.rect_filled({{sg.left, sg.top}, {sg.right, sg.bottom}}, 2, in.colours.strip_background);
      const float mid = (sg.top + sg.bottom) / 2;
      p.line({sg.left, mid}, {sg.right, mid}, 1, MIDDLE_LINE);
    }

    if (m == Measure::Territory)
      paint_areas(p, s, g, m);
    else
      paint_lead_shading(p, runs, g, m, centre);

    // 6: the decided stretches, over the strip.
    {
      Mesh mesh;
      for (const auto& d : s.decided) {
        const float x0 = X(std::min(static_cast<float>(d.first), last));
        const float x1 = X(std::min(static_cast<float>(d.last), last));
        // Without a strip the plot reaches down to the axis, g.bottom equals base, and there is no
        // height to shade.
        if (base > g.bottom)
          mesh.quad({x0, g.bottom}, {x1, g.bottom}, {x1, base}, {x0, base}, DECIDED);
      }
      mesh.paint(p);
    }

    if (m == Measure::Points && o.score_band) paint_score_band(p, s, runs, g);
  }
  paint_axes(p, in, g, base, numbers, labels);
  {
    // 12: the line.
    for (const auto& run : runs) {
      if (run.size() < 2) continue;
      std::vector<Vec2> pts;
      pts.reserve(run.size());
      for (const auto& [x, v] : run)
        if (std::isfinite(v)) pts.push_back({X(x), Y(v)});
      if (pts.size() >= 2) p.polyline(pts, false, 2, LINE);
    }
    if (m == Measure::Points && s.has_any(Measure::Points)) paint_off_scale(p, s, g);
  }
  if (o.phase_lines) paint_phase_lines(p, in, g, base);
}

// Points exactly on the widened edge count as inside.
bool inside_widened(const toolkit::Rect& r, Vec2 p, float by) {
  return p.x >= r.min.x - by && p.x <= r.max.x + by && p.y >= r.min.y - by && p.y <= r.max.y + by;
}

// The chart laid out: the plot, the findings strip under it (when shown), and the move axis.
struct ChartLayout {
  ChartGeometry g;   // the plot
  // Shares the plot's left, right and window; only top and bottom differ.
  ChartGeometry sg;  // the strip
  // Filled in even when no strip is shown, then with no height. A widened hit test could still
  // succeed on it, so has_strip has to be tested first.
  toolkit::Rect strip_rect;
  bool has_strip = false;
  float base = 0;  // the move axis
};

// The window of moves shown, with the pointer's changes: a double click shows the whole line,
// the wheel or a pinch zooms about the pointer, a sideways scroll pans.
std::pair<float, float> pointer_window(const chart::ChartInput& in, const ChartGeometry& g,
                                       std::size_t current, bool over, chart::ChartOutput& out) {
  const std::size_t n = in.series->size();
  const float last = n == 0 ? 0.0F : static_cast<float>(n - 1);
  auto [lo, hi] = view_window(in.zoom, n, current);
  const auto& ptr = in.pointer;
  // `over` also vouches for ptr.hover, which is read below without a test of its own.
  if (over) {
    if (ptr.clicked && ptr.double_clicked) {
      lo = 0;
      hi = last;
    } else {
      // The exponential makes opposite scrolls cancel out: 100 gives about 1.57 and -100 about
      // 0.64. With no scroll and a pinch of 1 the factor is exactly 1 and the zoom is skipped.
      const float factor = std::exp(0.0045F * ptr.scroll_y) * ptr.pinch;
      if (factor != 1.0F && std::isfinite(factor)) {
        // The pointer's share of the plot's width gives the move to zoom about: a quarter of the
        // way across a window of 0 to 200, that is move 50.
        const float t = std::clamp((ptr.hover->x - g.left) / (g.right - g.left), 0.0F, 1.0F);
        std::tie(lo, hi) = zoom_about(n, lo, hi, factor, lo + (hi - lo) * t);
      }
      if (ptr.scroll_x != 0) {
        // Turns the scrolled distance into moves, using the window as any zoom above left it: 50
        // across a plot 500 wide with 100 moves shown shifts the window by -10.
        const float shift = (hi - lo) * (-ptr.scroll_x / (g.right - g.left));
        std::tie(lo, hi) = clamp_view(n, lo + shift, hi + shift);
      }
      // A pinch alone does not claim the scroll.
      if (ptr.scroll_x != 0 || ptr.scroll_y != 0) out.scroll_taken = true;
    }
  }
  return {lo, hi};
}

// The findings strip's marks, the next move's haloed.
void paint_findings(toolkit::Painter& p, const chart::ChartInput& in, const ChartGeometry& sg,
                    std::size_t current) {
  const chart::ChartSeries& s = *in.series;
  const std::size_t n = s.size();
  // A mark is stored at the position its move leads to, so the next move's is at current + 1. The
  // halo is painted before the loop so that it lies under the mark.
  if (current + 1 < n && s.marks[current + 1].side < 2 &&
      sg.lo <= static_cast<float>(current + 1) && static_cast<float>(current + 1) <= sg.hi) {
    const auto& mk = s.marks[current + 1];
    p.circle_filled({mark_x(sg, current + 1), mark_y(sg, mk.side)}, 7.5F, HALO);
  }
  // Marks outside the window are not skipped here; paint_chart's clip cuts them off.
  for (std::size_t i = 0; i < n; ++i) {
    const auto& mk = s.marks[i];
    if (mk.side > 1) continue;
    const bool highlight = mk.kind == 1;
    chart::paint_finding_mark(
        p, highlight, highlight ? chart::GOLD : chart::class_colour(in.class_colours, mk.klass),
        mk.low != 0, mark_x(sg, i), mark_y(sg, mk.side),
        highlight ? 3.5F : chart::mark_radius(mk.klass));
  }
}

// The wash over the moves being read.
void paint_reading_wash(toolkit::Painter& p, const chart::ChartInput& in, const ChartGeometry& g,
                        float base, chart::ChartOutput& out) {
  const std::size_t n = in.series->size();
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  // Neighbouring positions are merged so that they share one wash: flags at 3, 4, 5 and 8 give the
  // runs 3 to 5 and 8 to 8. in_flight may be shorter than the series, and positions past its end
  // count as not being read.
  for (std::size_t i = 0; i < n && i < in.in_flight.size(); ++i) {
    if (!in.in_flight[i]) continue;
    if (!runs.empty() && runs.back().second + 1 == i)
      runs.back().second = i;
    else
      runs.emplace_back(i, i);
  }
  if (!runs.empty()) {
    const double phase = in.animate ? in.time : 0.0;
    // Reached only when some position is being read, so an idle chart doesn't report an animation.
    out.animating = in.animate;
    activity::WashMesh mesh;
    for (auto [a, b] : runs) {
      // The 3 added on each side gives a run of one position a width of 6; without it there would
      // be none.
      const float x0 = move_to_x(g, static_cast<float>(a)) - 3;
      const float x1 = move_to_x(g, static_cast<float>(b)) + 3;
      activity::paint_activity_wash(mesh, {{x0, g.top}, {x1, base}}, in.wash_style, phase, 0.4F);
    }
    if (!mesh.indices.empty()) p.mesh(mesh.vertices, mesh.indices, nullptr);
  }
}

// Whether the move may be shown while the engine's opinion is hidden.
bool revealed(const chart::ChartInput& in, std::size_t i) {
  // The limit itself is still revealed.
  return !in.reveal_limit || i <= *in.reveal_limit;
}

// The move under the pointer (a mark of the strip when it rests on one): its line and value
// dots, its mark ringed, and its hover card unless the move is hidden.
void paint_hover(toolkit::Painter& p, const chart::ChartInput& in, const ChartLayout& l,
                 chart::ChartOutput& out) {
  const chart::ChartSeries& s = *in.series;
  const auto& o = in.options;
  const auto m = static_cast<Measure>(o.measure);
  const std::size_t n = s.size();
  const auto& g = l.g;
  const auto& sg = l.sg;
  const float base = l.base;
  const Vec2 at = *in.pointer.hover;
  bool over_mark = false;
  std::size_t hovered = x_to_move(g, at.x);
  if (l.has_strip && inside_widened(l.strip_rect, at, 4)) {
    // nearest_mark has no distance limit, so anywhere on the strip the closest mark in the window
    // takes the hover, and the vertical line moves to it. With no mark in the window, the move
    // under the pointer stays.
    if (auto k = nearest_mark(sg, s, at.x, at.y)) {
      hovered = *k;
      over_mark = true;
    }
  }
  if (!revealed(in, hovered)) over_mark = false;
  const bool in_strip = l.has_strip && inside_widened(l.strip_rect, at, 4);
  if (o.plot) {
    const float x = move_to_x(g, static_cast<float>(hovered));
    p.line({x, g.top}, {x, base}, 2, {0, 0, 0, 90});
    p.line({x, g.top}, {x, base}, 1, {120, 120, 120, 120});
    auto dot = [&](float v) {
      const Vec2 c{x, value_to_y(g, m, v)};
      p.circle_filled(c, 4, LINE);
      p.circle_stroke(c, 4, 1.5F, WHITE);
    };
    if (m == Measure::Territory) {
      if (hovered < n && s.area[hovered]) {
        dot(s.area[hovered]->first);
        // Measured from the top as in paint_areas, so the dot sits on the edge of White's area.
        dot(s.board_points - s.area[hovered]->second);
      }
    } else if (auto v = s.value(m, hovered); v && std::isfinite(*v)) {
      dot(*v);
    }
  }
  // The row comes from the mover, and a value of 2 or more has no row, so it is ruled out before
  // mark_y is asked.
  if (in_strip && hovered < n && s.mover[hovered] < 2)
    p.circle_stroke({mark_x(sg, hovered), mark_y(sg, s.mover[hovered])}, 7, 1.5F, WHITE);
  // For a hidden move neither the hover nor the card is set, so the caller is not told which move
  // it was.
  if (revealed(in, hovered)) {
    out.hover = hovered;
    chart::CardRequest card;
    card.card = hover_card(s, hovered);
    if (over_mark && in.classes) card.note = strip_note(s.marks[hovered], *in.classes);
    card.position = hovered;
    card.measure = m;
    card.pointer = at;
    out.card = std::move(card);
  }
}

// Going to a move: a click or drag on the strip goes to the position before the nearest mark's
// move, elsewhere to the move under the pointer; none past the revealed moves.
std::optional<std::size_t> move_to_go_to(const chart::ChartInput& in, const ChartLayout& l) {
  const Vec2 at = *in.pointer.interact;
  std::optional<std::size_t> go_to;
  std::optional<std::size_t> k;
  if (l.has_strip && inside_widened(l.strip_rect, at, 4))
    k = nearest_mark(l.sg, *in.series, at.x, at.y);
  // The mark of move 57 leads to position 56, from which it was played. Place 0 stays 0, because
  // subtracting from it would wrap.
  if (k)
    go_to = *k == 0 ? 0 : *k - 1;
  else
    go_to = x_to_move(l.g, at.x);
  // Tested after the step back: with a limit of 56, the mark of move 57 leads to 56 and is
  // allowed, while clicking move 57 in the plot is not.
  if (go_to && !revealed(in, *go_to)) go_to.reset();
  return go_to;
}

}  // namespace

std::optional<std::size_t> nearest_mark(const ChartGeometry& strip, const chart::ChartSeries& s,
                                        float x, float y) {
  std::optional<std::size_t> best;
  float best_d = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto& m = s.marks[i];
    if (m.side > 1) continue;
    const auto fi = static_cast<float>(i);
    // Marks outside the window can't be seen, so they can't be picked.
    if (!(strip.lo <= fi && fi <= strip.hi)) continue;
    const float dx = mark_x(strip, i) - x, dy = mark_y(strip, m.side) - y;
    const float d = dx * dx + dy * dy;
    // Squared distances sort the same way as distances, so no root is needed. The strict
    // comparison keeps the earlier move on a tie.
    if (!best || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

// A null series or too small a rectangle returns the default output with nothing painted.
chart::ChartOutput paint_chart(toolkit::Painter& p, const chart::ChartInput& in) {
  chart::ChartOutput out;
  if (in.series == nullptr) return out;
  const chart::ChartSeries& s = *in.series;
  const auto& o = in.options;
  const toolkit::Rect R = in.rect;
  const std::size_t n = s.size();
  const float last = n == 0 ? 0.0F : static_cast<float>(n - 1);

  // Layout.
  ChartLayout laid;
  const bool numbers = o.x_labels && R.height() >= 62;
  laid.base = R.max.y - (numbers ? 16.0F : 4.0F);
  const float base = laid.base;
  // The strip is shown only if 34 remain above it. With numbers, a height of 62 puts base 46 down
  // and leaves 28, so the strip gives way; from a height of 68 it fits.
  laid.has_strip = o.findings && s.has_marks() && base - R.min.y - 18 >= 34;
  const bool has_strip = laid.has_strip;
  const float strip_h = has_strip ? 18.0F : 0.0F;
  ChartGeometry& g = laid.g;
  g.left = R.min.x + (o.y_labels ? 44.0F : 8.0F);
  g.right = R.max.x - 8;
  g.top = R.min.y + 2;
  g.bottom = base - strip_h;
  // Negated so that sizes of not-a-number leave here too. This comes before the clip is pushed, so
  // none is left open, and it ensures that pointer_window divides by a width of at least 20.
  if (!(g.bottom - g.top >= 10) || !(g.right - g.left >= 20)) return out;

  // The window, with the pointer's changes.
  const std::size_t current = std::min<std::size_t>(in.current, n == 0 ? 0 : n - 1);
  const auto& ptr = in.pointer;
  // Only x is tested, with a margin of 4, so the pointer counts as over the chart beside the strip
  // or the axis numbers as well.
  const bool over = ptr.hover && ptr.hover->x >= g.left - 4 && ptr.hover->x <= g.right + 4;
  const auto [lo, hi] = pointer_window(in, g, current, over, out);
  out.zoom = chart::ChartZoom{lo, hi, n, current};

  g.count = n;
  g.lo = lo;
  g.hi = hi;
  g.points = s.board_points;
  // A line without a single lead (none analysed yet) has the least scale, as score_scale gives it.
  g.scale = s.has_any(Measure::Points) ? score_scale(s.score, lo, hi) : score_scale({}, lo, hi);
  // Copied only now that the window and scale are set. Copied earlier, the strip would place its
  // marks by another window than the plot.
  laid.sg = g;
  laid.sg.top = g.bottom;
  laid.sg.bottom = base;
  laid.strip_rect = {{g.left, g.bottom}, {g.right, base}};

  // Clipping: whole line shown, the end caps may overhang by 8.
  const bool whole = lo <= 0 && hi >= last;
  // With part of the line in view there is no overhang, or the curve beyond the window would show
  // past the plot's edges.
  const float widen = whole ? 8.0F : 0.0F;
  p.push_clip({{g.left - widen, R.min.y}, {g.right + widen, R.max.y}});

  std::vector<AxisLabel> labels;
  if (o.plot) plot_layers(p, in, g, laid.sg, has_strip, base, numbers, labels);
  if (has_strip) paint_findings(p, in, laid.sg, current);

  // The cursor.
  {
    const float x = move_to_x(g, static_cast<float>(current));
    // The wide dark stroke goes under the white one and leaves a dark edge on both sides, so the
    // cursor stands out from light areas too.
    p.line({x, g.top}, {x, base}, 3, CURSOR_UNDER);
    p.line({x, g.top}, {x, base}, 1, WHITE);
  }

  if (o.plot) paint_reading_wash(p, in, g, base, out);
  if (over) paint_hover(p, in, laid, out);
  if ((ptr.clicked || ptr.dragging || ptr.drag_ended) && ptr.interact)
    out.go_to = move_to_go_to(in, laid);
  if (has_strip) out.strip = laid.strip_rect;
  p.pop_clip();
  if (!labels.empty()) {
    // The labels lie left of the plot, where the first clip would have cut them, so they are drawn
    // under a second one that spans the whole rectangle.
    p.push_clip(R);
    for (const auto& l : labels)
      text_at(p, Anchor::RightMiddle, l.at, l.text, in.colours.faint_text);
    p.pop_clip();
  }
  return out;
}

}  // namespace tavro::ui::chart
