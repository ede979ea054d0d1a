// The markup of the manual's texts: runs, stripping, folding and the highlight marks.
#include "help/markup.h"

#include <gtest/gtest.h>

#include "help/typeahead.h"

namespace tavro::help {
namespace {

using R = RunStyle;

// An end marker closes a run of either kind, so a name closed by E001 is still a Name. A start
// marker without an end runs to the end of the text, one inside an open run begins the next run,
// and runs without text are dropped. A stray end marker splits plain text in two, as in the case
// with a and b.
TEST(Markup, RunsOfPairedUnpairedAndBareMarkers) {
  struct Case {
    std::string text;
    std::vector<MarkupRun> runs;
  };
  const std::vector<Case> cases = {
      {"Press \uE000Ctrl+S\uE001 now",
       {{R::Plain, "Press "}, {R::Key, "Ctrl+S"}, {R::Plain, " now"}}},
      {"\uE002Save\uE001 it", {{R::Name, "Save"}, {R::Plain, " it"}}},
      {"open \uE000", {{R::Plain, "open "}}},
      {"\uE002rest of it", {{R::Name, "rest of it"}}},
      {"\uE000\uE001\uE002\uE003", {}},
      {"", {}},
      {"a\uE003b", {{R::Plain, "a"}, {R::Plain, "b"}}},
      {"\uE000A\uE000B\uE001", {{R::Key, "A"}, {R::Key, "B"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_markup(c.text), c.runs) << c.text;
}

TEST(Markup, StripKeepsEverythingButTheMarkers) {
  EXPECT_EQ(strip_markup("\uE002File \u203A Open\u2026\uE003 (\uE000Ctrl+O\uE001)"),
            "File \u203A Open\u2026 (Ctrl+O)");
  EXPECT_EQ(strip_markup("\uE000\uE001\uE002\uE003"), "");
  // Invalid UTF-8 passes through untouched.
  EXPECT_EQ(strip_markup("a\xFF\uE001b"),
            "a\xFF"
            "b");
}

TEST(Markup, FoldingKeepsOneCharacterPerCharacter) {
  EXPECT_EQ(folded_chars("SaVe"), U"save");
  EXPECT_EQ(folded_chars("ÄÖÜ Ж"), U"äöü ж");
  // İ lowers to i plus a combining dot; the first character stands for it.
  EXPECT_EQ(folded_chars("\u0130x"), U"ix");
  // A byte that is not valid UTF-8 becomes one replacement character, so the count of characters
  // still holds.
  EXPECT_EQ(folded_chars("a\xFF"), (std::u32string{U'a', 0xFFFD}));
}

TEST(Markup, HighlightIsTheUnionOfEveryTermIgnoringCase) {
  const auto marks = highlight_marks("Save and SAVE", {"save"});
  std::string shown;
  for (bool m : marks) shown += m ? '^' : '.';
  EXPECT_EQ(shown, "^^^^.....^^^^");
  std::string overlap;
  // "bcd" covers positions 1 to 3 and "cde" 2 to 4, so the union is 1 to 4.
  for (bool m : highlight_marks("abcdef", {"bcd", "cde"})) overlap += m ? '^' : '.';
  EXPECT_EQ(overlap, ".^^^^.");
  // An empty term and one longer than the text mark nothing.
  for (bool m : highlight_marks("ab", {"", "abc"})) EXPECT_FALSE(m);
}

TEST(Markup, FindAllCountsOverlappingOccurrences) {
  // The search moves on by one character after a hit, not by the length of the term, so "aa" is
  // found at 0, 1 and 2.
  EXPECT_EQ(find_all(U"aaaa", U"aa"), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_TRUE(find_all(U"ab", U"").empty());
  EXPECT_TRUE(find_all(U"ab", U"abc").empty());
}

TEST(Typeahead, KeepsLettersAndDigitsOfEveryScript) {
  std::string buffer;
  for (char32_t c : std::u32string(U"aZ9éßж字٣²")) typeahead::push_alphanumeric(buffer, c);
  EXPECT_EQ(buffer, "aZ9éßж字٣²");
  std::string dropped;
  for (char32_t c : std::u32string(U"-_ !°\uE000\uE003\u00A9\x7F"))
    typeahead::push_alphanumeric(dropped, c);
  // A surrogate and a value past 0x10FFFF are not characters and have no UTF-8 form, so they must
  // leave the buffer as it was.
  typeahead::push_alphanumeric(dropped, 0xD800);
  typeahead::push_alphanumeric(dropped, 0x110000);
  EXPECT_EQ(dropped, "");
}

}  // namespace
}  // namespace tavro::help
