// The in-window menu bar: File › Quit and Help › Logs.
#include <imgui.h>

#include "app/i18n/localizer.h"
#include "app/shell/passes/passes.h"

namespace tavro::shell::passes {

void menu_bar(FrameScope& scope) {
  if (!ImGui::BeginMenuBar()) return;
  if (ImGui::BeginMenu(i18n::tr("menu-title-file").c_str())) {
    if (ImGui::MenuItem(i18n::tr("menu-quit").c_str())) scope.app.perform(keymap::Action::Quit);
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu(i18n::tr("menu-title-help").c_str())) {
    // The menu row opens the window; it does not close one already open.
    if (ImGui::MenuItem(i18n::tr("menu-show-logs").c_str()) &&
        !scope.app.window_open(app::WindowId::Logs)) {
      scope.app.perform(keymap::Action::ShowLogs);
    }
    ImGui::EndMenu();
  }
  ImGui::EndMenuBar();
}

}  // namespace tavro::shell::passes
