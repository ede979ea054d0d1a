/*
 * Measures the translated word, grows a pill leftwards from the anchor to fit it and paints the
 * word on top.
 */
#include "ui/help_examples/settings/yours.h"

#include <cmath>
#include <string>

#include "i18n/localizer.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::help_examples {

void settings_yours_marker(toolkit::Painter& painter, const kit::Measure& measure,
                           toolkit::Color fill, float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  constexpr float SIZE = 10.0F;
  const std::string word = i18n::tr("help-settings-yours");
  toolkit::Vec2 t =
      word.empty() ? toolkit::Vec2{0, 0} : measure(toolkit::FontRole::Body, SIZE, word);
  // An unusable measure counts as zero, so the pill cannot turn inside out.
  if (!std::isfinite(t.x) || t.x < 0) t.x = 0;
  if (!std::isfinite(t.y) || t.y < 0) t.y = 0;
  // A 20 by 12 word anchored at (100, 50) gives a pill from (72, 42) to (100, 58) with its text at
  // (76, 44). An empty word still leaves a pill of 8 by 4.
  const toolkit::Rect pill{{x - (t.x + 8), y - (t.y / 2 + 2)}, {x, y + t.y / 2 + 2}};
  painter.rect_filled(pill, 3, fill);
  if (!word.empty())
    painter.text({pill.min.x + 4, pill.min.y + 2}, toolkit::FontRole::Body, SIZE, word,
                 toolkit::WHITE);
}

}  // namespace tavro::ui::help_examples
