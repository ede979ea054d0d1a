// The on-screen words for a refused layout.
#include "describe/describe_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "docking/layout_json.h"
#include "docking/layouts.h"
#include "i18n/localizer.h"

namespace tavro::docking {
namespace {

// The interface language is shared by the whole test program, and two tests here change it.
// Setting English both before and after each test lets the English expectations hold in any order
// and leaves English behind for tests outside this fixture.
class LayoutErrorWords : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(LayoutErrorWords, EachKindInEnglish) {
  using E = LayoutError;
  struct Case {
    E error;
    std::string expected;
  };
  // The errors are built by hand, so this covers the wording alone and not when the reader reports
  // each kind. Numbers come out in their shortest form: 0.0f reads "0", with no decimal point.
  const Case cases[] = {
      {{E::Json{"line 1, column 2: unexpected end"}},
       "Invalid layout: line 1, column 2: unexpected end"},
      {{E::UnknownSplit{"Horizontal"}}, "Invalid layout: there is no split called \"Horizontal\""},
      {{E::Fraction{1.5f}}, "Invalid layout: a split at 1.5 is not between its two sides"},
      {{E::Fraction{0.0f}}, "Invalid layout: a split at 0 is not between its two sides"},
      {{E::UnknownHalf{"third"}}, "Invalid layout: there is no half called \"third\""},
      {{E::FixedSize{-2.25f}}, "Invalid layout: a fixed side of -2.25 is not a positive length"},
      {{E::NotANode{}}, "Invalid layout: part of it is neither an area nor a split"},
  };
  for (const Case& c : cases) {
    const std::string text = describe::layout_error(c.error);
    // Placeables may be wrapped in direction isolates; compare without them.
    std::string bare;
    // Both isolates take three bytes in UTF-8, so adding 2 here plus the loop's own step passes
    // the whole mark. Near the end compare looks at what is left, which is shorter than the mark
    // and so never equal to it.
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text.compare(i, 3, "\u2068") == 0 || text.compare(i, 3, "\u2069") == 0) {
        i += 2;
        continue;
      }
      bare += text[i];
    }
    EXPECT_EQ(bare, c.expected) << c.error.message();
  }
}

TEST_F(LayoutErrorWords, FromTheReader) {
  auto tree = tree_from_node_text("{}");
  // The error can be asked for only once the read is known to have failed, hence an assertion that
  // leaves the test otherwise.
  ASSERT_FALSE(tree);
  EXPECT_NE(describe::layout_error(tree.error()).find("neither an area nor a split"),
            std::string::npos);
  // A position beyond the float range reads as infinity and is still described.
  auto huge = LayoutError{LayoutError::FixedSize{std::numeric_limits<float>::infinity()}};
  // The words for infinity are left open; having some text is all that is required.
  EXPECT_FALSE(tavro::describe::layout_error(huge).empty());
}

TEST_F(LayoutErrorWords, NamesFromTheFileStayOnOneShortLine) {
  const std::string long_name(300, 'x');
  const std::string text = describe::layout_error({LayoutError::UnknownSplit{long_name}});
  // The limit is 40 characters. A run of 41 must be absent and 40 followed by the ellipsis must be
  // present, which pins the cut from both sides.
  EXPECT_EQ(text.find(long_name.substr(0, 41)), std::string::npos);
  EXPECT_NE(text.find(std::string(40, 'x') + "…"), std::string::npos);
  const std::string two_lines = describe::layout_error({LayoutError::UnknownHalf{"a\nb\tc"}});
  EXPECT_EQ(two_lines.find('\n'), std::string::npos);
  // The newline and the tab each become one space.
  EXPECT_NE(two_lines.find("a b c"), std::string::npos);
  // Cut at a character boundary: 41 three-byte characters give 40 and the ellipsis.
  std::string wide;
  // Each of these characters takes three bytes, so 41 make 123 bytes and the kept 40 make 120. A
  // limit counted in bytes would stop after 13 characters and one byte of the next.
  for (int i = 0; i < 41; ++i) wide += "碁";
  const std::string cut = describe::layout_error({LayoutError::UnknownHalf{wide}});
  std::string forty;
  for (int i = 0; i < 40; ++i) forty += "碁";
  EXPECT_NE(cut.find(forty + "…"), std::string::npos);
  EXPECT_EQ(cut.find(wide), std::string::npos);
}

TEST_F(LayoutErrorWords, NumbersInTheInterfaceLanguage) {
  i18n::set_languages({*i18n::LanguageId::parse("de")});
  const std::string text = describe::layout_error({LayoutError::Fraction{1.5f}});
  // Only the number with its decimal comma is looked for, so the German sentence around it can be
  // reworded freely.
  EXPECT_NE(text.find("1,5"), std::string::npos) << text;
}

}  // namespace
}  // namespace tavro::docking

namespace tavro::docking {
namespace {

// Lets expectations be written without the marks around inserted words; a text that has none comes
// back unchanged.
std::string without_isolates(const std::string& text) {
  std::string bare;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\u2068") == 0 || text.compare(i, 3, "\u2069") == 0) {
      i += 2;
      continue;
    }
    bare += text[i];
  }
  return bare;
}

TEST_F(LayoutErrorWords, FileFailuresInEnglish) {
  using F = LayoutFileFailure;
  struct Case {
    F failure;
    std::string expected;
  };
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so a version passed through a
  // signed int would show up here, as would digit grouping. The last row wraps a LayoutError and
  // reads "Invalid layout:", while F::Invalid reads "Invalid layout file:".
  const Case cases[] = {
      {{F::ReadFailed{"No such file or directory"}},
       "Could not read layout: No such file or directory"},
      {{F::TooLarge{}}, "Layout files must be smaller than 1 MB."},
      {{F::Invalid{"syntax error at 3"}}, "Invalid layout file: syntax error at 3"},
      {{F::UnsupportedVersion{4000000000u}}, "Unsupported layout version: 4000000000"},
      {{F::WriteFailed{"Permission denied"}}, "Could not write layout: Permission denied"},
      {{LayoutError{LayoutError::NotANode{}}},
       "Invalid layout: part of it is neither an area nor a split"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(without_isolates(describe::layout_file_failure(c.failure)), c.expected)
        << c.failure.message();
    // The file failures' English log words are the screen's English words.
    if (!std::holds_alternative<LayoutError>(c.failure.kind)) {
      EXPECT_EQ(without_isolates(describe::layout_file_failure(c.failure)), c.failure.message());
    }
  }
}

// Every language shows the failure's own words and numbers, never an id in brackets.
TEST_F(LayoutErrorWords, FileFailuresInEveryLanguage) {
  using F = LayoutFileFailure;
  // The made-up word would not occur in a translation by itself, so finding it shows that the
  // argument was put into the sentence.
  const F failures[] = {{F::ReadFailed{"XYZZY"}},
                        {F::Invalid{"XYZZY"}},
                        {F::UnsupportedVersion{987654}},
                        {F::WriteFailed{"XYZZY"}},
                        {F::TooLarge{}}};
  for (const char* tag : {"en", "de", "es", "ja", "ko", "zh-Hans", "zh-Hant"}) {
    i18n::set_languages({*i18n::LanguageId::parse(tag)});
    for (const F& f : failures) {
      const std::string text = describe::layout_file_failure(f);
      EXPECT_FALSE(text.starts_with("[")) << tag << ": " << text;
      const std::string argument = f.argument();
      // Searching for an empty string succeeds in any text, so a failure without an argument is
      // left out of this check.
      if (!argument.empty()) {
        EXPECT_NE(text.find(argument), std::string::npos) << tag << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace tavro::docking
