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
  g.set_properties(g.root(), {{"SZ", {"9"}},
                              {"AB", {"ba", "ab", "bc"}},
                              {"AW", {"ca", "bb", "db", "cc"}},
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

// A long line asked at its end first keeps only some positions on the way: every position asked
// for later is right, stays the same shared board once asked, and an illegal move between the
// kept ones is still noted.
TEST(Positions, ADeepLineAskedAtItsEndGivesEveryPositionRight) {
  Game g = ko_game(RuleSet{RuleSetKind::Japanese});
  std::vector<NodeKey> nodes{g.root()};
  nodes.push_back(line(g, nodes.back(), {"B cb"}));
  nodes.push_back(line(g, nodes.back(), {"W bb"}));  // the retake: forced
  const std::size_t retake = nodes.size() - 1;
  for (int i = 0; i < 400; ++i) nodes.push_back(line(g, nodes.back(), {i % 2 ? "B" : "W"}));
  nodes.push_back(line(g, nodes.back(), {"B ii"}));
  // The reference: each position from its parent's, one move at a time.
  std::vector<Board> expected;
  {
    Game ref = ko_game(RuleSet{RuleSetKind::Japanese});
    PasteTree paste{ref.root(), g.extract_subtree(g.root())};
    ASSERT_TRUE(ref.apply(std::move(paste)));
    const auto all = ref.all_nodes();
    ASSERT_EQ(all.size(), nodes.size() + 1);
    for (std::size_t i = 1; i < all.size(); ++i) expected.push_back(*ref.board_at(all[i]));
  }
  auto end = g.board_at(nodes.back());
  EXPECT_EQ(*end, expected.back());
  std::mt19937 rng(3);
  for (int i = 0; i < 300; ++i) {
    const std::size_t j = rng() % nodes.size();
    const auto first = g.board_at(nodes[j]);
    EXPECT_EQ(*first, expected[j]) << j;
    EXPECT_EQ(g.board_at(nodes[j]).get(), first.get()) << j;
  }
  g.invalidate_from(nodes[1]);
  (void)g.board_at(nodes.back());
  EXPECT_TRUE(g.is_illegal(nodes[retake]));
  EXPECT_FALSE(g.is_illegal(nodes[retake + 1]));
  // A move played at the end after all that.
  const auto played = g.apply(PlayMove{nodes.back(), Color::White, Point{7, 7}});
  ASSERT_TRUE(played);
  EXPECT_EQ(g.board_at(played->show)->at({7, 7}), 2);
  EXPECT_EQ(g.board_at(played->show)->at({8, 8}), 1);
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
    for (std::size_t i = 0; i < all.size(); ++i)
      expected.push_back(*ref.board_at(ref_nodes[i + 1]));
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

// Random games played twice, once with PlayMove and once with moves prepared from a position kept
// apart (as another thread would keep it); now and then the kept position is stale or its line's
// positions are wrong. Both games must agree in every result, inverse, node and position, and
// undo the same way.
// The dump without the root's key version, which differs between two games.
std::string tree_text(const Game& g) {
  auto text = testing::dump(g);
  return text.substr(text.find(" size "));
}

TEST(Positions, PreparedMovesPlayAsPlayMoveDoes) {
  struct Case {
    RuleSet rules;
    std::uint8_t side;
  };
  for (const Case& c :
       {Case{RuleSet{RuleSetKind::Japanese}, 5}, Case{RuleSet{RuleSetKind::Chinese}, 5},
        Case{RuleSet{RuleSetKind::TrompTaylor}, 4}, Case{RuleSet{RuleSetKind::NewZealand}, 5}}) {
    SCOPED_TRACE(std::string(to_string(c.rules.kind)));
    std::mt19937 rng(static_cast<std::uint32_t>(c.side) * 31 +
                     static_cast<std::uint32_t>(c.rules.kind));
    Game plain = Game::create(c.side, c.side, c.rules, 6.5);
    Game prepared = Game::create(c.side, c.side, c.rules, 6.5);
    prepared.reserve(64);
    NodeKey at_plain = plain.root(), at_prepared = prepared.root();
    // The position and line kept apart from the prepared game.
    std::shared_ptr<const Board> kept = prepared.board_at(prepared.root());
    PositionHashes kept_line = prepared.line_hashes(prepared.root());
    std::vector<Command> inverses_plain, inverses_prepared;
    int refused = 0, linked = 0;
    for (int i = 0; i < 400; ++i) {
      const Color colour = i % 2 ? Color::White : Color::Black;
      std::optional<Point> point;
      if (rng() % 12 != 0)
        point = Point{static_cast<std::uint8_t>(rng() % c.side),
                      static_cast<std::uint8_t>(rng() % c.side)};
      auto before = kept;
      PositionHashes earlier = c.rules.uses_superko() ? kept_line : PositionHashes{};
      switch (rng() % 10) {
        case 0:
          before = std::make_shared<const Board>(c.side, c.side);
          break;  // stale
        case 1:
          earlier.clear();
          break;  // misses the line
        case 2:
          earlier.insert(rng());
          break;  // holds another
        default:
          break;
      }
      auto move = PreparedMove::make(before, colour, point, c.rules, earlier);
      const auto made = move.after;
      auto a = plain.apply(PlayMove{at_plain, colour, point});
      auto b = prepared.play_prepared(at_prepared, std::move(move));
      ASSERT_EQ(a.has_value(), b.has_value()) << i;
      if (!a) {
        EXPECT_EQ(a.error(), b.error());
        ++refused;
        continue;
      }
      EXPECT_EQ(a->show.index, b->show.index);
      ASSERT_TRUE(a->inverse.is<DeleteNode>() && b->inverse.is<DeleteNode>());
      EXPECT_EQ(a->inverse.get_if<DeleteNode>()->node.index,
                b->inverse.get_if<DeleteNode>()->node.index);
      inverses_plain.push_back(std::move(a->inverse));
      inverses_prepared.push_back(std::move(b->inverse));
      at_plain = a->show;
      at_prepared = b->show;
      EXPECT_EQ(*plain.board_at(at_plain), *prepared.board_at(at_prepared)) << i;
      if (made && prepared.board_at(at_prepared) == made) ++linked;  // linked in, not played again
      kept = prepared.board_at(at_prepared);
      kept_line.insert(kept->hash());
      ASSERT_EQ(tree_text(plain), tree_text(prepared)) << i;
    }
    EXPECT_GT(refused, 10);
    EXPECT_GT(linked, 50);
    EXPECT_EQ(plain.line_hashes(at_plain), prepared.line_hashes(at_prepared));
    EXPECT_EQ(plain.change_count(), prepared.change_count());
    // Undo from the newest step back to the root.
    for (std::size_t i = inverses_plain.size(); i-- > 0;) {
      ASSERT_TRUE(plain.apply(std::move(inverses_plain[i])));
      ASSERT_TRUE(prepared.apply(std::move(inverses_prepared[i])));
    }
    EXPECT_EQ(tree_text(plain), tree_text(prepared));
    EXPECT_EQ(prepared.node_count(), 1u);
  }
}

// A prepared move whose position no longer holds is played afresh; one of another rule set too.
TEST(Positions, PreparedMovesFallBackWhenTheirPositionIsStale) {
  Game g = ko_game(RuleSet{RuleSetKind::Japanese});
  NodeKey take = line(g, g.root(), {"B cb"});
  // Prepared on the position before Black's capture, where cb is still empty.
  auto stale = PreparedMove::make(g.board_at(g.root()), Color::White, Point{2, 1}, g.rules(), {});
  ASSERT_TRUE(stale.after);
  auto refused = g.play_prepared(take, std::move(stale));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(), CommandError{command_error::IllegalMove{IllegalMove::Occupied}});
  // Made under rules without simple ko: the game's own rules refuse the retake.
  auto other = PreparedMove::make(g.board_at(take), Color::White, Point{1, 1},
                                  RuleSet{RuleSetKind::TrompTaylor}, {});
  ASSERT_TRUE(other.after);
  auto ko = g.play_prepared(take, std::move(other));
  ASSERT_FALSE(ko);
  EXPECT_EQ(ko.error(), CommandError{command_error::IllegalMove{IllegalMove::Ko}});
  // The same move again names the child already there.
  auto first = g.play_prepared(
      take, PreparedMove::make(g.board_at(take), Color::White, Point{4, 4}, g.rules(), {}));
  ASSERT_TRUE(first);
  auto again = g.play_prepared(
      take, PreparedMove::make(g.board_at(take), Color::White, Point{4, 4}, g.rules(), {}));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->show, first->show);
  EXPECT_TRUE(again->inverse.is<Nothing>());
  EXPECT_EQ(g.node(take).children.size(), 1u);
}

// Room reserved ahead changes nothing the game shows.
TEST(Positions, ReservedRoomKeepsTheGame) {
  Game g = ko_game(RuleSet{RuleSetKind::Chinese});
  NodeKey end = line(g, g.root(), {"B cb", "W ee"});
  const auto before = testing::dump(g);
  const auto board = g.board_at(end);
  const auto hashes = g.line_hashes(end);
  g.reserve(500);
  g.reserve(10);
  EXPECT_EQ(testing::dump(g), before);
  EXPECT_EQ(g.board_at(end), board);
  EXPECT_EQ(g.line_hashes(end), hashes);
  EXPECT_EQ(g.node_count(), 3u);
}

}  // namespace
}  // namespace tavro::game
