#include "ui/frame/section.h"

#include <imgui.h>

#include "ui/toolkit/widgets.h"

namespace tavro::shell::places {

void section_core(gui::Context& ui, const std::string& title, bool& folded, bool empty,
                  const std::function<void()>& body) {
  if (empty) return;
  const bool was_folded = folded;
  ImGui::PushID(title.c_str());
  const auto [open, clicked] = gui::fold_heading(title, was_folded);
  gui::record_last_item(ui, gui::Role::Heading, title, true, true);
  if (gui::AccessNode* n = ui.access().find(gui::last_item_id())) n->expanded = open;
  ImGui::PopID();
  if (clicked) folded = !was_folded;
  if (open) {
    ImGui::Indent();
    body();
    ImGui::Unindent();
  }
}

}  // namespace tavro::shell::places
