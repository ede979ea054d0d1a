// Report a Bug and Make a Suggestion: the intro, the text box, for a bug report the include-game
// box and its small print, the note of what else is sent, and Send (enabled once the text, less
// its white space, is not empty and no report is on its way); after a report went, the thanks and
// Close.
#include "ui/windows/feedback/feedback_window.h"

#include <optional>
#include <utility>

#include "app/core/command.h"
#include "app/core/feedback_state.h"
#include "app/core/states.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::feedback {

namespace {
namespace fb = services::feedback;

// A small-print paragraph, wrapped to the window.
void small_print(gui::Context& ui, const std::string& text) {
  gui::Font* small = ui.font(gui::FontRole::Small);
  if (small != nullptr) gui::push_font(small);
  gui::push_style_color(gui::StyleColor::Text,
                        gui::style_color_vec4(gui::StyleColor::TextDisabled));
  gui::text_wrapped("%s", text.c_str());
  gui::pop_style_color();
  if (small != nullptr) gui::pop_font();
  ui.access().add(gui::make_node(0, gui::Role::Label, text));
}

FormAnswer thanks(gui::Context& ui, const fb::FeedbackWindow& w) {
  FormAnswer out;
  gui::text_wrapped("%s", i18n::tr("files-feedback-thanks", {{"kind", fb::word(w.kind)}}).c_str());
  gui::dummy({0, 8});
  out.close = gui::button(ui, i18n::tr("files-feedback-close")) || gui::enter_for_window(ui);
  return out;
}
}  // namespace

FormAnswer form(gui::Context& ui, fb::FeedbackWindow& w) {
  FormAnswer out;
  const bool bug = w.kind == fb::FeedbackKind::Bug;
  gui::text_wrapped(
      "%s", i18n::tr(bug ? "files-feedback-bug-intro" : "files-feedback-suggestion-intro").c_str());
  gui::dummy({0, 4});
  const std::string question =
      i18n::tr(bug ? "files-feedback-bug-question" : "files-feedback-suggestion-question");
  gui::label(ui, question);
  // The box takes what the rest of the form leaves.
  const float line = gui::text_line_height_with_spacing();
  const float below = (bug ? 4 + gui::frame_height_with_spacing() + 2 * line : 0.0F) + 4 +
                      2 * line + gui::frame_height_with_spacing();
  const float height = std::max(3 * line, gui::content_region_avail().y - below);
  gui::input_text_multiline("##feedback_text", &w.draft, {-1, height});
  gui::record_last_item(ui, gui::Role::TextField, question, true, true, w.draft);
  if (bug) {
    gui::dummy({0, 4});
    gui::checkbox(ui, i18n::tr("files-feedback-include-game"), w.include_game);
    small_print(ui, i18n::tr("files-feedback-include-game-note"));
  }
  gui::dummy({0, 4});
  small_print(ui, i18n::tr("files-feedback-system-note"));
  const auto draft = fb::make_draft(w);
  const bool can_send = !w.sending && draft.has_value();
  // Enter outside the text box (where it starts a new line) sends, as the button does.
  if (gui::button(ui, i18n::tr("files-feedback-send"), can_send) ||
      (can_send && gui::enter_for_window(ui)))
    out.draft = draft;
  return out;
}

app::WindowResult draw(windows::WindowCall& call) {
  app::WindowResult result;
  const app::WindowSpec& window = call.spec;
  const fb::FeedbackKind kind =
      window.id == app::WindowId::ReportBug ? fb::FeedbackKind::Bug : fb::FeedbackKind::Suggestion;
  bool open = true;
  FormAnswer body;
  fb::FeedbackWindow w = call.app.states().feedback.window(kind);
  w.open = true;
  shell::aux_window::show(call.ui, window.gui_id, i18n::tr(window.title),
                          {window.width, window.height}, open, shell::Placement::Kind::Centred,
                          [&](gui::Context& ui) { body = w.sent ? thanks(ui, w) : form(ui, w); });
  if (body.close) {
    // The next opening shows an empty form.
    w.sent = false;
    open = false;
  }
  if (!open) {
    w.open = false;
    w.sent = false;
  }
  call.commands.push(app::command::SetFeedbackWindow{std::move(w)});
  if (body.draft) call.commands.push(app::command::SendFeedback{kind, std::move(*body.draft)});
  result.closed = !open;
  return result;
}

}  // namespace tavro::feedback
