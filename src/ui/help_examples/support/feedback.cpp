/*
 * Draws a feedback form that can be typed into inside a help figure. Each frame the figure draws
 * the switch first, then a framed child holding the title and the form for the chosen kind. The
 * state passed in carries the kind, the two texts and the include-game flag from frame to frame;
 * the form itself works on a window object that lives for one call.
 */
#include "ui/help_examples/support/feedback.h"

#include <utility>

#include "i18n/localizer.h"
#include "keymap/action.h"
#include "services/feedback.h"
#include "ui/help_examples/kit/paint.h"
#include "ui/help_examples/kit/text_fit.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/feedback/feedback_window.h"

namespace tavro::ui::help_examples::support {

namespace fb = services::feedback;

void feedback_kind_switch(toolkit::Context& ui, bool& suggestion_kind) {
  const std::string bug = keymap::label(keymap::Action::ReportBug).name;
  const std::string idea = keymap::label(keymap::Action::MakeSuggestion).name;
  // Measured on the bare name, without the ##kind0 suffix that the widget's string carries.
  const float w0 = ui.measure_text(toolkit::FontRole::Body, bug).x;
  if (toolkit::selectable((bug + "##kind0").c_str(), !suggestion_kind,
                          toolkit::SelectableFlags::None, {w0, 0}))
    suggestion_kind = false;
  toolkit::record_last_item(ui, toolkit::Role::Button, bug, true, true);
  toolkit::same_line(0, 4);
  const float w1 = ui.measure_text(toolkit::FontRole::Body, idea).x;
  if (toolkit::selectable((idea + "##kind1").c_str(), suggestion_kind,
                          toolkit::SelectableFlags::None, {w1, 0}))
    suggestion_kind = true;
  toolkit::record_last_item(ui, toolkit::Role::Button, idea, true, true);
}

void feedback_window_copy(toolkit::Context& ui, const std::string& title,
                          FeedbackFigureState& state) {
  toolkit::Font* strong = ui.font(toolkit::FontRole::Strong);
  if (strong != nullptr) toolkit::push_font(strong);
  toolkit::label(ui, title);
  if (strong != nullptr) toolkit::pop_font();
  toolkit::separator();
  // Each kind has its own text, so switching to the other kind and back keeps both drafts.
  std::string& text = state.suggestion_kind ? state.suggestion : state.bug;
  fb::FeedbackWindow w;
  w.kind = state.suggestion_kind ? fb::FeedbackKind::Suggestion : fb::FeedbackKind::Bug;
  w.open = true;
  // The text is moved into the temporary window for the form to edit and must be moved back
  // afterwards, or what the reader typed would be lost with w.
  w.draft = std::move(text);
  w.include_game = state.include_game;
  // The answer (a draft when Send was pressed) never leaves the figure.
  (void)windows::feedback::form(ui, w);
  text = std::move(w.draft);
  state.include_game = w.include_game;
}

void feedback_figure(Region& region, FeedbackFigureState& state) {
  const kit::FigurePanel panel(region, 356 * region.zoom);
  const toolkit::Rect in = panel.inner();
  // Written as negated comparisons so that a NaN size returns too. The return comes before any
  // push, so there is nothing to undo.
  if (!(in.width() > 1) || !(in.height() > 1) || !region.visible(panel.outer())) return;
  toolkit::set_cursor_screen_pos(in.min);
  toolkit::push_id(static_cast<int>(region.key("feedback")));
  if (toolkit::begin_child("feedback_figure", {in.width(), in.height()}, false,
                           toolkit::WindowFlags::NoBackground | toolkit::WindowFlags::NoScrollbar |
                               toolkit::WindowFlags::NoScrollWithMouse)) {
    feedback_kind_switch(region.ui, state.suggestion_kind);
    toolkit::dummy({0, 6});
    // Read after the switch has run, so a click changes the title and the form in the same frame.
    const bool suggestion = state.suggestion_kind;
    const std::string title =
        i18n::tr(suggestion ? "files-feedback-suggestion-title" : "files-feedback-bug-title");
    // The window's frame: its fill, border and rounding, no shadow.
    const toolkit::Vec2 at = toolkit::cursor_screen_pos();
    const float h = kit::size_or_zero(in.max.y - at.y);
    toolkit::push_style_var(toolkit::StyleVar::ChildRounding, 6.0F);
    toolkit::push_style_var(toolkit::StyleVar::ChildBorderSize, 1.0F);
    toolkit::push_style_var(toolkit::StyleVar::WindowPadding, {8.0F, 8.0F});
    toolkit::push_style_color(toolkit::StyleColor::ChildBg,
                              toolkit::style_color_vec4(toolkit::StyleColor::WindowBg));
    if (h > 1 && toolkit::begin_child("feedback_window", {in.width(), h}, true,
                                      toolkit::WindowFlags::AlwaysUseWindowPadding)) {
      feedback_window_copy(region.ui, title, state);
    }
    // Tests h, not the result of begin_child: the child was begun exactly when h > 1. With h at 0
    // neither call runs; with h at 120 the end runs even if begin_child returned false.
    if (h > 1) toolkit::end_child();
    toolkit::pop_style_color();
    // The count must match the three style variables pushed above.
    toolkit::pop_style_var(3);
  }
  toolkit::end_child();
  toolkit::pop_id();
}

}  // namespace tavro::ui::help_examples::support
