// The notices in the bottom right corner, over the areas; a clicked button's payload is carried
// out after the cards are drawn.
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
  app::App& app = scope.app;
  status::check_networks(app, scope.ui_states.status);
  // The App's own list (not a const object): this panel is the one place that changes it besides
  // the posts, by expiry, the pointer resting on a card and the cards' buttons.
  auto& list = const_cast<notices::Notices&>(app.view().notices());
  auto clicked = status::draw::toasts_ui(scope.ui, list, gui::elapsed_seconds());
  for (auto& target : clicked) {
    std::visit(overloaded{
                   [&](const notices::notice_target::Command& c) { app.perform(c.action); },
                   [&](const notices::notice_target::RestoreSettings& r) {
                     if (!r.previous) return;
                     const auto tab =
                         r.tab == notices::SettingsTab::Analysis ? settings_window::Tab::Analysis
                         : r.tab == notices::SettingsTab::Theme  ? settings_window::Tab::Theme
                                                                 : settings_window::Tab::Display;
                     app.change_settings([&](settings::Settings& s) {
                       settings_window::restore_tab(*r.previous, s, tab);
                     });
                   },
                   [&](notices::notice_target::RestoreLayout& r) {
                     {
                       app::AreaLayoutsState& s = app.states_mut().area_layouts;
                       app::area_layouts::restore_saved(s, std::move(r.layout), r.index);
                     }
                   },
               },
               target);
  }
}

}  // namespace tavro::shell::passes
