#pragma once
// tests/support/picture_sheet.h: review sheets made of window pictures: the part of a picture
// inside a rectangle, and parts stacked one under the other.
//
//   parts.push_back(picture_sheet::cut(shot, window_bounds, scale));
//   scenes::write_png(picture_sheet::stack(parts), out / "sheet-en.png");
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "ui/toolkit/context.h"
#include "ui/toolkit/geometry.h"

namespace tavro::picture_sheet {

// The part of the picture inside `r` (in points; `scale` pixels a point), with a margin of
// `margin` points, held to the picture.
inline ui::toolkit::Picture cut(const ui::toolkit::Picture& p, ui::toolkit::Rect r, float scale,
                                float margin = 4) {
  const auto clampi = [](float v, std::uint32_t hi) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0F, static_cast<float>(hi)));
  };
  const std::uint32_t x0 = clampi((r.min.x - margin) * scale, p.width);
  const std::uint32_t x1 = clampi((r.max.x + margin) * scale, p.width);
  const std::uint32_t y0 = clampi((r.min.y - margin) * scale, p.height);
  const std::uint32_t y1 = clampi((r.max.y + margin) * scale, p.height);
  ui::toolkit::Picture out;
  out.width = x1 - x0;
  out.height = y1 - y0;
  out.rgba.reserve(std::size_t{out.width} * out.height * 4);
  for (std::uint32_t y = y0; y < y1; ++y) {
    const auto* row = p.rgba.data() + (std::size_t{y} * p.width + x0) * 4;
    out.rgba.insert(out.rgba.end(), row, row + std::size_t{out.width} * 4);
  }
  return out;
}

// The parts one under the other, 8 pixels of grey between them.
inline ui::toolkit::Picture stack(const std::vector<ui::toolkit::Picture>& parts) {
  ui::toolkit::Picture out;
  for (const auto& p : parts) {
    out.width = std::max(out.width, p.width);
    out.height += p.height + 8;
  }
  out.rgba.assign(std::size_t{out.width} * out.height * 4, 128);
  std::uint32_t top = 0;
  for (const auto& p : parts) {
    for (std::uint32_t y = 0; y < p.height; ++y)
      std::copy_n(p.rgba.data() + std::size_t{y} * p.width * 4, std::size_t{p.width} * 4,
                  out.rgba.data() + (std::size_t{top + y} * out.width) * 4);
    top += p.height + 8;
  }
  return out;
}

}  // namespace tavro::picture_sheet
