#pragma once
// ui/help_examples/support/feedback.h: the copy of the feedback window: a switch between a bug
// report and a suggestion, then the real window's form on the figure's own texts. Whatever the
// form answers (Send included) is dropped: nothing is sent and no thanks is shown.
//
//   auto [demo, state] = examples::state_for<support::FeedbackFigureState>(states, key);
//   support::feedback_figure(region, state);
#include <string>

#include "ui/help_examples/figure.h"

namespace tavro::ui::help_examples::support {

struct FeedbackFigureState {
  std::string bug;
  std::string suggestion;
  bool suggestion_kind = false;
  bool include_game = false;
};

// The two chips named after the menus' commands; writes the kind.
void feedback_kind_switch(toolkit::Context& ui, bool& suggestion_kind);
// The window's title and form over the state's text of the kind; the form's answer is dropped.
void feedback_window_copy(toolkit::Context& ui, const std::string& title,
                          FeedbackFigureState& state);
void feedback_figure(Region& region, FeedbackFigureState& state);

}  // namespace tavro::ui::help_examples::support
