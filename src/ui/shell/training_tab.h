#pragma once
// The Training tab of the Engine & Model window: signing the training account in and out, when
// contributing runs and how many games at once, and the engine's output.
#include "app/core/app.h"
#include "ui/shell/passes.h"
#include "ui/toolkit/context.h"

namespace tavro::shell::passes {

// Draws the tab's body and carries out what it asked for: the settings the user edited go back,
// the run is re-decided when the when choice or the idle minutes changed, Sign in hands the typed
// login to its job and Sign out stops contributing and forgets the stored one.
void training_tab(gui::Context& ui, app::App& app);
// The tab is not shown (another tab, or the window closed): a typed password goes, and the
// field's memory of it with it.
void training_tab_hidden(app::App& app);
// The training entry of the menu bar, left of the engine's indicator while contributing is wished
// for an account: the status line; a click opens the Training tab.
void training_button(FrameScope& scope);

}  // namespace tavro::shell::passes
