/*
 * Checks territory scoring (score) and area scoring (area_owners) on boards mostly drawn as text,
 * from refused input to seki, false eyes and large boards. grids turns a drawing into a stone grid
 * and a dead grid, both scorers read that pair, and the results are compared point by point or as
 * owner text. The two differ on the same board: a live stone's own point counts for its colour in
 * area_owners but has owner 0 in score. The connection-block cases bypass score and run a single
 * step on a detail::State.
 */
#include <gtest/gtest.h>

#include "goscorer/goscorer.h"
#include "goscorer/internal.h"
#include "grid.h"

namespace tavro::goscorer {
namespace {

using test::grids;
using test::owners_text;

TEST(ScorerInput, RefusesMalformedGrids) {
  StoneGrid none;
  DeadGrid no_dead;
  EXPECT_EQ(score(none, no_dead, false).error(), ScoreError::Empty);
  EXPECT_EQ(area_owners(none, no_dead).error(), ScoreError::Empty);

  StoneGrid ragged(19, StoneRow(19, 0));
  ragged[7].resize(18);
  // The dead grid keeps the full 19 by 19 size, so the short row 7 is the one thing wrong with
  // this pair.
  DeadGrid dead(19, DeadRow(19, false));
  EXPECT_EQ(score(ragged, dead, false).error(), ScoreError::RaggedRows);
  EXPECT_EQ(area_owners(ragged, dead).error(), ScoreError::RaggedRows);

  StoneGrid full(19, StoneRow(19, 0));
  DeadGrid short_dead(18, DeadRow(19, false));
  EXPECT_EQ(score(full, short_dead, false).error(), ScoreError::SizeMismatch);
  // Right number of rows, but row 3 is cut to 5 points: widths are compared too, not just row
  // counts.
  DeadGrid narrow = dead;
  narrow[3].resize(5);
  EXPECT_EQ(area_owners(full, narrow).error(), ScoreError::SizeMismatch);
  // Ragged stones are reported before a mismatched dead grid.
  EXPECT_EQ(score(ragged, short_dead, false).error(), ScoreError::RaggedRows);
  EXPECT_EQ(to_string(ScoreError::SizeMismatch), "SizeMismatch");
}

// Three rows of width zero are not the Empty error, which the test above gets from a grid with no
// rows at all. The ASSERT comes first because the value may only be read when the result holds
// one.
TEST(ScorerInput, RowsWithoutPointsAreAccepted) {
  StoneGrid stones(3);
  DeadGrid dead(3);
  auto s = score(stones, dead, false);
  ASSERT_TRUE(s);
  ASSERT_EQ(s->size(), 3u);
  EXPECT_TRUE((*s)[0].empty());
  auto a = area_owners(stones, dead);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->size(), 3u);
}

TEST(Scorer, EmptyBoardBelongsToNobody) {
  auto g = grids(std::vector<std::string>(9, "........."));
  auto s = score(g.stones, g.dead, false).value();
  for (const auto& row : s) {
    for (const auto& p : row) {
      EXPECT_TRUE(p.outside_regions);
      EXPECT_EQ(p.owner, 0);
    }
  }
  EXPECT_EQ(owners_text(area_owners(g.stones, g.dead).value()),
            std::vector<std::string>(9, "........."));
}

TEST(Scorer, SingleLiveStoneOwnsTheBoard) {
  std::vector<std::string> rows(9, ".........");
  rows[4][4] = 'X';
  auto g = grids(rows);
  EXPECT_EQ(owners_text(area_owners(g.stones, g.dead).value()),
            std::vector<std::string>(9, "BBBBBBBBB"));
  auto s = score(g.stones, g.dead, false).value();
  int owned = 0;
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 9; ++x) {
      const auto& p = s[y][x];
      EXPECT_EQ(p.seki_colour, 0);
      // Territory leaves the stone's own point out, hence 81 - 1 = 80 owned points below, while
      // area_owners gives Black all 81.
      if (y == 4 && x == 4) {
        EXPECT_EQ(p.owner, 0);
        continue;
      }
      EXPECT_EQ(p.owner, 1);
      EXPECT_EQ(p.eye_value, 2u);
      ++owned;
    }
  }
  EXPECT_EQ(owned, 80);
}

TEST(Scorer, SingleDeadStoneReachesNothing) {
  std::vector<std::string> rows(9, ".........");
  rows[4][4] = 'x';
  auto g = grids(rows);
  EXPECT_EQ(owners_text(area_owners(g.stones, g.dead).value()),
            std::vector<std::string>(9, "........."));
  auto s = score(g.stones, g.dead, false).value();
  for (const auto& row : s) {
    for (const auto& p : row) {
      EXPECT_TRUE(p.outside_regions);
      EXPECT_EQ(p.owner, 0);
    }
  }
}

TEST(Scorer, PointBetweenBothColoursIsOutsideRegions) {
  auto g = grids({"X.O"});
  auto s = score(g.stones, g.dead, false).value();
  EXPECT_TRUE(s[0][1].outside_regions);
  EXPECT_EQ(s[0][1].owner, 0);
  EXPECT_EQ(area_owners(g.stones, g.dead).value()[0][1], 0);
}

// Black owns the three columns on the left, White the four on the right.
std::vector<std::string> split_board(char left_inside = '.') {
  // Columns 3 and 4 are the two walls in each of the nine rows. The one variable point is (4,1),
  // inside Black's three columns, and '.' leaves the board unchanged.
  std::vector<std::string> rows(9, "...XO....");
  rows[4][1] = left_inside;
  return rows;
}

TEST(Scorer, SplitBoardCountsBothSides) {
  auto g = grids(split_board());
  // Territory leaves the two walls blank, so 3 and 4 columns remain; area adds each wall to its
  // owner, giving 4 and 5.
  std::vector<std::string> expected(9, "BBB..WWWW");
  EXPECT_EQ(owners_text(score(g.stones, g.dead, false).value()), expected);
  EXPECT_EQ(owners_text(area_owners(g.stones, g.dead).value()),
            std::vector<std::string>(9, "BBBBWWWWW"));
}

TEST(Scorer, DeadStoneInsideTerritoryBecomesTerritory) {
  auto dead = grids(split_board('o'));
  auto s = score(dead.stones, dead.dead, false).value();
  EXPECT_EQ(s[4][1].owner, 1);
  EXPECT_EQ(owners_text(s)[4], "BBB..WWWW");
  EXPECT_EQ(area_owners(dead.stones, dead.dead).value()[4][1], 1);

  // Left unmarked, the stone keeps its point for area counting and spoils Black's territory.
  auto live = grids(split_board('O'));
  EXPECT_EQ(area_owners(live.stones, live.dead).value()[4][1], 2);
  auto t = score(live.stones, live.dead, false).value();
  EXPECT_EQ(t[4][1].owner, 0);
  // (0,0) is far from the stone at (4,1), so this shows the whole left region losing its owner,
  // not just the points beside the stone.
  EXPECT_EQ(t[0][0].owner, 0);
  EXPECT_TRUE(t[0][0].outside_regions);
}

TEST(Scorer, DeadStoneOfTheRegionsOwnColourIsTerritory) {
  auto g = grids(split_board('x'));
  auto s = score(g.stones, g.dead, false).value();
  EXPECT_EQ(s[4][1].owner, 1);
}

TEST(Scorer, RegionWithOneEyeIsSeki) {
  // A black group with a single one-point eye inside White's area.
  auto g = grids({
      "XXXO.....",
      "X.XO.....",
      "XXXO.....",
      "OOOO.....",
      ".........",
  });
  auto s = score(g.stones, g.dead, false).value();
  EXPECT_EQ(s[1][1].seki_colour, 1);
  EXPECT_EQ(s[1][1].owner, 0);
  EXPECT_EQ(s[1][1].eye_value, 1u);
  // The seki mark covers the group's stones as well as its eye: (0,0) is a black stone.
  EXPECT_EQ(s[0][0].seki_colour, 1);
  EXPECT_EQ(s[4][4].owner, 2);
  EXPECT_EQ(s[4][4].seki_colour, 0);
}

TEST(Scorer, FalseEyeOnTheEdgeIsMarkedAndNotCounted) {
  // (0,2) looks like an eye but its three black neighbours are separate chains that meet only
  // there.
  auto g = grids({
      "XX.XXO.",
      "OOXOOO.",
      "..O....",
      ".......",
  });
  auto s = score(g.stones, g.dead, false).value();
  EXPECT_TRUE(s[0][2].false_eye);
  EXPECT_TRUE(s[0][2].unscorable);
  EXPECT_EQ(s[0][2].eye_value, 0u);  // every point of the eye is marked
  EXPECT_EQ(s[0][2].seki_colour, 1);
  EXPECT_EQ(s[0][2].owner, 0);
  // Scoring false eyes does not override the seki.
  EXPECT_EQ(score(g.stones, g.dead, true).value()[0][2].owner, 0);
}

TEST(Scorer, EyeSharedByBothChainsProvesTheConnection) {
  // The chains around (0,2) also surround the eye at (1,1) together, so (0,2) is a real eye and
  // the group lives with two eyes.
  auto g = grids({
      "XX.XXO..",
      "X.XXXO..",
      "XXOOOO..",
      "OOO.....",
  });
  // The left chain holds (0,1), (1,0) and (2,1), the right one (0,3) and (1,2); both touch (0,2)
  // and both touch (1,1).
  auto s = score(g.stones, g.dead, false).value();
  EXPECT_FALSE(s[0][2].false_eye);
  EXPECT_FALSE(s[1][1].false_eye);
  EXPECT_EQ(s[0][2].seki_colour, 0);
  EXPECT_EQ(s[0][2].owner, 1);
  EXPECT_EQ(s[1][1].owner, 1);
  EXPECT_EQ(s[3][7].owner, 2);
}

TEST(Scorer, SolidEyeOfOneChainIsNotFalse) {
  auto g = grids({
      ".X.X.XO",
      "XXXXXXO",
      "OOOOOOO",
      ".......",
  });
  // Row 1 joins all the black stones into one chain, so none of them needs an eye point for its
  // connection.
  auto s = score(g.stones, g.dead, false).value();
  EXPECT_FALSE(s[0][0].false_eye);
  EXPECT_FALSE(s[0][2].false_eye);
  EXPECT_EQ(s[0][0].owner, 1);
  EXPECT_EQ(s[0][2].owner, 1);
  EXPECT_EQ(s[0][4].owner, 1);
}

// Connection blocks, read from the scorer's working state.
struct BlockCase {
  const char* name;
  std::vector<std::string> rows;
  std::uint8_t expected;
  friend std::ostream& operator<<(std::ostream& os, const BlockCase& c) { return os << c.name; }
};

class ConnectionBlocks : public ::testing::TestWithParam<BlockCase> {};

// Only load and the blocks step run, so no other pass can alter the mark. Index 8 * 9 + 3 = 75 is
// row 8, column 3: the gap on the bottom edge between the stones that edge_gap puts in columns 2
// and 4.
TEST_P(ConnectionBlocks, MarksTheEdgeGap) {
  auto g = grids(GetParam().rows);
  detail::State s;
  detail::load(s, g.stones, g.dead);
  detail::mark_connection_blocks(s);
  EXPECT_EQ(s.blocks[8 * 9 + 3], GetParam().expected);
}

std::vector<std::string> edge_gap(char above, char left) {
  std::vector<std::string> rows(9, ".........");
  rows[8][2] = left;
  rows[8][4] = 'X';
  rows[7][3] = above;
  return rows;
}

// The last two cases form a pair: a dead white stone above counts as empty and the gap is marked,
// while a dead black one prevents the mark just as a live white stone does. The names become part
// of the test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scorer, ConnectionBlocks,
    ::testing::Values(BlockCase{"two_stones_on_the_edge", edge_gap('.', 'X'), 1},
                      BlockCase{"white_stone_above", edge_gap('O', 'X'), 0},
                      BlockCase{"one_stone_dead", edge_gap('.', 'x'), 0},
                      BlockCase{"dead_white_above_is_empty_for_black", edge_gap('o', 'X'), 1},
                      BlockCase{"dead_black_above_fails", edge_gap('x', 'X'), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scorer, TinyBoardsGetNoBlocksAndNoCrash) {
  for (auto rows :
       std::vector<std::vector<std::string>>{{"X"}, {"."}, {"XO"}, {"X", "."}, {"X.X"}}) {
    auto g = grids(rows);
    EXPECT_TRUE(score(g.stones, g.dead, false));
  }
}

TEST(Scorer, LargeBoardsDoNotOverflowTheStack) {
  // A snake filling a 52 x 52 board: deep fills everywhere.
  std::vector<std::string> rows(52, std::string(52, '.'));
  // Even rows are solid and odd rows stay empty: 26 bars of 52 stones with an empty row below
  // each. Only success is checked, not the owners.
  for (int y = 0; y < 52; y += 2) {
    for (int x = 0; x < 52; ++x) rows[y][x] = 'X';
  }
  auto g = grids(rows);
  EXPECT_TRUE(score(g.stones, g.dead, false));
}

}  // namespace
}  // namespace tavro::goscorer
