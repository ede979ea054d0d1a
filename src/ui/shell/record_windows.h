#pragma once
// ui/shell/record_windows.h: the rows of the record windows in the window pass: the
// Restore unsaved game? question (answered with Restore or Discard) and the Open from URL window
// (a field, Open, a spinner while the download runs, the line of the last failure).
#include "app/core/windows_registry.h"
#include "ui/shell/passes.h"

namespace tavro::shell::passes {

app::WindowResult recovery_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult url_row(FrameScope& scope, const app::WindowSpec& window);
// The Open from Server window (open_from_server_row.cpp).
app::WindowResult open_from_server_row(FrameScope& scope, const app::WindowSpec& window);

}  // namespace tavro::shell::passes
