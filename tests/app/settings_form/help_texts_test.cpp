// The Settings window's words for the manual: the option path in English and German, the list
// labels in the order asked, the units joined to a number, and the scale's thresholds.
#include "app/settings_form/help_texts.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"

namespace tavro::app::settings_form::help_texts {
namespace {

// Compares generated help strings with exact English text and with strings put together from the
// translator. The interface language is state shared by all tests here, so the fixture sets
// English before and after each one, and a test may switch language midway. The lang helper
// dereferences its parse result unchecked, so it may only be given tags that parse.
i18n::LanguageId lang(const char* tag) { return *i18n::LanguageId::parse(tag); }

class HelpTexts : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({lang("en")}); }
  void TearDown() override { i18n::set_languages({lang("en")}); }
};

TEST_F(HelpTexts, SettingsLocationInTheInterfaceLanguage) {
  EXPECT_EQ(settings_location(i18n::tr("settings-tab-theme"), i18n::tr("settings-theme-board")),
            "\uE002Settings \u203A Theme \u203A Board\uE003");
  i18n::set_languages({lang("de")});
  const std::string de =
      settings_location(i18n::tr("settings-tab-theme"), i18n::tr("settings-theme-board"));
  // The expected text uses the same tr calls, so a reworded translation does not break the test.
  // Only the order, the separators and the two enclosing marks are pinned.
  EXPECT_EQ(de, "\uE002" + i18n::tr("settings-title") + " \u203A " +
                    i18n::tr("settings-tab-theme") + " \u203A " + i18n::tr("settings-theme-board") +
                    "\uE003");
  // If tr gave the English title here, both sides above would still agree; this line catches that.
  EXPECT_EQ(de.find("Settings"), std::string::npos);
}

TEST_F(HelpTexts, ListLabelsInTheOrderAsked) {
  const std::vector<std::string> styles{"kanji", "gtp"};
  EXPECT_EQ(coordinate_style_labels(std::nullopt, styles),
            (std::vector<std::string>{"Numbers and kanji (16-四)", "Rows from the bottom (Q16)"}));
  // The optional first label stands even when no styles are asked for.
  EXPECT_EQ(coordinate_style_labels(std::string("Language default"), {}),
            (std::vector<std::string>{"Language default"}));
  EXPECT_TRUE(label_sequence_labels({}).empty());
  const std::vector<settings::LabelSequence> seq{settings::LabelSequence::Upper};
  EXPECT_EQ(label_sequence_labels(seq).size(), 1U);
}

TEST_F(HelpTexts, UnitsAndThresholds) {
  EXPECT_EQ(percent("30"), "30%");
  EXPECT_EQ(seconds("600"), "600 s");
  EXPECT_EQ(points("1.5"), "1.5 pts");
  EXPECT_EQ(visits("500"), "500 visits");
  EXPECT_TRUE(threshold_texts({}).empty());
  const auto t = threshold_texts(settings::DEFAULT_THRESHOLDS);
  // Must be fatal, since t[1] and back() are read below.
  ASSERT_EQ(t.size(), 6U);
  EXPECT_EQ(t.front().find("0.5"), std::string::npos) << t.front();  // best class first: 0
  EXPECT_NE(t[1].find("0.5"), std::string::npos) << t[1];
  EXPECT_NE(t.back().find("12"), std::string::npos) << t.back();
}

}  // namespace
}  // namespace tavro::app::settings_form::help_texts
