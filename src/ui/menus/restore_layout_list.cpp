// Layout › Restore Layout: the saved layouts by name, in their order; the choice puts a copy of
// that layout in the main window as one undo step.
#include "app/core/area_state.h"
#include "app/core/states.h"
#include "app/core/view.h"
#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::menus {

void restore_layout_list(StateListScope& scope) {
  const auto& saved = scope.app.states().area_layouts.saved.layouts;
  const std::string title = i18n::tr("menu-restore-layout-title") + "###restore_layout";
  gui::set_cursor_pos_x(gui::cursor_pos_x() + submenu_indent());
  if (!gui::begin_menu(title.c_str(), !saved.empty())) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    gui::push_id(static_cast<int>(i));
    if (gui::selectable(saved[i].name.c_str())) scope.out.layout = i;
    gui::record_last_item(scope.ui, gui::Role::MenuItem, saved[i].name, true, true);
    gui::pop_id();
  }
  pop_body();
  gui::end_menu();
}

void apply_restore_layout(const app::View& /*app*/, const MenuBarOutput& out,
                          app::CommandSink& sink) {
  if (out.layout) sink.push(app::command::RestoreSavedLayout{*out.layout});
}

}  // namespace tavro::menus
