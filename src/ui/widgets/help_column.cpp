#include "ui/widgets/help_column.h"

#include <algorithm>
#include <cmath>

#include "ui/toolkit/imm.h"
#include "ui/widgets/dialog_layout.h"

namespace tavro::ui::widgets::help {

float column_gap(float side_gap) {
  float g = std::isfinite(side_gap) ? side_gap : 0.0F;
  return dialog_buttons::round_32(std::max(12.0F, g));
}

float page_width(float column_width) {
  float w = std::isfinite(column_width) ? column_width : 0.0F;
  return std::max(0.0F, w - 12);
}

void page_column(toolkit::Context& /*ui*/, float side_gap, float column_width,
                 const std::function<void(float width)>& page) {
  toolkit::dummy(toolkit::Vec2(column_gap(side_gap), 0));
  toolkit::same_line(0, 0);
  toolkit::begin_group();
  if (page) page(page_width(column_width));
  toolkit::end_group();
}

}  // namespace tavro::ui::widgets::help
