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

namespace tavro::gui {
class Context;
}

namespace tavro::engine_setup {
struct LogFilters;
}

namespace tavro::engine_setup_ui {

struct SetupContext;

// The Logs tab: the stream and search filters, Copy all, Open log folder and the engine's lines.
void engine_log_tab(gui::Context& ui, const app::View& app);
// The Advanced KataGo configuration tab, headed by Apply (lit while `apply_lit`); true when Apply
// was pressed.
bool katago_tab(gui::Context& ui, SetupContext& cx, bool apply_lit);

// One engine log line as the Logs tab draws it: time, stream tag, text and the cut mark, in the
// monospace font (pushed by the caller), never wrapped.
void engine_log_line(gui::Context& ui, const engine::EngineLogLine& line);
// The Logs tab's stream ticks and search field over `filters`, `search_width` points wide.
void engine_log_filters(gui::Context& ui, engine_setup::LogFilters& filters, float search_width);
// One option's row of the Advanced tab (name, controls and Reset cells) in a three-column table
// the caller has begun, editing `map`; `applies`: whether the option's section applies here.
void katago_option_row(gui::Context& ui, const provision::katago_options::KatagoOption& option,
                       settings::StringMap& map, bool applies);

}  // namespace tavro::engine_setup_ui
