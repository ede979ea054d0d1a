#pragma once
// ui/windows/first_run/first_run_window.h: the First Run prompt: what the program would download
// for this computer (the build, what it was chosen for, the model, the size), the vendor licences
// it needs, the metered warning, and Download, Choose… and Not now, drawn from the App's view and
// the prompt's own state.
//
// The prompt answers through the sink of its call (engine_window::AnswerFirstRun with the plan it
// showed); closing it is Not now. Not here: the plan's rules (app/install_flow), the engine set-up
// job itself.
//
//   auto result = first_run_ui::draw(call, ui_states.first_run);   // while open
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"
#include "ui/windows/first_run/first_run_state.h"

namespace tavro::ui::windows::first_run {

app::core::WindowResult draw(window_kit::WindowCall& call, FirstRunState& state);

}  // namespace tavro::ui::windows::first_run
