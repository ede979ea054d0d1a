/*
 * Draws a working copy of the feedback window inside a manual figure, with a switch above it
 * between bug report and suggestion. feedback_figure() sets up the panel and two nested child
 * windows, the switch sets the kind, and feedback_window_copy() runs the real form on a temporary
 * window. What must last between frames lives in FeedbackFigureState: the kind, one draft for each
 * kind and the include-game choice.
 */
#include "ui/help/examples/support/feedback.h"

#include <utility>

#include "i18n/localizer.h"
#include "keymap/action.h"
#include "services/feedback.h"
#include "ui/help/examples/kit/paint.h"
#include "ui/help/examples/kit/text_fit.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/feedback/feedback_window.h"

namespace tavro::help::examples::support {

namespace fb = services::feedback;

// The two selectables act as a radio pair: a click sets the flag to that side, and clicking the
// chosen side changes nothing.
void feedback_kind_switch(gui::Context& ui, bool& suggestion_kind) {
  const std::string bug = keymap::label(keymap::Action::ReportBug).name;
  const std::string idea = keymap::label(keymap::Action::MakeSuggestion).name;
  const float w0 = ui.measure_text(gui::FontRole::Body, bug).x;
  // The text after ## is not shown but counts towards the widget's id, so the two stay distinct
  // even if a translation gives both the same label.
  if (gui::selectable((bug + "##kind0").c_str(), !suggestion_kind, gui::SelectableFlags::None,
                      {w0, 0}))
    suggestion_kind = false;
  gui::record_last_item(ui, gui::Role::Button, bug, true, true);
  gui::same_line(0, 4);
  const float w1 = ui.measure_text(gui::FontRole::Body, idea).x;
  if (gui::selectable((idea + "##kind1").c_str(), suggestion_kind, gui::SelectableFlags::None,
                      {w1, 0}))
    suggestion_kind = true;
  gui::record_last_item(ui, gui::Role::Button, idea, true, true);
}

void feedback_window_copy(gui::Context& ui, const std::string& title, FeedbackFigureState& state) {
  gui::Font* strong = ui.font(gui::FontRole::Strong);
  if (strong != nullptr) gui::push_font(strong);
  gui::label(ui, title);
  if (strong != nullptr) gui::pop_font();
  gui::separator();
  // Each kind has its own draft, so switching back and forth loses neither text.
  std::string& text = state.suggestion_kind ? state.suggestion : state.bug;
  fb::FeedbackWindow w;
  w.kind = state.suggestion_kind ? fb::FeedbackKind::Suggestion : fb::FeedbackKind::Bug;
  w.open = true;
  w.draft = std::move(text);
  w.include_game = state.include_game;
  // The answer (a draft when Send was pressed) never leaves the figure.
  (void)feedback::form(ui, w);
  // The window is rebuilt on each call, so the edited draft and the choice below must be handed
  // back or the typing would vanish after one frame.
  text = std::move(w.draft);
  state.include_game = w.include_game;
}

void feedback_figure(Region& region, FeedbackFigureState& state) {
  const kit::FigurePanel panel(region, 356 * region.zoom);
  const gui::Rect in = panel.inner();
  // Leaves before any id, style or child is pushed, so nothing needs undoing here.
  if (!(in.width() > 1) || !(in.height() > 1) || !region.visible(panel.outer())) return;
  gui::set_cursor_screen_pos(in.min);
  gui::push_id(static_cast<int>(region.key("feedback")));
  if (gui::begin_child("feedback_figure", {in.width(), in.height()}, false,
                       gui::WindowFlags::NoBackground | gui::WindowFlags::NoScrollbar |
                           gui::WindowFlags::NoScrollWithMouse)) {
    feedback_kind_switch(region.ui, state.suggestion_kind);
    gui::dummy({0, 6});
    // Read after the switch, so a click changes the title and form in the same frame.
    const bool suggestion = state.suggestion_kind;
    const std::string title =
        i18n::tr(suggestion ? "files-feedback-suggestion-title" : "files-feedback-bug-title");
    // The window's frame: its fill, border and rounding, no shadow.
    const gui::Vec2 at = gui::cursor_screen_pos();
    const float h = kit::size_or_zero(in.max.y - at.y);
    gui::push_style_var(gui::StyleVar::ChildRounding, 6.0F);
    gui::push_style_var(gui::StyleVar::ChildBorderSize, 1.0F);
    gui::push_style_var(gui::StyleVar::WindowPadding, {8.0F, 8.0F});
    gui::push_style_color(gui::StyleColor::ChildBg,
                          gui::style_color_vec4(gui::StyleColor::WindowBg));
    if (h > 1 && gui::begin_child("feedback_window", {in.width(), h}, true,
                                  gui::WindowFlags::AlwaysUseWindowPadding)) {
      feedback_window_copy(region.ui, title, state);
    }
    // A begun child must be ended even when begin_child returned false, but not when a small h
    // kept it from being begun. The style pops below match the pushes on both paths.
    if (h > 1) gui::end_child();
    gui::pop_style_color();
    gui::pop_style_var(3);
  }
  gui::end_child();
  gui::pop_id();
}

}  // namespace tavro::help::examples::support
