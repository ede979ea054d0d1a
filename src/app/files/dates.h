#pragma once
// app/files/dates.h: SGF dates (a year, optionally a month and a day, read up to the first "T"
// or ","), and the calendar arithmetic of the date picker's month grid.
//   auto d = files::SgfDate::parse("2026-10-12,13");   // 12 October 2026
//   files::calendar::leading_blanks(2026, 6, 6);       // 1 June 2026 is a Monday; Sunday start: 1
#include <chrono>
#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::app::files {

struct SgfDate {
  std::int32_t year = 0;
  std::optional<std::uint8_t> month;
  std::optional<std::uint8_t> day;
  friend bool operator==(const SgfDate&, const SgfDate&) = default;
  // Year, then month, then day; an absent month or day before a present one.
  friend std::strong_ordering operator<=>(const SgfDate& a, const SgfDate& b);

  static std::optional<SgfDate> parse(std::string_view text);
  [[nodiscard]] bool complete() const { return month && day; }
};

namespace calendar {
inline constexpr std::int32_t MIN_YEAR = 1;
inline constexpr std::int32_t MAX_YEAR = 9999;
bool is_leap(std::int32_t year);
unsigned days_in_month(std::int32_t year, unsigned month);
// 0 Monday … 6 Sunday.
unsigned weekday(std::int32_t year, unsigned month, unsigned day);
// Empty cells before day 1, for a week starting on `first_day` (0 Monday … 6 Sunday).
unsigned leading_blanks(std::int32_t year, unsigned month, unsigned first_day);
struct Month {
  std::int32_t year = 2026;
  unsigned month = 1;
  friend bool operator==(const Month&, const Month&) = default;
};
// One month on or back; a step out of the supported years leaves it unchanged.
Month step(Month m, int delta);
// The month the calendar opens at: the box's month when it reads with one, else today's.
Month shown_month_for(std::string_view box_text, Month today);
// "2026-10-12".
std::string day_text(std::int32_t year, unsigned month, unsigned day);
}  // namespace calendar

// A day of the calendar.
struct CalendarDay {
  std::int32_t year = 1970;
  unsigned month = 1, day = 1;
  friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// Where the date picker's "now" comes from; tests give a fixed instant.
using Clock = std::function<std::chrono::system_clock::time_point()>;

struct DatePicker {
  // Today in the computer's local time zone (TZ when set, else the system's setting), from the
  // clock given (the system clock by default). A time the system cannot convert gives 1970-01-01.
  static CalendarDay today(const Clock& clock = {});
  // The month the calendar opens at when the box has no month of its own.
  static calendar::Month today_month(const Clock& clock = {});
};

}  // namespace tavro::app::files
