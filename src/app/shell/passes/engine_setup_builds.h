#pragma once
// app/shell/passes/engine_setup_builds.h: the Engine tab's builds (the channel and update-check
// row, the catalogue line, one row per build with Download, Remove and the confirmation block, the
// builds that won't run here) and the Model tab's Download and Remove cell.
#include <string>

#include "app/app/app.h"
#include "app/engine_setup/window_rules.h"
#include "app/gui/context.h"

namespace tavro::shell::passes {

// After the "Which engine to use" heading, before My own KataGo.
void engine_builds_above_own(gui::Context& ui, app::App& app, engine_setup::ActionSlot& slot);
// After My own KataGo.
void engine_builds_below_own(gui::Context& ui, app::App& app, engine_setup::ActionSlot& slot);
// The Model tab: the actions cell of one row, and the metered confirmation under the table.
void model_row_actions(gui::Context& ui, app::App& app, const engine_setup::ModelRow& row,
                       engine_setup::ActionSlot& slot);
void model_download_confirmation(gui::Context& ui, app::App& app, engine_setup::ActionSlot& slot);
// The small note that a refresh of a catalogue failed while its list stays on offer, with Try
// again.
void refresh_failed_line(gui::Context& ui, const std::string& message,
                         engine_setup::ActionSlot& slot);

}  // namespace tavro::shell::passes
