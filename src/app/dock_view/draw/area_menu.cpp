// The rows every area's right-click menu has: the Panel submenu and Help on This Panel.
#include <imgui.h>

#include "app/dock_view/area_outcome.h"
#include "app/dock_view/draw/dock_draw.h"
#include "app/dock_view/panel_lists.h"
#include "app/i18n/localizer.h"
#include "app/panels/widgets.h"
#include "docking/labels.h"

namespace tavro::dock_view {

void area_menu_rows(gui::Context& ui, const docking::AreaView& view, AreaOutcome& outcome) {
  const float zoom = ui.zoom();
  ImGui::Dummy({200 * zoom, 0});
  auto lookup = [](std::string_view id, const docking::MessageArgs&) { return i18n::lookup(id); };
  bool chosen = false;
  if (ImGui::BeginMenu(i18n::tr("board-menu-panel").c_str())) {
    ImGui::Dummy({150 * zoom, 0});
    for (const PanelRow& row : panel_submenu_rows(view.editor)) {
      ImGui::PushID(row.editor.id());
      const auto r =
          panels::widgets::menu_radio(ui, docking::editor_title(row.editor, lookup), row.on);
      ImGui::PopID();
      if (r.hovered) outcome.hovered_editor = row.editor;
      if (r.clicked) {
        outcome.chosen_editor = row.editor;
        chosen = true;
      }
    }
    ImGui::EndMenu();
  }
  if (chosen) ImGui::CloseCurrentPopup();  // the whole menu closes
  // The Area submenu's rows are the command rows of the menu bar; they come with it.
  ImGui::Separator();
  if (ImGui::MenuItem(i18n::tr("areas-menu-help").c_str())) outcome.open_help = true;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("areas-menu-help.tooltip").c_str());
}

}  // namespace tavro::dock_view
