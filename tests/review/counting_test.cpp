/*
 * Counts a split 9 x 9 board with one dead white stone, first directly with score_with_handicap
 * under Japanese and Chinese rules, then through the counter the game model calls. That counter is
 * shared state: the second test installs it before counting and clears it at the end.
 */
#include "review/counting.h"

#include <gtest/gtest.h>

#include "game/territory_count.h"

namespace tavro::review {
namespace {

// Black owns the three left columns and White the rest; a dead white stone at (1, 4).
game::Board split_board() {
  std::string text;
  for (int y = 0; y < 9; ++y) text += y == 4 ? ".O.XO....\n" : "...XO....\n";
  return game::Board::from_ascii(text);
}

TEST(Counting, GameBoardThroughTheScorer) {
  game::Board b = split_board();
  ASSERT_EQ(b.width(), 9);
  std::vector<game::Point> dead{game::Point{1, 4}};
  auto japanese = score_with_handicap(b, dead, game::RuleSet{game::RuleSetKind::Japanese}, 0, 6.5);
  EXPECT_TRUE(japanese.territory_scoring);
  // Columns 0 to 2 give 3 * 9 = 27 points, the one under the dead stone included. That stone is
  // also the single prisoner, which makes Black's 28.
  EXPECT_EQ(japanese.black_points.size(), 27u);
  EXPECT_EQ(japanese.black_stones, 1);
  EXPECT_EQ(japanese.result_text(), "W+14.5");  // 28 - 36 - 6.5
  auto chinese = score_with_handicap(b, dead, game::RuleSet{game::RuleSetKind::Chinese}, 4, 7.5);
  EXPECT_FALSE(chinese.territory_scoring);
  EXPECT_EQ(chinese.handicap_bonus, 4);
  // Area scoring adds the nine living stones of column 3 to the 27 points and gives nothing for
  // the prisoner. The handicap bonus of 4 is reported on its own and is not part of this total.
  EXPECT_EQ(chinese.black_total, 27 + 9);
  auto marks = territory_marks(dead, b, japanese.black_points, game::Color::Black);
  EXPECT_EQ(marks.size(), 27u);
}

TEST(Counting, InstallsTheGameModelsCounter) {
  install_territory_counter();
  game::Board b = split_board();
  std::vector<game::Point> dead{game::Point{1, 4}};
  auto count = game::count_territory(b, dead, game::RuleSet{game::RuleSetKind::Japanese}, 6.5, 0);
  EXPECT_EQ(count.black_points.size(), 27u);
  EXPECT_EQ(count.white_points.size(), 36u);
  game::set_territory_counter({});
}

}  // namespace
}  // namespace tavro::review
