/*
 * Checks the counting of finished boards under area and territory rules, with the boards drawn as
 * rows of text. Each count takes a board, the points marked dead, a way of counting, a komi and a
 * handicap bonus, and gives a score whose totals and text are compared with sums done by hand. The
 * last tests cover the bonus chosen by named rules and the marks made from a count's points.
 */
#include "goscorer/count.h"

#include <gtest/gtest.h>

namespace tavro::goscorer {
namespace {

// X becomes 1 for Black, O becomes 2 for White, and other characters are empty. Cells are stored
// row by row with the width taken from the first row, so there must be at least one row and all
// must be equally long.
CountBoard board_of(const std::vector<std::string>& rows, std::uint32_t black_captures = 0,
                    std::uint32_t white_captures = 0) {
  CountBoard b;
  b.height = static_cast<std::uint8_t>(rows.size());
  b.width = static_cast<std::uint8_t>(rows[0].size());
  for (const auto& row : rows) {
    for (char c : row) b.cells.push_back(c == 'X' ? 1 : (c == 'O' ? 2 : 0));
  }
  b.black_captures = black_captures;
  b.white_captures = white_captures;
  return b;
}

// Black owns the three left columns, White the four right ones; a white stone sits at (x 1, y 4).
CountBoard split_board() {
  std::vector<std::string> rows(9, "...XO....");
  // The row index comes first, so this is x 1, y 4. It replaces one empty point among Black's 27.
  rows[4][1] = 'O';
  return board_of(rows, 2, 1);
}

TEST(Count, EmptyBoardCountsNothing) {
  auto b = board_of(std::vector<std::string>(9, "........."));
  for (Counting c : {Counting::Area, Counting::Territory}) {
    // An empty region that touches no stone belongs to nobody, which leaves komi alone to decide
    // the result.
    Score s = count(b, {}, c, 7.5, 0);
    EXPECT_EQ(s.black_total, 0);
    EXPECT_EQ(s.white_total, 0);
    EXPECT_EQ(s.result_text(), "W+7.5");
  }
}

TEST(Count, TerritoryCountsDeadStoneTwice) {
  // The dead stone gives Black its point and a prisoner: 27 + 1 + 2 captures = 30. White has 36 +
  // 1 = 37, and with komi 43.5, so White wins by 13.5.
  Score s = count(split_board(), {{1, 4}}, Counting::Territory, 6.5, 0);
  EXPECT_TRUE(s.territory_scoring);
  EXPECT_EQ(s.black_points.size(), 27u);  // 26 empty points and the dead stone's point
  EXPECT_EQ(s.white_points.size(), 36u);
  EXPECT_EQ(s.black_stones, 1 + 2);  // the dead stone plus captures
  EXPECT_EQ(s.white_stones, 0 + 1);
  EXPECT_EQ(s.black_total, 30);
  EXPECT_EQ(s.white_total, 37);
  EXPECT_EQ(s.result_text(), "W+13.5");
  EXPECT_TRUE(s.seki_points.empty());
  EXPECT_TRUE(s.dame_points.empty());
}

TEST(Count, AreaCountsLivingStones) {
  // Captures play no part here and the dead stone is not among White's living nine. Black has 27 +
  // 9 = 36, White 36 + 9 + 7 = 52, a difference of 16.
  Score s = count(split_board(), {{1, 4}}, Counting::Area, 7, 0);
  EXPECT_FALSE(s.territory_scoring);
  EXPECT_EQ(s.black_points.size(), 27u);
  EXPECT_EQ(s.black_stones, 9);
  EXPECT_EQ(s.white_stones, 9);
  EXPECT_EQ(s.white_points.size(), 36u);
  EXPECT_EQ(s.result_text(), "W+16");
}

TEST(Count, DameAndSekiPointsInTerritoryCounting) {
  // The middle column touches both colours, so its points are dame.
  auto b = board_of({"X.O", "X.O"});
  Score s = count(b, {}, Counting::Territory, 0, 0);
  EXPECT_EQ(s.dame_points, (std::vector<Point>{{1, 0}, {1, 1}}));
  EXPECT_EQ(s.result_text(), "Jigo");
  // The black group is enclosed and has a single eye, but nothing is marked dead. Its inner point
  // is reported as a seki point.
  auto seki = board_of({"XXXO.....", "X.XO.....", "XXXO.....", "OOOO.....", "........."});
  Score t = count(seki, {}, Counting::Territory, 0, 0);
  EXPECT_EQ(t.seki_points, (std::vector<Point>{{1, 1}}));
}

TEST(Count, DeadMarksOnEmptyPointsAreIgnored) {
  // (0, 0) has no stone to capture, so the numbers equal those with the real dead stone alone.
  Score s = count(split_board(), {{0, 0}, {1, 4}}, Counting::Territory, 0, 0);
  EXPECT_EQ(s.black_stones, 3);
  EXPECT_EQ(s.black_points.size(), 27u);
}

TEST(Count, ResultTexts) {
  Score s;
  s.black_total = 10;
  // White's 3.5 and the komi of 6.5 add up to Black's 10, an exact tie. A difference as small as
  // 1e-10 must still read as a tie, so rounding errors decide no game.
  s.white_total = 3.5;
  s.komi = 6.5;
  EXPECT_EQ(s.result_text(), "Jigo");
  s.black_total = 10 + 1e-10;
  EXPECT_EQ(s.result_text(), "Jigo");
  s.black_total = 22;
  EXPECT_EQ(s.result_text(), "B+12");
  // The bonus goes to White: 22 - (3.5 + 6.5 + 11.5) = 0.5.
  s.handicap_bonus = 11.5;
  EXPECT_EQ(s.result_text(), "B+0.5");
  s.black_total = 0;
  EXPECT_EQ(s.result_text(), "W+21.5");
  EXPECT_EQ(format_points(-0.5), "-0.5");
  EXPECT_EQ(format_points(7.0), "7");
}

TEST(Count, HandicapBonusByRules) {
  struct Row {
    NamedRules rules;
    unsigned stones;
    double bonus;
    Counting counting;
  };
  // One handicap stone earns nothing. With four, Chinese rules give White 4 and Aga gives 3, one
  // less than the stones, while the territory rules here give 0.
  for (const Row& r : std::vector<Row>{{NamedRules::Chinese, 1, 0, Counting::Area},
                                       {NamedRules::Aga, 1, 0, Counting::Area},
                                       {NamedRules::Aga, 4, 3, Counting::Area},
                                       {NamedRules::Chinese, 4, 4, Counting::Area},
                                       {NamedRules::Ing, 3, 3, Counting::Area},
                                       {NamedRules::Japanese, 4, 0, Counting::Territory},
                                       {NamedRules::Korean, 4, 0, Counting::Territory},
                                       {NamedRules::TrompTaylor, 4, 0, Counting::Area}}) {
    Score s = count_by_rules(split_board(), {}, counting_rules(r.rules), r.stones, 7.5);
    EXPECT_EQ(s.handicap_bonus, r.bonus) << int(r.rules) << " " << r.stones;
    EXPECT_EQ(s.territory_scoring, r.counting == Counting::Territory);
  }
  EXPECT_EQ(handicap_bonus(HandicapBonus::NMinusOne, 2), 1);
}

TEST(Count, TerritoryMarksAgreeWithTheCount) {
  CountBoard b = split_board();
  std::vector<Point> dead{{1, 4}};
  Score s = count(b, dead, Counting::Territory, 0, 0);
  // The last argument is the colour as stored in the cells, 1 for Black. The marks must come out
  // sorted by row, then by column.
  auto marks = Score::territory_marks(dead, b, s.black_points, 1);
  EXPECT_EQ(marks.size(), 27u);
  EXPECT_TRUE(std::is_sorted(marks.begin(), marks.end(),
                             [](Point a, Point c) { return a.y != c.y ? a.y < c.y : a.x < c.x; }));

  // A dead black stone inside Black's own count is not marked as Black's territory.
  auto own = Score::territory_marks({{0, 0}}, board_of({"X."}), {{0, 0}, {1, 0}}, 1);
  EXPECT_EQ(own, (std::vector<Point>{{1, 0}}));

  // A dead white stone the count gave to nobody stays unmarked.
  auto nobody = Score::territory_marks({{1, 0}}, board_of({".O"}), {{0, 0}}, 1);
  EXPECT_EQ(nobody, (std::vector<Point>{{0, 0}}));
}

}  // namespace
}  // namespace tavro::goscorer
