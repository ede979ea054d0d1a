// A short note in place of a panel's content, with the engine action that fixes it.
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::status::draw {

std::uint8_t panel_note(gui::Context& ui, const empty_note::EmptyNote& note) {
  gui::text_wrapped("%s", note.text.c_str());
  gui::record_last_item(ui, gui::Role::Label, note.text, false, true);
  if (!note.action) return 255;
  gui::push_id(static_cast<int>(*note.action));
  const bool clicked = gui::button(ui, action_label(*note.action));
  gui::pop_id();
  return clicked ? static_cast<std::uint8_t>(*note.action) : 255;
}

}  // namespace tavro::status::draw
