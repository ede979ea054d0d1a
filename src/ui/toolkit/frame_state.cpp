#include "ui/toolkit/frame_state.h"

#include <imgui.h>

namespace tavro::ui::toolkit {

Rect current_window_rect() {
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  return {{pos.x, pos.y}, {pos.x + size.x, pos.y + size.y}};
}

DrawListPainter current_window_painter(const Context& ui) {
  return DrawListPainter(ImGui::GetWindowDrawList(), ui);
}

bool primary_double_clicked() { return ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left); }

Modifiers held_modifiers() {
  const ImGuiIO& io = ImGui::GetIO();
  return {.alt = io.KeyAlt, .ctrl = io.KeyCtrl, .shift = io.KeyShift, .mac_cmd = io.KeySuper};
}

}  // namespace tavro::ui::toolkit
