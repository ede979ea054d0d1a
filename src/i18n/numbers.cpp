/*
 * Converts ASCII decimal text into a language's notation through ICU and reads typed text back
 * into a double. Both directions rest on localize: number formatting and drag fields pass it
 * finished digits, and the reader formats a probe number with it to learn the decimal separator.
 * The digits stay text until ICU takes them, so localizing adds no rounding. Formatters are cached
 * per thread, so the cache needs no lock.
 */
#include "i18n/numbers.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "i18n/bundle.h"
#include "i18n/localizer.h"

namespace tavro::i18n::render {

LanguageId formatting_locale(const LanguageId& language) {
  std::string tag = language.to_string();
  if (tag == PSEUDO_LOCALE) return LanguageId{"en", "", "", {}};
  if (auto id = LanguageId::parse(tag)) return *id;
  return LanguageId{"und", "", "", {}};
}

}  // namespace tavro::i18n::render

namespace tavro::i18n::numbers {
namespace {

// Per thread: one ready formatter per (language, grouping, fraction digits).
struct FormatterCache {
  std::unordered_map<std::string, std::unique_ptr<icu::number::LocalizedNumberFormatter>>
      formatters;
  std::string key;
};

// The pointer stays valid for the life of the thread, because entries are never erased and a
// rehash moves only the unique_ptr. Null means the locale tag was refused; that is not cached, so
// the next call tries again.
const icu::number::LocalizedNumberFormatter* formatter_for(const LanguageId& language,
                                                           bool grouping, int digits) {
  thread_local FormatterCache cache;
  cache.key.clear();
  // The key must hold everything the formatter depends on, or two settings would share one
  // formatter. German with grouping and two decimals gives "de|g2", without grouping "de|n2".
  cache.key += language.language;
  if (!language.script.empty()) (cache.key += '-') += language.script;
  if (!language.region.empty()) (cache.key += '-') += language.region;
  for (const auto& v : language.variants) (cache.key += '-') += v;
  cache.key += grouping ? "|g" : "|n";
  cache.key += std::to_string(digits);
  auto it = cache.formatters.find(cache.key);
  if (it != cache.formatters.end()) return it->second.get();
  LanguageId locale = render::formatting_locale(language);
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale icu_locale = icu::Locale::forLanguageTag(locale.to_string(), status);
  if (U_FAILURE(status)) return nullptr;
  // Minimum and maximum fraction digits are both the count written, so trailing zeros survive:
  // "1234.50" becomes "1.234,50" in German, not "1.234,5".
  auto formatter = std::make_unique<icu::number::LocalizedNumberFormatter>(
      icu::number::NumberFormatter::withLocale(icu_locale)
          .precision(icu::number::Precision::minMaxFraction(digits, digits))
          .grouping(grouping ? UNUM_GROUPING_AUTO : UNUM_GROUPING_OFF));
  auto* raw = formatter.get();
  cache.formatters.emplace(cache.key, std::move(formatter));
  return raw;
}

// Wants a digit on both sides of a point: "-12.50" passes with 2 fraction digits, while ".5", "5."
// and "+5" fail. The count is meaningful only when the result is true.
bool is_plain_decimal(std::string_view s, int& fraction_digits) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  std::size_t digits_start = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i == digits_start) return false;
  fraction_digits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    std::size_t f = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    if (i == f) return false;
    fraction_digits = static_cast<int>(i - f);
  }
  return i == s.size() && fraction_digits <= 999;
}

// The Unicode White_Space code point at the start of `s`, as its byte length, or 0.
std::size_t white_space_length(std::string_view s) {
  static constexpr const char* spaces[] = {"\t",           "\n",           "\v",
                                           "\f",           "\r",           " ",
                                           "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80",
                                           "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
                                           "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
                                           "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
                                           "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
                                           "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
                                           "\xE3\x80\x80"};
  for (const char* sp : spaces) {
    std::size_t n = std::strlen(sp);
    if (s.substr(0, n) == sp) return n;
  }
  return 0;
}

}  // namespace

std::optional<std::string> localize(const LanguageId& language, std::string_view ascii,
                                    bool grouping) {
  int digits = 0;
  if (!is_plain_decimal(ascii, digits)) return std::nullopt;
  // Whole numbers below 1000 read the same in every carried language (Latin digits, "-" as
  // minus, nothing to group), so they skip the formatter.
  std::string_view magnitude = ascii.starts_with("-") ? ascii.substr(1) : ascii;
  if (digits == 0 && magnitude.size() <= 3) {
    const std::string& l = language.language;
    if (l == "en" || l == "de" || l == "es" || l == "ja" || l == "ko" || l == "zh")
      return std::string(ascii);
  }
  const auto* formatter = formatter_for(language, grouping, digits);
  if (!formatter) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  // formatDecimal takes the number as text, so one with more digits than a double can hold keeps
  // them all.
  auto formatted = formatter->formatDecimal(
      icu::StringPiece(ascii.data(), static_cast<int32_t>(ascii.size())), status);
  if (U_FAILURE(status)) return std::nullopt;
  std::string out;
  formatted.toString(status).toUTF8String(out);
  if (U_FAILURE(status)) return std::nullopt;
  return out;
}

std::optional<std::string> format_number(const FluentNumber& number, const LanguageId& language) {
  if (!std::isfinite(number.value)) return std::nullopt;
  return localize(language, fluent::plain_number_text(number), number.use_grouping);
}

std::optional<double> parse_decimal(const LanguageId& language, std::string_view typed) {
  std::string separator = ".";
  // In German "0.5" becomes "0,5"; stripping the zero in front and the five behind leaves ",". If
  // formatting fails, "." stands.
  if (auto s = localize(language, "0.5", false)) {
    std::string_view v = *s;
    while (!v.empty() && v.front() == '0') v.remove_prefix(1);
    while (!v.empty() && v.back() == '5') v.remove_suffix(1);
    if (!v.empty()) separator = std::string(v);
  }
  std::string replaced;
  for (std::size_t i = 0; i < typed.size();) {
    if (typed.substr(i, separator.size()) == separator) {
      replaced += '.';
      i += separator.size();
    } else {
      replaced += typed[i++];
    }
  }
  std::string text;
  for (std::size_t i = 0; i < replaced.size();) {
    std::string_view rest = std::string_view(replaced).substr(i);
    if (std::size_t n = white_space_length(rest)) {
      i += n;
    } else if (rest.substr(0, 3) == "\xE2\x88\x92") {
      text += '-';
      i += 3;
    } else {
      text += replaced[i++];
    }
  }
  std::string_view v = text;
  // from_chars takes a leading "-" but no "+", so a single plus is dropped. "+-5" keeps its plus
  // and is refused below instead of reading as -5.
  if (v.size() > 1 && v[0] == '+' && v[1] != '-' && v[1] != '+') v.remove_prefix(1);
  if (v.empty()) return std::nullopt;
  double out = 0;
  auto r = std::from_chars(v.data(), v.data() + v.size(), out, std::chars_format::general);
  // from_chars stops at the first character it cannot use and still reports success, so without
  // the pointer test "12abc" would read as 12. An out-of-range "1e999" also comes here and ends as
  // nothing.
  if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
    // The standard reader also accepts the long word for infinity and upper-case forms.
    std::string lowered(v);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string_view l = lowered;
    bool negative = !l.empty() && l[0] == '-';
    if (negative || (!l.empty() && l[0] == '+')) l.remove_prefix(1);
    if (l == "inf" || l == "infinity") return negative ? -HUGE_VAL : HUGE_VAL;
    if (l == "nan") return std::nan("");
    return std::nullopt;
  }
  return out;
}

std::string drag_value_text(double value, int min_decimals, int max_decimals) {
  int largest = std::min(std::max(max_decimals, 0), 16);
  int start = std::max(min_decimals, 0);
  // Candidates are judged against the float, not the double: 0.1f widened to double is about
  // 0.1000000015, yet "0.1" reads back as the same float, so one decimal is enough.
  float target = static_cast<float>(value);
  auto write = [&](int decimals) {
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return std::string(buf, r.ec == std::errc() ? r.ptr : buf);
  };
  std::string chosen;
  bool found = false;
  // Stops short of the largest count, which is the fallback anyway. For 0.25 with limits 0 and 2,
  // "0" and "0.2" miss, and the fallback writes "0.25".
  for (int d = start; d < largest; ++d) {
    std::string text = write(d);
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    float a = std::fabs(back), b = std::fabs(target);
    // About 0.0000019, used as a relative tolerance and, when both numbers are that close to zero,
    // as an absolute one.
    const float eps = std::ldexp(1.0f, -19);
    if (back == target || std::fabs(back - target) <= eps * std::max(a, b) ||
        (a <= eps && b <= eps)) {
      chosen = std::move(text);
      found = true;
      break;
    }
  }
  // When min_decimals exceeds the upper limit the loop never runs and the minimum wins: 3 and 1
  // give three decimals.
  if (!found) chosen = write(std::max(largest, start));
  // The text of an infinity or NaN is not a plain decimal, so localize refuses it and it is
  // returned as written.
  if (auto localized = localize(current_language(), chosen, false)) return *localized;
  return chosen;
}

}  // namespace tavro::i18n::numbers
