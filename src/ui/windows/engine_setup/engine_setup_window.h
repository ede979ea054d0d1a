#pragma once
// ui/windows/engine_setup/engine_setup_window.h: the Engine & Model window: the tab strip over the
// Engine, Model, Logs, Advanced KataGo configuration and Training tabs, drawn from the App's view
// and the window's own state.
//
// The window answers through the sink of its call: the engine section of the settings as a whole
// (preferences::ReplaceSettings), the frame's one action (engine_window::RunSetupAction), the
// gathering of this computer's facts; a tab change goes with its result. Not here: the rules
// without drawing (app/engine_setup), the engine set-up job (app/install_flow), the install's
// corner box.
//
//   auto result = engine_setup_ui::draw(call, ui_states.engine_setup);   // while open
#include "app/core/windows_registry.h"
#include "ui/window_kit/window_call.h"
#include "ui/windows/engine_setup/engine_setup_window_state.h"

namespace tavro::ui::windows::engine_setup {

app::core::WindowResult draw(window_kit::WindowCall& call, EngineSetupState& state);

}  // namespace tavro::ui::windows::engine_setup
