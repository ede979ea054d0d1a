#pragma once
// ui/status_draw/overlays.h: the status's passes of the main window's frame, each drawn from the
// App's view and the status's own state, answering with commands: the engine status at the menu
// bar's right end (indicator, caption, popover), the analysis progress strip under the bar, the
// update banner under the strip, the install box in the top-left corner, the notices in the
// bottom-right corner and the Focus Mode hint at the top.
//
// Not here: where they run in the frame (ui/shell/passes.cpp, a row each), the pieces they are
// drawn with (status_draw.h), the decisions behind them (ui/status), what their commands do (the
// App's carrying out).
//
//   status::draw::engine_status_overlay(ui, app, sink, ui_states.status);
#include "app/core/command.h"
#include "app/core/view.h"
#include "ui/status/status_state.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::status_draw {

// The engine status indicator at the right end of the menu bar, its caption and its popover. The
// indicator is followed every frame, Focus Mode included, so trouble that starts then still opens
// the popover once the bar is back.
void engine_status_overlay(toolkit::Context& ui, const app::core::View& app,
                           app::core::CommandSink& sink, status::StatusState& status);
// Escape closes the open popover first, the nearest thing on the screen: taken before the
// windows below it and the keymap see the key (a menu or modal open keeps it).
void take_popover_escape(toolkit::Context& ui, status::StatusState& status);
// The 3-point analysis progress strip right under the menu bar; the areas start below it.
void progress_strip_overlay(toolkit::Context& ui, const app::core::View& app,
                            status::StatusState& status);
// The update banner under the progress strip while an update is on offer; a pressed button acts
// once the whole banner is drawn.
void update_banner_overlay(toolkit::Context& ui, const app::core::View& app,
                           app::core::CommandSink& sink);
// The install box in the top-left corner while the engine's set-up job runs, and for four seconds
// after it ended well; away in a frame the Engine tab drew the install.
void install_overlay(toolkit::Context& ui, const app::core::View& app,
                     app::core::CommandSink& sink);
// The notices in the bottom right corner, over the areas, after the check of the record's
// networks.
void notices_overlay(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& sink,
                     status::StatusState& status);
// The Focus Mode hint at the top as Focus Mode starts.
void focus_hint_overlay(toolkit::Context& ui, const app::core::View& app,
                        status::StatusState& status);

}  // namespace tavro::ui::status_draw
