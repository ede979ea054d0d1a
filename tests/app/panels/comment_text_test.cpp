// The user's note inside a stored comment, and what is written back when it is edited.
#include "app/panels/comment_text.h"

#include <gtest/gtest.h>

namespace tavro::app::panels::comment_text {
namespace {
const std::string SEP(SEPARATOR);
const std::string ZW = "\xE2\x80\x8B";
const std::string FILL = "\xE3\x85\xA4";
const std::string REVIEW = FILL + ZW + "Black's move loses 3 points";

TEST(CommentNote, LoadsOnlyTheUsersPiecesJoinedByABlankLine) {
  struct Case {
    std::string stored, note;
  };
  const Case cases[] = {
      {"", ""},
      {"  plain  ", "plain"},
      {"A" + SEP + REVIEW + SEP + "B", "A\n\nB"},
      {REVIEW, ""},
      {ZW + ZW + FILL, ZW + ZW + FILL},  // no separator and no section: the user's own text
      {"A" + SEP + "   " + SEP + "B", "A\n\nB"},
      {"x" + FILL + "y", "x" + FILL + "y"},  // a stray filler is the user's
  };
  for (const auto& c : cases) EXPECT_EQ(note(c.stored), c.note) << c.stored;
}

TEST(CommentNote, IsNoteAgreesWithTheNoteMade) {
  const std::string stored[] = {"",
                                "  plain  ",
                                "A" + SEP + REVIEW + SEP + "B",
                                REVIEW,
                                "A" + SEP + "   " + SEP + "B",
                                "x" + FILL + "y"};
  for (const auto& s : stored) {
    SCOPED_TRACE(s);
    const std::string made = note(s);
    EXPECT_TRUE(is_note(s, made));
    EXPECT_FALSE(is_note(s, made + "!"));
    EXPECT_FALSE(is_note(s, "!" + made));
    if (!made.empty()) {
      EXPECT_FALSE(is_note(s, made.substr(0, made.size() - 1)));
    }
  }
  // The pieces' joint is part of the note.
  EXPECT_FALSE(is_note("A" + SEP + "B", "A\nB"));
  EXPECT_FALSE(is_note("A" + SEP + "B", "AB"));
}

TEST(CommentMerge, KeepsTheReviewSectionsBehindTheNote) {
  EXPECT_EQ(merge(REVIEW, "mine"), "mine" + SEP + REVIEW);
  EXPECT_EQ(merge("A" + SEP + REVIEW + SEP + "B", "edited"), "edited" + SEP + REVIEW);
  EXPECT_EQ(merge("old", "  "), std::nullopt);  // an empty note of a plain comment removes it
  EXPECT_EQ(merge(REVIEW, ""), REVIEW);
  EXPECT_EQ(merge("old", "new  "), "new");  // trailing spaces are no change of their own
  // Typed markers never make a section of their own.
  EXPECT_EQ(merge("", "a" + SEP + FILL + ZW + "b"), "ab");
  // The loaded note written back puts the user's pieces first, then the section.
  const std::string stored = "A" + SEP + REVIEW + SEP + "B";
  EXPECT_EQ(merge(stored, note(stored)), "A\n\nB" + SEP + REVIEW);
}

TEST(CommentReviewWords, ShowTheSectionsCleanedOneALine) {
  const std::string second = FILL + ZW + "White" + ZW + " is ahead";
  EXPECT_EQ(review_words("mine" + SEP + REVIEW + SEP + second),
            "Black's move loses 3 points\nWhite is ahead");
  EXPECT_EQ(review_words("only mine"), "");
  // A megabyte of text with invalid bytes reads without trouble.
  std::string big(1 << 20, 'a');
  big[10] = '\xFF';
  EXPECT_EQ(note(big).size(), big.size());
}

}  // namespace
}  // namespace tavro::app::panels::comment_text
