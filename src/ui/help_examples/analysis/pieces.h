#pragma once
// ui/help_examples/analysis/pieces.h: the drawing pieces the analysis chapter's figures combine:
// the progress strip under a mock menu bar, the real score chart painted with a story, a region's
// screen rectangle, the bars of visits, and the marks a guess leaves on the board (the faint ring
// while the engine judges it, then the answer).
//
//   progress_strip(painter, rect, busy, display, fraction, time);
//   guess_answer_marks(painter, geometry, reveal, markers);
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "game/geometry.h"
#include "game/point.h"
#include "review/analysis.h"
#include "settings/settings.h"
#include "ui/chart/line_data.h"
#include "ui/chart/paint.h"
#include "ui/help_examples/figure.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::help_examples::analysis {

// The track, and the user's activity wash over `fraction` of it while busy. `time` is the wash's
// phase (read by the caller only for a moving style). Returns the number of shapes painted.
std::size_t progress_strip(toolkit::Painter& painter, const toolkit::Rect& rect, bool busy,
                           const ::tavro::settings::DisplaySection& display, float fraction,
                           double time, toolkit::Color track);

// The screen rectangle spanned by the two corner points, grown by half a cell.
toolkit::Rect region_rect(const game::BoardGeometry& g, const game::PointRect& r);

// The real score chart in a story, painted with it through the story's painter. Made before the
// story is drawn, over the chart's rectangle, it reads the frame's pointer there (hover, clicks,
// drags, the wheel); the story paints it at each of its moments; finish() then keeps what the
// pointer did in the frame's own drawing (the zoom window, the hover card). What the reader
// clicks or zooms stays in the chart's memory under the figure's id: the figure only shows it.
//
//   StoryChart chart(region, context, "verify-chart", verify_chart_rect(scene));
//   ... in the story: chart.paint(p, line, played, height, busy, current, seconds);
//   chart.finish();
class StoryChart {
 public:
  StoryChart(Region& region, const FigureContext& context, std::string_view salt,
             const toolkit::Rect& rect);
  // The chart showing the line record with the busy entries washed, the wash at `seconds`.
  void paint(toolkit::Painter& painter, const chart::LineData& line,
             std::span<const tavro::review::Vertex> played, std::uint8_t board_height,
             const std::vector<bool>& busy, std::size_t current, double seconds);
  void finish();

 private:
  Region& region_;
  const FigureContext& context_;
  toolkit::Id id_;
  toolkit::Rect rect_;
  bool shown_ = false;  // big enough, and on the page
  chart::PointerInput pointer_;
  std::optional<chart::ChartZoom> zoom_;
  std::vector<toolkit::Color> colours_;
  std::optional<chart::ChartOutput> first_;  // the frame's own painting's
};

// The answer of a guess: the engine's best (where no candidate marker shows it), the game's move
// (unless it is the guess) and the guess's violet ring.
struct GuessReveal {
  std::optional<game::Point> game_move;
  std::optional<game::Point> guess;
  std::optional<game::Point> best;
};
void guess_answer_marks(toolkit::Painter& painter, const game::BoardGeometry& g,
                        const GuessReveal& reveal, const std::set<tavro::review::Vertex>* markers);
// The faint violet ring of a guess being judged.
void guess_thinking_ring(toolkit::Painter& painter, const game::BoardGeometry& g,
                         std::optional<game::Point> guess);
// Ring widths of the answer's guess ring off a marker: (ring, halo).
std::pair<float, float> guess_ring_widths(float cell);

// A dashed horizontal line: dashes 5 long, gaps 4.
void dashed_line(toolkit::Painter& painter, float x0, float x1, float y, toolkit::Color colour);
// The marker triangle under a bar: apex 2 below the area, base 8 wide 6 lower.
void bar_marker(toolkit::Painter& painter, float x, float bottom, toolkit::Color colour);

}  // namespace tavro::ui::help_examples::analysis
