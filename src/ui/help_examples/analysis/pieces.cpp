/*
 * Paints the small parts shared by the analysis figures through whatever painter it is given, with
 * sizes taken from the rectangle or board cell it receives. The plain functions keep nothing
 * between calls. The chart is an object that lives for one frame: its constructor decides whether
 * it is shown and reads the pointer, paint() may then run several times while the story is drawn,
 * and finish() passes the first painting's outcome on.
 */
#include "ui/help_examples/analysis/pieces.h"

#include <algorithm>
#include <cmath>

#include "ui/activity/activity.h"
#include "ui/board/style.h"
#include "ui/chart/scaled_painter.h"
#include "ui/chart/series.h"
#include "ui/panels/chart/chart_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples::analysis {

std::size_t progress_strip(toolkit::Painter& painter, const toolkit::Rect& rect, bool busy,
                           const ::tavro::settings::DisplaySection& display, float fraction,
                           double time, toolkit::Color track) {
  // Written as a negated test so that a NaN size also returns here. The result counts shapes: 0
  // for no room, 1 for the track alone, 2 with the wash.
  if (!(rect.width() > 0 && rect.height() > 0)) return 0;
  painter.rect_filled(rect, 0, track);
  if (!busy || !(fraction > 0)) return 1;
  const auto style = static_cast<std::uint8_t>(display.animation_style);
  // A still style, or animations switched off, pins the phase at 0, so the wash looks the same in
  // successive frames.
  const double phase = display.animations && activity::style_moves(style) ? time : 0.0;
  activity::WashMesh mesh;
  // A fraction above 1 fills the track and no more; 0.25 of a strip 400 wide washes 100.
  const float filled = std::min(fraction, 1.0F) * rect.width();
  activity::paint_activity_wash(mesh, {rect.min, {rect.min.x + filled, rect.max.y}}, style, phase,
                                1.0F);
  painter.mesh(mesh.vertices, mesh.indices, nullptr);
  return 2;
}

// Either corner may come out left of or above the other on the screen, hence the min and max. With
// a cell of 20 and points at (100, 200) and (160, 140), the rectangle runs from (90, 130) to (170,
// 210).
toolkit::Rect region_rect(const game::BoardGeometry& g, const game::PointRect& r) {
  const game::ScreenPos a = g.to_screen(r.x0, r.y0), b = g.to_screen(r.x1, r.y1);
  const float half = g.cell / 2;
  return {{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half},
          {std::max(a.x, b.x) + half, std::max(a.y, b.y) + half}};
}

StoryChart::StoryChart(Region& region, const FigureContext& context, std::string_view salt,
                       const toolkit::Rect& rect)
    : region_(region), context_(context), id_(toolkit::id(region.id, salt)), rect_(rect) {
  // When this is false the pointer, zoom and colours stay at their defaults, paint() returns at
  // once and first_ stays empty, so finish() does nothing either.
  shown_ = rect.width() > 8 && rect.height() > 8 && region.visible(rect);
  if (!shown_) return;
  pointer_ = ui::panels::chart::plot_pointer(region.ui, id_, rect);
  zoom_ = ui::panels::chart::kept_zoom(region.ui, id_);
  colours_ = board::class_colours(context.settings.analysis.class_colors);
}

void StoryChart::paint(toolkit::Painter& painter, const chart::LineData& line,
                       std::span<const tavro::review::Vertex> played, std::uint8_t board_height,
                       const std::vector<bool>& busy, std::size_t current, double seconds) {
  if (!shown_) return;
  const chart::ChartSeries series = chart::from_line_data(
      chart::LineData::clone(line), {played.begin(), played.end()}, board_height);
  // The chart is laid out in unzoomed units and painted through a ScaledPainter given the same
  // zoom. A zoom of 0 falls back to 1, as the rectangle is divided by it.
  const float zoom = region_.ui.zoom() > 0 ? region_.ui.zoom() : 1.0F;
  chart::ChartInput in;
  in.rect = {{rect_.min.x / zoom, rect_.min.y / zoom}, {rect_.max.x / zoom, rect_.max.y / zoom}};
  in.series = &series;
  in.class_colours = colours_;
  in.current = std::min(current, series.last());
  in.in_flight = busy;
  const auto style = static_cast<std::uint8_t>(context_.settings.display.animation_style);
  in.wash_style = style;
  in.animate = context_.settings.display.animations && activity::style_moves(style);
  in.time = seconds;
  in.classes = &context_.classes;
  const auto colors = toolkit::theme_colors(region_.ui);
  in.colours.faint_text = colors.weak_text;
  in.colours.strip_background = colors.darkest;
  in.zoom = zoom_;
  in.pointer = pointer_;
  chart::ScaledPainter scaled(painter, zoom);
  chart::ChartOutput out = chart::paint_chart(scaled, in);
  // A story can paint the chart at more than one moment in a frame; later outputs are dropped, so
  // finish() sees the first one.
  if (!first_) first_ = std::move(out);
}

void StoryChart::finish() {
  if (first_) ui::panels::chart::plot_outcome(region_.ui, id_, *first_, colours_);
}

namespace {

constexpr toolkit::Color HALO{0, 0, 0, 165};
constexpr toolkit::Color MINT = toolkit::rgb(0x82, 0xF0, 0xC3);
constexpr toolkit::Color VIOLET = toolkit::rgb(0x96, 0x60, 0xE8);
constexpr toolkit::Color WHITE_MARK = toolkit::rgb(0xFA, 0xFA, 0xFA);

toolkit::Vec2 centre(const game::BoardGeometry& g, game::Point p) {
  const game::ScreenPos s = g.to_screen(p.x, p.y);
  return {s.x, s.y};
}

bool marked(const std::set<tavro::review::Vertex>* markers, game::Point p) {
  return markers != nullptr && markers->contains(tavro::review::Vertex::at(p.x, p.y));
}

}  // namespace

// A cell of 20 gives a ring of 1.7 and a halo of 3.57; below a cell of about 11.8 the ring stays
// at 1.
std::pair<float, float> guess_ring_widths(float cell) {
  const float w = std::max(0.085F * cell, 1.0F);
  return {w, 2.1F * w};
}

// The guess comes last, so its ring lies over the other marks.
void guess_answer_marks(toolkit::Painter& painter, const game::BoardGeometry& g,
                        const GuessReveal& reveal, const std::set<tavro::review::Vertex>* markers) {
  const float cell = g.cell;
  if (!(cell > 0)) return;
  if (reveal.best && !marked(markers, *reveal.best)) {
    const float r = 0.6F * 0.48F * cell, w = std::max(0.075F * cell, 1.0F);
    painter.circle_stroke(centre(g, *reveal.best), r, 2.1F * w, HALO);
    painter.circle_stroke(centre(g, *reveal.best), r, w, MINT);
  }
  if (reveal.game_move && !(reveal.guess && *reveal.guess == *reveal.game_move)) {
    const toolkit::Vec2 c = centre(g, *reveal.game_move);
    const float s = 0.62F * 0.48F * cell;
    const std::array<toolkit::Vec2, 3> tri{
        {{c.x, c.y - s}, {c.x + s * 0.866F, c.y + s * 0.5F}, {c.x - s * 0.866F, c.y + s * 0.5F}}};
    painter.polyline(tri, true, std::max(0.06F * cell, 1.0F), WHITE_MARK);
  }
  if (reveal.guess) {
    const toolkit::Vec2 c = centre(g, *reveal.guess);
    // On a marker the ring moves inward by half its width, so its outer edge lands at 0.48 of a
    // cell.
    if (marked(markers, *reveal.guess)) {
      const float w = std::max(0.07F * cell, 1.0F);
      const float r = 0.48F * cell - 0.5F * w;
      painter.circle_stroke(c, r, 1.6F * w, HALO);
      painter.circle_stroke(c, r, w, VIOLET);
    } else {
      const auto [w, halo] = guess_ring_widths(cell);
      const float r = 0.92F * 0.48F * cell;
      painter.circle_stroke(c, r, halo, HALO);
      painter.circle_stroke(c, r, w, VIOLET);
    }
  }
}

void guess_thinking_ring(toolkit::Painter& painter, const game::BoardGeometry& g,
                         std::optional<game::Point> guess) {
  if (!guess || !(g.cell > 0)) return;
  // The violet's channels are scaled by the alpha, 115 of 255, so red 150 becomes 67.
  painter.circle_stroke(centre(g, *guess), 0.92F * 0.48F * g.cell, std::max(0.09F * g.cell, 1.0F),
                        toolkit::Color{0x96 * 115 / 255, 0x60 * 115 / 255, 0xE8 * 115 / 255, 115});
}

void dashed_line(toolkit::Painter& painter, float x0, float x1, float y, toolkit::Color colour) {
  // Infinite ends are refused because the loop below would not finish. From 0 to 20 it draws 0 to
  // 5, 9 to 14 and 18 to 20.
  if (!(x1 > x0) || !std::isfinite(x0) || !std::isfinite(x1)) return;
  for (float x = x0; x < x1; x += 9) painter.line({x, y}, {std::min(x + 5, x1), y}, 1, colour);
}

void bar_marker(toolkit::Painter& painter, float x, float bottom, toolkit::Color colour) {
  const std::array<toolkit::Vec2, 3> tri{
      {{x, bottom + 2}, {x + 4, bottom + 8}, {x - 4, bottom + 8}}};
  painter.convex_filled(tri, colour);
}

}  // namespace tavro::ui::help_examples::analysis
