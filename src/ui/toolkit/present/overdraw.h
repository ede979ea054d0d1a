// Fills a whole frame can leave out: opaque shapes of the colour the window is cleared with, over
// pixels that nothing but that colour has reached yet (the backgrounds of a window and of the area
// inside it, each the colour the frame starts from). Under software rendering each such fill of the
// window costs the rasteriser a million blended pixels that change none of them.
//
// Likewise what is drawn under an opaque plain shape (the board over its area's background): its
// pixels are the shape's whatever was under them, so the commands drawn before it are drawn in clip
// rectangles around it.
//
// Works on the comparison's plain copies of the draw lists (damage.h), without the toolkit's
// headers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/toolkit/present/damage.h"

namespace tavro::ui::toolkit::present {

// A triangle of a frame: its list, and the place of its first index in that list's indices.
struct TriangleAt {
  std::size_t list = 0;
  std::uint32_t first_index = 0;
  friend bool operator==(const TriangleAt&, const TriangleAt&) = default;
};

// Where the lists' points fall on the framebuffer (a frame's display corner and its pixels a
// point), and the colour the window is cleared with, packed as the lists pack theirs (opaque).
struct ClearedWindow {
  std::array<float, 2> corner{0, 0};
  std::array<float, 2> scale{1, 1};
  std::uint32_t colour = 0;
};

// The triangles of a frame drawn whole that change no pixel: each of the plain colour (`solid`'s
// texture and white pixel) in the window's clear colour, opaque, of some size, where no triangle
// drawn before it (and kept) reaches, within the clip rectangles. In drawing order. A command with
// a callback ends the search: what it draws is not known.
std::vector<TriangleAt> hidden_clear_fills(std::span<const ListView> lists,
                                           const ClearedWindow& window, const PlainColour& solid);

// A run of a command's indices, drawn in the command's own clip rectangle or in `clips` (window
// points) instead (none: not at all).
struct ClipPart {
  std::uint32_t idx_offset = 0;
  std::uint32_t elem_count = 0;
  bool own_clip = true;
  std::vector<std::array<float, 4>> clips;
  friend bool operator==(const ClipPart&, const ClipPart&) = default;
};

// A command of a frame drawn whole as runs of its triangles, in their order: those that reach
// under opaque shapes drawn after it are drawn only outside the pixels the shapes cover whole.
struct ClipSplit {
  std::size_t list = 0;
  std::size_t cmd = 0;
  std::vector<ClipPart> parts;
  friend bool operator==(const ClipSplit&, const ClipSplit&) = default;
};

// The commands of a frame drawn whole that reach far enough under a later large shape of the plain
// colour whose every corner is opaque (a convex fan of triangles, as the toolkit fills a shape):
// the pixels of their scissor box the shape covers, less a margin, are cut away, and the rest is
// given as clip rectangles on whole pixels, which the renderer's scissor boxes keep exactly. Only
// where a point is a pixel (the frame's corner at 0, one pixel a point) on a framebuffer `height`
// pixels high; nothing past a callback. In drawing order.
std::vector<ClipSplit> covered_clips(std::span<const ListView> lists, const ClearedWindow& window,
                                     const PlainColour& solid, int height);

// A run of a list's commands drawn as one in a single clip rectangle (window points on whole
// pixels), the renderer changing its state once for them all.
struct SharedClip {
  std::size_t list = 0;
  std::size_t first = 0;
  std::size_t count = 0;
  std::array<float, 4> clip{};
  friend bool operator==(const SharedClip&, const SharedClip&) = default;
};

// The runs of consecutive commands of a frame drawn whole (those of `splits` aside) that can share
// a clip rectangle: of one texture, their indices one after another, and the box around their
// scissor boxes cutting away no pixel of a triangle's that its own does not keep. Only where a
// point is a pixel, as for covered_clips; nothing past a callback. In drawing order.
std::vector<SharedClip> shared_clips(std::span<const ListView> lists, const ClearedWindow& window,
                                     int height, std::span<const ClipSplit> splits);

}  // namespace tavro::ui::toolkit::present
