/*
 * Answers small questions from the toolkit's state: entries in GUI memory, the Alt tap and held
 * Escape from the input log, and marks on accessibility nodes. The functions hold nothing
 * themselves; what has to outlast a call lives in the context or in the caller's AltTapState.
 * register_combo_states joins combo_box_nodes and mark_popup_button into a step that runs for the
 * whole pass.
 */
#include "ui/frame/queries.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::frame {

namespace gui_memory {
void put_rect(toolkit::Context& ui, toolkit::Id id, const toolkit::Rect& rect) {
  ui.memory().put(id, rect);
}
}  // namespace gui_memory

namespace menu_bar {
std::optional<toolkit::Rect> stored_rect(const toolkit::Context& ui) {
  return ui.memory().copy<toolkit::Rect>(toolkit::id(RECT_ID));
}
}  // namespace menu_bar

namespace context_menu {
std::optional<std::uint64_t> swap_pass(toolkit::Context& ui, toolkit::Id menu,
                                       std::uint64_t value) {
  // The slot is a reference into GUI memory, so the old value has to be copied out before the
  // write.
  auto& slot = ui.memory().get_or_insert<std::optional<std::uint64_t>>(toolkit::id(menu, "pass"));
  auto previous = slot;
  slot = value;
  return previous;
}
}  // namespace context_menu

namespace input {

namespace {
bool is_alt(toolkit::KeyCode key) {
  return key == toolkit::keys::LEFT_ALT || key == toolkit::keys::RIGHT_ALT;
}
}  // namespace

// Alt going down arms the state, anything else disarms it, and letting go while armed is the tap.
// Alt down in one frame, Tab in the next and Alt up in a third gives false. It needs a call in
// each frame with the same state, or a change of Alt goes unseen.
bool alt_tapped(const toolkit::Context& ui, AltTapState& state) {
  const auto& log = ui.input();
  bool alt_now = log.key_down(toolkit::keys::LEFT_ALT) || log.key_down(toolkit::keys::RIGHT_ALT) ||
                 log.modifiers().alt;
  // alt_was_down keeps following Alt here, so an Alt already held when the button comes up is not
  // taken for a new press.
  if (log.any_button_held()) {
    state.alt_was_down = alt_now;
    state.armed = false;
    return false;
  }
  bool other = false;
  for (const auto& e : log.events()) {
    if (std::holds_alternative<toolkit::TextEvent>(e) ||
        std::holds_alternative<toolkit::FocusLost>(e))
      other = true;
    if (const auto* k = std::get_if<toolkit::KeyEvent>(&e);
        k != nullptr && k->pressed && !is_alt(k->key))
      other = true;
    if (const auto* b = std::get_if<toolkit::PointerButtonEvent>(&e); b != nullptr && b->pressed)
      other = true;
  }
  bool tapped = false;
  if (alt_now) {
    if (!state.alt_was_down) state.armed = true;
    const auto m = log.modifiers();
    if (m.ctrl || m.shift || m.command || m.mac_cmd || other) state.armed = false;
  } else {
    // Testing `other` again covers the frame of the release itself, where the disarming above does
    // not run.
    tapped = state.alt_was_down && state.armed && !other;
    state.armed = false;
  }
  state.alt_was_down = alt_now;
  return tapped;
}

bool escape_held(const toolkit::Context& ui) {
  return ui.input().key_down(toolkit::keys::ESCAPE) && ui.input().modifiers().none();
}

}  // namespace input

namespace access {

void mark_live_polite(toolkit::Context& ui, toolkit::Id widget) {
  if (toolkit::AccessNode* n = ui.access().find(widget)) n->live_polite = true;
}

std::vector<toolkit::Id> combo_box_nodes(const toolkit::Context& ui) {
  return ui.access().with_role(toolkit::Role::ComboBox);
}

void mark_popup_button(toolkit::Context& ui, toolkit::Id widget, bool expanded) {
  if (toolkit::AccessNode* n = ui.access().find(widget)) {
    n->opens_list_popup = true;
    n->expanded = expanded;
  }
}

void register_combo_states(toolkit::Context& ui) {
  ui.add_plugin("tavro::ComboStates", [](toolkit::Context& c) {
    // combo_popup_open takes no context and so depends on the current one; the previous context is
    // put back afterwards.
    auto* previous = toolkit::current_context();
    c.make_current();
    for (toolkit::Id id : combo_box_nodes(c))
      mark_popup_button(c, id, toolkit::combo_popup_open(id));
    toolkit::set_current_context(previous);
  });
}

}  // namespace access

}  // namespace tavro::ui::frame
