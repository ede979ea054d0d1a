#include "ui/windows/browser/date_picker.h"

#include <algorithm>

#include "i18n/localizer.h"
#include "i18n/render.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::browser::date_picker {

namespace {
constexpr float CELL = 28.0F;

std::string month_title(const files::calendar::Month& m) {
  i18n::render::CalendarDateRequest r;
  r.language = i18n::current_language();
  r.tag = r.language.to_string();
  r.has_month = true;
  r.year = m.year;
  r.month = m.month;
  r.fallback = files::calendar::day_text(m.year, m.month, 1).substr(0, 7);
  return i18n::render::calendar_date(r);
}
}  // namespace

std::optional<files::CalendarDay> month_grid(gui::Context& ui, files::calendar::Month& shown,
                                             std::string_view text, const files::Clock& clock) {
  using namespace files::calendar;
  std::optional<files::CalendarDay> picked;
  const auto parsed = files::SgfDate::parse(text);
  const bool selected_day = parsed && parsed->complete();
  const auto today = files::DatePicker::today(clock);

  if (panels::widgets::icon_button(ui, panels::Icon::Back, i18n::tr("files-date-previous")).clicked)
    shown = step(shown, -1);
  gui::same_line();
  const auto title = month_title(shown);
  gui::text_unformatted(title.c_str());
  ui.access().add(gui::make_node(0, gui::Role::Label, title));
  gui::same_line(7 * CELL - gui::frame_height());
  if (panels::widgets::icon_button(ui, panels::Icon::Forward, i18n::tr("files-date-next")).clicked)
    shown = step(shown, 1);

  const auto language = i18n::current_language();
  const auto week = i18n::render::weekdays(language.to_string(), language);
  gui::push_style_var(gui::StyleVar::ItemSpacing, {0.0F, 0.0F});
  if (gui::begin_table("days", 7,
                       gui::TableFlags::SizingFixedFit | gui::TableFlags::NoPadInnerX |
                           gui::TableFlags::NoPadOuterX)) {
    for (int c = 0; c < 7; ++c)
      gui::table_setup_column("##d", gui::TableColumnFlags::WidthFixed, CELL);
    gui::table_next_row();
    for (unsigned c = 0; c < 7; ++c) {
      gui::table_next_column();
      const auto& name = week.names.empty() ? std::string() : week.names[(week.first_day + c) % 7];
      gui::text_unformatted(name.c_str());
    }
    gui::table_next_row();
    const unsigned blanks = leading_blanks(shown.year, shown.month, week.first_day);
    for (unsigned b = 0; b < blanks; ++b) gui::table_next_column();
    const unsigned days = days_in_month(shown.year, shown.month);
    for (unsigned d = 1; d <= days; ++d) {
      gui::table_next_column();
      const bool is_selected = selected_day && parsed->year == shown.year &&
                               *parsed->month == shown.month && *parsed->day == d;
      const bool is_today =
          today.year == shown.year && today.month == shown.month && today.day == d;
      const auto label = std::to_string(d) + "##day";
      gui::push_id(static_cast<int>(d));
      if (is_today)
        gui::push_style_color(gui::StyleColor::Text,
                              gui::style_color_vec4(gui::StyleColor::PlotHistogram));
      if (gui::selectable(label.c_str(), is_selected, gui::SelectableFlags::DontClosePopups,
                          {CELL, CELL}))
        picked = files::CalendarDay{shown.year, shown.month, d};
      if (is_today) gui::pop_style_color();
      i18n::render::CalendarDateRequest r;
      r.language = language;
      r.tag = language.to_string();
      r.has_month = r.has_day = true;
      r.year = shown.year;
      r.month = shown.month;
      r.day = d;
      r.fallback = day_text(shown.year, shown.month, d);
      gui::record_last_item(ui, gui::Role::Button, i18n::render::calendar_date(r), true, true);
      gui::pop_id();
    }
    gui::end_table();
  }
  gui::pop_style_var();
  if (gui::button(ui, i18n::tr("files-date-today"))) picked = today;
  return picked;
}

bool show(gui::Context& ui, float width, std::string& text, std::string_view label_id,
          const files::Clock& clock) {
  const gui::Style style = gui::style();
  const float button = 12.0F + 2 * style.frame_padding().x + style.item_spacing().x;
  gui::set_next_item_width(std::max(1.0F, std::min(width, gui::content_region_avail().x) - button));
  const auto label = i18n::tr(label_id);
  bool changed = gui::input_text(("##" + std::string(label_id)).c_str(), &text);
  gui::record_last_item(ui, gui::Role::TextField, label, true, true, text);
  gui::same_line();
  gui::push_id(std::string(label_id).c_str());
  const bool open =
      panels::widgets::icon_button(ui, panels::Icon::Calendar, i18n::tr("files-date-pick")).clicked;
  const gui::Id month_id = gui::scoped_id("month");
  const gui::Storage storage = gui::state_storage();
  if (open) {
    auto today = files::DatePicker::today_month(clock);
    auto m = files::calendar::shown_month_for(text, today);
    storage.set_int(month_id, m.year * 100 + static_cast<int>(m.month));
    gui::open_popup("calendar");
  }
  if (gui::begin_popup("calendar")) {
    const int stored = storage.get_int(month_id, 0);
    files::calendar::Month shown = files::DatePicker::today_month(clock);
    if (stored > 0) shown = {stored / 100, static_cast<unsigned>(stored % 100)};
    if (auto day = month_grid(ui, shown, text, clock)) {
      text = files::calendar::day_text(day->year, day->month, day->day);
      changed = true;
      gui::close_current_popup();
    }
    storage.set_int(month_id, shown.year * 100 + static_cast<int>(shown.month));
    gui::end_popup();
  }
  gui::pop_id();
  return changed;
}

}  // namespace tavro::browser::date_picker
