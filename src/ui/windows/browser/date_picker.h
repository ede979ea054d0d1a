#pragma once
// ui/windows/browser/date_picker.h: the date field of the dialogs that write an SGF date: a
// one-line box holding the date as SGF writes it (2026-10-12) and a calendar button that opens a
// month calendar under it. Picking a day, or Today, writes that day into the box and closes the
// calendar; the box stays free text, the calendar only reads and writes it. Each field keeps its
// shown month in the toolkit's memory under an id of its own.
//
// Not here: what a date may be and how it is written (app/files/dates.h), the forms that hold
// the text (New Game, Game Info).
//
//   browser::date_picker::show(ui, 160, form.date, "files-column-date");
#include <optional>
#include <string>
#include <string_view>

#include "app/files/dates.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::windows::browser::date_picker {

// The field; true when the box's text changed this frame (typed or picked).
bool show(toolkit::Context& ui, float width, std::string& text, std::string_view label_id,
          const app::files::Clock& clock = {});
// The calendar's content for one frame: the header, the day grid and Today; the day picked.
std::optional<app::files::CalendarDay> month_grid(toolkit::Context& ui,
                                                  app::files::calendar::Month& shown,
                                                  std::string_view text,
                                                  const app::files::Clock& clock);

}  // namespace tavro::ui::windows::browser::date_picker
