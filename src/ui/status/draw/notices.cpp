// The notices in the bottom right corner, over the areas: the list's expiry before the cards are
// drawn, then what the pointer and the clicks did, each clicked button's payload as a command.
#include "app/settings_form/pages.h"
#include "base/overloaded.h"
#include "ui/status/app_status.h"
#include "ui/status/draw/overlays.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"

namespace tavro::status::draw {

// Runs once a frame: asks for expiry, lets toasts_ui draw the list, then turns the ToastFrame it
// returns into commands. What the cards report leaves through the sink, and a settings restore
// works on a copy that is handed over whole.
void notices_overlay(gui::Context& ui, const app::View& app, app::CommandSink& sink,
                     StatusState& status) {
  check_networks(app, sink, status);
  const double now = gui::elapsed_seconds();
  // One clock reading serves both the expiry and NoticeCardsSeen below, so the two never disagree
  // about the time within a frame.
  sink.push(app::command::ExpireNotices{now});
  const auto frame = toasts_ui(ui, app.notices());
  if (frame.hovered || frame.removed)
    sink.push(app::command::NoticeCardsSeen{now, frame.hovered, frame.removed});
  for (const auto& target : frame.out) {
    std::visit(overloaded{
                   [&](const notices::notice_target::Command& c) {
                     sink.push(app::command::Perform{c.action});
                   },
                   [&](const notices::notice_target::RestoreSettings& r) {
                     // With no earlier settings to go back to the click changes nothing, though
                     // the card was still reported as removed above.
                     if (!r.previous) return;
                     const auto tab =
                         r.tab == notices::SettingsTab::Analysis ? settings_window::Tab::Analysis
                         : r.tab == notices::SettingsTab::Theme  ? settings_window::Tab::Theme
                                                                 : settings_window::Tab::Display;
                     // Starts from the current settings, so whatever restore_tab leaves alone
                     // keeps its present value.
                     settings::Settings s = app.settings();
                     settings_window::restore_tab(*r.previous, s, tab);
                     sink.push(app::command::ReplaceSettings{std::move(s)});
                   },
                   [&](const notices::notice_target::RestoreLayout& r) {
                     sink.push(app::command::ReinsertSavedLayout{r.layout, r.index});
                   },
               },
               target);
  }
}

}  // namespace tavro::status::draw
