// The notices in the bottom right corner, over the areas: the list's expiry before the cards are
// drawn, then what the pointer and the clicks did, each clicked button's payload as a command.
#include "app/settings_form/pages.h"
#include "base/overloaded.h"
#include "ui/status/app_status.h"
#include "ui/status_draw/overlays.h"
#include "ui/status_draw/status_draw.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::status_draw {

// Runs the notices' pass for one frame: the network check, the expiry command, the cards, then the
// commands that follow from what the user did. Time comes from the toolkit's elapsed seconds, read
// once, so expiry and the report on the cards carry the same moment. The view is only read;
// changes leave as commands through the sink.
void notices_overlay(toolkit::Context& ui, const app::core::View& app, app::core::CommandSink& sink,
                     status::StatusState& status) {
  status::check_networks(app, sink, status);
  const double now = toolkit::elapsed_seconds();
  sink.push(app::notice_board::ExpireNotices{now});
  const auto frame = toasts_ui(ui, app.notices());
  // A frame in which no card was hovered or removed sends no report.
  if (frame.hovered || frame.removed)
    sink.push(app::notice_board::NoticeCardsSeen{now, frame.hovered, frame.removed});
  for (const auto& target : frame.out) {
    std::visit(base::overloaded{
                   [&](const notices::notice_target::Command& c) {
                     sink.push(app::core::command::Perform{c.action});
                   },
                   [&](const notices::notice_target::RestoreSettings& r) {
                     // Without saved settings there is nothing to restore, so the click sends no
                     // command.
                     if (!r.previous) return;
                     const auto tab =
                         r.tab == notices::SettingsTab::Analysis ? app::settings_form::Tab::Analysis
                         : r.tab == notices::SettingsTab::Theme  ? app::settings_form::Tab::Theme
                                                                 : app::settings_form::Tab::Display;
                     // Works on a copy of the current settings, which is then sent as a whole to
                     // replace them.
                     settings::Settings s = app.settings();
                     app::settings_form::restore_tab(*r.previous, s, tab);
                     sink.push(app::preferences::ReplaceSettings{std::move(s)});
                   },
                   [&](const notices::notice_target::RestoreLayout& r) {
                     sink.push(app::layout::ReinsertSavedLayout{r.layout, r.index});
                   },
               },
               target);
  }
}

}  // namespace tavro::ui::status_draw
