#pragma once
// app/gui/overlap.h: a button that lets widgets drawn over it later take the pointer.
//
// An area's body (the board, say) senses the pointer over the whole area, and the area's frame
// then draws small controls over parts of it (the corner handles). The body's button yields to
// them: over a control, the control is hovered and pressed, never the body.
//
//   gui::invisible_button_beneath("##board", {w, h}, ImGuiButtonFlags_MouseButtonLeft);
//   const bool hovered = ImGui::IsItemHovered();

#include <imgui.h>

namespace tavro::gui {

// ImGui::InvisibleButton that later items overlapping it take the pointer from. True when
// clicked, as InvisibleButton.
bool invisible_button_beneath(const char* id, ImVec2 size, ImGuiButtonFlags flags);

}  // namespace tavro::gui
