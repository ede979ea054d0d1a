/*
 * Draws a foldable section: a tree node as the header, and the body only while it is open. An
 * empty section draws nothing and leaves the folded flag as it was.
 */
#include "app/shell/section.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "app/gui/widgets.h"

namespace tavro::shell::places {

void section_core(gui::Context& ui, const std::string& title, bool& folded, bool empty,
                  const std::function<void()>& body) {
  if (empty) return;
  const bool was_folded = folded;
  ImGui::PushID(title.c_str());
  const ImGuiID id = ImGui::GetID("##section");
  // The toolkit's open state starts from the flag; the flag is the truth from then on.
  ImGui::GetStateStorage()->SetInt(id, was_folded ? 0 : 1);
  const bool open = ImGui::TreeNodeBehavior(
      id, ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_SpanAvailWidth, title.c_str());
  const bool clicked = ImGui::IsItemToggledOpen();
  // This call and the lookup after it both refer to the last item, so nothing may be drawn between
  // them and the header.
  gui::record_last_item(ui, gui::Role::Heading, title, true, true);
  if (gui::AccessNode* n = ui.access().find(ImGui::GetItemID())) n->expanded = open;
  ImGui::PopID();
  if (clicked) folded = !was_folded;
  if (open) {
    ImGui::Indent();
    body();
    ImGui::Unindent();
  }
}

}  // namespace tavro::shell::places
