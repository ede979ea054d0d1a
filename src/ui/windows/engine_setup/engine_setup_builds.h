#pragma once
// ui/windows/engine_setup/engine_setup_builds.h: the Engine tab's builds (the channel and
// update-check row, the catalogue line, one row per build with Download, Remove and the
// confirmation block, the builds that won't run here) and the Model tab's Download and Remove cell;
// and what the window's pieces draw with.
//
// Not for the rows' rules without drawing (app/engine_setup/build_rows.h) nor the install's
// progress (install_progress.h).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/engine_setup/build_rows.h"
#include "app/engine_setup/window_rules.h"
#include "ui/toolkit/context.h"
#include "ui/windows/engine_setup/engine_setup_window_state.h"

namespace tavro::ui::windows::engine_setup {

// What the window's pieces draw with: the App's view, the sink for their commands and the
// window's own state.
struct SetupContext {
  const app::core::View& app;
  app::core::CommandSink& commands;
  EngineSetupState& state;
};

// After the "Which engine to use" heading, before My own KataGo.
void engine_builds_above_own(toolkit::Context& ui, SetupContext& cx,
                             app::engine_setup::ActionSlot& slot);
// After My own KataGo.
void engine_builds_below_own(toolkit::Context& ui, SetupContext& cx,
                             app::engine_setup::ActionSlot& slot);
// The Model tab: the actions cell of one row, and the metered confirmation under the table.
void model_row_actions(toolkit::Context& ui, SetupContext& cx,
                       const app::engine_setup::ModelRow& row, app::engine_setup::ActionSlot& slot);
void model_download_confirmation(toolkit::Context& ui, SetupContext& cx,
                                 app::engine_setup::ActionSlot& slot);
// What a click in one build row asked for in a frame.
struct BuildRowClicks {
  bool choose = false;  // the title, on a row that is not both chosen and in use
  bool download = false;
  bool remove = false;
};
// Marks put before parts of a row (the manual's figure numbers the parts with them): whether a
// part carries one, and the drawing of it, a line tall and a line wide.
struct BuildRowMarks {
  std::function<bool(app::engine_setup::RowPart)> carries;
  std::function<void(app::engine_setup::RowPart)> draw;
};
// One build row: the strong title as a selectable label, lit while chosen; at the right edge (20
// points after the title at least) the status, 20 points, In use, Download (on the chosen row that
// offers it), 20 points and Remove; then, indented, the device note in strong text, the
// description, the version in weak text and, while the row installs, `installing`. Then 4 points
// of space.
BuildRowClicks build_row(toolkit::Context& ui, const app::engine_setup::OptionRow& row,
                         bool probe_pending, const std::function<void()>& installing = {},
                         const BuildRowMarks& marks = {});
// The label Channel and its combo box (`id` names it) over `channel`, with its hover text; the
// channel picked in the frame when it differs.
std::optional<tavro::settings::Channel> channel_combo(toolkit::Context& ui, const char* id,
                                                      tavro::settings::Channel channel);
// The width channel_combo takes.
float channel_combo_width();
// On the current line, moves to where an item group `width` wide ends at the right edge (or stays
// just after the last item where the line has no room).
void to_right_edge(float width);

// The small note that a refresh of a catalogue failed while its list stays on offer, with Try
// again.
// Where KataGo's releases and its networks are published, for a user who brings their own.
inline constexpr std::string_view KATAGO_RELEASES =
    "https://github.com/lightvector/KataGo/releases";
inline constexpr std::string_view KATAGO_NETWORKS = "https://katagotraining.org/networks";

// Whether this build has catalogues to offer (a development build that names no file server of
// its own has none), and whether an engine answers now.
bool catalogue_served(const app::core::View& app);
// The engine catalogue on offer: the fresh list, else the one kept while a refresh runs; none
// before the first list arrives.
const std::vector<provision::EngineAsset>* engine_catalogue(const app::core::View& app);
bool engine_runs(const app::core::View& app);

void refresh_failed_line(toolkit::Context& ui, const std::string& message,
                         app::engine_setup::ActionSlot& slot);

}  // namespace tavro::ui::windows::engine_setup
