// Query building from nodes of a game tree.
#include "engine/query_build.h"

#include <gtest/gtest.h>

#include "engine/command.h"
#include "game/property.h"

using namespace tavro::engine;
namespace game = tavro::game;
using game::NodeKey;
using game::Point;

namespace {

game::PropertyList props(
    std::initializer_list<std::pair<const char*, std::vector<std::string>>> items) {
  game::PropertyList list;
  for (const auto& [id, values] : items) game::props::set(list, id, values);
  return list;
}

std::string line_of(const Query& q) {
  return write_command_line(QueryCommand{std::make_shared<Query>(q)});
}

game::PropertyList root_props(const game::Game& g) { return g.node(g.root()).properties; }

}  // namespace

TEST(QueryBuild, EmptyRoot) {
  auto g = game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  auto q = build_query(g, g.root(), "", QueryOptions{});
  ASSERT_TRUE(q);
  EXPECT_EQ(
      line_of(*q),
      "{\"analyzeTurns\":[0],\"boardXSize\":19,\"boardYSize\":19,\"id\":\"\","
      "\"includeMovesOwnership\":false,"
      "\"includeOwnership\":false,\"includePVVisits\":false,\"includePolicy\":false,\"komi\":6.5,"
      "\"moves\":[],"
      "\"overrideSettings\":{\"reportAnalysisWinratesAs\":\"BLACK\"},\"rules\":\"japanese\"}\n");
}

TEST(QueryBuild, HandicapAtTheRoot) {
  auto g = game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Chinese}, 0.5);
  auto p = root_props(g);
  game::props::set(p, "HA", {"2"});
  game::props::set(p, "AB", {"dp", "pd"});
  g.set_properties(g.root(), p);
  auto w = g.add_child(g.root(), 0, props({{"W", {"dd"}}}));
  auto q = build_query(g, w, "", QueryOptions{});
  ASSERT_TRUE(q);
  EXPECT_EQ(q->initial_player, "W");
  EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"B", "Q16"}, {"B", "D4"}}));
  EXPECT_EQ(q->moves, (std::vector<Stone>{{"W", "D16"}}));
  EXPECT_EQ(q->analyze_turns, std::vector<std::uint32_t>{1});
}

TEST(QueryBuild, SetupMidLineFoldsEarlierMoves) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  // Black captures a white stone at the corner, then a setup node adds a stone and sets PL.
  auto n1 = g.add_child(g.root(), 0, props({{"B", {"ba"}}}));
  auto n2 = g.add_child(n1, 0, props({{"W", {"aa"}}}));
  auto n3 = g.add_child(n2, 0, props({{"B", {"ab"}}}));  // captures A9
  auto n4 = g.add_child(n3, 0, props({{"AW", {"ee"}}, {"PL", {"W"}}}));
  auto n5 = g.add_child(n4, 0, props({{"W", {"cc"}}}));
  auto n6 = g.add_child(n5, 0, props({{"B", {""}}}));  // a pass
  auto q = build_query(g, n6, "x", QueryOptions{});
  ASSERT_TRUE(q);
  EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"B", "B9"}, {"B", "A8"}, {"W", "E5"}}));
  EXPECT_EQ(q->initial_player, "W");
  EXPECT_EQ(q->moves, (std::vector<Stone>{{"W", "C7"}, {"B", "pass"}}));
  EXPECT_EQ(q->analyze_turns, std::vector<std::uint32_t>{2});
}

TEST(QueryBuild, RootSetupOverlapAndDeadChains) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  auto p = root_props(g);
  // A1 black is surrounded by white at B1 and A2: no liberty, left out. C3 is in both lists: white.
  game::props::set(p, "AB", {"ai", "cg"});
  game::props::set(p, "AW", {"bi", "ah", "cg"});
  g.set_properties(g.root(), p);
  auto q = build_query(g, g.root(), "", QueryOptions{});
  ASSERT_TRUE(q);
  EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"W", "C3"}, {"W", "A2"}, {"W", "B1"}}));
  EXPECT_EQ(q->initial_player, "B");
}

TEST(QueryBuild, AppendedMovesAndLimits) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  QueryOptions o;
  o.first_move = std::optional<Point>{};
  o.continuation = {Point{2, 2}, Point{3, 3}};
  o.include_ownership = true;
  o.include_moves_ownership = true;
  o.include_policy = true;
  o.limit = move_limit::Avoid{{Point{0, 0}, std::nullopt}};
  o.max_time = 2.0;
  auto q = build_query(g, g.root(), "", o);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->moves, (std::vector<Stone>{{"B", "pass"}, {"W", "C7"}, {"B", "D6"}}));
  EXPECT_EQ(q->analyze_turns, std::vector<std::uint32_t>{3});
  EXPECT_EQ(q->include_ownership, false);
  EXPECT_EQ(q->include_moves_ownership, false);
  EXPECT_EQ(q->include_policy, true);
  ASSERT_EQ(q->avoid_moves.size(), 1U);
  EXPECT_EQ(q->avoid_moves[0], (MoveRestriction{"W", {"A9", "pass"}, 1}));
  EXPECT_EQ(q->override_settings->max_time, 2.0);
}

TEST(QueryBuild, Regions) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  QueryOptions o;
  // Columns A to C of rows 1 to 3 (the bottom left corner): rows 6..8 from the top.
  o.limit = move_limit::Region{{game::PointRect{0, 6, 2, 8}}, {}};
  auto q = build_query(g, g.root(), "", o);
  ASSERT_TRUE(q);
  ASSERT_EQ(q->avoid_moves.size(), 2U);
  EXPECT_EQ(q->avoid_moves[0].player, "B");
  EXPECT_EQ(q->avoid_moves[1].player, "W");
  const auto& moves = q->avoid_moves[0].moves;
  ASSERT_EQ(moves.size(), 72U);
  EXPECT_EQ(moves.front(), "A9");
  EXPECT_EQ(moves[8], "J9");
  EXPECT_EQ(moves[9], "A8");
  EXPECT_EQ(moves.back(), "J1");
  EXPECT_EQ(std::count(moves.begin(), moves.end(), "B2"), 0);
  EXPECT_EQ(q->avoid_moves[1].moves, moves);

  o.limit = move_limit::Region{{game::PointRect{0, 0, 8, 8}}, {}};
  q = build_query(g, g.root(), "", o);
  ASSERT_EQ(q->avoid_moves.size(), 2U);
  EXPECT_TRUE(q->avoid_moves[0].moves.empty());
  o.limit = move_limit::Region{};
  q = build_query(g, g.root(), "", o);
  EXPECT_TRUE(q->avoid_moves.empty());
}

TEST(QueryBuild, RulesSizesAndRefusals) {
  auto ing = game::Game::create(25, 25, game::RuleSet{game::RuleSetKind::Ing}, 8);
  QueryOptions corner;
  corner.continuation = {Point{24, 0}};
  auto q = build_query(ing, ing.root(), "", corner);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->moves.back(), (Stone{"B", "Z25"}));
  auto text = line_of(*q);
  EXPECT_NE(text.find("\"rules\":{\"friendlyPassOk\":true,\"hasButton\":false,\"ko\":"
                      "\"SITUATIONAL\",\"scoring\":\"AREA\","
                      "\"suicide\":true,\"tax\":\"NONE\",\"whiteHandicapBonus\":\"N\"}"),
            std::string::npos);
  EXPECT_NE(text.find("\"komi\":8.0"), std::string::npos);

  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::TrompTaylor}, 7);
  auto child = g.add_child(g.root(), 0, props({{"B", {"ee"}}}));
  EXPECT_EQ(std::get<std::string>(build_query(g, child, "", {})->rules), "tromp-taylor");
  g.detach(child);
  auto refused = build_query(g, child, "", {});
  ASSERT_FALSE(refused);
  EXPECT_EQ(to_string(refused.error()), "node is not in the game");
  EXPECT_EQ(to_string(QueryError{BoardTooLarge{26, 19}}),
            "board 26x19 exceeds what KataGo coordinates can name");
}
