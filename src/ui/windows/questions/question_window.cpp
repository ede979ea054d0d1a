#include "ui/windows/questions/question_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/toolkit/imm.h"
#include "ui/toolkit/popups.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::question_window {

namespace {
constexpr float BACKDROP_ALPHA = 100.0F / 255.0F;
}  // namespace

ModalResponse show(gui::Context& ui, std::string_view question_id,
                   const std::function<void(gui::Context&)>& body) {
  const std::string name = "question###question " + std::string(question_id);
  const gui::Id popup = gui::scoped_id(name.c_str());
  if (!gui::is_popup_open(name.c_str())) {
    // Another question (or modal) holds the screen: this one waits until it is answered. Opening
    // it now would replace the other, and the two would take turns, neither ever drawn.
    if (ui.modal_open()) return ModalResponse{};
    gui::open_popup(name.c_str());
  }
  const gui::Viewport view = gui::main_viewport();
  gui::set_next_window_pos({view.pos.x + view.size.x * 0.5F, view.pos.y + view.size.y * 0.5F},
                           gui::Cond::Always, {0.5F, 0.5F});
  gui::push_style_color(gui::StyleColor::ModalWindowDimBg, gui::Vec4(0, 0, 0, BACKDROP_ALPHA));
  if (gui::begin_popup_modal(name.c_str(), nullptr,
                             gui::WindowFlags::AlwaysAutoResize | gui::WindowFlags::NoTitleBar |
                                 gui::WindowFlags::NoMove | gui::WindowFlags::NoSavedSettings)) {
    gui::push_text_wrap_pos(gui::cursor_pos_x() + WIDTH);
    body(ui);
    gui::pop_text_wrap_pos();
    gui::end_popup();
  }
  gui::pop_style_color();
  ModalResponse response;
  const auto open = ui.open_popups();
  const auto at = std::find(open.begin(), open.end(), static_cast<gui::Id>(popup));
  response.top_most = at != open.end() && at + 1 == open.end();
  response.popup_open = at != open.end() && at + 1 != open.end();
  // Typing goes to the question, not to a field behind it.
  if (!response.top_most && at == open.end()) ui.release_text_focus();
  return response;
}

void close_if_open(std::string_view question_id) {
  const std::string name = "question###question " + std::string(question_id);
  gui::close_popup(gui::scoped_id(name.c_str()));
}

dialogs::QuestionKey keys(gui::Context& ui) {
  if (ui.input().consume_key(gui::keys::ESCAPE, {}) > 0) return dialogs::QuestionKey::Escape;
  if (ui.input().consume_key(gui::keys::ENTER, {}) > 0) return dialogs::QuestionKey::Enter;
  return dialogs::QuestionKey::None;
}

dialogs::KeyContext key_context(const gui::Context& ui, const ModalResponse& modal, bool answered) {
  return {modal.top_most, modal.popup_open, ui.wants_text_input(), answered};
}

void heading(gui::Context& ui, std::string_view title) {
  gui::Font* strong = ui.font(gui::FontRole::Strong);
  if (strong != nullptr) gui::push_font(strong);
  gui::label(ui, title);
  if (strong != nullptr) gui::pop_font();
  gui::dummy({question_window::WIDTH, 4.0F});
}

void lines(gui::Context& ui, std::string_view text) {
  gui::text_wrapped("%.*s", static_cast<int>(text.size()), text.data());
  gui::record_last_item(ui, gui::Role::Label, text, false, true);
}

void busy_line(gui::Context& ui, std::string_view text) { panels::widgets::busy_line(ui, text); }

}  // namespace tavro::question_window
