#pragma once
// ui/chart/strip_layout.h: where the chart strip's parts go: the measure buttons, the key and
// the position's figures, in one row when they fit, the key on a row of its own when only it
// does not, else one part per row.
//
// Not here: drawing the strip (ui/panels/chart/strip_ui.cpp), the figures' texts (card.h).
//
//   StripLayout l = chart_strip::layout_strip({w0, w1, w2}, {true, true, true}, panel_width);
#include <array>
#include <cstddef>
#include <vector>

namespace tavro::ui::chart {

inline constexpr float STRIP_INSET = 8.0F;
inline constexpr float STRIP_GAP = 12.0F;
inline constexpr float STRIP_ROW = 24.0F;
inline constexpr float STRIP_BOX = 22.0F;

struct StripPlace {
  std::size_t part = 0;  // 0 the measure buttons, 1 the key, 2 the figures
  std::size_t row = 0;   // from 0 at the top
  float x = 0;           // from the left inset
};

struct StripLayout {
  std::vector<StripPlace> places;  // in part order
  std::size_t rows = 0;
  float height = 0;  // rows * 24 + 4, 0 without parts
  // The top of a row's 22-point box, above the panel's bottom edge.
  [[nodiscard]] float row_top_above_bottom(std::size_t row) const {
    return static_cast<float>(rows) * STRIP_ROW + 1.0F - STRIP_ROW * static_cast<float>(row);
  }
};

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
chart::StripLayout layout_strip(const std::array<float, 3>& widths,
                                const std::array<bool, 3>& shown, float panel_width);
// The width the strip remembers after drawing a part: the figures' only grows, the others
// follow; none when it stays.
bool remember_width(std::size_t part, float drawn, float& remembered);
}  // namespace tavro::ui::chart
