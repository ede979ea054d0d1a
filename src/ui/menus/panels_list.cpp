// View › Panels: the kinds the table of panel kinds lists there (every kind an area can show but
// Blank and the coach), ticked when some window shows it; the choice brings the panel into view
// (layout::ShowPanel).
#include "app/core/view.h"
#include "docking/labels.h"
#include "i18n/localizer.h"
#include "ui/dock/panel_lists.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"

namespace tavro::ui::menus {

void panels_list(StateListScope& scope) {
  const std::string title = i18n::tr("menu-panels-title") + "###panels";
  toolkit::set_cursor_pos_x(toolkit::cursor_pos_x() + submenu_indent());
  if (!toolkit::begin_menu(title.c_str())) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  const auto shown = scope.app.windows().all_editor_kinds();
  auto lookup = [](std::string_view id, const docking::MessageArgs&) { return i18n::lookup(id); };
  for (const auto& row : dock::view_panel_rows(shown)) {
    const std::string text = docking::editor_title(row.editor, lookup);
    toolkit::push_id(row.editor.id());
    if (toolkit::menu_item(text.c_str(), nullptr, row.on)) scope.out.panel = row.editor;
    toolkit::record_last_item(scope.ui, toolkit::Role::MenuItem, text, true, true);
    toolkit::pop_id();
  }
  pop_body();
  toolkit::end_menu();
}

void apply_panels(const app::core::View& /*app*/, const MenuBarOutput& out,
                  app::core::CommandSink& sink) {
  if (out.panel) sink.push(app::layout::ShowPanel{*out.panel});
}

}  // namespace tavro::ui::menus
