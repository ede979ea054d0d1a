#pragma once
// app/shell/passes/engine_setup_tabs.h: the bodies of the Engine & Model window's Logs and
// Advanced KataGo configuration tabs, each in a file of its own.
namespace tavro::gui {
class Context;
}
namespace tavro::app {
class App;
}

namespace tavro::shell::passes {

// The Logs tab: the stream and search filters, Copy all, Open log folder and the engine's lines.
void engine_log_tab(gui::Context& ui, app::App& app);
// The Advanced KataGo configuration tab, headed by Apply (lit while `apply_lit`); true when Apply
// was pressed.
bool katago_tab(gui::Context& ui, app::App& app, bool apply_lit);
// The notice of a faster build this account cannot use yet, when the catalogue has one; its Check
// again reads this computer's facts afresh.
void blocked_build_notice(gui::Context& ui, app::App& app);

}  // namespace tavro::shell::passes
