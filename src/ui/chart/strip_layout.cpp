/*
 * Places up to three parts of given widths in a strip, going from one row to two to one row per
 * part as the panel narrows, and tells when a drawn width differs enough to be remembered. The
 * layout replaces unusable widths, picks the rows, works out each x within its row and sorts the
 * places by part last.
 */
#include "ui/chart/strip_layout.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::chart {

using namespace tavro::ui::chart;

namespace {
float row_width(const std::vector<std::size_t>& parts, const std::array<float, 3>& widths) {
  float w = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) w += widths[parts[i]] + (i > 0 ? STRIP_GAP : 0);
  return w;
}
}  // namespace

StripLayout layout_strip(const std::array<float, 3>& raw, const std::array<bool, 3>& shown,
                         float panel_width) {
  std::array<float, 3> widths{};
  // A NaN, infinite or negative width counts as 0, so it cannot upset the fit tests or the x
  // values.
  for (std::size_t i = 0; i < 3; ++i)
    widths[i] = std::isfinite(raw[i]) && raw[i] > 0 ? raw[i] : 0.0F;
  StripLayout out;
  std::vector<std::size_t> parts;
  for (std::size_t i = 0; i < 3; ++i)
    if (shown[i]) parts.push_back(i);
  if (parts.empty()) return out;
  const float W = panel_width - 2 * STRIP_INSET;

  std::vector<std::vector<std::size_t>> rows;
  std::vector<std::size_t> others;
  for (auto p : parts)
    if (p != 1) others.push_back(p);
  if (row_width(parts, widths) <= W) {
    rows.push_back(parts);
  } else if (shown[1] && !others.empty() && row_width(others, widths) <= W) {
    rows.push_back(others);
    rows.push_back({1});
  } else {
    for (auto p : parts) rows.push_back({p});
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    const bool has_buttons = std::find(row.begin(), row.end(), 0) != row.end();
    const bool has_eval = std::find(row.begin(), row.end(), 2) != row.end();
    const float b = has_buttons ? widths[0] + STRIP_GAP : 0.0F;
    const float c = has_eval ? widths[2] + STRIP_GAP : 0.0F;
    for (auto p : row) {
      float x = 0;
      // Centred, then held left of the figures and right of the buttons; the buttons win if both
      // cannot hold. With W 400 and widths 100, 80 and 120, the centre gives 160, the figures'
      // limit 188 and b 112, so x is 160.
      if (p == 1) x = std::max(b, std::min((W - widths[1]) / 2, W - c - widths[1]));
      if (p == 2) x = std::max(b, W - widths[2]);
      out.places.push_back({p, r, x});
    }
  }
  // With the key on its own row, the figures were pushed before it.
  std::sort(out.places.begin(), out.places.end(),
            [](const StripPlace& a, const StripPlace& b) { return a.part < b.part; });
  out.rows = rows.size();
  out.height = static_cast<float>(out.rows) * STRIP_ROW + 4.0F;
  return out;
}

bool remember_width(std::size_t part, float drawn, float& remembered) {
  if (!std::isfinite(drawn)) return false;
  // Changes of half a point or less are ignored, so small differences between frames do not count
  // as a new width.
  const bool anew = part == 2 ? drawn > remembered + 0.5F : std::fabs(drawn - remembered) > 0.5F;
  if (anew) remembered = drawn;
  return anew;
}

}  // namespace tavro::ui::chart
