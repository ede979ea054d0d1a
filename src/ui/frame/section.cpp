#include "ui/frame/section.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell::places {

void section_core(gui::Context& ui, const std::string& title, bool& folded, bool empty,
                  const std::function<void()>& body) {
  if (empty) return;
  const bool was_folded = folded;
  gui::push_id(title.c_str());
  const auto [open, clicked] = gui::fold_heading(title, was_folded);
  gui::record_last_item(ui, gui::Role::Heading, title, true, true);
  if (gui::AccessNode* n = ui.access().find(gui::last_item_id())) n->expanded = open;
  gui::pop_id();
  if (clicked) folded = !was_folded;
  if (open) {
    gui::indent();
    body();
    gui::unindent();
  }
}

}  // namespace tavro::shell::places
