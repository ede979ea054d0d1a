#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "game/game.h"
#include "game_fixture.h"

namespace tavro::game {
namespace {

using testing::add;
using testing::line;

// White takes at bb, Black retakes at once (the ko), then play goes on.
//   . X O .
//   X O . O
//   . X O .
Game ko_game(RuleSet rules) {
  Game g = Game::create(9, 9, rules, 6.5);
  g.set_properties(g.root(), {{"SZ", {"9"}}, {"AB", {"ba", "ab", "bc"}}, {"AW", {"ca", "bb", "db", "cc"}},
                              {"RU", {KataRules::sgf_name(rules)}}});
  return g;
}

TEST(Positions, IllegalRecordMovesAreForcedAndNoted) {
  Game g = ko_game(RuleSet{RuleSetKind::Japanese});
  NodeKey take = line(g, g.root(), {"B cb"});
  NodeKey retake = line(g, take, {"W bb"});
  NodeKey after = line(g, retake, {"B ee", "W ff"});
  auto board = g.board_at(retake);
  EXPECT_EQ(board->at({1, 1}), 2);
  EXPECT_EQ(board->at({2, 1}), 0);
  EXPECT_TRUE(g.is_illegal(retake));
  EXPECT_FALSE(g.is_illegal(take));
  EXPECT_EQ(g.board_at(after)->at({5, 5}), 2);
  EXPECT_FALSE(g.is_illegal(after));
}

TEST(Positions, SetupThenMoveAndPassClearsKo) {
  Game g = Game::create(9, 9, RuleSet{}, 6.5);
  NodeKey w = add(g, g.root(), {{"AW", {"aa"}}});
  NodeKey both = add(g, w, {{"AB", {"aa"}}, {"AE", {"ii"}}, {"W", {"bb"}}});
  auto b = g.board_at(both);
  EXPECT_EQ(b->at({0, 0}), 1);  // the white stone replaced by a black one
  EXPECT_EQ(b->at({1, 1}), 2);  // then the move
  EXPECT_EQ(g.board_at(w)->hash(), Board::empty(9, 9).with_stone(2, {0, 0}).hash());

  Game k = ko_game(RuleSet{});
  NodeKey take = line(k, k.root(), {"B cb"});
  EXPECT_TRUE(k.board_at(take)->ko());
  NodeKey pass = line(k, take, {"W"});
  EXPECT_FALSE(k.board_at(pass)->ko());
}

TEST(Positions, SharedBoardsAndInvalidation) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey end = line(g, g.root(), {"B dd", "W pp", "B dp"});
  auto first = g.board_at(end);
  EXPECT_EQ(g.board_at(end).get(), first.get());
  g.invalidate_from(end);
  auto second = g.board_at(end);
  EXPECT_NE(second.get(), first.get());
  EXPECT_EQ(*second, *first);
}

TEST(Positions, LineHashesUnderEveryRuleSet) {
  for (auto kind : {RuleSetKind::Japanese, RuleSetKind::TrompTaylor}) {
    Game g = Game::create(19, 19, RuleSet{kind}, 6.5);
    NodeKey end = line(g, g.root(), {"B dd", "W pp", "B dp"});
    PositionHashes h = g.line_hashes(end);
    EXPECT_EQ(h.size(), 4u);
    EXPECT_TRUE(h.contains(0));
    EXPECT_TRUE(h.contains(g.board_at(end)->hash()));
  }
}

TEST(Positions, SuperkoReplayUsesTheLine) {
  // Under Tromp-Taylor an immediate ko retake repeats the position and is refused in replay.
  Game g = ko_game(RuleSet{RuleSetKind::TrompTaylor});
  NodeKey take = line(g, g.root(), {"B cb"});
  NodeKey retake = line(g, take, {"W bb"});
  (void)g.board_at(retake);
  EXPECT_TRUE(g.is_illegal(retake));
  // Stepping forward extends the line; a retake after other moves is fine.
  Game h = ko_game(RuleSet{RuleSetKind::TrompTaylor});
  NodeKey later = line(h, h.root(), {"B cb", "W ee", "B ff", "W bb"});
  EXPECT_FALSE(h.is_illegal(later));
}

TEST(Positions, SideToPlay) {
  Game g = Game::create(19, 19, RuleSet{}, 6.5);
  EXPECT_EQ(g.to_play(g.root()), Color::Black);
  NodeKey b = line(g, g.root(), {"B dd"});
  EXPECT_EQ(g.to_play(b), Color::White);
  NodeKey pl = add(g, b, {{"PL", {"W"}}, {"B", {"pp"}}});
  EXPECT_EQ(g.to_play(pl), Color::White);  // PL decides before the move
  NodeKey comment = add(g, pl, {{"C", {"x"}}});
  EXPECT_EQ(g.to_play(comment), Color::White);

  Game h = Game::create(19, 19, RuleSet{}, 0);
  h.set_properties(h.root(), {{"SZ", {"19"}}, {"HA", {"4"}}});
  EXPECT_EQ(h.to_play(h.root()), Color::Black);
  EXPECT_EQ(h.to_play_at_root(h.root()), 4u);
  NodeKey three = add(h, h.root(), {{"AB", {"dd", "pp", "dp"}}});
  EXPECT_EQ(h.to_play(three), Color::Black);
  EXPECT_EQ(h.to_play_at_root(three), 1u);
  NodeKey four = add(h, three, {{"AB", {"pd"}}});
  EXPECT_EQ(h.to_play(four), Color::White);
  NodeKey white = add(h, h.root(), {{"AW", {"jj"}}});
  EXPECT_EQ(h.to_play(white), Color::White);

  Game one = Game::create(19, 19, RuleSet{}, 0);
  one.set_properties(one.root(), {{"HA", {"1"}}});
  EXPECT_EQ(one.to_play(one.root()), Color::Black);
}

TEST(Positions, TerritoryAndTime) {
  Game g = Game::create(9, 9, RuleSet{}, 6.5);
  NodeKey n = add(g, g.root(), {{"AB", {"aa", "bb"}}, {"AW", {"cc"}}});
  NodeKey marks = add(g, n, {{"TB", {"aa", "cc", "cc"}}, {"TW", {"bb", "ii"}}});
  EXPECT_EQ(g.territory_points(marks), (std::vector<Point>{{1, 1}, {2, 2}}));
  EXPECT_TRUE(g.has_territory(marks));
  EXPECT_FALSE(g.has_territory(n));

  Game t = Game::create(19, 19, RuleSet{}, 6.5);
  NodeKey w1 = add(t, t.root(), {{"W", {"aa"}}, {"WL", {" 300 "}}, {"OW", {"+5"}}});
  NodeKey b1 = add(t, w1, {{"B", {"bb"}}, {"BL", {"10.5"}}, {"OB", {"x"}}});
  NodeKey w2 = add(t, b1, {{"W", {"cc"}}, {"WL", {"xyz"}}});
  EXPECT_EQ(t.time_left(w2, Color::White), (TimeLeft{300, 5u}));
  EXPECT_EQ(t.time_left(w2, Color::Black), (TimeLeft{10.5, std::nullopt}));
  EXPECT_EQ(t.time_left(t.root(), Color::Black), std::nullopt);
}

// Builds a random tree of real moves and compares positions computed by several threads at once
// with a single-threaded replay of a copy.
TEST(Positions, ConcurrentReadersAgreeWithOneThread) {
  for (auto kind : {RuleSetKind::Japanese, RuleSetKind::TrompTaylor}) {
    std::mt19937 rng(7);
    Game g = Game::create(19, 19, RuleSet{kind}, 6.5);
    std::vector<NodeKey> nodes{g.root()};
    for (int i = 0; i < 3000; ++i) {
      // Mostly long lines, with variations branching off anywhere.
      NodeKey parent = rng() % 3 == 0 ? nodes[rng() % nodes.size()] : nodes.back();
      Color c = g.to_play(parent);
      Point p{static_cast<std::uint8_t>(rng() % 19), static_cast<std::uint8_t>(rng() % 19)};
      nodes.push_back(add(g, parent, {{std::string(sgf_letter(c)), {p.to_sgf()}}}));
    }
    // Reference: a second game with the same tree, replayed in one thread.
    Game ref = Game::create(19, 19, RuleSet{kind}, 6.5);
    PasteTree paste{ref.root(), g.extract_subtree(g.root())};
    ASSERT_TRUE(ref.apply(std::move(paste)));
    std::vector<NodeKey> ref_nodes = ref.all_nodes();
    std::vector<NodeKey> all = g.all_nodes();
    ASSERT_EQ(all.size(), ref_nodes.size() - 1);
    std::vector<Board> expected;
    for (std::size_t i = 0; i < all.size(); ++i) expected.push_back(*ref.board_at(ref_nodes[i + 1]));
    std::vector<PositionHashes> expected_lines;
    for (std::size_t i = 0; i < all.size(); i += 97) {
      PositionHashes h = ref.line_hashes(ref_nodes[i + 1]);
      h.erase(0);
      h.insert(0);
      expected_lines.push_back(h);
    }

    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t) {
      threads.emplace_back([&, t] {
        std::mt19937 local(static_cast<unsigned>(100 + t));
        for (int i = 0; i < 4000; ++i) {
          std::size_t j = local() % all.size();
          if (*g.board_at(all[j]) != expected[j]) ++mismatches;
          if (i % 50 == 0) {
            std::size_t l = (local() % expected_lines.size());
            if (g.line_hashes(all[l * 97]) != expected_lines[l]) ++mismatches;
          }
        }
      });
    }
    // Meanwhile cached positions keep being dropped (the caches lock themselves).
    for (int i = 0; i < 400; ++i) {
      g.invalidate_from(all[rng() % all.size()]);
      std::this_thread::yield();
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(mismatches.load(), 0);
  }
}

}  // namespace
}  // namespace tavro::game
