// File › Open Recent: the recent records in the list's order, greyed when the file is gone (its
// path still shows on hover), then Clear Menu.
#include "app/core/view.h"
#include "i18n/localizer.h"
#include "ui/menus/menu_rows.h"
#include "ui/menus/recent_entries.h"
#include "ui/menus/state_lists.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/icons.h"
#include "ui/widgets/widgets.h"

namespace tavro::menus {

void open_recent_list(StateListScope& scope) {
  const auto& recent = scope.app.settings().ui.recent_files;
  gui::DrawList list = gui::window_draw_list();
  const gui::Vec2 at = gui::cursor_screen_pos();
  const float h = gui::text_line_height();
  indent_past_slot();
  const std::string title = i18n::tr("menu-open-recent-title") + "###open_recent";
  const bool open = gui::begin_menu(title.c_str(), !recent.empty());
  {
    const float cy = at.y + h * 0.5F;
    gui::DrawListPainter painter(list, scope.ui);
    const gui::Rect slot{{at.x + 1, cy - SLOT * 0.5F + 1}, {at.x + SLOT - 1, cy + SLOT * 0.5F - 1}};
    gui::Color text = gui::from_imgui(gui::color_u32(gui::StyleColor::Text));
    if (recent.empty()) text = gui::scaled(text, gui::style().disabled_alpha());
    panels::icons::paint(painter, slot, panels::Icon::Clock, text);
  }
  if (!open) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  for (std::size_t i = 0; i < recent.size(); ++i) {
    const RecentEntry e = recent_entry(recent[i]);
    gui::push_id(static_cast<int>(i));
    if (!e.usable) gui::begin_disabled();
    if (gui::selectable(e.text.c_str()) && e.usable) scope.out.recent = recent[i];
    gui::record_last_item(scope.ui, gui::Role::MenuItem, e.text, true, e.usable);
    if (gui::is_item_hovered(gui::HoveredFlags::AllowWhenDisabled)) {
      gui::begin_tooltip();
      gui::text_unformatted(e.hover.c_str());
      gui::end_tooltip();
    }
    if (!e.usable) gui::end_disabled();
    gui::pop_id();
  }
  gui::separator();
  const std::string clear = i18n::tr("menu-open-recent-clear");
  if (gui::selectable(clear.c_str())) scope.out.clear_recent = true;
  gui::record_last_item(scope.ui, gui::Role::MenuItem, clear, true, true);
  pop_body();
  gui::end_menu();
}

void apply_open_recent(const app::View& app, const MenuBarOutput& out, app::CommandSink& sink) {
  if (out.recent) sink.push(app::command::OpenRecord{*out.recent});
  if (out.clear_recent) {
    settings::Settings s = app.settings();
    s.ui.recent_files.clear();
    sink.push(app::command::ReplaceSettings{std::move(s)});
  }
}

}  // namespace tavro::menus
