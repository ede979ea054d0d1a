#pragma once
// ui/toolkit/color.h: the program's colours and their conversion at the toolkit boundary.
//
// Colours in the program are 8-bit RGBA with red, green and blue premultiplied by alpha, so that
// "a colour times k" scales all four channels (fading a colour to half is `scaled(c, 0.5F)`).
// Dear ImGui 1.86 blends straight alpha: every colour handed to it goes through `to_imgui`
// (packed ImU32) or `to_imgui_vec` (style colours), which divide by alpha. Never pass a
// program colour to ImGui directly.
//
//   gui::Color accent = gui::rgb(0x47, 0x72, 0xb3);
//   painter.rect_filled(r, 4, gui::scaled(accent, 0.85F));

#include <array>
#include <cstdint>

namespace tavro::ui::toolkit {

struct Color {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  bool operator==(const Color&) const = default;
};

// An opaque colour.
constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
// An opaque colour from 0xrrggbb.
constexpr Color hex(std::uint32_t rrggbb) {
  return rgb(static_cast<std::uint8_t>(rrggbb >> 16), static_cast<std::uint8_t>(rrggbb >> 8),
             static_cast<std::uint8_t>(rrggbb));
}
inline constexpr Color TRANSPARENT{0, 0, 0, 0};
inline constexpr Color WHITE = rgb(255, 255, 255);
inline constexpr Color BLACK = rgb(0, 0, 0);

// A straight-alpha colour premultiplied (black at `alpha` is {0, 0, 0, alpha}).
Color premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
// All four channels multiplied by `k` (clamped to 0..1) and rounded.
Color scaled(Color c, float k);

// The straight-alpha RGBA channels of a premultiplied colour (a channel above alpha is clamped).
std::array<std::uint8_t, 4> to_straight(Color c);
// The packed straight-alpha colour ImGui draws with (IM_COL32 layout: A<<24 | B<<16 | G<<8 | R).
std::uint32_t to_imgui(Color c);
// The same as four floats 0..1 (an ImVec4 for style colours).
std::array<float, 4> to_imgui_vec(Color c);
// The program colour of a packed straight-alpha ImGui colour.
Color from_imgui(std::uint32_t packed);

}  // namespace tavro::ui::toolkit
