// The figures' own games: the two texts of the kit, the tree-lines state and the walk over free
// points; a bad embedded text stops the program.
#include "ui/help_examples/kit/games.h"

#include <gtest/gtest.h>

#include <array>

namespace tavro::ui::help_examples::kit {
namespace {

std::size_t leaves(const game::Game& g) {
  std::size_t n = 0;
  for (game::NodeKey k : g.all_nodes()) n += g.node(k).children.empty() ? 1 : 0;
  return n;
}

TEST(FigureGames, TheStonesGame) {
  const game::Game g = figure_game(STONES_GAME);
  EXPECT_EQ(g.width(), 9);
  const auto line = g.main_line();
  ASSERT_EQ(line.size(), 8u);
  const game::Move last = *g.node_move(line.back());
  EXPECT_EQ(last.color, game::Color::Black);
  EXPECT_EQ(*last.point, (game::Point{1, 5}));
}

TEST(FigureGames, TheTreeGameAndItsState) {
  const TreeLinesState s = tree_game();
  const game::Node& root = s.game.node(s.game.root());
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(s.game.node(root.children[0]).children.size(), 4u);
  EXPECT_EQ(leaves(s.game), 5u);
  EXPECT_EQ(*s.game.node_move(s.current)->point, (game::Point{7, 2}));  // B hc
  EXPECT_EQ(s.layout.nodes.size(), s.game.node_count());
  EXPECT_EQ(s.slots.size(), s.layout.nodes.size());
  EXPECT_EQ(s.edges.size(), s.layout.nodes.size() - 1);
  EXPECT_EQ(s.layout.rows, 4u);  // the lanes the tree packs its five leaves into
  // A second figure's state is the same.
  const TreeLinesState t = tree_game();
  EXPECT_EQ(t.layout.rows, s.layout.rows);
  EXPECT_EQ(t.edges, s.edges);
}

TEST(FigureGames, FreePointsSkipStonesAndCandidatesMadeAlready) {
  std::array<std::uint8_t, 81> cells{};
  cells[3 * 9 + 3] = 1;  // a stone at dd
  const std::array<std::string_view, 5> points{"cc", "dd", "ee", "x", "zz"};
  const std::array<std::uint32_t, 5> numbers{10, 20, 30, 40, 50};
  const std::array<std::optional<std::pair<std::uint8_t, std::uint8_t>>, 2> taken{
      std::pair<std::uint8_t, std::uint8_t>{4, 4}, std::nullopt};
  FreePoints it{points, numbers, cells, 9, taken};
  EXPECT_EQ(next_free_point(it), (FreePoint{2, 2, 10}));
  EXPECT_EQ(next_free_point(it),
            std::nullopt);  // dd has a stone, ee a candidate, the rest no point
  EXPECT_EQ(next_free_point(it), std::nullopt);
  // Without candidates only the board counts.
  FreePoints fresh{points, numbers, cells, 9, {}};
  (void)next_free_point(fresh);
  EXPECT_EQ(next_free_point(fresh), (FreePoint{4, 4, 30}));
}

TEST(FigureGamesDeathTest, ABadEmbeddedTextStopsTheProgram) {
  EXPECT_DEATH((void)figure_game("(;GM[2])"), "a figure's game loads");
  EXPECT_DEATH((void)figure_game("no record"), "a figure's game parses");
}

}  // namespace
}  // namespace tavro::ui::help_examples::kit
