// How a command's triangles can be drawn: with the atlas, or in their own colour alone.
//
// The toolkit's plain colour is its atlas's white pixel: a triangle whose corners all sample it
// paints its vertices' colour, which a program without the atlas paints the same; one whose
// corners are also all opaque paints it unblended the same (plain_shader.h). A command is cut into
// runs of such triangles, each drawn by the program it needs; a run too small to repay the change
// of program is drawn by the one before it. Without the toolkit's headers, so it is tested
// without a display.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ui/toolkit/damage.h"

namespace tavro::ui::toolkit::damage {

enum class Paint : std::uint8_t {
  Atlas,   // sampled from the atlas and blended: every triangle can be drawn so
  Plain,   // the vertices' colour, blended
  Opaque,  // the vertices' colour at full alpha, written over what is there
};

// `count` indices from `first` of one command, all to be drawn one way.
struct PaintRun {
  Paint paint = Paint::Atlas;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  friend bool operator==(const PaintRun&, const PaintRun&) = default;
};

// The points of area a run of plain triangles must cover to be drawn apart from those around it.
inline constexpr double LEAST_PLAIN_RUN = 1024;

// The runs of the triangles `idx` draws from `verts` (a command of the atlas's texture: `plain`'s),
// in order, together all of `idx`: each run of one way of drawing that covers at least `least`
// points, the triangles between them drawn as the fewest-demanding way that suits them all
// (an opaque run too small is drawn blended, a blended one too small with the atlas). Indices past
// `verts` and a last incomplete triangle are drawn with the atlas.
std::vector<PaintRun> paint_runs(std::span<const Vert> verts, std::span<const Index> idx,
                                 const PlainColour& plain, double least = LEAST_PLAIN_RUN);

}  // namespace tavro::ui::toolkit::damage
