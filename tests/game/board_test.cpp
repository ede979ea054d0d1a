/*
 * Checks Board through its public calls: diagrams are parsed into boards, moves are played on
 * them, and the resulting cells, hash, ko point and capture counts are compared with hand-worked
 * results. A move gives either a new Board or an IllegalMove, so tests chain boards and leave the
 * starting one as it was. Earlier positions live outside the board, in a PositionHashes set that
 * the caller passes to play and extends after an accepted move. Several tests recompute the hash
 * from the cells, which exposes a stored hash that no longer matches the stones.
 */
#include "game/board.h"

#include <gtest/gtest.h>

#include <random>

#include "game/zobrist.h"

namespace tavro::game {
namespace {

// An empty history: no position counts as repeated, so a superko rule has nothing to refuse. The
// ko point is held by the board itself, so simple ko still works with it.
const PositionHashes NO_HISTORY;

const std::vector<RuleSet>& all_rule_sets() {
  // Built by the lambda on the first call and shared afterwards, so the returned reference stays
  // valid for the whole test run.
  static const std::vector<RuleSet> sets = [] {
    std::vector<RuleSet> v;
    for (auto k : {RuleSetKind::Japanese, RuleSetKind::Chinese, RuleSetKind::Korean,
                   RuleSetKind::Aga, RuleSetKind::TrompTaylor, RuleSetKind::NewZealand,
                   RuleSetKind::StoneScoring, RuleSetKind::Ing})
      v.push_back(RuleSet{k});
    KataRules simple{KoRule::Simple, Scoring::Area,       Tax::None, false,
                     false,          HandicapBonus::Zero, true};
    KataRules positional{KoRule::Positional,  Scoring::Area, Tax::None, true, false,
                         HandicapBonus::Zero, true};
    KataRules situational{KoRule::Situational,
                          Scoring::Territory,
                          Tax::None,
                          false,
                          false,
                          HandicapBonus::Zero,
                          true};
    v.push_back(RuleSet::from_custom(simple));
    v.push_back(RuleSet::from_custom(positional));
    v.push_back(RuleSet::from_custom(situational));
    return v;
  }();
  return sets;
}

// Rebuilds the hash from nothing but the cells, as an independent check on Board::hash(). A cell
// holds 0 for empty, 1 for black and 2 for white, while the table's colour index starts at 0,
// hence c - 1. An empty board gives 0.
std::uint64_t xor_of_stones(const Board& b) {
  std::uint64_t h = 0;
  for (std::uint8_t y = 0; y < b.height(); ++y)
    for (std::uint8_t x = 0; x < b.width(); ++x)
      if (std::uint8_t c = b.at({x, y}))
        h ^= zobrist::value(x, y, static_cast<std::uint8_t>(c - 1));
  return h;
}

// Pins table entries to literal values, so a change of seed, generator or index order fails here
// instead of silently changing the hashes.
TEST(Zobrist, TableMatchesSplitMixFromTheFixedSeed) {
  const auto& t = zobrist::values();
  EXPECT_EQ(t[0], 0x3700b3adadd3dfb0ULL);
  EXPECT_EQ(t[1], 0x22312b0791cc8100ULL);
  EXPECT_EQ(t[5407], 0x6be62ba793fd12beULL);
  EXPECT_EQ(zobrist::value(3, 3, 0), 0x7c0e56265b09ad31ULL);
  // A lone black stone at (3,3) hashes to exactly its own table entry, so the empty board must
  // contribute 0 and nothing else is mixed in for this move.
  EXPECT_EQ(Board::empty(19, 19).play(Color::Black, {3, 3}, RuleSet{}, NO_HISTORY)->hash(),
            0x7c0e56265b09ad31ULL);
}

// A ko shape: Black to capture at (2,1) taking the white stone at (1,1); White's immediate
// retake at (1,1) is the ko.
//   . X O .
//   X O . O
//   . X O .
Board ko_position() {
  // The rows make a 4x4 board; from_ascii ignores the line breaks around the diagram and the
  // indentation. The empty bottom row gives other tests points such as (3,3) for moves away from
  // the ko.
  return Board::from_ascii(R"(
    .XO.
    XO.O
    .XO.
    ....)");
}

TEST(BoardPlay, KoRetakeUnderEveryRuleSet) {
  for (const RuleSet& rules : all_rule_sets()) {
    SCOPED_TRACE(KataRules::sgf_name(rules));
    Board start = ko_position();
    auto taken = start.play(Color::Black, {2, 1}, rules, NO_HISTORY);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->captures(Color::Black), 1u);
    // The ko point is recorded under superko rules too; the rules decide only whether a retake
    // there is refused because of it.
    EXPECT_EQ(taken->ko(), (Point{1, 1}));
    EXPECT_EQ(taken->at({1, 1}), 0);

    // The retake would bring back the start position, so start.hash() is the entry that makes
    // superko refuse it.
    PositionHashes line{start.hash(), taken->hash()};
    auto retake = taken->play(Color::White, {1, 1}, rules, line);
    ASSERT_FALSE(retake);
    EXPECT_EQ(retake.error(), rules.uses_simple_ko() ? IllegalMove::Ko : IllegalMove::Superko);

    // Without earlier positions superko never refuses; simple ko still does.
    auto blind = taken->play(Color::White, {1, 1}, rules, NO_HISTORY);
    EXPECT_EQ(blind.has_value(), !rules.uses_simple_ko());
    if (blind) {
      EXPECT_EQ(blind->hash(), start.hash());
    }
  }
}

TEST(BoardPlay, KoPointOnlyForSingleStoneCaptureBySingleStone) {
  Board b = ko_position();
  auto taken = b.play(Color::Black, {2, 1}, RuleSet{}, NO_HISTORY);
  ASSERT_TRUE(taken && taken->ko());
  EXPECT_FALSE(taken->pass().ko());
  auto elsewhere = taken->play(Color::White, {3, 3}, RuleSet{}, NO_HISTORY);
  ASSERT_TRUE(elsewhere);
  EXPECT_FALSE(elsewhere->ko());
  // Capturing two stones sets no ko point.
  Board two = Board::from_ascii(R"(
    .XX.
    XOOX
    .X..)");
  // The white pair has its last liberty at (2,2). The capturing stone also joins (1,2), so this
  // shape misses both conditions for a ko point.
  auto cap2 = two.play(Color::Black, {2, 2}, RuleSet{}, NO_HISTORY);
  ASSERT_TRUE(cap2);
  EXPECT_EQ(cap2->captures(Color::Black), 2u);
  EXPECT_FALSE(cap2->ko());
  // Capturing one stone with a stone that joins a chain sets none either.
  Board join = Board::from_ascii(R"(
    .X..
    XO.X
    .X..)");
  // Black at (2,1) takes the stone at (1,1) but connects to (3,1), so White could not simply take
  // a single stone back.
  auto j = join.play(Color::Black, {2, 1}, RuleSet{}, NO_HISTORY);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->captures(Color::Black), 1u);
  EXPECT_FALSE(j->ko());
}

TEST(BoardPlay, SingleStoneSuicideIsRefusedEverywhere) {
  Board b = Board::from_ascii(R"(
    .X.
    X..
    ...)");
  for (const RuleSet& rules : all_rule_sets()) {
    SCOPED_TRACE(KataRules::sgf_name(rules));
    // White at the corner would have black neighbours at (1,0) and (0,1) and would capture
    // nothing. Rule sets that allow multi-stone suicide must still refuse this, as a lone stone
    // removing itself leaves the position unchanged.
    auto r = b.play(Color::White, {0, 0}, rules, NO_HISTORY);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error(), IllegalMove::Suicide);
  }
}

TEST(BoardPlay, MultiStoneSuicideFollowsTheRules) {
  // White at (1,0) joins (0,0) and leaves the pair without liberties.
  Board b = Board::from_ascii(R"(
    O.X
    XX.
    ...)");
  for (const RuleSet& rules : all_rule_sets()) {
    SCOPED_TRACE(KataRules::sgf_name(rules));
    auto r = b.play(Color::White, {1, 0}, rules, NO_HISTORY);
    if (!rules.allows_multi_stone_suicide()) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error(), IllegalMove::Suicide);
      continue;
    }
    ASSERT_TRUE(r);
    EXPECT_EQ(r->at({0, 0}), 0);
    EXPECT_EQ(r->at({1, 0}), 0);
    EXPECT_EQ(r->captures(Color::Black), 2u);
    EXPECT_EQ(r->captures(Color::White), 0u);
    // The played stone and the one at (0,0) both leave the board, so the result must equal the
    // start with (0,0) cleared. The two lost stones are credited to Black, the opponent of the
    // player who moved.
    Board without = b.with_stone(0, {0, 0});
    EXPECT_EQ(r->hash(), without.hash());
    EXPECT_EQ(r->hash(), xor_of_stones(*r));
  }
}

TEST(BoardPlay, CapturesComeBeforeTheSuicideCheck) {
  Board b = Board::from_ascii(R"(
    .XO
    XO.
    ...)");
  // White at (0,0) has no liberty at first, but (1,0) has none left either and is taken. That
  // opens the liberty at (1,0), where Black could retake, so it becomes the ko point. The stone at
  // (0,1) survives through (0,2).
  auto r = b.play(Color::White, {0, 0}, RuleSet{}, NO_HISTORY);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->at({1, 0}), 0);
  EXPECT_EQ(r->at({0, 1}), 1);
  EXPECT_EQ(r->captures(Color::White), 1u);
  EXPECT_EQ(r->ko(), (Point{1, 0}));
}

TEST(BoardPlay, RefusalsInCheckOrder) {
  Board b = ko_position();
  auto taken = *b.play(Color::Black, {2, 1}, RuleSet{}, NO_HISTORY);
  EXPECT_EQ(taken.play(Color::White, {4, 0}, RuleSet{}, NO_HISTORY).error(), IllegalMove::OffBoard);
  // x >= width is off the board even though y * width + x would fall inside the cells.
  EXPECT_EQ(taken.play(Color::White, {4, 1}, RuleSet{}, NO_HISTORY).error(), IllegalMove::OffBoard);
  EXPECT_EQ(taken.play(Color::White, {0, 20}, RuleSet{}, NO_HISTORY).error(),
            IllegalMove::OffBoard);
  EXPECT_EQ(taken.play(Color::White, {1, 0}, RuleSet{}, NO_HISTORY).error(), IllegalMove::Occupied);
  EXPECT_EQ(taken.play(Color::White, {1, 1}, RuleSet{}, NO_HISTORY).error(), IllegalMove::Ko);
  EXPECT_EQ(b, ko_position());  // the receiver never changes
}

TEST(BoardPlay, SituationalAndPositionalSuperkoCompareStonePositions) {
  // A position repeated after other moves is refused when it is among the earlier positions.
  Board start = ko_position();
  for (KoRule ko : {KoRule::Positional, KoRule::Situational}) {
    RuleSet rules = RuleSet::from_custom(
        {ko, Scoring::Area, Tax::None, false, false, HandicapBonus::Zero, true});
    // The history is const to play (NO_HISTORY is passed the same way), so the caller must insert
    // the hash of each accepted position; a skipped insert would hide a later repetition.
    PositionHashes line{start.hash()};
    auto a = *start.play(Color::Black, {2, 1}, rules, line);
    line.insert(a.hash());
    auto w = *a.play(Color::White, {3, 3}, rules, line);  // elsewhere
    line.insert(w.hash());
    auto bl = *w.play(Color::Black, {0, 3}, rules, line);
    line.insert(bl.hash());
    // White retakes after two moves elsewhere: no earlier position has these stones.
    auto retake = bl.play(Color::White, {1, 1}, rules, line);
    ASSERT_TRUE(retake) << static_cast<int>(ko);
    line.insert(retake->hash());
    // Black taking back at once would bring back the position after its own move elsewhere.
    auto again = retake->play(Color::Black, {2, 1}, rules, line);
    ASSERT_FALSE(again) << static_cast<int>(ko);
    EXPECT_EQ(again.error(), IllegalMove::Superko);
    // Without that history the same capture is an ordinary ko retake, which these rules allow.
    EXPECT_TRUE(retake->play(Color::Black, {2, 1}, rules, NO_HISTORY)) << static_cast<int>(ko);
  }
}

TEST(BoardPlay, PassClearsKoOnly) {
  Board b = *ko_position().play(Color::Black, {2, 1}, RuleSet{}, NO_HISTORY);
  Board p = b.pass();
  EXPECT_FALSE(p.ko());
  // Equal hashes with and without a ko point show that the ko point is not part of the hash, so
  // superko compares stones alone.
  EXPECT_EQ(p.hash(), b.hash());
  EXPECT_EQ(p.captures(), b.captures());
  EXPECT_TRUE(std::equal(p.cells().begin(), p.cells().end(), b.cells().begin()));
}

TEST(BoardPlay, RandomPlayKeepsHashEqualToXorOfStones) {
  for (auto kind : {RuleSetKind::Japanese, RuleSetKind::TrompTaylor}) {
    // A fixed seed for each rule set makes a failing game repeatable.
    std::mt19937 rng(12345 + static_cast<int>(kind));
    for (std::uint8_t side : {std::uint8_t{5}, std::uint8_t{9}, std::uint8_t{19}}) {
      Board b(side, side);
      PositionHashes line{b.hash()};
      Color turn = Color::Black;
      int played = 0;
      for (int i = 0; i < 2000 && played < 400; ++i) {
        // Braces evaluate the two rng calls from left to right, so x takes the first number. With
        // parentheses the order would be unspecified and the seed would no longer fix the game.
        Point p{static_cast<std::uint8_t>(rng() % side), static_cast<std::uint8_t>(rng() % side)};
        auto next = b.play(turn, p, RuleSet{kind}, line);
        // A refused try keeps the board, the history and the turn, and costs only one of the 2000
        // tries. That limit ends the loop on small boards where few legal moves remain.
        if (!next) continue;
        b = *next;
        line.insert(b.hash());
        turn = opponent(turn);
        ++played;
        ASSERT_EQ(b.hash(), xor_of_stones(b)) << "after " << played << " moves";
      }
      // Guards against a loop that refuses nearly everything and so checks almost no hashes.
      EXPECT_GT(played, 20);
      // Forced placements keep it too.
      Board f = b.play_forced(Color::White, {0, 0});
      EXPECT_EQ(f.hash(), xor_of_stones(f));
    }
  }
}

TEST(BoardForced, PlacesWhateverTheRulesSay) {
  Board b = *ko_position().play(Color::Black, {2, 1}, RuleSet{}, NO_HISTORY);
  // play_forced takes neither rules nor history. White captures (2,1) here, yet the capture counts
  // stay as they were and no ko point is set.
  Board f = b.play_forced(Color::White, {1, 1});  // the ko retake, forced
  EXPECT_EQ(f.at({1, 1}), 2);
  EXPECT_EQ(f.at({2, 1}), 0);
  EXPECT_EQ(f.captures(), b.captures());
  EXPECT_FALSE(f.ko());
  // Onto an occupied point: the stone is replaced; a suicide removes its own chain.
  Board s = Board::from_ascii(".X\nX.");
  // Both black stones keep a liberty at (1,1), so the white stone takes nothing, has no liberty
  // and is removed again, which leaves the hash of s.
  Board g = s.play_forced(Color::White, {0, 0});
  EXPECT_EQ(g.at({0, 0}), 0);
  EXPECT_EQ(g.hash(), s.hash());
}

TEST(BoardWalks, ChainGroupAndLiberties) {
  Board b = Board::from_ascii(R"(
    XX.O.
    .X.O.
    ..OO.
    .X...)");
  EXPECT_EQ(b.chain({0, 0}).size(), 3u);
  EXPECT_EQ(b.chain({0, 0}).front(), (Point{0, 0}));
  EXPECT_TRUE(b.chain({2, 0}).empty());
  EXPECT_EQ(b.liberty_count({0, 0}), 4u);  // (2,0), (0,1), (2,1), (1,2)
  // The chain is (3,0), (3,1), (3,2) and (2,2). Its liberties are (2,0), (4,0), (2,1), (4,1),
  // (4,2), (1,2), (3,3) and (2,3), with shared points counted once.
  EXPECT_EQ(b.liberty_count({3, 0}), 8u);
  // An empty point has no chain and so no liberties; the points off the board below give the same
  // empty answers.
  EXPECT_EQ(b.liberty_count({4, 4 - 1}), 0u);
  // The group of (1,3) reaches the chain at (0,0) through empty points.
  EXPECT_EQ(b.group_at({1, 3}).size(), 4u);
  EXPECT_TRUE(b.group_at({4, 0}).empty());
  EXPECT_TRUE(b.chain({9, 9}).empty());
  EXPECT_TRUE(b.group_at({5, 0}).empty());
  EXPECT_EQ(b.liberty_count({0, 4}), 0u);
}

TEST(BoardWalks, DeadStoneGroupStopsAtTheWall) {
  Board b = Board::from_ascii(R"(
    ..X.O
    .X.XO
    ..X.O
    OOOOO)");
  // The four black stones touch only diagonally, so chain would find one. The walk also crosses
  // empty points and stops at White's column 4 and row 3.
  auto g = b.group_at({2, 0});
  EXPECT_EQ(g.size(), 4u);  // every black stone, reached through the empty points
}

TEST(BoardAscii, DiagramRulesAndRoundTrip) {
  // The blank row, the leading space and the carriage return must all be dropped, which leaves two
  // rows of three.
  Board b = Board::from_ascii(".X.\n\n O..\r\n");
  EXPECT_EQ(b.width(), 3);
  EXPECT_EQ(b.height(), 2);
  EXPECT_EQ(b.at({1, 0}), 1);
  EXPECT_EQ(b.at({0, 1}), 2);
  EXPECT_EQ(b.hash(), xor_of_stones(b));
  EXPECT_EQ(b.text_rows(), (std::vector<std::string>{".X.", "O.."}));
  std::string joined = b.text_rows()[0] + "\n" + b.text_rows()[1];
  EXPECT_EQ(Board::from_ascii(joined), b);
  Board alt = Board::from_ascii("#x+\no..");
  EXPECT_EQ(alt.at({0, 0}), 1);
  EXPECT_EQ(alt.at({1, 0}), 1);
  EXPECT_EQ(alt.at({2, 0}), 0);
}

// EXPECT_DEATH runs the statement in a child process and matches the pattern against its error
// output, so the message wording is part of the test. Rows are numbered from 0.
TEST(BoardAsciiDeathTest, MalformedDiagramsAreFatal) {
  EXPECT_DEATH(Board::from_ascii(" \n \n"), "the diagram has no non-blank rows");
  EXPECT_DEATH(Board::from_ascii("...\n.."), "row 1 is 2 wide, expected 3");
}

TEST(BoardMisc, EmptyAndStonesAmong) {
  EXPECT_TRUE(Board::empty(9, 9).is_empty());
  EXPECT_TRUE(Board::empty(0, 0).is_empty());
  Board b = Board::from_ascii("X.O\n...");
  EXPECT_FALSE(b.is_empty());
  std::vector<Point> first{{2, 0}, {1, 0}, {7, 7}, {0, 0}};
  std::vector<Point> second{{0, 0}, {2, 0}};
  // The order of the first list is kept, the empty (1,0) and the off-board (7,7) are dropped, and
  // points named in both lists appear once.
  EXPECT_EQ(b.stones_among(first, second), (std::vector<Point>{{2, 0}, {0, 0}}));
  // Replacing black by white must take the old stone's value out of the hash as well as put the
  // new one in.
  Board w = b.with_stone(2, {0, 0});
  EXPECT_EQ(w.at({0, 0}), 2);
  EXPECT_EQ(w.hash(), xor_of_stones(w));
}

}  // namespace
}  // namespace tavro::game
