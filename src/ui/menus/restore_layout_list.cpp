// Layout › Restore Layout: the saved layouts by name, in their order; the choice puts a copy of
// that layout in the main window as one undo step.
#include <imgui.h>

#include "app/core/app.h"
#include "app/core/area_state.h"
#include "app/core/states.h"
#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/widgets.h"

namespace tavro::menus {

void restore_layout_list(StateListScope& scope) {
  const auto& saved = scope.app.view().states().area_layouts.saved.layouts;
  const std::string title = i18n::tr("menu-restore-layout-title") + "###restore_layout";
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + SLOT + ImGui::GetStyle().ItemInnerSpacing.x);
  if (!ImGui::BeginMenu(title.c_str(), !saved.empty())) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Selectable(saved[i].name.c_str())) scope.out.layout = i;
    gui::record_last_item(scope.ui, gui::Role::MenuItem, saved[i].name, true, true);
    ImGui::PopID();
  }
  pop_body();
  ImGui::EndMenu();
}

void apply_restore_layout(app::App& app, MenuBarOutput& out) {
  if (!out.layout) return;
  const auto& saved = app.view().states().area_layouts.saved.layouts;
  if (*out.layout >= saved.size()) return;
  auto before = docking::snapshot(app.windows());
  app.windows().main_tree() = saved[*out.layout].layout.copy_with_new_identity();
  app.windows().targeted.reset();
  app.record_layout_change(std::move(before));
}

}  // namespace tavro::menus
