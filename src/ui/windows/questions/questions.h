#pragma once
// ui/windows/questions/questions.h: the questions of the window pass that wait on the App: Replace
// this game? (a game waits behind it), Discard all analysis? and Replace your layout? (a switch to
// a built-in layout waits). Each is drawn while its record is pending, in the modal shell of
// question_window.h, and its answer (a button, else Escape or Enter) goes to the App as a command
// on the frame it is given.
//
// Not here: the quit question (the shell's quit pass), the wording of the lines and what each key
// answers (app/forms/questions.h), what the answers do (the App).
//
//   auto result = questions::replace(call);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"

namespace tavro::ui::windows::questions {

app::core::WindowResult replace(window_kit::WindowCall& call);
app::core::WindowResult discard(window_kit::WindowCall& call);
app::core::WindowResult standard_layout(window_kit::WindowCall& call);

}  // namespace tavro::ui::windows::questions
