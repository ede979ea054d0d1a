#pragma once
// ui/windows/engine_setup/training_tab.h: the Training tab of the Engine & Model window: signing
// the training account in and out, when contributing runs and how many games at once, the run's
// games and the engine's output.
//
// Not for the training controller (contribute/training.h, which the App holds) nor the menu bar's
// training entry (the shell's).
#include "app/core/command.h"
#include "app/core/view.h"
#include "ui/toolkit/context.h"
#include "ui/windows/engine_setup/training_tab_state.h"

namespace tavro::ui::windows::engine_setup {

// Draws the tab's body and hands on what it asked for: the settings the user edited (the run is
// re-decided when the when choice or the idle minutes changed), Sign in with the typed login,
// Sign out (contributing stops and the stored login is forgotten), Open of a game.
void training_tab(toolkit::Context& ui, const app::core::View& app,
                  app::core::CommandSink& commands, TrainingTabState& state);
// The tab is not shown (another tab, or the window closed): a typed password goes, and the
// field's memory of it with it.
void training_tab_hidden(TrainingTabState& state);

}  // namespace tavro::ui::windows::engine_setup
