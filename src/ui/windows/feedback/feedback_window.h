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
#include "app/core/windows_registry.h"
#include "ui/windows/kit/window_call.h"

namespace tavro::feedback {

app::WindowResult draw(windows::WindowCall& call);

}  // namespace tavro::feedback
