// Line breaks of CJK paragraphs: between characters, never before closing marks nor after opening
// ones, and a Latin word stays whole.
#include "ui/toolkit/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavro::ui::toolkit::line_breaks {
namespace {

// Every character of the CJK scripts two units wide, every other one unit.
float advance(char32_t c) { return c >= 0x2E80 ? 2.0F : 1.0F; }

std::vector<std::string> lines(std::string_view text, float width) {
  std::vector<std::string> out;
  for (auto l : wrap(text, width, advance)) out.emplace_back(l);
  return out;
}

TEST(LineBreaks, CjkIsToldFromOtherScripts) {
  EXPECT_TRUE(has_cjk("Esc は近い"));
  EXPECT_TRUE(has_cjk("中文"));
  EXPECT_TRUE(has_cjk("（"));
  EXPECT_FALSE(has_cjk("Plain text, ümlauts and ß"));
  EXPECT_FALSE(has_cjk("한국어"));  // Korean breaks at its spaces like Latin text
  EXPECT_FALSE(has_cjk(""));
}

TEST(LineBreaks, ParagraphsBreakWhereTheRulesAllow) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      // A short word before a long run stays with the run's start.
      {"Esc は近いものから", 10, {"Esc は近い", "ものから"}},
      // A closing mark is pulled back onto the line before it.
      {"あいうえ。かき", 8, {"あいう", "え。かき"}},
      {"あいうえ、", 8, {"あいう", "え、"}},
      // An opening mark goes to the next line with what it opens.
      {"あいう「えお", 8, {"あいう", "「えお"}},
      // Latin words break at spaces only, and a word longer than the line is cut.
      {"two words", 5, {"two", "words"}},
      {"abcdefgh", 4, {"abcd", "efgh"}},
      // A line feed always breaks; a text that fits is one line.
      {"あ\nい", 10, {"あ", "い"}},
      {"かな", 10, {"かな"}},
      {"", 10, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines(c.text, c.width), c.expected) << c.text;
}

TEST(LineBreaks, NoLineStartsWithAClosingMark) {
  const std::string text = "これは長い文です。次の文も長いです。終わり。";
  for (float width = 4; width <= 30; width += 1) {
    for (const auto& l : lines(text, width)) {
      EXPECT_FALSE(l.starts_with("。")) << width << ": " << l;
      EXPECT_FALSE(l.empty()) << width;
    }
  }
}

}  // namespace
}  // namespace tavro::ui::toolkit::line_breaks
