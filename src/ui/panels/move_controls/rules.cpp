/*
 * Stateless helpers for the move controls row: they word the findings box, centre the row by its
 * remembered width, bound the move box, filter jump requests and trace the swatch's half circle.
 */
#include "ui/panels/move_controls/rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::ui::panels::move_controls {

std::string finding_text(double value, std::uint32_t total) {
  const std::string t = i18n::units::decimal(total, 0);
  // Negated so that NaN also takes the dash text, as 0.4 does.
  if (!(value >= 1)) return i18n::tr("board-controls-finding-none", {{"total", t}});
  const std::string a = i18n::units::decimal(std::round(value), 0);
  return i18n::tr("board-controls-finding-at", {{"at", a}, {"total", t}});
}

std::string no_findings_text(bool known) {
  if (known)
    return i18n::tr("board-controls-finding-none", {{"total", i18n::units::decimal(0, 0)}});
  return i18n::tr("board-controls-finding-pending");
}

float centring_padding(float available, float remembered) {
  if (!std::isfinite(available) || !std::isfinite(remembered)) return 0;
  // A row wider than the room gives a negative half, held at 0 so it starts at the left edge.
  const float pad = std::max(0.0F, (available - remembered) * 0.5F);
  return std::round(pad * 32.0F) / 32.0F;
}

bool width_changed(float measured, float remembered) {
  // A NaN on either side yields false; differences up to 0.5 are ignored.
  return std::isfinite(measured) && std::abs(measured - remembered) > 0.5F;
}

std::uint32_t move_box_top(const MoveControlsInput& input) {
  return std::max(input.last_move_number, input.move_number);
}

std::optional<std::uint32_t> finding_request(std::uint32_t value, std::optional<std::uint32_t> at) {
  // With no current finding the fallback is 0, so every nonzero value passes.
  if (value == 0 || value == at.value_or(0)) return std::nullopt;
  return value;
}

std::vector<toolkit::Vec2> swatch_half(toolkit::Vec2 centre, float radius) {
  std::vector<toolkit::Vec2> out;
  out.reserve(17);
  for (int i = 0; i <= 16; ++i) {
    // With y downwards, i = 0 gives the bottom, 8 the leftmost point, 16 the top.
    const double a = i * std::numbers::pi / 16 + std::numbers::pi / 2;
    out.push_back({centre.x + radius * static_cast<float>(std::cos(a)),
                   centre.y + radius * static_cast<float>(std::sin(a))});
  }
  return out;
}

}  // namespace tavro::ui::panels::move_controls
