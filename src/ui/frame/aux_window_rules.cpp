/*
 * Works out where an auxiliary window first appears and whether a remembered place is still
 * usable, as pure geometry that keeps no state.
 */
#include "ui/frame/aux_window_rules.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::frame {

std::optional<FirstPosition> first_position(const Placement& placement, const toolkit::Rect& screen,
                                            toolkit::Vec2 default_size) {
  const toolkit::Vec2 c = screen.center();
  switch (placement.kind) {
    case Placement::Kind::Free:
      return std::nullopt;
    case Placement::Kind::Centred:
      return FirstPosition{c, {0.5F, 0.5F}};
    case Placement::Kind::CentredOnScreen: {
      // On an 800 by 600 screen at the origin, a 1000 by 400 window gives x = 400 - 500 = -100,
      // raised to 0, and y = 300 - 200 = 100.
      float x = c.x - default_size.x / 2;
      float y = c.y - default_size.y / 2;
      if (!std::isfinite(x) || !std::isfinite(y)) return FirstPosition{screen.min, {0, 0}};
      return FirstPosition{{std::max(x, screen.min.x), std::max(y, screen.min.y)}, {0, 0}};
    }
    case Placement::Kind::AtPoint:
      if (!placement.point || !std::isfinite(placement.point->x) ||
          !std::isfinite(placement.point->y)) {
        return std::nullopt;
      }
      return FirstPosition{*placement.point, {0, 0}};
  }
  return std::nullopt;
}

bool off_screen(const toolkit::Rect& window, const toolkit::Rect& screen) {
  constexpr float SLIVER = 40;
  const float w = std::min(window.max.x, screen.max.x) - std::max(window.min.x, screen.min.x);
  const float h = std::min(window.max.y, screen.max.y) - std::max(window.min.y, screen.min.y);
  // Windows that miss the screen give a negative overlap. The negated tests also count a NaN
  // overlap as off screen, which a plain `<` would not.
  return !(w >= SLIVER) || !(h >= SLIVER);
}

}  // namespace tavro::ui::frame
