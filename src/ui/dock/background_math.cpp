/*
 * Turns a background's settings into numbers for drawing: premultiplied colours, texture
 * coordinates and corner points. The functions share no state, so they can be called in any order.
 * Opacity goes through clamp_opacity before it scales a channel, and polygon_uv leaves the mapping
 * itself to cover_uv or tile_uv. Picture sides that are not positive count as 1, which keeps the
 * divisions defined.
 */
#include "ui/dock/background_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "settings/settings.h"
#include "ui/toolkit/contrast.h"

namespace tavro::ui::dock {

float clamp_opacity(float opacity) {
  if (!(opacity > 0)) return 0;  // NaN too
  return std::min(opacity, 1.0F);
}

toolkit::Color background_color(const std::optional<std::string>& color, float opacity,
                                toolkit::Color fallback) {
  toolkit::Color c = fallback;
  if (color) {
    // Text that does not parse leaves the fallback in place. Only the parsed colour is
    // premultiplied here; the fallback is used as it comes, so it has to be premultiplied already.
    if (auto parsed = settings::parse_hex_color(*color))
      c = toolkit::premultiply(parsed->r, parsed->g, parsed->b, parsed->a);
  }
  const float k = clamp_opacity(opacity);
  auto ch = [k](std::uint8_t v) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(v) * k + 0.5F, 0.0F, 255.0F));
  };
  // Alpha is scaled with the colour channels, which keeps the result premultiplied: {200, 100, 0,
  // 255} at opacity 0.5 becomes {100, 50, 0, 128}.
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

toolkit::Color background_color(const std::optional<std::string>& color, float opacity,
                                toolkit::Color fallback, std::optional<toolkit::Color> under) {
  const toolkit::Color c = background_color(color, opacity, fallback);
  // A result with alpha 0 is returned as it is and stays transparent, instead of turning into the
  // opaque colour under it.
  return under && under->a == 255 && c.a > 0 ? toolkit::over(c, *under) : c;
}

toolkit::Color picture_tint(float opacity) {
  const auto v = static_cast<std::uint8_t>(std::lround(clamp_opacity(opacity) * 255.0F));
  return {v, v, v, v};
}

toolkit::Rect cover_uv(toolkit::Vec2 size, toolkit::Vec2 image) {
  constexpr float tiny = 1.1920929e-7F;  // 2^-23
  const float iw = image.x > 0 ? image.x : 1, ih = image.y > 0 ? image.y : 1;
  const float a = std::max(size.x, tiny) / std::max(size.y, tiny);
  const float b = iw / ih;
  // Only the side on which the picture is too long is cropped. A 300 × 100 area with a square
  // picture has a = 3 and b = 1, so hx stays 0.5 and hy is 1/6: v runs from 1/3 to 2/3.
  const float hx = a < b ? a / b * 0.5F : 0.5F;
  const float hy = b < a ? b / a * 0.5F : 0.5F;
  return {{0.5F - hx, 0.5F - hy}, {0.5F + hx, 0.5F + hy}};
}

toolkit::Rect tile_uv(toolkit::Vec2 size, toolkit::Vec2 image) {
  const float iw = image.x > 0 ? image.x : 1, ih = image.y > 0 ? image.y : 1;
  // Coordinates above 1 stand for repeats, so the texture must be sampled with wrapping: a 300 ×
  // 100 area and a 100 × 50 picture give 3 × 2 tiles.
  return {{0, 0}, {size.x / iw, size.y / ih}};
}

toolkit::Vec2 polygon_uv(toolkit::Vec2 point, const toolkit::Rect& bounds, toolkit::Vec2 image,
                         bool tile) {
  const float bw = bounds.width() > 0 ? bounds.width() : 1;
  const float bh = bounds.height() > 0 ? bounds.height() : 1;
  const toolkit::Vec2 t{(point.x - bounds.min.x) / bw, (point.y - bounds.min.y) / bh};
  const toolkit::Rect uv = tile ? tile_uv({bw, bh}, image) : cover_uv({bw, bh}, image);
  return {uv.min.x + t.x * uv.width(), uv.min.y + t.y * uv.height()};
}

float corner_radius(const toolkit::Rect& area) {
  // The outer max turns the negative radius of an inverted rectangle into 0, for which
  // corner_pieces returns nothing.
  return std::max(0.0F, std::min({AREA_CORNER_RADIUS, area.width() * 0.5F, area.height() * 0.5F}));
}

std::vector<std::array<toolkit::Vec2, 10>> corner_pieces(const toolkit::Rect& area) {
  std::vector<std::array<toolkit::Vec2, 10>> out;
  const float r = corner_radius(area);
  if (!(r > 0)) return out;
  struct Corner {
    toolkit::Vec2 point, centre;
    float from;  // degrees, y down
  };
  const Corner corners[4]{
      {area.min, {area.min.x + r, area.min.y + r}, 180},
      {{area.max.x, area.min.y}, {area.max.x - r, area.min.y + r}, 270},
      {area.max, {area.max.x - r, area.max.y - r}, 0},
      {{area.min.x, area.max.y}, {area.min.x + r, area.max.y - r}, 90},
  };
  for (const auto& c : corners) {
    std::array<toolkit::Vec2, 10> piece;
    piece[0] = c.point;
    for (int i = 0; i < 9; ++i) {
      // Eight steps of 11.25° make the quarter turn. With y down, 180° points left and 270° up, so
      // the top-left arc runs from the left edge to the top edge.
      const double a = (c.from + 11.25 * i) * std::numbers::pi / 180.0;
      piece[static_cast<std::size_t>(i) + 1] = {c.centre.x + r * static_cast<float>(std::cos(a)),
                                                c.centre.y + r * static_cast<float>(std::sin(a))};
    }
    out.push_back(piece);
  }
  return out;
}

bool picture_fits(int width, int height, int texture_limit) {
  return width > 0 && height > 0 && width <= texture_limit && height <= texture_limit;
}

}  // namespace tavro::ui::dock
