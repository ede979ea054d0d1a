#pragma once
// ui/dock/background_math.h: the arithmetic of painted backgrounds: colour and opacity,
// texture coordinates of a covering or tiled picture, the rounded corners cut out of an area.
//
// Not here: reading the pictures (picture_cache.h), painting them (ui/dock_draw).
//
//   gui::Rect uv = dock_view::cover_uv({200, 400}, {1000, 500});    // x 0.375..0.625, y 0..1
//   gui::Color c = dock_view::background_color(bg, theme.panel_fill);

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/toolkit/color.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::dock {

// Opacity as painted: NaN and below 0 count as 0, above 1 as 1.
float clamp_opacity(float opacity);
// The colour text read as hex when valid, else the fallback; every channel × opacity (+ 0.5,
// truncated, clamped).
toolkit::Color background_color(const std::optional<std::string>& color, float opacity,
                                toolkit::Color fallback);
// The same as it is painted over `under`: over an opaque colour (a window's own, without a
// picture) a translucent one is painted as the colour it makes there, the same pixels in an opaque
// shape under which the window's drawing leaves out what lies below.
toolkit::Color background_color(const std::optional<std::string>& color, float opacity,
                                toolkit::Color fallback, std::optional<toolkit::Color> under);
// The tint a picture is drawn with: white, every channel round(opacity × 255).
toolkit::Color picture_tint(float opacity);

// Texture coordinates of a picture of `image` pixels covering a rectangle of `size`: the picture
// keeps its proportions, is centred and cropped on its longer side.
toolkit::Rect cover_uv(toolkit::Vec2 size, toolkit::Vec2 image);
// Repeating at the picture's own pixel size.
toolkit::Rect tile_uv(toolkit::Vec2 size, toolkit::Vec2 image);
// A point's texture coordinate when the picture is mapped over `bounds` (tiled or covering).
toolkit::Vec2 polygon_uv(toolkit::Vec2 point, const toolkit::Rect& bounds, toolkit::Vec2 image,
                         bool tile);

inline constexpr float AREA_CORNER_RADIUS = 6.0F;
// min(6, width / 2, height / 2).
float corner_radius(const toolkit::Rect& area);
// The four pieces between an area's corners and their quarter circles: ten points each (the
// corner, then nine points on the arc, 11.25° apart). Empty when the radius is 0.
std::vector<std::array<toolkit::Vec2, 10>> corner_pieces(const toolkit::Rect& area);

// Whether a picture of these pixel dimensions may be uploaded: both positive and within the
// texture limit.
bool picture_fits(int width, int height, int texture_limit);

}  // namespace tavro::ui::dock
