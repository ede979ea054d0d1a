/*
 * Checks how parsed SGF trees become game objects: game type, board size, handicap stones, move
 * numbers and setup. Text goes through parse, first_game takes out the first tree, and one of the
 * loaders turns it into a game whose nodes the tests read back. load_sgf, load_sgf_taking and
 * from_sgf_as_is differ in how they treat the tree or its handicap, so several tests set one
 * against another. Expected failures are compared as whole error values, not just as a missing
 * result.
 */
#include "sgf/game_from_record.h"

#include <gtest/gtest.h>

#include "sgf/parser.h"
#include "sgf/tree.h"

namespace tavro::sgf {
namespace {

using game_from_record::from_sgf;
using game_from_record::from_sgf_as_is;
using game_from_record::load_sgf;
using game_from_record::load_sgf_taking;

// A parse failure is recorded without ending the test, and an empty node is returned so that the
// caller still has something to load. Moving out of the local parse result avoids copying the
// tree.
SgfNode first_game(std::string_view text) {
  auto c = parse(text);
  EXPECT_TRUE(c.has_value()) << text;
  return c ? std::move(c->games.front()) : SgfNode{};
}

TEST(GameFromRecord, GameType) {
  for (std::string_view ok : {"(;GM[1])", "(;GM[ 1 ])", "(;SZ[9])", "(;GM)"})
    EXPECT_TRUE(load_sgf(first_game(ok)).has_value()) << ok;
  // The value is compared as text once outer spaces are gone: " 1 " loads above, but "01" is
  // refused although it equals 1 as a number. The error keeps the raw text, spaces included. GM[]
  // is refused too, while GM with no bracket loads.
  for (std::string_view gm : {"2", "01", " 2 ", ""}) {
    auto g = load_sgf(first_game("(;GM[" + std::string(gm) + "])"));
    ASSERT_FALSE(g.has_value());
    EXPECT_EQ(g.error(), game::GameError{game::game_error::UnsupportedGame{std::string(gm)}});
  }
}

TEST(GameFromRecord, BoardSize) {
  EXPECT_EQ(load_sgf(first_game("(;SZ[25])"))->width(), 25);
  // 25 is the largest side. The second text has a legal width of 19 and fails on its height alone,
  // so both sides are checked.
  for (std::string_view big : {"(;SZ[26])", "(;SZ[19:26])"}) {
    auto g = load_sgf(first_game(big));
    ASSERT_FALSE(g.has_value()) << big;
    EXPECT_EQ(g.error(), game::GameError{game::game_error::BoardTooLarge{}});
  }
  // An unreadable size is not an error; it falls back to 19x19.
  auto odd = load_sgf(first_game("(;SZ[abc])"));
  ASSERT_TRUE(odd.has_value());
  EXPECT_EQ(odd->width(), 19);
  EXPECT_EQ(odd->height(), 19);
}

TEST(GameFromRecord, HandicapStones) {
  auto placed = load_sgf(first_game("(;GM[1]SZ[19]HA[4]KM[0.5])"));
  ASSERT_TRUE(placed.has_value());
  auto const& root = placed->node(placed->root());
  // Using back() pins that the placed stones are appended after the properties already in the
  // root. The order of the points matters to this comparison as well.
  EXPECT_EQ(root.properties.back(), (game::Property{"AB", {"pd", "dp", "pp", "dd"}}));
  EXPECT_EQ(placed->handicap(), 4u);
  EXPECT_EQ(placed->to_play_at_root(placed->root()), 0u);

  // AB on a child already supplies the four stones, so the root gets none.
  auto on_child = load_sgf(first_game("(;GM[1]HA[4];AB[dd][pp][dp][pd];W[qq])"));
  EXPECT_FALSE(on_child->node(on_child->root()).has("AB"));

  // from_sgf_as_is still reads the handicap count but places no stones for it.
  auto off = from_sgf_as_is(first_game("(;GM[1]HA[4])"));
  EXPECT_FALSE(off->node(off->root()).has("AB"));
  EXPECT_EQ(off->handicap(), 4u);

  // On 15x15 the count of 3 is kept, yet no stones are placed.
  auto fifteen = load_sgf(first_game("(;GM[1]SZ[15]HA[3])"));
  EXPECT_FALSE(fifteen->node(fifteen->root()).has("AB"));
  EXPECT_EQ(fifteen->handicap(), 3u);
}

TEST(GameFromRecord, HandicapStonesAreNotAddedTwice) {
  // Stones written as black moves before White's first move, or as setup further down.
  for (std::string_view text :
       {"(;GM[1]HA[2];B[dp];B[pd];W[qq])", "(;GM[1]HA[2];C[x];AB[dp][pd];W[qq])"}) {
    auto g = load_sgf(first_game(text));
    ASSERT_TRUE(g.has_value());
    EXPECT_FALSE(g->node(g->root()).has("AB")) << text;
  }
  // A game where White moves first gets its stones.
  auto w = load_sgf(first_game("(;GM[1]HA[2];W[qq];B[dd])"));
  // B[dd] stands after White's first move, so it does not count as a handicap stone and the root
  // still gets AB.
  EXPECT_TRUE(w->node(w->root()).has("AB"));
}

TEST(GameFromRecord, CopiesEveryNodeInOrder) {
  auto g = load_sgf(first_game("(;GM[1]XY[1][2];B[aa]ZZ[q](;W[bb])(;W[cc];B[dd])(;W[ee]))"));
  ASSERT_TRUE(g.has_value());
  auto const& root = g->node(g->root());
  EXPECT_EQ(root.properties, (game::PropertyList{{"GM", {"1"}}, {"XY", {"1", "2"}}}));
  ASSERT_EQ(root.children.size(), 1u);
  auto const& b = g->node(root.children[0]);
  EXPECT_EQ(b.properties, (game::PropertyList{{"B", {"aa"}}, {"ZZ", {"q"}}}));
  ASSERT_EQ(b.children.size(), 3u);
  EXPECT_EQ(*g->node(b.children[0]).first_value("W"), "bb");
  EXPECT_EQ(*g->node(b.children[1]).first_value("W"), "cc");
  EXPECT_EQ(*g->node(b.children[2]).first_value("W"), "ee");
  // Numbers count moves along the path from the root, not across variations: B[aa] is 1, W[cc] is
  // 2, B[dd] is 3, whatever the sibling W[bb] holds.
  EXPECT_EQ(g->node(g->node(b.children[1]).children[0]).move_number, 3u);
  EXPECT_EQ(g->node_count(), 6u);
}

// What each node's properties say is read once the tree is built: moves (a pass too) count,
// setup and other properties of one or two letters (times left, a comment) do not; the count of
// nodes is known from that walk and follows the edits after it.
TEST(GameFromRecord, MovesSetupAndCountAreReadFromTheProperties) {
  auto g = load_sgf_taking(
      first_game("(;GM[1]SZ[9];B[aa]BL[30];W[]WL[20];C[no move]AB[bb]AE[aa]PL[B];B[cc]OB[3])"));
  ASSERT_TRUE(g.has_value());
  const auto line = g->main_line();
  ASSERT_EQ(line.size(), 5u);
  const auto& b1 = g->node(line[1]);
  ASSERT_TRUE(b1.move);
  EXPECT_EQ(*b1.move, game::Move::play(game::Color::Black, game::Point{0, 0}));
  EXPECT_EQ(b1.move_number, 1u);
  const auto& w2 = g->node(line[2]);
  ASSERT_TRUE(w2.move);
  EXPECT_EQ(*w2.move, game::Move::pass(game::Color::White));
  EXPECT_EQ(w2.move_number, 2u);
  const auto& setup = g->node(line[3]);
  EXPECT_FALSE(setup.move);
  // The setup node makes no move, so it carries on the 2 of the node before it, and B[cc] below
  // becomes 3.
  EXPECT_EQ(setup.move_number, 2u);
  EXPECT_EQ(setup.setup_black, (std::vector<game::Point>{game::Point{1, 1}}));
  EXPECT_EQ(setup.setup_empty, (std::vector<game::Point>{game::Point{0, 0}}));
  EXPECT_TRUE(setup.setup_white.empty());
  EXPECT_EQ(setup.player, game::Color::Black);
  EXPECT_EQ(g->node(line[4]).move_number, 3u);
  // player comes from PL; a node that merely holds a move leaves it unset.
  EXPECT_FALSE(g->node(line[1]).player);
  EXPECT_EQ(g->node_count(), 5u);
  (void)g->detach(line[3]);
  // Detaching the setup node takes its child B[cc] along, so the count falls from 5 to 3.
  EXPECT_EQ(g->node_count(), 3u);
}

TEST(GameFromRecord, RootWithThreeVariations) {
  auto g = load_sgf(first_game("(;GM[1](;B[aa])(;B[bb])(;B[cc]))"));
  auto const& root = g->node(g->root());
  ASSERT_EQ(root.children.size(), 3u);
  EXPECT_EQ(*g->node(root.children[2]).first_value("B"), "cc");
}

// Taking the tree builds the game a copy builds: the same nodes in the same order with the same
// properties, and their moves, setup and move numbers derived (the handicap stones placed once).
TEST(GameFromRecord, TakingTheTreeGivesTheGameACopyGives) {
  for (std::string_view text : {
           "(;GM[1]XY[1][2];B[aa]ZZ[q](;W[bb])(;W[cc];B[dd])(;W[ee]))",
           "(;GM[1]HA[4]SZ[19];W[qq];B[dd]C[after the stones])",
           "(;GM[1];B[dd];AB[aa][bb]AW[cc]PL[W];W[pp](;B[tt])(;B[qq];W[rr]))",
           "(;GM[1](;B[aa])(;B[bb])(;B[cc]))",
       }) {
    // Each side parses the text anew, so nothing one loader does to its tree can reach the other.
    auto copied = load_sgf(first_game(text));
    auto taken = load_sgf_taking(first_game(text));
    ASSERT_TRUE(copied.has_value() && taken.has_value()) << text;
    const auto a = copied->all_nodes();
    const auto b = taken->all_nodes();
    // This must stop the test on a mismatch, because the loop below indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size()) << text;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto& x = copied->node(a[i]);
      const auto& y = taken->node(b[i]);
      EXPECT_EQ(x.properties, y.properties) << text << " node " << i;
      EXPECT_EQ(x.move, y.move) << text << " node " << i;
      EXPECT_EQ(x.move_number, y.move_number) << text << " node " << i;
      EXPECT_EQ(x.setup_black, y.setup_black) << text << " node " << i;
      EXPECT_EQ(x.setup_white, y.setup_white) << text << " node " << i;
      EXPECT_EQ(x.player, y.player) << text << " node " << i;
      EXPECT_EQ(x.children.size(), y.children.size()) << text << " node " << i;
    }
    EXPECT_EQ(taken->node_count(), a.size()) << text;
  }
}

}  // namespace
}  // namespace tavro::sgf
