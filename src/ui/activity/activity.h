#pragma once
// ui/activity/activity.h: the moving wash of colour that marks what the engine is working on, and
// the analysis progress strip's arithmetic, without the toolkit.
//
// Not here: painting the wash into a window (ui/status_draw/strip.cpp, the chart's band) and the
// strip's figures from the App (ui/status/app_status.h).
//
//   const gui::Color c = wash_color(ActivityStyle::BlueWave, x, y, phase, 1.0F);
//   WashMesh mesh;
//   paint_activity_wash(mesh, rect, style, phase, 1.0F);   // then one painter.mesh(...)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::activity {

enum class ActivityStyle : std::uint8_t {
  Rainbow = 0,
  BlueWave = 1,
  Solid = 2,
  Pulse = 3,
  SolidGray = 4,
  SolidGreen = 5,
  GrayWave = 6,
  GrayPulse = 7,
  GreenWave = 8,
  GreenPulse = 9,
};
// The label of the style; anything outside 1..9 gets the rainbow's.
std::string style_label(std::uint8_t style);
// Whether the style moves (everything but the three still ones; an unknown byte stands still,
// as it draws like solid blue).
bool style_moves(std::uint8_t style);

// The wash's colour at (x, y) points at `phase` seconds, premultiplied 8-bit RGBA.
toolkit::Color wash_color(std::uint8_t style, float x, float y, double phase, float opacity);
// The gradient noise the rainbow drifts on, in -1..1.
double noise3(double x, double y, double z);

// Untextured vertices and triangles, for one painter.mesh call.
struct WashMesh {
  std::vector<toolkit::MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};
// Appends the wash over `rect` as cells of at most 10 by 10 points.
void paint_activity_wash(WashMesh& mesh, const toolkit::Rect& rect, std::uint8_t style,
                         double phase, float opacity);

// The progress strip's hover text.
std::string progress_tooltip(bool busy, bool continuous, std::uint64_t done, std::uint64_t total);
// The same, for figures that count the line's positions searched (the whole-game mode) when
// `positions` is set.
std::string progress_tooltip(bool busy, bool continuous, std::uint64_t done, std::uint64_t total,
                             bool positions);

// The strip's count of queued work across frames of one scheduler generation.
struct ProgressTracker {
  std::uint64_t generation = 0;
  std::uint64_t total = 0;
  std::uint64_t pending = 0;
};
struct ProgressFigures {
  std::uint64_t total = 0;
  std::uint64_t done = 0;
};
// One frame's step: the tracker carries on while its generation holds and its queue was not
// empty, growing by new work; otherwise it starts afresh at `pending`.
ProgressFigures track_progress(std::optional<ProgressTracker>& tracker, std::uint64_t generation,
                               std::uint64_t pending);
// The share of the strip painted: full while continuous, else done / max(total, 1), at most 1.
double strip_fraction(bool continuous, std::uint64_t done, std::uint64_t total);

}  // namespace tavro::ui::activity
