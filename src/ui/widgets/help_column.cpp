#include "ui/widgets/help_column.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "ui/widgets/dialog_layout.h"

namespace tavro::panels::help {

float column_gap(float side_gap) {
  float g = std::isfinite(side_gap) ? side_gap : 0.0F;
  return dialog_buttons::round_32(std::max(12.0F, g));
}

float page_width(float column_width) {
  float w = std::isfinite(column_width) ? column_width : 0.0F;
  return std::max(0.0F, w - 12);
}

void page_column(gui::Context& /*ui*/, float side_gap, float column_width,
                 const std::function<void(float width)>& page) {
  ImGui::Dummy(ImVec2(column_gap(side_gap), 0));
  ImGui::SameLine(0, 0);
  ImGui::BeginGroup();
  if (page) page(page_width(column_width));
  ImGui::EndGroup();
}

}  // namespace tavro::panels::help
