// The notices in the bottom right corner, over the areas: the list's expiry before the cards are
// drawn, then what the pointer and the clicks did, each clicked button's payload as a command.
#include "app/core/area_layouts.h"
#include "app/core/states.h"
#include "app/settings_form/pages.h"
#include "base/overloaded.h"
#include "ui/shell/passes.h"
#include "ui/status/app_status.h"
#include "ui/status/draw/status_draw.h"
#include "ui/toolkit/imm.h"

namespace tavro::shell::passes {

void notices(FrameScope& scope) {
  const app::View& app = scope.app.view();
  app::CommandSink& sink = scope.commands;
  status::check_networks(app, sink, scope.ui_states.status);
  const double now = gui::elapsed_seconds();
  sink.push(app::command::ExpireNotices{now});
  const auto frame = status::draw::toasts_ui(scope.ui, app.notices());
  if (frame.hovered || frame.removed)
    sink.push(app::command::NoticeCardsSeen{now, frame.hovered, frame.removed});
  for (const auto& target : frame.out) {
    std::visit(overloaded{
                   [&](const notices::notice_target::Command& c) {
                     sink.push(app::command::Perform{c.action});
                   },
                   [&](const notices::notice_target::RestoreSettings& r) {
                     if (!r.previous) return;
                     const auto tab =
                         r.tab == notices::SettingsTab::Analysis ? settings_window::Tab::Analysis
                         : r.tab == notices::SettingsTab::Theme  ? settings_window::Tab::Theme
                                                                 : settings_window::Tab::Display;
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

}  // namespace tavro::shell::passes
