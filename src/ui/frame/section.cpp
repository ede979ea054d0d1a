/*
 * Draws a foldable heading and, while it is open, its indented body; the caller's flag changes on
 * a click and not otherwise.
 */
#include "ui/frame/section.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::frame::places {

void section_core(toolkit::Context& ui, const std::string& title, bool& folded, bool empty,
                  const std::function<void()>& body) {
  if (empty) return;
  const bool was_folded = folded;
  toolkit::push_id(title.c_str());
  const auto [open, clicked] = toolkit::fold_heading(title, was_folded);
  toolkit::record_last_item(ui, toolkit::Role::Heading, title, true, true);
  // Must run before the body, whose items would take over as the last item.
  if (toolkit::AccessNode* n = ui.access().find(toolkit::last_item_id())) n->expanded = open;
  toolkit::pop_id();
  if (clicked) folded = !was_folded;
  if (open) {
    toolkit::indent();
    body();
    toolkit::unindent();
  }
}

}  // namespace tavro::ui::frame::places
