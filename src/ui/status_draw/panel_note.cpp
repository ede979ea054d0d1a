// A short note in place of a panel's content, with the engine action that fixes it.
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::status_draw {

std::uint8_t panel_note(toolkit::Context& ui, const status::empty_note::EmptyNote& note) {
  toolkit::text_wrapped("%s", note.text.c_str());
  toolkit::record_last_item(ui, toolkit::Role::Label, note.text, false, true);
  if (!note.action) return 255;
  toolkit::push_id(static_cast<int>(*note.action));
  const bool clicked = toolkit::button(ui, status::action_label(*note.action));
  toolkit::pop_id();
  return clicked ? static_cast<std::uint8_t>(*note.action) : 255;
}

}  // namespace tavro::ui::status_draw
