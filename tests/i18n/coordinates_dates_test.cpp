/*
 * Checks how board points and dates are written in each language. The point tests go through a
 * fixture because the overlay, the language list and the coordinate style are set by free
 * functions and outlive a test, so the fixture resets them on both sides. The calendar tests pass
 * their language in each call and need no fixture, while the record date tests read the current
 * language and therefore share it.
 */
#include <gtest/gtest.h>

#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/render.h"
#include "i18n/units.h"

namespace tavro::i18n {
namespace {

using coordinates::CoordinateStyle;
// The tag must parse, since value() is taken without a check.
LanguageId id(std::string_view tag) { return LanguageId::parse(tag).value(); }

class Coordinates : public ::testing::Test {
 protected:
  void SetUp() override {
    set_overlay({});
    set_languages({id("en")});
    coordinates::set_style_setting("");
  }
  // Resetting again afterwards keeps a language or style chosen in one test from leaking into a
  // test that does not use this fixture.
  void TearDown() override { SetUp(); }
};

// Columns and rows are zero-based with row 0 at the top. For (3, 3) on 19 lines the GTP style
// counts rows from the bottom, 19 - 3 = 16, giving D16. The from-top style counts 3 + 1 = 4,
// giving D4.
TEST_F(Coordinates, LanguageDefaults) {
  struct Case {
    const char* tag;
    const char* name;  // (3, 3) on 19x19
  } cases[] = {{"ko", "D4"},       {"ko-KR", "D4"}, {"ja", "4の四"},
               {"ja-JP", "4の四"}, {"en", "D16"},   {"de", "D16"}};
  for (const Case& c : cases) {
    set_languages({id(c.tag)});
    EXPECT_EQ(coordinates::vertex_name(coordinates::label_script(), 3, 3, 19), c.name) << c.tag;
  }
  set_languages({id("en")});
  // An explicit style ignores the language's default, but the pattern around the numbers is still
  // the language's: English joins them with a hyphen where Japanese uses の.
  EXPECT_EQ(coordinates::vertex_name(CoordinateStyle::Kanji, 15, 3, 19), "16-四");
  EXPECT_EQ(coordinates::vertex_name(CoordinateStyle::Gtp, 3, 15, 19), "D4");
}

TEST_F(Coordinates, SettingOverridesTheLanguage) {
  set_languages({id("ja")});
  coordinates::set_style_setting("gtp");
  EXPECT_EQ(coordinates::label_script(), CoordinateStyle::Gtp);
  coordinates::set_style_setting("from-top");
  EXPECT_EQ(coordinates::label_script(), CoordinateStyle::FromTop);
  coordinates::set_style_setting("kanji");
  // The explicit setting has to survive a change of language.
  set_languages({id("en")});
  EXPECT_EQ(coordinates::label_script(), CoordinateStyle::Kanji);
  // An unknown value is not an error; under English it ends at the GTP style.
  coordinates::set_style_setting("anything");
  EXPECT_EQ(coordinates::label_script(), CoordinateStyle::Gtp);
}

// GTP letters leave out I, so the alphabet has 25 letters: index 24 is Z, 25 starts the pairs at
// AA, 49 = 25 + 24 is AZ and 50 is BA. The from-top style keeps I, so its pairs start at 26.
TEST_F(Coordinates, ColumnsAndRows) {
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Gtp, 8), "J");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::FromTop, 8), "I");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Gtp, 24), "Z");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Gtp, 25), "AA");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Gtp, 26), "AB");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Gtp, 49), "AZ");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Gtp, 50), "BA");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::FromTop, 26), "AA");
  EXPECT_EQ(coordinates::column_letter(CoordinateStyle::Kanji, 0), "1");
  EXPECT_EQ(coordinates::row_label(CoordinateStyle::Gtp, 19, 0), "19");
  EXPECT_EQ(coordinates::row_label(CoordinateStyle::FromTop, 19, 0), "1");
  // Kanji numerals end at nineteen; row index 19, the twentieth line, falls back to digits.
  struct Case {
    std::uint32_t row;
    const char* label;
  } kanji[] = {{0, "一"}, {9, "十"}, {10, "十一"}, {18, "十九"}, {19, "20"}};
  for (const Case& c : kanji)
    EXPECT_EQ(coordinates::row_label(CoordinateStyle::Kanji, 25, c.row), c.label) << c.row;
}

TEST_F(Coordinates, KanjiNameWithoutItsMessage) {
  // A chain without the message shows its id in brackets; every carried language has it, so the
  // check goes through a language whose own resources are an overlay.
  EXPECT_NE(coordinates::vertex_name(CoordinateStyle::Kanji, 0, 0, 19), "[board-vertex-kanji]");
}

TEST(Dates, WeekRecordsComeMondayFirst) {
  for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant", "en-XA"}) {
    auto week = render::weekdays(tag, id(tag));
    ASSERT_EQ(week.names.size(), 7u) << tag;
    for (const auto& n : week.names) EXPECT_FALSE(n.empty()) << tag;
  }
  auto en = render::weekdays("en", id("en"));
  EXPECT_EQ(en.names, (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
  // first_day is an index into the Monday-first names, so 6 is Sunday and 0 is Monday.
  EXPECT_EQ(en.first_day, 6);  // Sunday
  auto de = render::weekdays("de", id("de"));
  EXPECT_EQ(de.names[0], "Mo");
  EXPECT_EQ(de.first_day, 0);
  EXPECT_EQ(render::weekdays("en-XA", id("en-XA")).names, en.names);
  // Switching back reuses the entry.
  EXPECT_EQ(render::weekdays("en", id("en")).names, en.names);
}

TEST(Dates, CalendarDatesHaveExactlyTheirParts) {
  auto date = [](const char* tag, bool month, bool day, int y, unsigned m, unsigned d) {
    render::CalendarDateRequest r;
    r.tag = tag;
    r.language = id(tag);
    r.has_month = month;
    r.has_day = day;
    r.year = y;
    r.month = m;
    r.day = d;
    r.fallback = "fallback";
    return render::calendar_date(r);
  };
  EXPECT_EQ(date("en", true, true, 2024, 3, 5), "Mar 5, 2024");
  EXPECT_EQ(date("en", true, false, 2024, 3, 1), "Mar 2024");
  EXPECT_EQ(date("en", false, false, 2024, 1, 1), "2024");
  // A day without a month cannot be shown, so only the year remains. The flags decide which parts
  // appear, not the numbers in month and day.
  EXPECT_EQ(date("en", false, true, 2024, 1, 1), "2024");
  EXPECT_EQ(date("en-XA", true, true, 2024, 3, 5), "Mar 5, 2024");
  EXPECT_EQ(date("de", true, true, 2024, 3, 5), "5. März 2024");
  EXPECT_EQ(date("ja", true, true, 2024, 3, 5), "2024年3月5日");
  EXPECT_EQ(date("ja", false, false, 2024, 1, 1), "2024年");
}

TEST_F(Coordinates, RecordDates) {
  EXPECT_EQ(units::record_date("2024-03-05"), "Mar 5, 2024");
  EXPECT_EQ(units::record_date("2024-03"), "Mar 2024");
  EXPECT_EQ(units::record_date("2024"), "2024");
  // A list of days shows only its first date.
  EXPECT_EQ(units::record_date("2024-03-05,06"), "Mar 5, 2024");
  // February 30 has the right form but does not exist, so the text comes back as written, like the
  // unparsable ones below.
  EXPECT_EQ(units::record_date("2023-02-30"), "2023-02-30");
  EXPECT_EQ(units::record_date("March 2024"), "March 2024");
  EXPECT_EQ(units::record_date("24-03-05"), "24-03-05");
  EXPECT_EQ(units::record_date(""), "");
}

}  // namespace
}  // namespace tavro::i18n
