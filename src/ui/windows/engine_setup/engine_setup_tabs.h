#pragma once
// ui/windows/engine_setup/engine_setup_tabs.h: the bodies of the Engine & Model window's Logs and
// Advanced KataGo configuration tabs, each in a file of its own, and the row pieces the manual's
// figures of them draw too.
//
// Not for the Engine and Model tabs (engine_setup_window.cpp, engine_setup_builds.h) nor the
// Training tab (training_tab.h).
#include "app/core/command.h"
#include "app/core/view.h"
#include "engine/log.h"
#include "provision/katago_options.h"
#include "settings/settings.h"

namespace tavro::ui::toolkit {
class Context;
}

namespace tavro::app::engine_setup {
struct LogFilters;
}

namespace tavro::ui::windows::engine_setup {

struct SetupContext;

// The Logs tab: the stream and search filters, Copy all, Open log folder and the engine's lines.
void engine_log_tab(toolkit::Context& ui, const app::core::View& app);
// The Advanced KataGo configuration tab, headed by Apply (lit while `apply_lit`); true when Apply
// was pressed.
bool katago_tab(toolkit::Context& ui, SetupContext& cx, bool apply_lit);

// One engine log line as the Logs tab draws it: time, stream tag, text and the cut mark, in the
// monospace font (pushed by the caller), never wrapped.
void engine_log_line(toolkit::Context& ui, const engine::EngineLogLine& line);
// The Logs tab's stream ticks and search field over `filters`, `search_width` points wide.
void engine_log_filters(toolkit::Context& ui, app::engine_setup::LogFilters& filters,
                        float search_width);
// One option's row of the Advanced tab (name, controls and Reset cells) in a three-column table
// the caller has begun, editing `map`; `applies`: whether the option's section applies here.
void katago_option_row(toolkit::Context& ui, const provision::katago_options::KatagoOption& option,
                       tavro::settings::StringMap& map, bool applies);

}  // namespace tavro::ui::windows::engine_setup
