#pragma once
// app/shell/run_gui.h: the interface that runs after start-up.
//
// Until the window is linked in, `run_gui` runs the background runtime and the event loop without a
// window: it accepts later launches (logged as "launch received"), reports the settings warnings
// in the log, and ends on SIGINT or SIGTERM through the exit path (waiting for pending file jobs).
#include "app/main/startup.h"

namespace tavro::shell {
int run_gui(main::Startup startup);
}  // namespace tavro::shell
