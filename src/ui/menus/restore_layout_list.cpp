// Layout › Restore Layout: the saved layouts by name, in their order; the choice puts a copy of
// that layout in the main window as one undo step.
#include "app/core/view.h"
#include "app/layout/area_state.h"
#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::menus {

void restore_layout_list(StateListScope& scope) {
  const auto& saved = scope.app.layout().states().area_layouts.saved.layouts;
  const std::string title = i18n::tr("menu-restore-layout-title") + "###restore_layout";
  toolkit::set_cursor_pos_x(toolkit::cursor_pos_x() + submenu_indent());
  if (!toolkit::begin_menu(title.c_str(), !saved.empty())) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    toolkit::push_id(static_cast<int>(i));
    if (toolkit::selectable(saved[i].name.c_str())) scope.out.layout = i;
    toolkit::record_last_item(scope.ui, toolkit::Role::MenuItem, saved[i].name, true, true);
    toolkit::pop_id();
  }
  pop_body();
  toolkit::end_menu();
}

void apply_restore_layout(const app::core::View& /*app*/, const MenuBarOutput& out,
                          app::core::CommandSink& sink) {
  if (out.layout) sink.push(app::layout::RestoreSavedLayout{*out.layout});
}

}  // namespace tavro::ui::menus
