/*
 * Turns clicks and per-frame checks of the translation window into changes of the model and of the
 * window's flags. The functions keep no state of their own: everything lives in the TranslateModel
 * and TranslateWindowState passed in. A language change, picked or typed, first goes through the
 * model's switch_language, and only its success runs the shared clean-up of the window. The Reset
 * and Submit questions are two flags, and opening one closes the other. Confirming a submission
 * sends nothing here; it raises submit_requested for the caller to act on.
 */
#include <fmt/format.h>

#include "app/feedback/translate_state.h"
#include "base/log.h"

namespace tavro::app::feedback::translate_logic {

namespace {
constexpr std::string_view TRANSLATE_LOGIC_TARGET = "tavro_app::app::translate";
void leave_new_language(TranslateWindowState& w) {
  w.new_language.reset();
  w.tag_error = false;
  w.reset_open = false;
  w.submit_open = false;
  w.submission.status_line.reset();
}
}  // namespace

// BuiltIn rows count towards the total only. With 5 BuiltIn, 3 Missing, 1 Edited and 1 Stale row
// the result is total 10, missing 3, edited 2.
Counts counts(const tr::TranslateModel& model) {
  Counts c;
  c.total = model.rows().size();
  for (const auto& row : model.rows()) {
    switch (row.status) {
      case tr::RowStatus::Missing:
        ++c.missing;
        break;
      case tr::RowStatus::Edited:
      case tr::RowStatus::Submitted:
      case tr::RowStatus::Stale:
        ++c.edited;
        break;
      case tr::RowStatus::BuiltIn:
        break;
    }
  }
  c.unsubmitted = model.unsubmitted_count();
  return c;
}

std::string_view first_line(std::string_view text) {
  auto end = text.find('\n');
  if (end == std::string_view::npos) return text;
  auto line = text.substr(0, end);
  // "ab\r\ncd" is cut to "ab\r" and then to "ab". A text starting with a line break gives an empty
  // line, for which back() must not be called. Text without any '\n' has already been returned
  // whole, a trailing '\r' included.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

bool multi_line_box(std::string_view text) {
  return text.find('\n') != std::string_view::npos || text.find('{') != std::string_view::npos;
}

Dot dot_of(tr::RowStatus status) {
  switch (status) {
    case tr::RowStatus::Edited:
    case tr::RowStatus::Submitted:
      return Dot::Edited;
    case tr::RowStatus::Stale:
      return Dot::Stale;
    default:
      return Dot::None;
  }
}

// Follows the dot, so a status that gains a dot in dot_of becomes revertible too.
bool can_revert(tr::RowStatus status) { return dot_of(status) != Dot::None; }

bool choose_language(tr::TranslateModel& model, TranslateWindowState& w, std::string_view tag) {
  if (!model.switch_language(tag)) return false;
  leave_new_language(w);
  return true;
}

bool start_new_language(tr::TranslateModel& model, TranslateWindowState& w) {
  // Outside new-language mode there is no code to try, so this fails without raising the tag
  // error.
  if (!w.new_language) return false;
  if (!model.switch_language(*w.new_language)) {
    w.tag_error = true;
    return false;
  }
  // Must come after the switch, as it resets the very string that was handed to switch_language.
  leave_new_language(w);
  return true;
}

void row_clicked(tr::TranslateModel& model, TranslateWindowState& w, std::size_t row) {
  model.select(row);
  w.reset_open = false;
}

void open_reset(TranslateWindowState& w) {
  w.reset_open = true;
  w.submit_open = false;
}

void open_submit(TranslateWindowState& w) {
  w.submit_open = true;
  w.reset_open = false;
}

bool confirm_reset(tr::TranslateModel& model, TranslateWindowState& w) {
  // The question closes whether or not the deletion works; a failure only reaches the log, and the
  // model is then left as it was.
  w.reset_open = false;
  if (auto gone = tr::delete_language_file(model.language_folder(), model.language()); !gone) {
    base::log::warn(TRANSLATE_LOGIC_TARGET, fmt::format("could not reset {}: {}", model.language(),
                                                        tr::describe(gone.error())));
    return false;
  }
  model.reload();
  if (auto selected = model.selection()) model.select(*selected);
  return true;
}

bool can_submit(const tr::TranslateModel& model, const TranslateWindowState& w, std::int64_t now) {
  return !w.submission.under_way && model.submission(now).has_value();
}

void settle_submit_question(const tr::TranslateModel& model, TranslateWindowState& w,
                            std::int64_t now) {
  // The model's answer depends on the time, so an open question has to be checked again with each
  // new `now`.
  if (w.submit_open && !model.submission(now)) w.submit_open = false;
}

void confirm_submit(TranslateWindowState& w) {
  w.submit_open = false;
  w.submission.status_line.reset();
  w.submit_requested = true;
}

}  // namespace tavro::app::feedback::translate_logic
