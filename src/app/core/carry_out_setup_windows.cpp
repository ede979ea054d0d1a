// What the Settings window asks of the App, carried out: its tab and the theme it previews (the
// Engine & Model and First Run windows' requests go to the engine window room).
#include "app/core/carry_out.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"

namespace tavro::app::core {

template <>
void carry_out(Core& app, const command::SetSettingsTab& c) {
  app.questions_.set_settings_tab(c.tab);
}

template <>
void carry_out(Core& app, const command::SetThemePreview& c) {
  app.states_mut().windows.theme_preview.display = c.display;
}

}  // namespace tavro::app::core
