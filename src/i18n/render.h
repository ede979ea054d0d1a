#pragma once
// i18n/render.h: joined texts, engine option texts and calendar dates in the interface
// language.
//
//   render::list({"CUDA", "OpenCL"})             // "CUDA, OpenCL" in English
//   render::details({"game.sgf", "komi 6.5"})   // "game.sgf · komi 6.5"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "i18n/language.h"

namespace tavro::i18n::render {

// Independent items (units-list-separator).
std::string list(std::span<const std::string> items);
std::string list_strings(std::span<const std::string_view> items);
// Whole clauses that may hold commas of their own (units-clause-separator).
std::string clauses(std::span<const std::string> items);
// The facts of a details strip (units-detail-separator).
std::string details(std::span<const std::string> items);
// Whole sentences run into one paragraph (units-sentence-separator).
std::string sentences(std::span<const std::string> items);

struct KatagoOptionText {
  std::string name;
  std::string summary;
  std::optional<std::string> default_value;
};
// The texts of an engine configuration key, from the message "katago-<key>".
KatagoOptionText katago_option(std::string_view key);

// Seven weekday names, Monday first, and the first day of the week counted from Monday
// (0 Monday ... 6 Sunday).
struct WeekRecord {
  std::vector<std::string> names;
  std::uint8_t first_day = 0;
};
WeekRecord weekdays(std::string_view tag, const LanguageId& language);

struct CalendarDateRequest {
  std::string tag;
  LanguageId language;
  bool has_month = false;
  bool has_day = false;
  int year = 2000;
  unsigned month = 1;  // 1 when the date has none
  unsigned day = 1;    // 1 when the date has none
  std::string fallback;
};
// The date with exactly the parts it has (year; month and year; year, month and day) as the
// language writes them; the fallback when no formatter can be built.
std::string calendar_date(const CalendarDateRequest& request);

}  // namespace tavro::i18n::render
