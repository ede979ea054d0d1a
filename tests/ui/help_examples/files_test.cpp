// The Files chapter's SGF runs: nodes kept and cut, values shortened with their size, escapes, and
// the properties a save adds told apart from the game's.
#include <gtest/gtest.h>

#include <chrono>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/help_examples/files/runs.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::files_figures {
namespace {

using S = RunStyle;

// Feeds short SGF strings to sgf_runs and compares the runs it returns, either as whole lists of
// text and style or by position in the list. The second argument is the longest value shown before
// it is cut. joined drops the styles, so that a layout of many runs can be checked as one string.
// The fixture sets English before each test, so no test depends on the language another one left.
std::string joined(const std::vector<SgfRun>& runs) {
  std::string out;
  for (const auto& r : runs) out += r.text;
  return out;
}

class Files : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(Files, RunsOfSmallTexts) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t longest;
    std::vector<SgfRun> runs;
  };
  // The table is built in the test body, after SetUp, so units::size(5) formats its note under the
  // same language as sgf_runs. The note gives the size of the whole value, 5 for "abcde", not of
  // the four characters kept.
  const std::vector<Case> cases{
      {"empty", "", 20, {}},
      {"a property and its value",
       "(;GM[1])",
       20,
       {{"(", S::Punctuation},
        {";", S::Punctuation},
        {"GM", S::Property},
        {"[", S::Punctuation},
        {"1", S::Value},
        {"]", S::Punctuation},
        {")", S::Punctuation}}},
      {"exactly the limit stays whole",
       ";C[abcd]",
       4,
       {{";", S::Punctuation},
        {"C", S::Property},
        {"[", S::Punctuation},
        {"abcd", S::Value},
        {"]", S::Punctuation}}},
      {"one more is cut with its size",
       ";C[abcde]",
       4,
       {{";", S::Punctuation},
        {"C", S::Property},
        {"[", S::Punctuation},
        {"abcd\u2026", S::Value},
        {" (" + i18n::units::size(5) + ")", S::SizeNote},
        {"]", S::Punctuation}}},
      {"an escaped bracket does not end the value",
       ";C[a\\]b]",
       20,
       {{";", S::Punctuation},
        {"C", S::Property},
        {"[", S::Punctuation},
        {"a\\]b", S::Value},
        {"]", S::Punctuation}}},
      {"line feeds in a value become spaces, outside they go",
       ";\r\nC[a\nb]",
       20,
       {{";", S::Punctuation},
        {"C", S::Property},
        {"[", S::Punctuation},
        {"a b", S::Value},
        {"]", S::Punctuation}}},
      {"a value that never closes",
       ";C[abc",
       20,
       {{";", S::Punctuation}, {"C", S::Property}, {"[", S::Punctuation}, {"abc", S::Value}}},
  };
  for (const Case& c : cases) EXPECT_EQ(sgf_runs(c.text, c.longest), c.runs) << c.what;
}

TEST_F(Files, SixNodesShowFourAndAnEllipsis) {
  const auto runs = sgf_runs("(;GM[1];B[aa];W[bb];B[cc];W[dd];B[ee])", 20);
  // Each node after the first starts a new line. The ellipsis follows the fourth node directly,
  // and the closing parenthesis goes with the nodes cut.
  EXPECT_EQ(joined(runs), "(;GM[1]\n;B[aa]\n;W[bb]\n;B[cc]\u2026");
  EXPECT_EQ(runs.front().text, "(");
}

TEST_F(Files, WhatASaveAddsIsToldApart) {
  for (const char* id : {"AP", "CA", "TVA", "TVN", "SBKV", "SBKS"}) {
    const auto runs = sgf_runs(std::string(";") + id + "[x][y]", 20);
    // One run each for ; id [ x ] [ y ], so the values sit at 3 and 6. The second must keep the
    // saved style too.
    ASSERT_EQ(runs.size(), 8u) << id;
    EXPECT_EQ(runs[1].style, S::SavedProperty) << id;
    EXPECT_EQ(runs[3].style, S::SavedValue) << id;
    EXPECT_EQ(runs[6].style, S::SavedValue) << id;
  }
  // Beginnings and extensions of saved names, such as TV and APX, must not match: the whole name
  // decides.
  for (const char* id : {"A", "APX", "TV", "SBK", "GM", "KM"}) {
    const auto runs = sgf_runs(std::string(";") + id + "[x]", 20);
    EXPECT_EQ(runs[1].style, S::Property) << id;
    EXPECT_EQ(runs[3].style, S::Value) << id;
  }
  // The style goes with the property: a game property after a saved one is plain again.
  const auto runs = sgf_runs(";AP[Tavro]KM[6.5]", 20);
  EXPECT_EQ(runs[5].style, S::Property);
  EXPECT_EQ(runs[7].style, S::Value);
}

TEST_F(Files, CharactersNotBytesAreCounted) {
  // Each character takes three bytes in UTF-8. The limit of 2 counts characters, while the note
  // gives all 9 bytes.
  const auto runs = sgf_runs(";C[\u7881\u7881\u7881]", 2);
  ASSERT_GE(runs.size(), 5u);
  EXPECT_EQ(runs[3].text, "\u7881\u7881\u2026");
  EXPECT_EQ(runs[4].text, " (" + i18n::units::size(9) + ")");
}

TEST_F(Files, TheSampleRecordIsQuick) {
  const std::string text = demo::sample_text();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) (void)sgf_runs(text, 20);
  const double us =
      std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
      100;
  // The mean is only printed, so a slow machine cannot fail the test.
  std::printf("sgf_runs of the sample record: %.1f us\n", us);
  EXPECT_FALSE(sgf_runs(text, 20).empty());
}

}  // namespace
}  // namespace tavro::ui::help_examples::files_figures
