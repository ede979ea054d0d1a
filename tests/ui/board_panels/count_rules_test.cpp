// The Count window's words and choices: the title's leader and margin, the table's rows, the
// counting a segment click chooses, when Set result is ticked and which status line shows.
#include "ui/board_panels/count_rules.h"

#include <gtest/gtest.h>

#include "i18n/localizer.h"

namespace tavro::ui::board_panels {
namespace {
using app::board::CountChoice;

class CountRules : public ::testing::Test {
 protected:
  // The expected titles, rows and status lines below are English text, so the language is fixed
  // before each test.
  void SetUp() override { i18n::set_languages({i18n::LanguageId::parse("en").value()}); }
  // The totals leave out komi and the bonus: the code under test adds both to White's side. With
  // 20, 10, 6.5 and a bonus of 2, White has 18.5 and Black leads by 1.5.
  static goscorer::Score score(double black, double white, double komi, double bonus = 0) {
    goscorer::Score s;
    s.black_total = black;
    s.white_total = white;
    s.komi = komi;
    s.handicap_bonus = bonus;
    s.territory_scoring = true;
    return s;
  }
};

TEST_F(CountRules, TheTitleNamesTheLeaderAndMargin) {
  struct Case {
    goscorer::Score score;
    const char* title;
  };
  // A lead of 1e-10 still reads as Jigo, so rounding noise in the sums can't name a winner; a real
  // quarter point does.
  const Case cases[] = {
      {score(10, 3.5, 6.5), "Count: Jigo"},    {score(10 + 1e-10, 3.5, 6.5), "Count: Jigo"},
      {score(10, 10, 6.5), "Count: W+6.5"},    {score(20, 10, 6.5), "Count: B+3.5"},
      {score(20, 10, 6.5, 2), "Count: B+1.5"}, {score(30, 10, 0), "Count: B+20"},
      {score(0, 0.25, 0), "Count: W+0.25"},
  };
  for (const auto& c : cases) EXPECT_EQ(count_title(c.score), c.title);
}

TEST_F(CountRules, TheTableHasAHandicapRowOnlyWithABonus) {
  auto s = score(19.5, 12, 6.5);
  // The Territory row shows how many points each list holds, so their size matters and not their
  // coordinates. The figures add up as in a real count: 12 + 7.5 is 19.5 for Black, 5 + 7 + 6.5 is
  // 18.5 for White.
  s.black_points.resize(12);
  s.white_points.resize(5);
  s.black_stones = 7.5;
  s.white_stones = 7;
  const auto rows = count_rows(s);
  const std::vector<CountRow> want{{"Territory", "12", "5"},
                                   {"Captures", "7.5", "7"},
                                   {"Komi", "", "6.5"},
                                   {"Total", "19.5", "18.5"}};
  EXPECT_EQ(rows, want);
  // Any bonus above zero adds its row before the total, which moves to index 4 and becomes 12 +
  // 6.5 + 0.25.
  s.handicap_bonus = 0.25;
  s.territory_scoring = false;
  const auto area = count_rows(s);
  ASSERT_EQ(area.size(), 5U);
  EXPECT_EQ(area[1].label, "Stones");
  EXPECT_EQ(area[3], (CountRow{"Handicap", "", "0.25"}));
  EXPECT_EQ(area[4].white, "18.75");
  EXPECT_EQ(label_column_width(300), 184.0F);
  // Too narrow a width gives 0, not a negative column.
  EXPECT_EQ(label_column_width(80), 0.0F);
}

TEST_F(CountRules, ASegmentOfTheGamesOwnCountingClearsTheChoice) {
  // A game counted by territory: Area sets area, Territory afterwards clears the choice.
  EXPECT_EQ(choose(false, true), CountChoice::Area);
  // The first argument is the segment clicked (true for Territory), the second the game's own
  // counting.
  EXPECT_EQ(choose(true, true), CountChoice::ByRules);
  EXPECT_EQ(choose(true, false), CountChoice::Territory);
  EXPECT_EQ(choose(false, false), CountChoice::ByRules);
  // Without a choice the game's own counting holds; an explicit choice overrides it.
  EXPECT_TRUE(territory_in_force(CountChoice::ByRules, true));
  EXPECT_FALSE(territory_in_force(CountChoice::Area, true));
  EXPECT_TRUE(territory_in_force(CountChoice::Territory, false));
}

TEST_F(CountRules, SetResultIsTickedOnlyForTheSameText) {
  const auto s = score(20, 10, 6.5);
  CountView view;
  // The view only points at the score, which must outlive it.
  view.score = &s;
  EXPECT_FALSE(result_is_set(view));
  view.record_result = "B+3.5";
  EXPECT_TRUE(result_is_set(view));
  view.record_result = "B+R";
  EXPECT_FALSE(result_is_set(view));
  // The match is exact: a trailing space is enough to untick it.
  view.record_result = "B+3.5 ";
  EXPECT_FALSE(result_is_set(view));
  // An exact fit counts: 80 + 8 is 88.
  EXPECT_TRUE(set_result_fits(80, 8, 88));
  EXPECT_FALSE(set_result_fits(80, 8, 87));
}

TEST_F(CountRules, TheStatusLineReadsThenNamesTheGuess) {
  StatusFacts reading;
  reading.anchor_set = true;
  reading.leaf_or_anchor = true;
  reading.pending = 2;
  EXPECT_EQ(status_line(reading), "Reading the position…");
  StatusFacts done = reading;
  done.pending = 0;
  EXPECT_EQ(status_line(done), std::nullopt);
  // Two readings are still pending here, but a finished count silences the line.
  StatusFacts counted = reading;
  counted.counted = true;
  EXPECT_EQ(status_line(counted), std::nullopt);
  StatusFacts guessed;
  guessed.guessed_here = true;
  guessed.marks_are_guess = true;
  guessed.groups = 1;
  EXPECT_EQ(status_line(guessed), "The engine marked 1 group dead.");
  guessed.groups = 3;
  EXPECT_EQ(status_line(guessed), "The engine marked 3 groups dead.");
  guessed.marks_are_guess = false;  // one guessed point edited away
  EXPECT_EQ(status_line(guessed), std::nullopt);

  const std::vector<game::Point> guess{{1, 1}, {2, 1}};
  // Order doesn't matter, but the same number of points isn't enough.
  EXPECT_TRUE(same_points({{2, 1}, {1, 1}}, guess));
  EXPECT_FALSE(same_points({{1, 1}}, guess));
  EXPECT_FALSE(same_points({{1, 1}, {3, 1}}, guess));
}

TEST_F(CountRules, TheRulesHintFollowsTheCountingKind) {
  using K = game::RuleSetKind;
  const std::pair<K, int> cases[] = {{K::Japanese, 0}, {K::Chinese, 1},     {K::Korean, 1},
                                     {K::Aga, 0},      {K::TrompTaylor, 1}, {K::NewZealand, 0},
                                     {K::Ing, 0},      {K::Custom, 0}};
  // The kind is printed as its number, so a failure shows which rule set broke.
  for (auto [kind, hint] : cases) EXPECT_EQ(rules_hint(kind), hint) << static_cast<int>(kind);
}

}  // namespace
}  // namespace tavro::ui::board_panels
