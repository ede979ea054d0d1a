/*
 * Draws a date field whose text holds the date itself: the calendar reads that text to mark a day,
 * and a picked day is written back as text. show owns the box, the popup and the shown month,
 * which it keeps between frames as one integer in the toolkit's storage. month_grid draws one
 * frame of the calendar, may step the month it was given in place, and returns the day picked.
 * Back in show, that day becomes the text, the popup closes and the month is stored again.
 */
#include "ui/windows/browser/date_picker.h"

#include <algorithm>

#include "i18n/localizer.h"
#include "i18n/render.h"
#include "ui/toolkit/imm.h"
#include "ui/toolkit/widgets.h"
#include "ui/widgets/widgets.h"

namespace tavro::ui::windows::browser::date_picker {

namespace {
// Side of a day's square in points. Seven make the grid 196 wide, the width the header row uses to
// place its Forward button.
constexpr float CELL = 28.0F;

// Asks for a date with has_month but no has_day, so only year and month are wanted. The fallback
// cuts the day text to seven characters: 2026-10-01 gives 2026-10.
std::string month_title(const app::files::calendar::Month& m) {
  i18n::render::CalendarDateRequest r;
  r.language = i18n::current_language();
  r.tag = r.language.to_string();
  r.has_month = true;
  r.year = m.year;
  r.month = m.month;
  r.fallback = app::files::calendar::day_text(m.year, m.month, 1).substr(0, 7);
  return i18n::render::calendar_date(r);
}
}  // namespace

std::optional<app::files::CalendarDay> month_grid(toolkit::Context& ui,
                                                  app::files::calendar::Month& shown,
                                                  std::string_view text,
                                                  const app::files::Clock& clock) {
  using namespace app::files::calendar;
  std::optional<app::files::CalendarDay> picked;
  // Only a complete date marks a day. For a partial one selected_day is false, and the test in the
  // day loop stops there, before it dereferences parsed, its month or its day.
  const auto parsed = app::files::SgfDate::parse(text);
  const bool selected_day = parsed && parsed->complete();
  const auto today = app::files::DatePicker::today(clock);

  // The step back comes before the title is built, so the title and the grid of this frame both
  // show the earlier month.
  if (widgets::widgets::icon_button(ui, widgets::Icon::Back, i18n::tr("files-date-previous"))
          .clicked)
    shown = step(shown, -1);
  toolkit::same_line();
  const auto title = month_title(shown);
  toolkit::text_unformatted(title.c_str());
  ui.access().add(toolkit::make_node(0, toolkit::Role::Label, title));
  toolkit::same_line(7 * CELL - toolkit::frame_height());
  if (widgets::widgets::icon_button(ui, widgets::Icon::Forward, i18n::tr("files-date-next"))
          .clicked)
    shown = step(shown, 1);

  const auto language = i18n::current_language();
  const auto week = i18n::render::weekdays(language.to_string(), language);
  // Without spacing the seven columns touch and the grid keeps its width of 7 × CELL.
  toolkit::push_style_var(toolkit::StyleVar::ItemSpacing, {0.0F, 0.0F});
  if (toolkit::begin_table("days", 7,
                           toolkit::TableFlags::SizingFixedFit | toolkit::TableFlags::NoPadInnerX |
                               toolkit::TableFlags::NoPadOuterX)) {
    for (int c = 0; c < 7; ++c)
      toolkit::table_setup_column("##d", toolkit::TableColumnFlags::WidthFixed, CELL);
    toolkit::table_next_row();
    for (unsigned c = 0; c < 7; ++c) {
      toolkit::table_next_column();
      // The names are turned so that the week starts on first_day: with first_day 1, column 0
      // takes name 1 and column 6 takes name 0. With no names the cells stay blank.
      const auto& name = week.names.empty() ? std::string() : week.names[(week.first_day + c) % 7];
      toolkit::text_unformatted(name.c_str());
    }
    toolkit::table_next_row();
    const unsigned blanks = leading_blanks(shown.year, shown.month, week.first_day);
    // Skips the columns before the 1st. With 3 blanks, day 1 lands in the fourth column and day 5
    // opens the next row, as table_next_column wraps after the seventh.
    for (unsigned b = 0; b < blanks; ++b) toolkit::table_next_column();
    const unsigned days = days_in_month(shown.year, shown.month);
    for (unsigned d = 1; d <= days; ++d) {
      toolkit::table_next_column();
      const bool is_selected = selected_day && parsed->year == shown.year &&
                               *parsed->month == shown.month && *parsed->day == d;
      const bool is_today =
          today.year == shown.year && today.month == shown.month && today.day == d;
      const auto label = std::to_string(d) + "##day";
      toolkit::push_id(static_cast<int>(d));
      if (is_today)
        toolkit::push_style_color(toolkit::StyleColor::Text,
                                  toolkit::style_color_vec4(toolkit::StyleColor::PlotHistogram));
      // The popup is kept open here, because show closes it once it has the day.
      if (toolkit::selectable(label.c_str(), is_selected, toolkit::SelectableFlags::DontClosePopups,
                              {CELL, CELL}))
        picked = app::files::CalendarDay{shown.year, shown.month, d};
      if (is_today) toolkit::pop_style_color();
      // The cell shows a bare number, so assistive technology is given the whole date instead.
      i18n::render::CalendarDateRequest r;
      r.language = language;
      r.tag = language.to_string();
      r.has_month = r.has_day = true;
      r.year = shown.year;
      r.month = shown.month;
      r.day = d;
      r.fallback = day_text(shown.year, shown.month, d);
      toolkit::record_last_item(ui, toolkit::Role::Button, i18n::render::calendar_date(r), true,
                                true);
      toolkit::pop_id();
    }
    toolkit::end_table();
  }
  toolkit::pop_style_var();
  // Today is returned whichever month is shown.
  if (toolkit::button(ui, i18n::tr("files-date-today"))) picked = today;
  return picked;
}

bool show(toolkit::Context& ui, float width, std::string& text, std::string_view label_id,
          const app::files::Clock& clock) {
  const toolkit::Style style = toolkit::style();
  // Room for the calendar button: a 12-point pictogram, its padding and the gap before it. With
  // padding 4 and spacing 8 that is 28, so a width of 160 leaves 132 for the box.
  const float button = 12.0F + 2 * style.frame_padding().x + style.item_spacing().x;
  toolkit::set_next_item_width(
      std::max(1.0F, std::min(width, toolkit::content_region_avail().x) - button));
  const auto label = i18n::tr(label_id);
  bool changed = toolkit::input_text(("##" + std::string(label_id)).c_str(), &text);
  toolkit::record_last_item(ui, toolkit::Role::TextField, label, true, true, text);
  toolkit::same_line();
  // Scopes the button, the popup and the stored month to this field, so two fields with different
  // label ids in one window do not share a calendar.
  toolkit::push_id(std::string(label_id).c_str());
  const bool open =
      widgets::widgets::icon_button(ui, widgets::Icon::Calendar, i18n::tr("files-date-pick"))
          .clicked;
  const toolkit::Id month_id = toolkit::scoped_id("month");
  const toolkit::Storage storage = toolkit::state_storage();
  if (open) {
    auto today = app::files::DatePicker::today_month(clock);
    auto m = app::files::calendar::shown_month_for(text, today);
    // Year and month are packed into one integer: October 2026 is 202610, unpacked below by / 100
    // and % 100. Zero means nothing is stored, and today's month is used.
    storage.set_int(month_id, m.year * 100 + static_cast<int>(m.month));
    toolkit::open_popup("calendar");
  }
  if (toolkit::begin_popup("calendar")) {
    const int stored = storage.get_int(month_id, 0);
    app::files::calendar::Month shown = app::files::DatePicker::today_month(clock);
    if (stored > 0) shown = {stored / 100, static_cast<unsigned>(stored % 100)};
    if (auto day = month_grid(ui, shown, text, clock)) {
      text = app::files::calendar::day_text(day->year, day->month, day->day);
      changed = true;
      toolkit::close_current_popup();
    }
    // shown is a local copy, so a step made in month_grid lasts to the next frame only through
    // this write.
    storage.set_int(month_id, shown.year * 100 + static_cast<int>(shown.month));
    toolkit::end_popup();
  }
  toolkit::pop_id();
  return changed;
}

}  // namespace tavro::ui::windows::browser::date_picker
