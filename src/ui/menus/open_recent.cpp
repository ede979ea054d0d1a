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

namespace tavro::ui::menus {

// Draws the submenu row with its clock icon and, while the submenu is open, one row per record.
// Choices are only written to scope.out; apply_open_recent turns them into commands later.
void open_recent_list(StateListScope& scope) {
  const auto& recent = scope.app.settings().ui.recent_files;
  // Draw list, position and line height are taken before begin_menu, because an open menu makes
  // its popup the current window and the icon belongs on the row outside it.
  toolkit::DrawList list = toolkit::window_draw_list();
  const toolkit::Vec2 at = toolkit::cursor_screen_pos();
  const float h = toolkit::text_line_height();
  indent_past_slot();
  // The part after ### alone forms the id, so the menu keeps its identity when the translated
  // title changes.
  const std::string title = i18n::tr("menu-open-recent-title") + "###open_recent";
  const bool open = toolkit::begin_menu(title.c_str(), !recent.empty());
  {
    const float cy = at.y + h * 0.5F;
    toolkit::DrawListPainter painter(list, scope.ui);
    // A square of side SLOT - 2, centred on the middle of the text line.
    const toolkit::Rect slot{{at.x + 1, cy - SLOT * 0.5F + 1},
                             {at.x + SLOT - 1, cy + SLOT * 0.5F - 1}};
    toolkit::Color text = toolkit::from_imgui(toolkit::color_u32(toolkit::StyleColor::Text));
    // The icon is painted by hand, so the greying begin_menu gives an empty list's title has to be
    // repeated here.
    if (recent.empty()) text = toolkit::scaled(text, toolkit::style().disabled_alpha());
    widgets::icons::paint(painter, slot, widgets::Icon::Clock, text);
  }
  if (!open) return;
  push_body(scope.ui, STATE_MENU_MIN_WIDTH);
  for (std::size_t i = 0; i < recent.size(); ++i) {
    const RecentEntry e = recent_entry(recent[i]);
    // The index is the id, since two records in different folders can share a file name.
    toolkit::push_id(static_cast<int>(i));
    if (!e.usable) toolkit::begin_disabled();
    if (toolkit::selectable(e.text.c_str()) && e.usable) scope.out.recent = recent[i];
    toolkit::record_last_item(scope.ui, toolkit::Role::MenuItem, e.text, true, e.usable);
    // Disabled items normally report no hover; the flag lets a missing file still show its path.
    if (toolkit::is_item_hovered(toolkit::HoveredFlags::AllowWhenDisabled)) {
      toolkit::begin_tooltip();
      toolkit::text_unformatted(e.hover.c_str());
      toolkit::end_tooltip();
    }
    if (!e.usable) toolkit::end_disabled();
    toolkit::pop_id();
  }
  toolkit::separator();
  const std::string clear = i18n::tr("menu-open-recent-clear");
  if (toolkit::selectable(clear.c_str())) scope.out.clear_recent = true;
  toolkit::record_last_item(scope.ui, toolkit::Role::MenuItem, clear, true, true);
  pop_body();
  toolkit::end_menu();
}

void apply_open_recent(const app::core::View& app, const MenuBarOutput& out,
                       app::core::CommandSink& sink) {
  if (out.recent) sink.push(app::documents::OpenRecord{*out.recent});
  if (out.clear_recent) {
    // The view is read-only, so a whole copy of the settings is emptied of records and sent as the
    // replacement.
    settings::Settings s = app.settings();
    s.ui.recent_files.clear();
    sink.push(app::preferences::ReplaceSettings{std::move(s)});
  }
}

}  // namespace tavro::ui::menus
