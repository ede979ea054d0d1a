#pragma once
// ui/chart/paint.h: one frame of a chart panel painted through a gui::Painter: the plot of the
// chosen measure, its axes and labels, the phase lines, the findings strip, the cursor, the wash
// over moves being read, and what the pointer did (zoom, hover, a move to go to). No toolkit:
// the caller hands in the pointer's record and the stored zoom window, and keeps what comes back.
//
// Not here: the toolkit's pointer and menus (ui/panels/chart/chart_draw.h), the arithmetic
// (view.h).
//
//   chart::ChartInput in{.rect = r, .series = &series, .current = 37, .options = view, ...};
//   chart::ChartOutput out = chart_render::paint_chart(painter, in);
//   if (out.go_to) ...; if (out.zoom) memory.put(id, *out.zoom);
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "docking/view_options.h"
#include "review/classes.h"
#include "ui/chart/card.h"
#include "ui/chart/series.h"
#include "ui/chart/view.h"
#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::chart {

// What the pointer did on the panel this frame (positions in the panel's coordinates).
struct PointerInput {
  std::optional<toolkit::Vec2> hover;     // the pointer, when the panel is hovered
  std::optional<toolkit::Vec2> interact;  // where the press or drag is, when there is one
  bool clicked = false;
  bool double_clicked = false;
  bool dragging = false;
  bool drag_ended = false;
  float scroll_x = 0;
  float scroll_y = 0;
  float pinch = 1;
};

struct ChartColours {
  toolkit::Color strip_background = toolkit::rgb(30, 30, 34);
  toolkit::Color faint_text = toolkit::rgb(150, 150, 150);
};

struct ChartInput {
  toolkit::Rect rect;
  const ChartSeries* series = nullptr;
  std::span<const toolkit::Color> class_colours;
  std::size_t current = 0;
  docking::ChartView options;
  std::vector<bool> in_flight;  // per position of the line (shorter: the rest is not)
  bool animate = false;         // animations on and a moving wash style
  double time = 0;              // the frame's time in seconds, the moving wash's phase
  std::uint8_t wash_style = 0;
  const review::MoveClasses* classes = nullptr;
  ChartColours colours;
  std::optional<ChartZoom> zoom;
  PointerInput pointer;
  // While the engine's opinion is hidden (a guess, a game against the engine): no hover, card or
  // move past this position.
  std::optional<std::size_t> reveal_limit;
};

// The hover card the caller shows beside the pointer.
struct CardRequest {
  HoverCard card;
  std::optional<std::string> note;  // the hovered mark's note, over the strip
  std::size_t position = 0;
  Measure measure = Measure::Points;
  toolkit::Vec2 pointer;
};

struct ChartOutput {
  std::optional<std::size_t> go_to;
  std::optional<std::size_t> hover;
  std::optional<toolkit::Rect> strip;
  std::optional<ChartZoom> zoom;  // the window to store; none when nothing was drawn
  bool scroll_taken = false;      // the frame's scroll is the chart's
  bool animating = false;         // a moving wash was drawn: ask for the next frame in 33 ms
  std::optional<CardRequest> card;
};

// The colour of a class's marks: its entry, the last past the end, gray without any.
toolkit::Color class_colour(std::span<const toolkit::Color> colours, std::size_t index);
// A class's loss-mark radius: 2 + 0.6 (5 - c) below 5, 2 from 5 on.
float mark_radius(std::size_t klass);

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
// One findings mark: a circle (a loss) or a diamond (a highlight), filled or hollow.
void paint_finding_mark(toolkit::Painter& p, bool highlight, toolkit::Color colour, bool hollow,
                        float x, float y, float radius);
inline constexpr toolkit::Color GOLD = toolkit::rgb(230, 190, 60);
}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
chart::ChartOutput paint_chart(toolkit::Painter& painter, const chart::ChartInput& in);
// The mark nearest to the pointer among those inside the window; none without any.
std::optional<std::size_t> nearest_mark(const chart::ChartGeometry& strip,
                                        const chart::ChartSeries& series, float x, float y);
}  // namespace tavro::ui::chart
