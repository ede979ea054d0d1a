// The quiz's status lines and the Count tool's hover words in English.
#include "app/analysis/quiz_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "i18n/localizer.h"

namespace tavro::app::analysis::quiz_text {
namespace {

class QuizText : public ::testing::Test {
 protected:
  // The expected texts are English, so the language is set before each test and does not depend on
  // the machine.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

TEST_F(QuizText, TallyMeanIsSignedAndRoundsSmallValuesToZero) {
  EXPECT_EQ(tally_line({0, 0, 0}), "Guess the move: click where you would play");
  // The third value is the summed loss: 4.5 over 3 guesses is 1.5, shown as a negative number with
  // the real minus sign U+2212.
  EXPECT_EQ(tally_line({3, 1, 4.5}), "3 guesses, 1 best, \u22121.5 per move");
  EXPECT_EQ(tally_line({1, 1, 0.04}), "1 guess, 1 best, 0.0 per move");
  // 0.25 lies exactly between two tenths and goes to the even one.
  EXPECT_EQ(signed_points(0.25), "+0.2");
  EXPECT_EQ(signed_points(NAN), "0.0");
}

TEST_F(QuizText, OutcomeLeavesTheGameOutWhenNoMoveWasPlayed) {
  const auto classes = review::MoveClasses::defaults();
  quiz::GuessVerdict v;
  v.guess = review::Vertex::at(3, 15);
  v.guess_loss = 4.0;
  v.class_index = 1;
  // Column letters skip I, which makes column 15 a Q.
  v.best = review::Vertex::at(15, 3);
  const std::string none = outcome_line(v, classes, 19);
  EXPECT_NE(none.find("D4: \u22124.0"), std::string::npos) << none;
  EXPECT_EQ(none.find("game"), std::string::npos) << none;
  EXPECT_NE(none.find("engine: Q16"), std::string::npos) << none;
  v.game_move = review::Vertex::pass();
  v.game_move_loss = 1.0;
  const std::string played = outcome_line(v, classes, 19);
  EXPECT_NE(played.find("game pass: \u22121.0"), std::string::npos) << played;
  EXPECT_EQ(played.find('['), std::string::npos) << played;
}

}  // namespace
}  // namespace tavro::app::analysis::quiz_text
