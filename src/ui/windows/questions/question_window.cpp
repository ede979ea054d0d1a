/*
 * Draws a question as a centred modal popup and turns Escape and Enter into its answer. In each
 * frame show runs the body and reports where the popup stands among the open ones, key_context
 * joins that report with the text input state and any answer already given, and keys reads the
 * keyboard under it; the calls have to come in that order. No state is kept here between frames:
 * the toolkit holds the popup, found again by its name.
 */
#include "ui/windows/questions/question_window.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/popups.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/busy_line.h"

namespace tavro::ui::windows::questions {

namespace {
constexpr float BACKDROP_ALPHA = 100.0F / 255.0F;
}  // namespace

// The body may not run in a given frame, so a caller has to start from a "no answer" value. While
// another modal holds the screen, both flags of the response are false.
ModalResponse show(toolkit::Context& ui, std::string_view question_id,
                   const std::function<void(toolkit::Context&)>& body) {
  // close_if_open builds the same string; if the two differ, it no longer finds the popup opened
  // here.
  const std::string name = "question###question " + std::string(question_id);
  const toolkit::Id popup = toolkit::scoped_id(name.c_str());
  if (!toolkit::is_popup_open(name.c_str())) {
    // Another question (or modal) holds the screen: this one waits until it is answered. Opening
    // it now would replace the other, and the two would take turns, neither ever drawn.
    if (ui.modal_open()) return ModalResponse{};
    toolkit::open_popup(name.c_str());
  }
  const toolkit::Viewport view = toolkit::main_viewport();
  // The pivot of one half puts the window's own centre on the point: a view of 1280 by 800 at the
  // origin gives (640, 400). It is set on every frame, so the question follows a resized main
  // window.
  toolkit::set_next_window_pos({view.pos.x + view.size.x * 0.5F, view.pos.y + view.size.y * 0.5F},
                               toolkit::Cond::Always, {0.5F, 0.5F});
  // Pushed whether or not the popup begins, hence popped outside the branch below.
  toolkit::push_style_color(toolkit::StyleColor::ModalWindowDimBg,
                            toolkit::Vec4(0, 0, 0, BACKDROP_ALPHA));
  if (toolkit::begin_popup_modal(
          name.c_str(), nullptr,
          toolkit::WindowFlags::AlwaysAutoResize | toolkit::WindowFlags::NoTitleBar |
              toolkit::WindowFlags::NoMove | toolkit::WindowFlags::NoSavedSettings)) {
    // Tab starts afresh in a question shown anew.
    if (toolkit::window_appearing())
      ui.memory().remove(toolkit::id(toolkit::window_layer(), "tab target"));
    toolkit::push_text_wrap_pos(toolkit::cursor_pos_x() + WIDTH);
    body(ui);
    toolkit::pop_text_wrap_pos();
    toolkit::end_popup();
  }
  toolkit::pop_style_color();
  ModalResponse response;
  const auto open = ui.open_popups();
  // The last entry is the top layer. With only the question open, top_most is set; with a menu
  // after it, popup_open is set; when it is not listed, neither is.
  const auto at = std::find(open.begin(), open.end(), static_cast<toolkit::Id>(popup));
  response.top_most = at != open.end() && at + 1 == open.end();
  response.popup_open = at != open.end() && at + 1 != open.end();
  // Typing goes to the question, not to a field behind it.
  if (!response.top_most && at == open.end()) ui.release_text_focus();
  return response;
}

void close_if_open(std::string_view question_id) {
  const std::string name = "question###question " + std::string(question_id);
  toolkit::close_popup(toolkit::scoped_id(name.c_str()));
}

// Permission is tested before the key is consumed, so a key that may not answer is left for
// others. If both are pressed and allowed, Escape wins and Enter stays unconsumed.
app::forms::QuestionKey keys(toolkit::Context& ui, const app::forms::KeyContext& context) {
  if (app::forms::escape_allowed(context) && ui.input().consume_key(toolkit::keys::ESCAPE, {}) > 0)
    return app::forms::QuestionKey::Escape;
  if (app::forms::keys_allowed(context) && ui.input().consume_key(toolkit::keys::ENTER, {}) > 0)
    return app::forms::QuestionKey::Enter;
  return app::forms::QuestionKey::None;
}

app::forms::KeyContext key_context(const toolkit::Context& ui, const ModalResponse& modal,
                                   bool answered) {
  return {modal.top_most, modal.popup_open, ui.wants_text_input(), answered};
}

// The spacer is as wide as the question, which keeps the self-sizing window from shrinking around
// short text.
void heading(toolkit::Context& ui, std::string_view title) {
  toolkit::Font* strong = ui.font(toolkit::FontRole::Strong);
  if (strong != nullptr) toolkit::push_font(strong);
  toolkit::label(ui, title);
  if (strong != nullptr) toolkit::pop_font();
  toolkit::dummy({questions::WIDTH, 4.0F});
}

void lines(toolkit::Context& ui, std::string_view text) {
  // The length is passed along because a string_view need not end in a null, and the fixed format
  // keeps a percent sign in the text literal.
  toolkit::text_wrapped("%.*s", static_cast<int>(text.size()), text.data());
  toolkit::record_last_item(ui, toolkit::Role::Label, text, false, true);
}

void busy_line(toolkit::Context& ui, std::string_view text) {
  widgets::widgets::busy_line(ui, text);
}

}  // namespace tavro::ui::windows::questions
