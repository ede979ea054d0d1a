#pragma once
// ui/shell/run_gui.h: the interface that runs after start-up.
//
// `run_gui` starts the warm-up thread, opens the main window (the stored size, at least 640 by
// 480; 1500 by 950 and not resizable with --screenshots) with the renderer chosen from the
// settings and TAVRO_RENDERER, and runs frames until the window closes. It returns the exit
// status: 0, or 1 with "Error: ..." on standard error when the window or its renderer cannot
// start.
#include "app/startup/startup.h"

namespace tavro::ui::shell {
int run_gui(app::startup::Startup startup);
}  // namespace tavro::ui::shell
