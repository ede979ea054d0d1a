#pragma once
// ui/widgets/color_model.h: the colour picker's arithmetic, without the toolkit — hue,
// saturation and value over linear-light RGB (bytes are sRGB-encoded), the state kept between
// frames, the pointer and key rules of the square and the hue bar, and their vertex tables.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/toolkit/geometry.h"
#include "ui/widgets/widget_rules.h"

namespace tavro::ui::widgets::color {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
// Hue, saturation, value and alpha, each 0 to 1 (hue 1 is 360 degrees).
struct Hsva {
  float h = 0, s = 0, v = 0, a = 1;
  bool operator==(const Hsva&) const = default;
};

float srgb_to_linear(std::uint8_t byte);
std::uint8_t linear_to_srgb(float linear);
Hsva to_hsva(Rgb rgb);
Rgb to_rgb(const Hsva& hsva);

// "#rrggbb" in lower case.
std::string canonical_hex(Rgb rgb);

// What the picker keeps between frames: the colour as it was when stored and its HSVA, so that a
// grey keeps its hue and black its hue and saturation.
struct PickerState {
  Rgb rgb;
  Hsva hsva;
  bool operator==(const PickerState&) const = default;
};
// Where a frame starts: the stored HSVA while it still belongs to the colour, else the colour's.
Hsva start(const std::optional<PickerState>& stored, Rgb colour);
// What is stored at the end of a frame: the HSVA as it is when the colour did not change or the
// square or bar changed it, else (a number box or the hex box changed it) the new colour's own.
PickerState finish(Rgb entry, Rgb now, bool changed_here, const Hsva& hsva);

// The square's saturation and value under the pointer, clamped to the square.
std::pair<float, float> square_at(const toolkit::Rect& square, toolkit::Vec2 pointer);
// The hue under the pointer on the bar, clamped.
float hue_at(const toolkit::Rect& bar, float pointer_x);
// One key step of 10 degrees up or down, clamped to 0..1 (no wrap); both or neither: unchanged.
float hue_step(float hue, bool up, bool down);

// The square: 25 × 25 vertices coloured HSVA(hue, k/24, j/24), saturation to the right and value
// upwards, two triangles per cell.
widgets::Mesh square_mesh(const toolkit::Rect& square, float hue);
// The hue bar: 25 columns of two vertices, HSVA(n/24, 1, 1).
widgets::Mesh hue_mesh(const toolkit::Rect& bar);

}  // namespace tavro::ui::widgets::color
