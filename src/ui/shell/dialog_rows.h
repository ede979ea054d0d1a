#pragma once
// ui/shell/dialog_rows.h: the rows of the Engine & Model, First Run and Settings windows in the
// window pass (a file each).
#include "app/core/windows_registry.h"
#include "ui/shell/passes.h"

namespace tavro::shell::passes {

app::WindowResult settings_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult engine_setup_row(FrameScope& scope, const app::WindowSpec& window);
app::WindowResult first_run_row(FrameScope& scope, const app::WindowSpec& window);

}  // namespace tavro::shell::passes
