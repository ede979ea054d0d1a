// The Settings window's pages without the GUI: each number row's range, its text and what a typed
// text stores (German decimal comma included); the scale's percent; the tab byte; the mistake
// scale's rows and names; the Display lists; and exactly which fields each tab's restore touches.
#include "app/settings_form/pages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "i18n/localizer.h"

namespace tavro::app::settings_form {
namespace {

using settings::Settings;

// Checks the conversions between stored settings and what the pages show. Typed text goes through
// read_typed, then store, then shown_text, using number rows that know their own field and range.
// Mistake classes are stored worst first and listed best first, so index 0 in storage is the
// bottom row; many index checks below depend on this. The interface language is shared state,
// which the fixture returns to English around each test.
i18n::LanguageId lang(const char* tag) { return *i18n::LanguageId::parse(tag); }

class Pages : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({lang("en")}); }
  void TearDown() override { i18n::set_languages({lang("en")}); }
};

// Looks through the four row tables in turn and returns a reference into them. An unknown label
// records a failure and returns the first analysis row, so the caller still holds a valid
// reference; ADD_FAILURE is used because a fatal assertion cannot stand in a function that returns
// a value.
const NumberRow& row_named(std::string_view label) {
  for (const auto& r : ANALYSIS_ROWS)
    if (r.label == label) return r;
  for (const auto& r : BUDGET_ROWS)
    if (r.label == label) return r;
  for (const auto& r : SETTLE_ROWS)
    if (r.label == label) return r;
  for (const auto& r : FINDINGS_ROWS)
    if (r.label == label) return r;
  ADD_FAILURE() << label;
  return ANALYSIS_ROWS[0];
}

// Typed text → stored value → shown text, per row: ranges clamp, whole rows round, units read.
TEST_F(Pages, NumberRowsStoreTypedValuesWithinTheirRanges) {
  struct Case {
    std::string_view row;
    std::string_view typed;
    std::optional<double> stored;  // none: the text is refused and the value stays
    std::string_view shown;
  };
  // Three traced rows: "400" is cut to 361, "12.6" rounds to 13 because that row holds whole
  // numbers, and "2e7" is read as 20000000, cut to 10000000 and shown without an exponent. Zero is
  // kept where the range starts at 0 and raised where it does not, as with play visits, where it
  // becomes 1.
  const Case cases[] = {
      {"settings-analysis-candidates-shown", "0", 0, "0"},
      {"settings-analysis-candidates-shown", "400", 361, "361"},
      {"settings-analysis-candidates-shown", "-3", 0, "0"},
      {"settings-analysis-report-interval", "0.01", 0.05, "0.05 s"},
      {"settings-analysis-report-interval", "9", 5, "5 s"},
      {"settings-analysis-report-interval", "0.25 s", 0.25, "0.25 s"},
      {"settings-analysis-autoplay-interval", "100", 200, "200 ms"},
      {"settings-analysis-autoplay-interval", "9000", 5000, "5000 ms"},
      {"settings-analysis-play-visits", "0", 1, "1"},
      {"settings-analysis-candidate-min-opacity", "30", 30, "30%"},
      {"settings-analysis-candidate-min-opacity", "30%", 30, "30%"},
      {"settings-findings-wanted", "0", 1, "1"},
      {"settings-findings-wanted", "51", 50, "50"},
      {"settings-findings-prior-rank", "0", 0, "0"},
      {"settings-budget-fast-visits", "0", 1, "1"},
      {"settings-budget-max-time", "0", 0.1, "0.1"},
      {"settings-budget-wide-root-noise", "2", 1, "1"},
      {"settings-analysis-settle-max-visits", "12345", 12345, "12345 visits"},
      {"settings-analysis-settle-visits", "2e7", 10000000, "10000000 visits"},
      {"settings-analysis-low-visits", "12.6", 13, "13"},
      {"settings-analysis-low-visits", "abc", std::nullopt, ""},
      {"settings-analysis-low-visits", "", std::nullopt, ""},
      {"settings-analysis-low-visits", "nan", std::nullopt, ""},
      {"settings-analysis-low-visits", "inf", std::nullopt, ""},
      {"settings-analysis-low-visits", std::string_view("1.000,5"), std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + std::string(c.typed));
    const auto& row = row_named(c.row);
    Settings s;
    const double before = row.get(s);
    const auto read = read_typed(row, c.typed, lang("en"));
    // Compared before store runs, so read_typed itself has to clamp and round. Comparing the
    // optionals also covers refused text, where both are empty.
    EXPECT_EQ(read, c.stored);
    if (read) {
      ASSERT_TRUE(store(row, s, *read));
      // Read back through the row's getter, which shows that the getter and store work on the same
      // field.
      EXPECT_DOUBLE_EQ(row.get(s), *c.stored);
      EXPECT_EQ(shown_text(row, row.get(s)), c.shown);
    } else {
      EXPECT_EQ(row.get(s), before);
    }
  }
}

TEST_F(Pages, StoreRefusesWhatIsNotANumber) {
  Settings s;
  for (const auto& row : ANALYSIS_ROWS) {
    const double before = row.get(s);
    // NaN and infinity are refused and leave the field alone, while a finite value, however large,
    // is clamped: 1e300 becomes the row's maximum. Store keeps the range by itself and does not
    // count on read_typed having done so.
    EXPECT_FALSE(store(row, s, std::numeric_limits<double>::quiet_NaN())) << row.label;
    EXPECT_FALSE(store(row, s, std::numeric_limits<double>::infinity())) << row.label;
    EXPECT_EQ(row.get(s), before) << row.label;
    EXPECT_TRUE(store(row, s, 1e300)) << row.label;
    EXPECT_EQ(row.get(s), row.max) << row.label;
  }
}

// German reads and shows a decimal comma; a point is not its decimal separator.
TEST_F(Pages, GermanReadsAndShowsADecimalComma) {
  i18n::set_languages({lang("de")});
  const auto& row = row_named("settings-analysis-report-interval");
  Settings s;
  // Reading takes its language as an argument, while number_text below follows the language in
  // force. That is why the test sets German in both ways.
  const auto read = read_typed(row, "0,25", lang("de"));
  ASSERT_TRUE(read);
  ASSERT_TRUE(store(row, s, *read));
  EXPECT_DOUBLE_EQ(s.engine.report_every, 0.25);
  EXPECT_EQ(number_text(row, s.engine.report_every), "0,25");
  // Grouped digits are refused, so "1.000,5" does not turn into some other number.
  EXPECT_FALSE(read_typed(row, "1.000,5", lang("de")));
}

TEST_F(Pages, ScalePercent) {
  struct Case {
    std::string_view typed;
    std::optional<double> read;
  };
  // The result is a factor, so "150" gives 1.5. Outer spaces and a doubled percent sign are
  // accepted, but a space between number and sign is not. "12.5" gives 0.125, below the smallest
  // scale, because parsing does not limit the range; snap_scale does that.
  const Case cases[] = {
      {"150", 1.5},          {"150%", 1.5},      {" 150%% ", 1.5},      {"125 %", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"%", std::nullopt},   {"1e9 %", std::nullopt},
      {"1e9", std::nullopt}, {"12.5", 0.125},    {"1,5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_percent(c.typed), c.read) << c.typed;
  EXPECT_EQ(scale_text(1.0), "100%");
  EXPECT_EQ(scale_text(1.25), "125%");
  EXPECT_EQ(scale_text(0.5), "50%");
  EXPECT_DOUBLE_EQ(snap_scale(5.0), 3.0);
  EXPECT_DOUBLE_EQ(snap_scale(0.1), 0.5);
  // Values inside the range move to a nearby step, here 1.26 to 1.25.
  EXPECT_DOUBLE_EQ(snap_scale(1.26), 1.25);
  // NaN needs its own case: comparisons with it are false, so an ordinary clamp could let it
  // through.
  EXPECT_DOUBLE_EQ(snap_scale(std::numeric_limits<double>::quiet_NaN()), 1.0);
}

TEST_F(Pages, ParsePercentNeverMisreadsRandomText) {
  std::mt19937 rng(40);
  // Mixes characters found in valid percentages with e, comma and tab, so that near misses come up
  // often. The length runs from 0 to 11, which includes the empty text.
  const std::string alphabet = "0123456789.%+- e,\t";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int n = static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) text += alphabet[rng() % alphabet.size()];
    const auto v = parse_percent(text);
    if (v) {
      EXPECT_TRUE(std::isfinite(*v)) << text;
      // An exponent or a decimal comma has to refuse the whole text; reading "1e9" as 1 or "1,5"
      // as 15 would fail here.
      EXPECT_EQ(text.find_first_of("e,"), std::string::npos) << text;
    }
  }
}

TEST_F(Pages, TabsAndTheirRestoreButtons) {
  EXPECT_EQ(FIRST_TAB, 1);
  EXPECT_EQ(shown_tab(1), Tab::Analysis);
  EXPECT_EQ(shown_tab(4), Tab::Keys);
  // A number beyond the known tabs falls back to General.
  EXPECT_EQ(shown_tab(9), Tab::General);
  // These two tabs have no restore button, which agrees with restore_tab leaving the settings
  // unchanged for them.
  EXPECT_FALSE(has_restore(Tab::General));
  EXPECT_FALSE(has_restore(Tab::Keys));
  EXPECT_TRUE(has_restore(Tab::Analysis));
  EXPECT_TRUE(has_restore(Tab::Theme));
  EXPECT_TRUE(has_restore(Tab::Display));
}

TEST_F(Pages, DefaultClassesTopToBottomBestFirst) {
  const settings::AnalysisSection a;
  const auto rows = class_rows(a);
  ASSERT_EQ(rows.size(), 6u);
  const char* names[] = {"Best", "Good", "Minor", "Inaccuracy", "Mistake", "Blunder"};
  const double thresholds[] = {0, 0.5, 1.5, 3, 6, 12};
  const char* colours[] = {"#1c968c", "#46aa50", "#a0d56c", "#e2c828", "#e88c28", "#d82d2d"};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(rows[i].name, names[i]);
    // Exact comparison works because 0.5, 1.5 and the whole numbers have exact binary forms.
    EXPECT_EQ(rows[i].threshold, thresholds[i]);
    EXPECT_EQ(rows[i].color, colours[i]);
  }
  EXPECT_TRUE(thresholds_ordered(a.thresholds));
}

TEST_F(Pages, ClassNamesAndUnevenLists) {
  settings::AnalysisSection a;
  // A cleared name, or the standard one typed back, is the standard name.
  set_class_name(a, 0, "Disaster");
  // Index 0 is the worst class, Blunder by default, although it is drawn last.
  EXPECT_EQ(a.class_names[0], "Disaster");
  EXPECT_EQ(class_name(a, 0), "Disaster");
  set_class_name(a, 0, "");
  EXPECT_FALSE(a.class_names[0]);
  set_class_name(a, 0, "Disaster");
  set_class_name(a, 0, "Blunder");
  // Typing the standard name stores no name at all, just as clearing the box does.
  EXPECT_FALSE(a.class_names[0]);
  // Seven thresholds, six colours and names: the top row is Class 7 with no colour.
  a.thresholds.push_back(20);
  const auto rows = class_rows(a);
  ASSERT_EQ(rows.size(), 7u);
  // The added threshold has index 6 in storage, so it is drawn first. Having no stored or standard
  // name, it is called by its position plus one.
  EXPECT_EQ(rows[0].name, "Class 7");
  EXPECT_EQ(rows[0].threshold, 20);
  EXPECT_FALSE(rows[0].color);
  // Drawing copes with a name list shorter than the thresholds. The list grows only when
  // pad_class_names is called, and the new entry is empty.
  EXPECT_EQ(a.class_names.size(), 6u) << "drawing the rows writes nothing";
  pad_class_names(a);
  EXPECT_EQ(a.class_names.size(), 7u);
  EXPECT_FALSE(a.class_names[6]);
  // Stored thresholds have to fall from worst to best, and the 20 now follows a 0.
  EXPECT_FALSE(thresholds_ordered(a.thresholds));
  // Raising Good above Minor is kept, and warned about.
  settings::AnalysisSection b;
  // Index 4 is Good and index 3 is Minor, so 2 now stands above Minor's 1.5.
  b.thresholds[4] = 2;
  EXPECT_FALSE(thresholds_ordered(b.thresholds));
  // 100 classes.
  settings::AnalysisSection many;
  many.thresholds.assign(100, 1.0);
  // The number of rows follows the thresholds, not the shorter lists of names and colours.
  EXPECT_EQ(class_rows(many).size(), 100u);
  EXPECT_EQ(class_rows(many).front().name, "Class 100");
}

TEST_F(Pages, FloorComboLabels) {
  settings::AnalysisSection a;
  a.class_names[3] = "Slip";
  const auto labels = class_labels_upto(a, largest_floor_class(a));
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(labels[0], "Blunder");
  // These labels run in storage order, worst first, so label 3 is class_names[3]. That is the
  // reverse of class_rows.
  EXPECT_EQ(labels[3], "Slip");
  EXPECT_EQ(floor_text(a), "Slip");
  a.findings_floor_class = 9;
  // A floor index past the last class is still shown, named by its position: index 9 gives Class
  // 10.
  EXPECT_EQ(floor_text(a), "Class 10");
  a.thresholds.clear();
  // Without thresholds one label remains, so the list is not empty.
  EXPECT_EQ(class_labels_upto(a, largest_floor_class(a)).size(), 1u);
}

TEST_F(Pages, SwatchOfAColourText) {
  // Unreadable text gives a fixed swatch instead of an error, whether the hash is missing, the
  // length is wrong or the digits are not hexadecimal.
  EXPECT_EQ(swatch_of("red"), UNREADABLE_SWATCH);
  EXPECT_EQ(swatch_of("#12"), UNREADABLE_SWATCH);
  EXPECT_EQ(swatch_of("#zzzzzz"), UNREADABLE_SWATCH);
  EXPECT_EQ(swatch_of("#1234567890"), UNREADABLE_SWATCH);
  EXPECT_EQ(swatch_of("#d82d2d"), (settings::Color{0xd8, 0x2d, 0x2d, 255}));
}

TEST_F(Pages, DisplayLists) {
  const std::vector<std::string> available{"en", "fr", "de"};
  const auto entries = language_entries(available);
  // Three available tags give nine entries, because the list also has entries of its own, such as
  // Japanese. The system choice with its empty tag comes first and fr comes last.
  ASSERT_EQ(entries.size(), 9u);
  EXPECT_EQ(entries[0].tag, "");
  EXPECT_EQ(entries[4].name, "日本語");
  EXPECT_EQ(entries[8].tag, "fr");
  EXPECT_EQ(language_text(entries, ""), "System");
  EXPECT_EQ(language_text(entries, "de"), "Deutsch");
  // A tag without an entry is shown as it is stored, whatever its length.
  EXPECT_EQ(language_text(entries, "tlh"), "tlh");
  const std::string long_tag(1024, 'x');
  EXPECT_EQ(language_text(entries, long_tag), long_tag);
  EXPECT_EQ(coordinates_message("from-top"), "settings-display-coordinates-from-top");
  // Matching is case-sensitive, and unknown text falls back to the default message.
  EXPECT_EQ(coordinates_message("From-top"), "settings-display-coordinates-default");
  EXPECT_EQ(coordinates_message(""), "settings-display-coordinates-default");
  EXPECT_EQ(shown_experience(std::nullopt), settings::Experience::Advanced);
  EXPECT_EQ(shown_experience(settings::Experience::Simple), settings::Experience::Simple);
}

// Each tab's restore puts back exactly its own fields.
TEST_F(Pages, RestoreTouchesOnlyItsTabsFields) {
  // Sets fields that belong to different tabs, so a restore that misses a field or reaches too far
  // shows up.
  Settings changed;
  changed.analysis.thresholds = {1, 2};
  changed.analysis.low_visits = 99;
  changed.analysis.candidate_text.line1 = settings::TextField::Prior;
  changed.engine.fast_visits = 7;
  changed.engine.report_every = 1.5;
  changed.display.candidate_count = 5;
  changed.ui.autoplay_interval_ms = 300;
  changed.ui.guess_auto_advance = true;
  changed.save.include_maps = false;
  changed.display.interface_theme = "midnight";
  changed.display.stone_theme = "flat";
  changed.display.accent_color = "#112233";
  changed.display.language = "de";
  changed.display.interface_scale = 1.5F;
  changed.display.candidate_threshold = 3.0F;
  changed.display.drawing_colors = {"#000000"};
  changed.engine.executable = "/opt/katago";
  const Settings defaults;

  {
    Settings live = changed;
    restore_tab(defaults, live, Tab::Analysis);
    EXPECT_EQ(live.analysis.thresholds, defaults.analysis.thresholds);
    EXPECT_EQ(live.analysis.low_visits, 10u);
    // The restore goes by field, not by section: candidate_text lies in the analysis section but
    // is kept, while fields in engine, display, ui and save are put back.
    EXPECT_EQ(live.analysis.candidate_text, changed.analysis.candidate_text);
    EXPECT_EQ(live.engine.fast_visits, defaults.engine.fast_visits);
    EXPECT_EQ(live.engine.report_every, defaults.engine.report_every);
    EXPECT_EQ(live.display.candidate_count, 0u);
    EXPECT_EQ(live.ui.autoplay_interval_ms, 1000u);
    EXPECT_FALSE(live.ui.guess_auto_advance);
    EXPECT_TRUE(live.save.include_maps);
    EXPECT_EQ(live.engine.executable, changed.engine.executable);
    EXPECT_EQ(live.display.interface_theme, "midnight");
    EXPECT_EQ(live.display.language, "de");
  }
  {
    Settings live = changed;
    restore_tab(defaults, live, Tab::Theme);
    EXPECT_EQ(live.display.interface_theme, defaults.display.interface_theme);
    EXPECT_EQ(live.display.stone_theme, "worn");
    EXPECT_FALSE(live.display.accent_color);
    EXPECT_EQ(live.display.language, "de");
    EXPECT_EQ(live.display.interface_scale, 1.5F);
    // The threshold and the drawing colours share the display section with the themes but are not
    // the Theme tab's to reset.
    EXPECT_EQ(live.display.candidate_threshold, 3.0F);
    EXPECT_EQ(live.display.drawing_colors, changed.display.drawing_colors);
    EXPECT_EQ(live.analysis, changed.analysis);
  }
  {
    Settings live = changed;
    restore_tab(defaults, live, Tab::Display);
    EXPECT_EQ(live.display.language, "");
    EXPECT_EQ(live.display.interface_scale, 1.0F);
    EXPECT_EQ(live.display.interface_theme, "midnight");
    // This field is in the display section too, yet the Analysis restore resets it and the Display
    // restore does not.
    EXPECT_EQ(live.display.candidate_count, 5u);
  }
  for (Tab t : {Tab::General, Tab::Keys}) {
    Settings live = changed;
    restore_tab(defaults, live, t);
    // Compares the whole settings value, so a change to any compared field would fail.
    EXPECT_EQ(live, changed);
  }
}

}  // namespace
}  // namespace tavro::app::settings_form
