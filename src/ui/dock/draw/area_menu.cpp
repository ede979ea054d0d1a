// The rows every area's right-click menu has: on a board the Orientation submenu, then the Panel
// and Area submenus and Help on This Panel.
#include <imgui.h>

#include <vector>

#include "docking/labels.h"
#include "i18n/localizer.h"
#include "ui/dock/area_outcome.h"
#include "ui/dock/draw/dock_draw.h"
#include "ui/dock/panel_lists.h"
#include "ui/menus/command_state_fill.h"
#include "ui/menus/menu_rows.h"
#include "ui/widgets/widgets.h"

namespace tavro::dock_view {

void area_menu_rows(gui::Context& ui, const app::App& app, app::States& states,
                    menus::DocumentPartCache& document_part, const docking::AreaView& view,
                    AreaOutcome& outcome) {
  const float zoom = ui.zoom();
  ImGui::Dummy({200 * zoom, 0});
  // The command rows act on this area: it is the targeted one while its menu is open.
  const keymap::CommandState state = menus::fill_command_state(app, states, document_part, true);
  const menus::RowContext row{ui, state, app.view().keymap().bindings, false};
  const bool board = view.editor.kind == docking::EditorKind::board;
  if (board) {
    if (ImGui::BeginMenu(i18n::tr("board-menu-orientation").c_str())) {
      menus::push_body(ui, menus::MENU_MIN_WIDTH);
      // The orientation commands turn the board view in force.
      const docking::Orientation straight;
      menus::orientation_submenu(row, app.view().board_view().orientation != straight,
                                 outcome.actions);
      menus::pop_body();
      ImGui::EndMenu();
    }
    ImGui::Separator();
  }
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
  theme_rows(ui, app.view().settings().display, view, outcome);
  if (ImGui::BeginMenu(i18n::tr("board-menu-area").c_str())) {
    menus::push_body(ui, menus::MENU_MIN_WIDTH);
    menus::area_submenu(row, board, outcome.actions);
    menus::pop_body();
    ImGui::EndMenu();
  }
  ImGui::Separator();
  if (ImGui::MenuItem(i18n::tr("areas-menu-help").c_str())) outcome.open_help = true;
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", i18n::tr("areas-menu-help.tooltip").c_str());
}

}  // namespace tavro::dock_view
