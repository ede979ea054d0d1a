#include "ui/widgets/color_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace tavro::ui::widgets::color {
namespace {
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0F, 1.0F) : 0.0F; }
toolkit::Color opaque(Rgb c) { return toolkit::rgb(c.r, c.g, c.b); }
}  // namespace

float srgb_to_linear(std::uint8_t byte) {
  float c = static_cast<float>(byte) / 255.0F;
  return c <= 0.04045F ? c / 12.92F : std::pow((c + 0.055F) / 1.055F, 2.4F);
}

namespace {
// The 255 lights where the encoded value crosses a half step, and for each of 4096 equal buckets
// of light the byte at the bucket's start. The buckets are narrower than the closest two half
// steps, so a light is at most one step past its bucket's byte.
struct EncodeTables {
  std::array<float, 256> half_steps{};  // the last one above every light
  std::array<std::uint8_t, 4097> bucket{};
  EncodeTables() {
    for (std::size_t i = 0; i < 255; ++i) {
      const double v = (static_cast<double>(i) + 0.5) / 255.0;
      half_steps[i] =
          static_cast<float>(v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
    }
    half_steps[255] = 2.0F;
    std::size_t byte = 0;
    for (std::size_t k = 0; k < bucket.size(); ++k) {
      const float start = static_cast<float>(k) / 4096.0F;
      while (byte < 255 && start >= half_steps[byte]) ++byte;
      bucket[k] = static_cast<std::uint8_t>(byte);
    }
  }
};
const EncodeTables ENCODE;
}  // namespace

std::uint8_t linear_to_srgb(float linear) {
  const float l = clamp01(linear);
  std::uint8_t byte = ENCODE.bucket[static_cast<std::size_t>(l * 4096.0F)];
  while (l >= ENCODE.half_steps[byte]) ++byte;
  return byte;
}

Hsva to_hsva(Rgb rgb) {
  float r = srgb_to_linear(rgb.r);
  float g = srgb_to_linear(rgb.g);
  float b = srgb_to_linear(rgb.b);
  float mx = std::max({r, g, b});
  float mn = std::min({r, g, b});
  float d = mx - mn;
  Hsva out{0, mx > 0 ? d / mx : 0, mx, 1};
  if (d > 0) {
    float h = 0;
    if (mx == r) {
      h = (g - b) / d;
      if (h < 0) h += 6;
    } else if (mx == g) {
      h = (b - r) / d + 2;
    } else {
      h = (r - g) / d + 4;
    }
    out.h = h / 6;
  }
  return out;
}

namespace {

// The three channels of a colour of the hue's `sector` (0 to 5, red to magenta): the value, the
// lowest channel and the one between them, in the order red, green, blue.
template <class T>
constexpr std::array<T, 3> arrange(int sector, T value, T low, T other) {
  switch (sector) {
    case 0:
      return {value, other, low};
    case 1:
      return {other, value, low};
    case 2:
      return {low, value, other};
    case 3:
      return {low, other, value};
    case 4:
      return {other, low, value};
    default:
      return {value, low, other};
  }
}

}  // namespace

Rgb to_rgb(const Hsva& hsva) {
  float h = clamp01(hsva.h);
  float s = clamp01(hsva.s);
  float v = clamp01(hsva.v);
  float r = v;
  float g = v;
  float b = v;
  if (s > 0) {
    float hh = h >= 1 ? 0 : h * 6;
    int i = static_cast<int>(hh);
    float f = hh - static_cast<float>(i);
    float p = v * (1 - s);
    float q = v * (1 - s * f);
    float t = v * (1 - s * (1 - f));
    const auto c = arrange(i, v, p, i % 2 == 0 ? t : q);
    r = c[0], g = c[1], b = c[2];
  }
  return {linear_to_srgb(r), linear_to_srgb(g), linear_to_srgb(b)};
}

std::string canonical_hex(Rgb rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", rgb.r, rgb.g, rgb.b);
  return buf;
}

Hsva start(const std::optional<PickerState>& stored, Rgb colour) {
  if (stored && stored->rgb == colour) return stored->hsva;
  return to_hsva(colour);
}

PickerState finish(Rgb entry, Rgb now, bool changed_here, const Hsva& hsva) {
  if (now == entry || changed_here) return {now, hsva};
  return {now, to_hsva(now)};
}

std::pair<float, float> square_at(const toolkit::Rect& square, toolkit::Vec2 pointer) {
  float w = square.width();
  float h = square.height();
  float s = w > 0 ? (pointer.x - square.min.x) / w : 0;
  float v = h > 0 ? (square.max.y - pointer.y) / h : 0;
  return {clamp01(s), clamp01(v)};
}

float hue_at(const toolkit::Rect& bar, float pointer_x) {
  float w = bar.width();
  return clamp01(w > 0 ? (pointer_x - bar.min.x) / w : 0);
}

float hue_step(float hue, bool up, bool down) {
  if (up == down) return hue;
  return std::clamp(hue + (up ? 1.0F : -1.0F) / 36.0F, 0.0F, 1.0F);
}

widgets::Mesh square_mesh(const toolkit::Rect& square, float hue) {
  // Each point is to_rgb({hue, s, v, 1}) with s = k / 24 across and v = j / 24 up, worked out
  // with the same arithmetic but shared where it repeats: the hue's sector and fraction once for
  // the square, and per point only the channel between the lowest and the value.
  // The value's byte and the lowest channel's, v × (1 − s), do not depend on the hue: encoded once.
  struct HueFree {
    std::array<std::uint8_t, 25> value{};
    std::array<std::array<std::uint8_t, 25>, 25> low{};
    HueFree() {
      for (int j = 0; j <= 24; ++j) {
        const float v = static_cast<float>(j) / 24;
        value[static_cast<std::size_t>(j)] = linear_to_srgb(v);
        for (int k = 0; k <= 24; ++k) {
          const float s = static_cast<float>(k) / 24;
          low[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
              linear_to_srgb(v * (1 - s));
        }
      }
    }
  };
  static const HueFree hue_free;
  widgets::Mesh m;
  m.vertices.resize(25 * 25);
  const float h = clamp01(hue);
  const float hh = h >= 1 ? 0 : h * 6;
  const int sector = static_cast<int>(hh);
  const float f = hh - static_cast<float>(sector);
  const bool rising = sector % 2 == 0;  // the sectors where the third channel is t, not q
  auto* out = m.vertices.data();
  for (int j = 0; j <= 24; ++j) {
    const float v = static_cast<float>(j) / 24;
    const std::uint8_t vb = hue_free.value[static_cast<std::size_t>(j)];
    const auto& low = hue_free.low[static_cast<std::size_t>(j)];
    const float y = square.max.y - square.height() * v;
    for (int k = 0; k <= 24; ++k) {
      const float s = static_cast<float>(k) / 24;
      const toolkit::Vec2 pos{square.min.x + square.width() * s, y};
      if (k == 0) {
        *out++ = {pos, toolkit::rgb(vb, vb, vb)};
        continue;
      }
      const std::uint8_t pb = low[static_cast<std::size_t>(k)];
      const std::uint8_t ob =
          linear_to_srgb(rising ? v * (1 - s * (1 - f)) : v * (1 - s * f));  // t or q
      const auto c = arrange(sector, vb, pb, ob);
      *out++ = {pos, toolkit::rgb(c[0], c[1], c[2])};
    }
  }
  m.indices.resize(24 * 24 * 6);
  auto* index = m.indices.data();
  for (std::uint32_t j = 0; j < 24; ++j) {
    for (std::uint32_t k = 0; k < 24; ++k) {
      const std::uint32_t a = j * 25 + k;
      const std::uint32_t b = a + 1;
      const std::uint32_t c = a + 25;
      const std::uint32_t d = c + 1;
      for (std::uint32_t v : {a, b, d, a, d, c}) *index++ = v;
    }
  }
  return m;
}

widgets::Mesh hue_mesh(const toolkit::Rect& bar) {
  widgets::Mesh m;
  m.vertices.reserve(50);
  for (int n = 0; n <= 24; ++n) {
    float f = static_cast<float>(n) / 24;
    toolkit::Color c = opaque(to_rgb({f, 1, 1, 1}));
    float x = bar.min.x + bar.width() * f;
    m.vertices.push_back({{x, bar.min.y}, c});
    m.vertices.push_back({{x, bar.max.y}, c});
  }
  for (std::uint32_t n = 0; n < 24; ++n) {
    std::uint32_t t0 = 2 * n;
    for (std::uint32_t v : {t0, t0 + 2, t0 + 3, t0, t0 + 3, t0 + 1}) m.indices.push_back(v);
  }
  return m;
}

}  // namespace tavro::ui::widgets::color
