// View › Panels: every kind an area can show except Blank (and the coach), ticked when some
// window shows it; the choice brings the panel into view (command::ShowPanel).
#include "app/core/view.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "ui/dock/panel_lists.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::menus {

void panels_list(StateListScope& scope) {
  const std::string title = i18n::tr("menu-panels-title") + "###panels";
  gui::set_cursor_pos_x(gui::cursor_pos_x() + submenu_indent());
  if (!gui::begin_menu(title.c_str())) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  const auto shown = scope.app.windows().all_editor_kinds();
  auto lookup = [](std::string_view id, const docking::MessageArgs&) { return i18n::lookup(id); };
  for (const auto& row : dock_view::view_panel_rows(shown)) {
    const std::string text = docking::editor_title(row.editor, lookup);
    gui::push_id(row.editor.id());
    if (gui::menu_item(text.c_str(), nullptr, row.on)) scope.out.panel = row.editor;
    gui::record_last_item(scope.ui, gui::Role::MenuItem, text, true, true);
    gui::pop_id();
  }
  pop_body();
  gui::end_menu();
}

void apply_panels(const app::View& /*app*/, const MenuBarOutput& out, app::CommandSink& sink) {
  if (out.panel) sink.push(app::command::ShowPanel{*out.panel});
}

}  // namespace tavro::menus
