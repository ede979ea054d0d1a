// Fills a whole frame can leave out: opaque shapes of the colour the window is cleared with, over
// pixels that nothing but that colour has reached yet (the backgrounds of a window and of the area
// inside it, each the colour the frame starts from). Under software rendering each such fill of the
// window costs the rasteriser a million blended pixels that change none of them.
//
// Works on the comparison's plain copies of the draw lists (damage.h), without the toolkit's
// headers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "ui/toolkit/damage.h"

namespace tavro::gui::damage {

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

}  // namespace tavro::gui::damage
