/*
 * Produces interface text from two sources: separators and option texts come from the messages,
 * weekday names and dates from ICU. Dates are built as midnight UTC and formatted in UTC, so the
 * machine's time zone cannot move them to a neighbouring day. Weekday records and date formatters
 * are cached per thread under the caller's tag, so a tag must always come with the same language.
 */
#include "i18n/render.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <chrono>
#include <map>
#include <memory>
#include <tuple>

#include "i18n/localizer.h"
#include "i18n/numbers.h"

namespace tavro::i18n::render {
namespace {

// The separator is looked up only when there are two items or more; none gives an empty text and
// one is returned as it is.
template <class Item>
std::string join(std::string_view separator_id, std::span<const Item> items) {
  if (items.empty()) return {};
  if (items.size() == 1) return std::string(items[0]);
  std::string separator = tr(separator_id);
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    out += items[i];
  }
  return out;
}

icu::Locale icu_locale_for(const LanguageId& language) {
  LanguageId locale = formatting_locale(language);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale out = icu::Locale::forLanguageTag(locale.to_string(), status);
  if (U_FAILURE(status)) return icu::Locale::getRoot();
  return out;
}

// Milliseconds since the epoch of midnight UTC on a Gregorian date.
UDate udate_of(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  // Days since 1970-01-01 times the milliseconds of a day: 2024-01-01 is day 19723, which gives
  // 1704067200000.
  sys_days days = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  return static_cast<UDate>(days.time_since_epoch().count()) * 86400000.0;
}

// Returns null when ICU cannot build the formatter, and both callers have a fallback for that. The
// formatter takes ownership of the time zone it adopts, so nothing here frees it.
std::unique_ptr<icu::DateFormat> make_formatter(const icu::Locale& locale, const char* skeleton) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateFormat> f(icu::DateFormat::createInstanceForSkeleton(
      icu::UnicodeString(skeleton, -1, US_INV), locale, status));
  if (U_FAILURE(status) || !f) return nullptr;
  f->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString("UTC", -1, US_INV)));
  return f;
}

}  // namespace

std::string list(std::span<const std::string> items) { return join("units-list-separator", items); }
std::string list_strings(std::span<const std::string_view> items) {
  return join("units-list-separator", items);
}
std::string clauses(std::span<const std::string> items) {
  return join("units-clause-separator", items);
}
std::string details(std::span<const std::string> items) {
  return join("units-detail-separator", items);
}
std::string sentences(std::span<const std::string> items) {
  if (items.size() < 2) return join("units-sentence-separator", items);
  // A language that runs its sentences together (Japanese, Chinese) still parts a sentence that
  // ends in a letter or a full stop of the Latin script (a text not yet translated, a name) from
  // the next one with a space.
  const std::string separator = tr("units-sentence-separator");
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) {
      out += separator;
      // The last byte decides. Every byte of a multi-byte UTF-8 character is 0x80 or more, so a
      // text ending in "。" gets no space while one ending in "." gets one. An empty next item adds
      // none, which avoids a trailing space.
      if (separator.empty() && !out.empty() && !items[i].empty()) {
        const auto last = static_cast<unsigned char>(out.back());
        if (last < 0x80 && last != ' ' && last != '\n') out += ' ';
      }
    }
    out += items[i];
  }
  return out;
}

KatagoOptionText katago_option(std::string_view key) {
  std::string id = "katago-" + std::string(key);
  KatagoOptionText out;
  out.name = tr(id + ".name");
  out.summary = tr(id + ".summary");
  // The default uses lookup and not tr because the field is optional, unlike the name and the
  // summary.
  out.default_value = lookup(id + ".default");
  return out;
}

WeekRecord weekdays(std::string_view tag, const LanguageId& language) {
  thread_local std::map<std::string, WeekRecord, std::less<>> cache;
  if (auto it = cache.find(tag); it != cache.end()) return it->second;
  WeekRecord record;
  icu::Locale locale = icu_locale_for(language);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
  if (U_SUCCESS(status) && calendar) {
    int first = static_cast<int>(calendar->getFirstDayOfWeek(status));  // 1 Sunday ... 7 Saturday
    // ICU counts from Sunday as 1, the record from Monday as 0: Monday 2 gives 7 % 7 = 0 and
    // Sunday 1 gives 6. When ICU fails, first_day keeps its 0, Monday.
    if (U_SUCCESS(status) && first >= 1 && first <= 7)
      record.first_day = static_cast<std::uint8_t>((first + 5) % 7);
  }
  if (auto formatter = make_formatter(locale, "EEE")) {
    for (unsigned d = 1; d <= 7; ++d) {
      icu::UnicodeString text;
      // 1 January 2024 was a Monday, so days 1 to 7 give the names in the order the record
      // promises.
      formatter->format(udate_of(2024, 1, d), text);
      std::string name;
      text.toUTF8String(name);
      record.names.push_back(std::move(name));
    }
  } else {
    record.names = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  }
  cache.emplace(std::string(tag), record);
  return record;
}

std::string calendar_date(const CalendarDateRequest& request) {
  using Key = std::tuple<std::string, std::uint8_t, std::uint8_t>;
  thread_local std::map<Key, std::unique_ptr<icu::DateFormat>> cache;
  // The key holds what selects a formatter, the language and the parts shown; the date itself is
  // passed only to format.
  Key key{request.tag, static_cast<std::uint8_t>(request.has_month),
          static_cast<std::uint8_t>(request.has_day)};
  auto it = cache.find(key);
  if (it == cache.end()) {
    // A missing month outranks a present day, so a date without a month shows its year alone.
    const char* skeleton = !request.has_month ? "y" : !request.has_day ? "yMMM" : "yMMMd";
    auto formatter = make_formatter(icu_locale_for(request.language), skeleton);
    // A failure is not cached, so the next request tries again.
    if (!formatter) return request.fallback;
    it = cache.emplace(key, std::move(formatter)).first;
  }
  icu::UnicodeString text;
  it->second->format(udate_of(request.year, request.month, request.day), text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace tavro::i18n::render
