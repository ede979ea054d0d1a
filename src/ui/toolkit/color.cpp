#include "ui/toolkit/color.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::toolkit {
namespace {
std::uint8_t round_channel(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
// A channel of `to_straight`: the float product rounded half away from zero as std::lround does.
// The product lies in [0, 255] and is a float, so adding the half in double is exact and the
// truncation is the rounding; this runs for every vertex of every translucent shape drawn.
std::uint8_t straight_channel(std::uint8_t v, std::uint8_t a, float k) {
  const float p = static_cast<float>(std::min(v, a)) * k;
  return static_cast<std::uint8_t>(std::min(static_cast<double>(p) + 0.5, 255.0));
}
}  // namespace

Color premultiply(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  const float k = static_cast<float>(a) / 255.0F;
  return {round_channel(r * k), round_channel(g * k), round_channel(b * k), a};
}

Color scaled(Color c, float k) {
  if (!std::isfinite(k)) k = 0.0F;
  k = std::clamp(k, 0.0F, 1.0F);
  return {round_channel(c.r * k), round_channel(c.g * k), round_channel(c.b * k),
          round_channel(c.a * k)};
}

std::array<std::uint8_t, 4> to_straight(Color c) {
  if (c.a == 0) return {0, 0, 0, 0};
  if (c.a == 255) return {c.r, c.g, c.b, 255};
  const float k = 255.0F / static_cast<float>(c.a);
  return {straight_channel(c.r, c.a, k), straight_channel(c.g, c.a, k),
          straight_channel(c.b, c.a, k), c.a};
}

std::uint32_t to_imgui(Color c) {
  auto s = to_straight(c);
  return (static_cast<std::uint32_t>(s[3]) << 24) | (static_cast<std::uint32_t>(s[2]) << 16) |
         (static_cast<std::uint32_t>(s[1]) << 8) | static_cast<std::uint32_t>(s[0]);
}

std::array<float, 4> to_imgui_vec(Color c) {
  auto s = to_straight(c);
  return {s[0] / 255.0F, s[1] / 255.0F, s[2] / 255.0F, s[3] / 255.0F};
}

Color from_imgui(std::uint32_t packed) {
  return premultiply(static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                     static_cast<std::uint8_t>(packed >> 16),
                     static_cast<std::uint8_t>(packed >> 24));
}

}  // namespace tavro::ui::toolkit
