// The Settings window room's commands (settings_window.h): the tab it opens on and the theme it
// previews.
#include "app/settings_window/settings_window.h"

#include "base/overloaded.h"

namespace tavro::app::settings_window {

void SettingsWindow::apply(const Command& command, const Needs& needs) {
  std::visit(base::overloaded{
                 [&](const SetSettingsTab& c) { needs.open_on_tab(c.tab); },
                 [&](const SetThemePreview& c) { theme_preview_.display = c.display; },
             },
             command);
}

}  // namespace tavro::app::settings_window
