/*
 * Reads and orders dates that may lack a month or day, and does the calendar arithmetic for a
 * month grid. Parsed text either gives a fully checked date or nothing; the month to show comes
 * from that date when it has a month, and from the clock's local day otherwise. The arithmetic
 * works on plain numbers with no shared state, and numbers weekdays from Monday as 0.
 */
#include "app/files/dates.h"

#include <fmt/format.h>
#include <time.h>

#include <ctime>

#include "app/files/text.h"

namespace tavro::app::files {

std::strong_ordering operator<=>(const SgfDate& a, const SgfDate& b) {
  if (auto c = a.year <=> b.year; c != 0) return c;
  if (auto c = a.month.has_value() <=> b.month.has_value(); c != 0) return c;
  // The presence test above came out equal, so b.month is present too and can be dereferenced.
  if (a.month) {
    if (auto c = *a.month <=> *b.month; c != 0) return c;
  }
  if (auto c = a.day.has_value() <=> b.day.has_value(); c != 0) return c;
  if (a.day) return *a.day <=> *b.day;
  return std::strong_ordering::equal;
}

namespace {
bool digits(std::string_view s, std::size_t n) {
  if (s.size() != n) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}
// Expects text that digits() has accepted; with at most four digits the value cannot overflow.
int number(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}
}  // namespace

std::optional<SgfDate> SgfDate::parse(std::string_view raw) {
  auto s = base::text::trim_unicode(raw);
  if (auto cut = s.find_first_of("T,"); cut != std::string_view::npos) s = s.substr(0, cut);
  std::string_view fields[3];
  std::size_t count = 0;
  while (true) {
    auto dash = s.find('-');
    // Tested before storing, so a fourth field never writes past the array. A trailing dash, as in
    // "2026-", leaves an empty second field, which digits() refuses.
    if (count == 3) return std::nullopt;  // a fourth field
    fields[count++] = s.substr(0, dash);
    if (dash == std::string_view::npos) break;
    s = s.substr(dash + 1);
  }
  if (!digits(fields[0], 4)) return std::nullopt;
  SgfDate d;
  d.year = number(fields[0]);
  if (count >= 2) {
    if (!digits(fields[1], 2)) return std::nullopt;
    d.month = static_cast<std::uint8_t>(number(fields[1]));
    if (*d.month < 1 || *d.month > 12) return std::nullopt;
  }
  if (count == 3) {
    if (!digits(fields[2], 2)) return std::nullopt;
    int day = number(fields[2]);
    if (day < 1 || static_cast<unsigned>(day) > calendar::days_in_month(d.year, *d.month))
      return std::nullopt;
    d.day = static_cast<std::uint8_t>(day);
  }
  return d;
}

namespace calendar {

bool is_leap(std::int32_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned days_in_month(std::int32_t year, unsigned month) {
  static constexpr unsigned DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && is_leap(year) ? 29 : DAYS[month - 1];
}

unsigned weekday(std::int32_t year, unsigned month, unsigned day) {
  // Days since 1970-01-01 (a Thursday), by the civil-from-days inverse.
  std::int64_t y = year - (month <= 2 ? 1 : 0);
  // Division truncates towards zero, so a negative y is shifted by 399 first to round down: -1
  // gives era -1.
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  // Counts months from March as 0, which puts the leap day at the year's end; January and February
  // therefore belong to the year before. For 1970-01-01, y is 1969, mp 10, doy 306 and days 0.
  std::int64_t mp = (month + 9) % 12;
  std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  std::int64_t days = era * 146097 + doe - 719468;
  std::int64_t wd = (days + 3) % 7;  // 1970-01-01 is weekday 3 (Thursday) from Monday 0
  // The remainder keeps the dividend's sign: 1969-12-28 has days -4, so wd is -1 and becomes 6,
  // Sunday.
  if (wd < 0) wd += 7;
  return static_cast<unsigned>(wd);
}

unsigned leading_blanks(std::int32_t year, unsigned month, unsigned first_day) {
  // The added 7 keeps the unsigned subtraction from wrapping below zero.
  return (weekday(year, month, 1) + 7 - first_day % 7) % 7;
}

Month step(Month m, int delta) {
  // Months are counted from year 0, so a step crosses years by itself: January 2026 less one is
  // 24311, which splits into 2025 and remainder 11, December.
  std::int64_t index = static_cast<std::int64_t>(m.year) * 12 + (m.month - 1) + delta;
  std::int64_t y = index / 12;
  if (y < MIN_YEAR || y > MAX_YEAR) return m;
  return {static_cast<std::int32_t>(y), static_cast<unsigned>(index % 12) + 1};
}

Month shown_month_for(std::string_view box_text, Month today) {
  auto d = SgfDate::parse(box_text);
  if (d && d->month) return {d->year, *d->month};
  return today;
}

std::string day_text(std::int32_t year, unsigned month, unsigned day) {
  return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

}  // namespace calendar
CalendarDay DatePicker::today(const Clock& clock) {
  auto now = clock ? clock() : std::chrono::system_clock::now();
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  ::tzset();  // TZ may have changed since the last conversion
  std::tm local{};
  if (!::localtime_r(&t, &local)) return {};
  return CalendarDay{local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                     static_cast<unsigned>(local.tm_mday)};
}

calendar::Month DatePicker::today_month(const Clock& clock) {
  auto d = today(clock);
  return calendar::Month{d.year, d.month};
}

}  // namespace tavro::app::files
