// Report a Bug and Make a Suggestion: the intro, the text box, for a bug report the include-game
// box and its small print, the note of what else is sent, and Send (enabled once the text, less
// its white space, is not empty and no report is on its way); after a report went, the thanks and
// Close.
#include "ui/windows/feedback/feedback_window.h"

#include <optional>
#include <utility>

#include "app/core/command.h"
#include "app/feedback/feedback.h"
#include "i18n/localizer.h"
#include "ui/frame/aux_window.h"
#include "ui/toolkit/dialog_keys.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::windows::feedback {

namespace {
namespace fb = services::feedback;

// A small-print paragraph, wrapped to the window.
void small_print(toolkit::Context& ui, const std::string& text) {
  toolkit::Font* small = ui.font(toolkit::FontRole::Small);
  if (small != nullptr) toolkit::push_font(small);
  toolkit::push_style_color(toolkit::StyleColor::Text,
                            toolkit::style_color_vec4(toolkit::StyleColor::TextDisabled));
  toolkit::text_wrapped("%s", text.c_str());
  toolkit::pop_style_color();
  if (small != nullptr) toolkit::pop_font();
  ui.access().add(toolkit::make_node(0, toolkit::Role::Label, text));
}

FormAnswer thanks(toolkit::Context& ui, const fb::FeedbackWindow& w) {
  FormAnswer out;
  toolkit::text_wrapped("%s",
                        i18n::tr("files-feedback-thanks", {{"kind", fb::word(w.kind)}}).c_str());
  toolkit::dummy({0, 8});
  out.close =
      toolkit::button(ui, i18n::tr("files-feedback-close")) || toolkit::enter_for_window(ui);
  return out;
}
}  // namespace

FormAnswer form(toolkit::Context& ui, fb::FeedbackWindow& w) {
  FormAnswer out;
  const bool bug = w.kind == fb::FeedbackKind::Bug;
  toolkit::text_wrapped(
      "%s", i18n::tr(bug ? "files-feedback-bug-intro" : "files-feedback-suggestion-intro").c_str());
  toolkit::dummy({0, 4});
  const std::string question =
      i18n::tr(bug ? "files-feedback-bug-question" : "files-feedback-suggestion-question");
  toolkit::label(ui, question);
  // The box takes what the rest of the form leaves.
  const float line = toolkit::text_line_height_with_spacing();
  const float below = (bug ? 4 + toolkit::frame_height_with_spacing() + 2 * line : 0.0F) + 4 +
                      2 * line + toolkit::frame_height_with_spacing();
  const float height = std::max(3 * line, toolkit::content_region_avail().y - below);
  toolkit::input_text_multiline("##feedback_text", &w.draft, {-1, height});
  toolkit::record_last_item(ui, toolkit::Role::TextField, question, true, true, w.draft);
  if (bug) {
    toolkit::dummy({0, 4});
    toolkit::checkbox(ui, i18n::tr("files-feedback-include-game"), w.include_game);
    small_print(ui, i18n::tr("files-feedback-include-game-note"));
  }
  toolkit::dummy({0, 4});
  small_print(ui, i18n::tr("files-feedback-system-note"));
  const auto draft = fb::make_draft(w);
  const bool can_send = !w.sending && draft.has_value();
  // Enter outside the text box (where it starts a new line) sends, as the button does.
  if (toolkit::button(ui, i18n::tr("files-feedback-send"), can_send) ||
      (can_send && toolkit::enter_for_window(ui)))
    out.draft = draft;
  return out;
}

app::core::WindowResult draw(window_kit::WindowCall& call) {
  app::core::WindowResult result;
  const app::core::WindowSpec& window = call.spec;
  const fb::FeedbackKind kind = window.id == app::core::WindowId::ReportBug
                                    ? fb::FeedbackKind::Bug
                                    : fb::FeedbackKind::Suggestion;
  bool open = true;
  FormAnswer body;
  fb::FeedbackWindow w = call.app.feedback().reports().window(kind);
  w.open = true;
  frame::aux_window::show(
      call.ui, window.gui_id, i18n::tr(window.title), {window.width, window.height}, open,
      frame::Placement::Kind::Centred,
      [&](toolkit::Context& ui) { body = w.sent ? thanks(ui, w) : form(ui, w); });
  if (body.close) {
    // The next opening shows an empty form.
    w.sent = false;
    open = false;
  }
  if (!open) {
    w.open = false;
    w.sent = false;
  }
  call.commands.push(app::feedback::SetFeedbackWindow{std::move(w)});
  if (body.draft) call.commands.push(app::feedback::SendFeedback{kind, std::move(*body.draft)});
  result.closed = !open;
  return result;
}

}  // namespace tavro::ui::windows::feedback
