/*
 * Colour arithmetic on 8-bit channels: over flattens a translucent colour, and contrast_ratio
 * compares the luminances of two opaque ones.
 */
#include "ui/toolkit/contrast.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::toolkit {

Color over(Color top, Color bottom) {
  auto mix = [&](std::uint8_t t, std::uint8_t b) {
    // The premultiplied top is added unscaled: t 64, alpha 128 over b 200 gives 64 + 99.6, stored
    // as 164.
    const float v = static_cast<float>(t) + static_cast<float>(b) * (255.0F - top.a) / 255.0F;
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

double relative_luminance(Color c) {
  auto linear = [](std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast_ratio(Color a, Color b) {
  const double la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace tavro::ui::toolkit
