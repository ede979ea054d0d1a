#pragma once
// ui/chart/view.h: the chart's arithmetic: the zoom window, positions to screen x and back,
// values to screen y, the score scale, the gridlines and their labels, the move-number ticks and
// the smoothing of the plotted line. Pure functions; none draws.
//
// Not here: painting (paint.h), the series' values (series.h).
//
//   auto [lo, hi] = chart_render::zoom_about(n, lo, hi, std::exp(0.0045F * dy), centre);
//   float x = chart_render::move_to_x(geometry, 42);
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ui/chart/series.h"

namespace tavro::ui::chart {

// A chart panel's view window, kept in the toolkit's memory under "chart_zoom" and the panel id.
struct ChartZoom {
  float lo = 0;
  float hi = 0;
  std::size_t count = 0;  // the line's length when stored
  std::size_t index = 0;  // the current position when stored
};

// The frame the mappings work in: the plot (or the strip) rectangle, the line's length, the
// window, the score scale and the board's points.
struct ChartGeometry {
  float left = 0, top = 0, right = 0, bottom = 0;
  std::size_t count = 0;
  float lo = 0, hi = 0;
  float scale = 11;
  float points = 361;
  friend bool operator==(const ChartGeometry&, const ChartGeometry&) = default;
};

struct AxisEntry {
  float value = 0;
  std::string label;
};

using Run = std::vector<std::pair<float, float>>;  // (position, value) points

// The centre value of the measure: 0, 0.5 or half the board.
float centre_value(Measure m, float board_points);

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {

using chart::ChartGeometry;

std::pair<float, float> clamp_view(std::size_t n, float lo, float hi);
std::pair<float, float> zoom_about(std::size_t n, float lo, float hi, float factor, float centre);
std::pair<float, float> keep_in_view(std::size_t n, std::size_t current, float lo, float hi);
// The window of this frame before the pointer acts: the stored one clamped, scrolled to the
// current position when the board moved; the whole line without one.
std::pair<float, float> view_window(const std::optional<chart::ChartZoom>& stored, std::size_t n,
                                    std::size_t current);

float move_to_x(const ChartGeometry& g, float position);
std::size_t x_to_move(const ChartGeometry& g, float x);
float value_to_y(const ChartGeometry& g, chart::Measure m, float v);

// S over the positions floor(lo)..ceil(hi).
float score_scale(std::span<const std::optional<float>> score, float lo, float hi);
// The first of p, 2p, 5p, 10p... (p a power of ten) that reaches 0.999 d; 1 for a d that is not
// positive and finite.
double nice_step(double d);
std::vector<std::size_t> tick_moves(float lo, float hi, float width, float spacing);

std::string score_axis_label(float v);
std::string winrate_axis_label(float v);
std::vector<chart::AxisEntry> value_axis(chart::Measure m, float scale, float board_points);

// Subdivisions of the smoothed line for a plot width and window: one point in about three
// points of width, 2 to 16.
int subdivisions(float width, float lo, float hi);

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
// The runs of present values, each smoothed with monotone cubic segments of k subdivisions.
std::vector<Run> smooth_runs(std::span<const std::optional<float>> values, int k);
}  // namespace tavro::ui::chart
