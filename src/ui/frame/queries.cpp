#include "ui/frame/queries.h"

#include "ui/toolkit/imm.h"
#include "ui/toolkit/key_codes.h"
#include "ui/toolkit/widgets.h"

namespace tavro::shell {

namespace gui_memory {
void put_rect(gui::Context& ui, gui::Id id, const gui::Rect& rect) { ui.memory().put(id, rect); }
}  // namespace gui_memory

namespace menu_bar {
std::optional<gui::Rect> stored_rect(const gui::Context& ui) {
  return ui.memory().copy<gui::Rect>(gui::id(RECT_ID));
}
}  // namespace menu_bar

namespace context_menu {
std::optional<std::uint64_t> swap_pass(gui::Context& ui, gui::Id menu, std::uint64_t value) {
  auto& slot = ui.memory().get_or_insert<std::optional<std::uint64_t>>(gui::id(menu, "pass"));
  auto previous = slot;
  slot = value;
  return previous;
}
}  // namespace context_menu

namespace input {

namespace {
bool is_alt(gui::KeyCode key) { return key == gui::keys::LEFT_ALT || key == gui::keys::RIGHT_ALT; }
}  // namespace

bool alt_tapped(const gui::Context& ui, AltTapState& state) {
  const auto& log = ui.input();
  bool alt_now = log.key_down(gui::keys::LEFT_ALT) || log.key_down(gui::keys::RIGHT_ALT) ||
                 log.modifiers().alt;
  if (log.any_button_held()) {
    state.alt_was_down = alt_now;
    state.armed = false;
    return false;
  }
  bool other = false;
  for (const auto& e : log.events()) {
    if (std::holds_alternative<gui::TextEvent>(e) || std::holds_alternative<gui::FocusLost>(e))
      other = true;
    if (const auto* k = std::get_if<gui::KeyEvent>(&e);
        k != nullptr && k->pressed && !is_alt(k->key))
      other = true;
    if (const auto* b = std::get_if<gui::PointerButtonEvent>(&e); b != nullptr && b->pressed)
      other = true;
  }
  bool tapped = false;
  if (alt_now) {
    if (!state.alt_was_down) state.armed = true;
    const auto m = log.modifiers();
    if (m.ctrl || m.shift || m.command || m.mac_cmd || other) state.armed = false;
  } else {
    tapped = state.alt_was_down && state.armed && !other;
    state.armed = false;
  }
  state.alt_was_down = alt_now;
  return tapped;
}

bool escape_held(const gui::Context& ui) {
  return ui.input().key_down(gui::keys::ESCAPE) && ui.input().modifiers().none();
}

}  // namespace input

namespace access {

void mark_live_polite(gui::Context& ui, gui::Id widget) {
  if (gui::AccessNode* n = ui.access().find(widget)) n->live_polite = true;
}

std::vector<gui::Id> combo_box_nodes(const gui::Context& ui) {
  return ui.access().with_role(gui::Role::ComboBox);
}

void mark_popup_button(gui::Context& ui, gui::Id widget, bool expanded) {
  if (gui::AccessNode* n = ui.access().find(widget)) {
    n->opens_list_popup = true;
    n->expanded = expanded;
  }
}

void register_combo_states(gui::Context& ui) {
  ui.add_plugin("tavro::ComboStates", [](gui::Context& c) {
    auto* previous = gui::current_context();
    c.make_current();
    for (gui::Id id : combo_box_nodes(c)) mark_popup_button(c, id, gui::combo_popup_open(id));
    gui::set_current_context(previous);
  });
}

}  // namespace access

}  // namespace tavro::shell
