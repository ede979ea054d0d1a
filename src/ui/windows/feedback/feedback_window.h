#pragma once
// ui/windows/feedback/feedback_window.h: the Report a Bug and Make a Suggestion windows of the
// window pass: the intro, the text box, for a bug report the include-game box and its small print,
// the note of what else is sent, and Send (enabled once the text, less its white space, is not
// empty and no report is on its way); after a report went, the thanks and Close. The form is the
// App's (its job marks it sending and sent): the window hands it back whole each frame, and Send
// hands the draft on.
//
// Not here: the draft's rules (services/feedback.h), the sending (the App's feedback job).
//
//   auto result = feedback::draw(call);   // the row's window id says which of the two
#include <optional>

#include "app/core/windows_registry.h"
#include "services/feedback.h"
#include "ui/toolkit/context.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::feedback {

// What the reader asked of the form this frame: Send with the draft made of the text, or Close
// on the thanks. The body itself sends and closes nothing.
struct FormAnswer {
  std::optional<services::feedback::FeedbackDraft> draft;
  bool close = false;
};
// The form of the window's kind over `w` (the text box and the include-game box edit it): the
// intro, the question, the box, the notes and Send, enabled while `w` makes a draft and is not
// sending. The manual's copy of the window runs it on buffers of its own and drops the answer.
FormAnswer form(toolkit::Context& ui, services::feedback::FeedbackWindow& w);

app::core::WindowResult draw(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::feedback
