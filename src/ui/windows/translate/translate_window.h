#pragma once
// ui/windows/translate/translate_window.h: the Help Translate window of the window pass: the
// language, filter and search row, the counts, the list of messages (only the rows in view are laid
// out), the entry editor in a panel whose bar is dragged, and the foot with the translator's
// fields, the toolbar, the Reset and Submit questions and the status line. The editor's model is
// the App's: every change goes to it as an edit (app/core/translate_edit.h); the bar's height is
// the window's own.
//
// Not here: the model and its files (services/translate.h), the window's decisions
// (app/core/translate_state.h), the submission (the App, after the window is drawn).
//
//   auto result = translate::draw(call, states.translate);
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"
#include "ui/windows/translate/translate_split.h"

namespace tavro::ui::windows::translate {

app::core::WindowResult draw(window_kit::WindowCall& call, TranslateSplit& split);

}  // namespace tavro::ui::windows::translate
