/*
 * Exercises number text in both directions under each language's notation. Localizing swaps the
 * separators of a decimal already written as text, formatting starts from a double with digit
 * options, and parsing reads what somebody typed. Those calls take the language as an argument;
 * drag_value_text instead follows the languages last given to set_languages, so its test sets them
 * and puts English back.
 */
#include "i18n/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "i18n/localizer.h"

namespace tavro::i18n {
namespace {

LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }

// Spanish groups only from five integer digits on, so 1234.5 becomes "1234,5" but 12345.6 becomes
// "12.345,6".
TEST(Numbers, NotationOfTheCarriedLanguages) {
  struct Case {
    const char* tag;
    const char* a;  // 1234.5
    const char* b;  // 12345.6
  } cases[] = {
      {"en", "1,234.5", "12,345.6"},      {"en-XA", "1,234.5", "12,345.6"},
      {"de", "1.234,5", "12.345,6"},      {"es", "1234,5", "12.345,6"},
      {"ja", "1,234.5", "12,345.6"},      {"ko", "1,234.5", "12,345.6"},
      {"zh-Hans", "1,234.5", "12,345.6"}, {"zh-Hant", "1,234.5", "12,345.6"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numbers::localize(id(c.tag), "1234.5", true), c.a) << c.tag;
    EXPECT_EQ(numbers::localize(id(c.tag), "12345.6", true), c.b) << c.tag;
  }
  // With grouping off the decimal mark still follows the language.
  EXPECT_EQ(numbers::localize(id("de"), "12345.6", false), "12345,6");
}

// The digits stay text throughout: a detour through a double would drop the last zero of "0.50".
TEST(Numbers, LocalizeKeepsEveryDigitWritten) {
  EXPECT_EQ(numbers::localize(id("de"), "-1234.50", true), "-1.234,50");
  EXPECT_EQ(numbers::localize(id("de"), "1234.5", false), "1234,5");
  EXPECT_EQ(numbers::localize(id("es"), "1234", true), "1234");
  EXPECT_EQ(numbers::localize(id("es"), "12345", true), "12.345");
  EXPECT_EQ(numbers::localize(id("en"), "0.50", true), "0.50");
  EXPECT_EQ(numbers::localize(id("en"), "1000000000000000000000", true),
            "1,000,000,000,000,000,000,000");
  // Accepted is an optional "-", then digits, then optionally a point with digits after it; other
  // input yields nullopt.
  for (const char* bad : {"abc", "", "-", "1.", ".5", "1e5", "+1", "1,5", " 1"}) {
    EXPECT_EQ(numbers::localize(id("en"), bad, true), std::nullopt) << bad;
  }
}

// The minimum pads with zeros (2 with 1 gives "2.0"), while the maximum rounds without padding
// (2.5 with 2 stays "2.5").
TEST(Numbers, FormatNumberOptions) {
  auto fmt = [](double v, std::optional<std::uint32_t> min, std::optional<std::uint32_t> max,
                bool group = true) {
    return numbers::format_number(FluentNumber{v, min, max, group}, LanguageId{"en", "", "", {}});
  };
  EXPECT_EQ(fmt(3.14159, {}, 2), "3.14");
  EXPECT_EQ(fmt(2.5, {}, 2), "2.5");
  EXPECT_EQ(fmt(2.0, {}, 2), "2");
  EXPECT_EQ(fmt(2, 1, {}), "2.0");
  EXPECT_EQ(fmt(1234, {}, {}), "1,234");
  EXPECT_EQ(fmt(1234, {}, {}, false), "1234");
  EXPECT_EQ(fmt(0.125, {}, 2), "0.12");  // an exact tie goes to the even digit
  EXPECT_EQ(fmt(1e21, {}, {}), "1,000,000,000,000,000,000,000");
  EXPECT_EQ(fmt(std::nan(""), {}, {}), std::nullopt);
  EXPECT_EQ(fmt(HUGE_VAL, {}, {}), std::nullopt);
  EXPECT_EQ(numbers::format_number(FluentNumber{0.5, {}, {}, true}, id("de")), "0,5");
  EXPECT_EQ(numbers::format_number(FluentNumber{1234, {}, {}, true}, id("es")), "1234");
}

// Group marks are refused even where localize writes them, but spaces and no-break spaces between
// digits are skipped. The literals are split because a hex escape would otherwise swallow the
// digits after it.
TEST(Numbers, ParseDecimalPerLanguage) {
  struct Case {
    const char* tag;
    const char* typed;
    std::optional<double> expected;
  } cases[] = {
      {"de", "2,5", 2.5},
      {"en", "2,5", std::nullopt},
      {"ja", "  3.75 ", 3.75},
      {"en",
       "\xE2\x88\x92"
       "4",
       -4.0},
      {"en", "1,234.5", std::nullopt},
      {"de", "1.234,5", std::nullopt},
      {"de", "1 234,5", 1234.5},
      {"de",
       "1\xC2\xA0"
       "234,5",
       1234.5},
      {"en", "1e3", 1000.0},
      {"en", "", std::nullopt},
      {"en", "abc", std::nullopt},
      {"en", "+7", 7.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(numbers::parse_decimal(id(c.tag), c.typed), c.expected) << c.tag << " " << c.typed;
  }
  EXPECT_TRUE(std::isinf(*numbers::parse_decimal(id("en"), "inf")));
  // NaN never equals itself, so the table's EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(*numbers::parse_decimal(id("en"), "NaN")));
}

TEST(Numbers, FormattingLocale) {
  EXPECT_EQ(render::formatting_locale(id("en-XA")).to_string(), "en");
  EXPECT_EQ(render::formatting_locale(id("de-AT")).to_string(), "de-AT");
}

// The last two arguments bound the decimals, and thousands stay ungrouped.
TEST(Numbers, DragValueText) {
  set_languages({id("en")});
  EXPECT_EQ(numbers::drag_value_text(0.25, 0, 3), "0.25");
  EXPECT_EQ(numbers::drag_value_text(3, 0, 3), "3");
  EXPECT_EQ(numbers::drag_value_text(1234.5, 1, 3), "1234.5");
  EXPECT_EQ(numbers::drag_value_text(0.1, 0, 6), "0.1");
  set_languages({id("de")});
  EXPECT_EQ(numbers::drag_value_text(1234.5, 0, 2), "1234,5");
  set_languages({id("en")});
}

}  // namespace
}  // namespace tavro::i18n
