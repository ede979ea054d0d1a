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

// Sets the properties in the order written. An empty value, as in {"B", {""}}, is how the tests
// write a pass.
game::PropertyList props(
    std::initializer_list<std::pair<const char*, std::vector<std::string>>> items) {
  game::PropertyList list;
  for (const auto& [id, values] : items) game::props::set(list, id, values);
  return list;
}

// Puts a copy of the query behind the shared pointer that QueryCommand takes, so a test can
// compare the exact text sent and still read the fields of its own query afterwards.
std::string line_of(const Query& q) {
  return write_command_line(QueryCommand{std::make_shared<Query>(q)});
}

// Returns a copy by value: a test adds its setup properties to what create() left in the root and
// hands the whole list to set_properties.
game::PropertyList root_props(const game::Game& g) { return g.node(g.root()).properties; }

}  // namespace

// Pins the whole line byte by byte. Keys come in byte order (includePVVisits before includePolicy,
// as 'V' sorts below 'o'), false flags are written out, initial stones and initial player are left
// out, and a newline ends the line. With no moves, the turn to analyze is 0.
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
  // The order is that of the board, top row first, and not that of the AB list: Q16 precedes D4.
  EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"B", "Q16"}, {"B", "D4"}}));
  EXPECT_EQ(q->moves, (std::vector<Stone>{{"W", "D16"}}));
  EXPECT_EQ(q->analyze_turns, std::vector<std::uint32_t>{1});
}

// A setup node can't be expressed as a move, so the position it leaves becomes the start of the
// query and just the nodes after it are sent as moves.
TEST(QueryBuild, SetupMidLineFoldsEarlierMoves) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  // Black captures a white stone at the corner, then a setup node adds a stone and sets PL.
  auto n1 = g.add_child(g.root(), 0, props({{"B", {"ba"}}}));
  auto n2 = g.add_child(n1, 0, props({{"W", {"aa"}}}));
  auto n3 = g.add_child(n2, 0, props({{"B", {"ab"}}}));  // captures A9
  // The three moves before this node survive as stones alone: B9 and A8 stay, the captured A9 is
  // gone, and the new E5 joins them. PL makes White the initial player.
  auto n4 = g.add_child(n3, 0, props({{"AW", {"ee"}}, {"PL", {"W"}}}));
  auto n5 = g.add_child(n4, 0, props({{"W", {"cc"}}}));
  auto n6 = g.add_child(n5, 0, props({{"B", {""}}}));  // a pass
  auto q = build_query(g, n6, "x", QueryOptions{});
  ASSERT_TRUE(q);
  EXPECT_EQ(q->initial_stones, (std::vector<Stone>{{"B", "B9"}, {"B", "A8"}, {"W", "E5"}}));
  EXPECT_EQ(q->initial_player, "W");
  EXPECT_EQ(q->moves, (std::vector<Stone>{{"W", "C7"}, {"B", "pass"}}));
  // Turns count from the new start: W C7 and the pass make 2, not the six nodes played since the
  // root.
  EXPECT_EQ(q->analyze_turns, std::vector<std::uint32_t>{2});
}

// With neither HA nor PL on the root, Black is expected to start, even though the stones left on
// the board are all white. They are listed from the top row down: C3, then A2, then B1.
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

// Moves given in the options follow the recorded line and alternate in colour from the player to
// move: B passes, W plays C7, B plays D6. That leaves White to play at turn 3, which is why the
// avoid list names "W".
TEST(QueryBuild, AppendedMovesAndLimits) {
  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  QueryOptions o;
  // The outer optional is filled and the inner one is empty: a first move is given, and it is a
  // pass. Assigning a bare std::nullopt would mean no first move at all.
  o.first_move = std::optional<Point>{};
  o.continuation = {Point{2, 2}, Point{3, 3}};
  o.include_ownership = true;
  o.include_moves_ownership = true;
  o.include_policy = true;
  // Inside the list, nullopt again stands for a pass, so the expected restriction holds "A9" and
  // "pass", for a depth of 1.
  o.limit = move_limit::Avoid{{Point{0, 0}, std::nullopt}};
  o.max_time = 2.0;
  auto q = build_query(g, g.root(), "", o);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->moves, (std::vector<Stone>{{"B", "pass"}, {"W", "C7"}, {"B", "D6"}}));
  EXPECT_EQ(q->analyze_turns, std::vector<std::uint32_t>{3});
  // Both ownership flags were asked for and are expected to come out false in this query, while
  // the policy flag is kept.
  EXPECT_EQ(q->include_ownership, false);
  EXPECT_EQ(q->include_moves_ownership, false);
  EXPECT_EQ(q->include_policy, true);
  ASSERT_EQ(q->avoid_moves.size(), 1U);
  EXPECT_EQ(q->avoid_moves[0], (MoveRestriction{"W", {"A9", "pass"}, 1}));
  EXPECT_EQ(q->override_settings->max_time, 2.0);
}

// The engine is told what to avoid, so a region is sent as its complement, once for each colour.
// Here 81 points less the 9 allowed leave 72.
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
  // B2 is column 1, row 7 from the top, inside the allowed rectangle, so it must not be listed.
  EXPECT_EQ(std::count(moves.begin(), moves.end(), "B2"), 0);
  EXPECT_EQ(q->avoid_moves[1].moves, moves);

  // Both corners of the rectangle are inclusive, so 0..8 covers the whole board. The two
  // restrictions are still present, with nothing in them.
  o.limit = move_limit::Region{{game::PointRect{0, 0, 8, 8}}, {}};
  q = build_query(g, g.root(), "", o);
  ASSERT_EQ(q->avoid_moves.size(), 2U);
  EXPECT_TRUE(q->avoid_moves[0].moves.empty());
  // A region without rectangles or points means no limit, which differs from the case above: no
  // restriction is sent at all.
  o.limit = move_limit::Region{};
  q = build_query(g, g.root(), "", o);
  EXPECT_TRUE(q->avoid_moves.empty());
}

// Covers the widest board the coordinates can name, both forms of the rules field (an object for
// Ing, a plain name for Tromp-Taylor) and the texts of two refusals.
TEST(QueryBuild, RulesSizesAndRefusals) {
  auto ing = game::Game::create(25, 25, game::RuleSet{game::RuleSetKind::Ing}, 8);
  QueryOptions corner;
  // Column 24 is Z, the last of the 25 letters left without I, and row 0 from the top is 25. A
  // board 26 wide would have no letter for its last column.
  corner.continuation = {Point{24, 0}};
  auto q = build_query(ing, ing.root(), "", corner);
  ASSERT_TRUE(q);
  EXPECT_EQ(q->moves.back(), (Stone{"B", "Z25"}));
  auto text = line_of(*q);
  EXPECT_NE(text.find("\"rules\":{\"friendlyPassOk\":true,\"hasButton\":false,\"ko\":"
                      "\"SITUATIONAL\",\"scoring\":\"AREA\","
                      "\"suicide\":true,\"tax\":\"NONE\",\"whiteHandicapBonus\":\"N\"}"),
            std::string::npos);
  // A whole komi is still written with a fraction.
  EXPECT_NE(text.find("\"komi\":8.0"), std::string::npos);

  auto g = game::Game::create(9, 9, game::RuleSet{game::RuleSetKind::TrompTaylor}, 7);
  auto child = g.add_child(g.root(), 0, props({{"B", {"ee"}}}));
  EXPECT_EQ(std::get<std::string>(build_query(g, child, "", {})->rules), "tromp-taylor");
  // The key still names the node that gave a query one line earlier; once detached, the same call
  // must return an error instead of a query.
  g.detach(child);
  auto refused = build_query(g, child, "", {});
  ASSERT_FALSE(refused);
  EXPECT_EQ(to_string(refused.error()), "node is not in the game");
  EXPECT_EQ(to_string(QueryError{BoardTooLarge{26, 19}}),
            "board 26x19 exceeds what KataGo coordinates can name");
}

// A recorded move KataGo refuses inside "moves" (a stone on an occupied point, a lone stone
// without liberties, whatever the rules allow) would have every later position refused: the
// position it leaves starts the query instead, as a setup does. The moves it replays itself (a
// ko taken back at once, a suicide of several stones) are sent as they are.
TEST(QueryBuild, ARecordedMoveTheEngineRefusesStartsThePosition) {
  using Nodes = std::vector<std::vector<std::pair<const char*, std::vector<std::string>>>>;
  // White's A9 lies between the black stones on B9 and A8, so it has no liberty and takes nothing.
  // The position after it (B9, A8, E5) starts the query, Black is to play, and C7 is the one move
  // left to send.
  const Nodes lone_suicide = {{{"B", {"ab"}}},
                              {{"W", {"ee"}}},
                              {{"B", {"ba"}}},
                              {{"W", {"aa"}}},  // no liberty, no prisoner
                              {{"B", {"cc"}}}};
  // White's D6 fills the last liberty of E6 and captures it; Black's E6 then captures D6 in turn.
  // All ten moves are expected in the query, with no initial stones.
  const Nodes ko_retaken = {{{"B", {"dc"}}}, {{"W", {"ec"}}}, {{"B", {"cd"}}},
                            {{"W", {"fd"}}}, {{"B", {"de"}}}, {{"W", {"ee"}}},
                            {{"B", {"ed"}}}, {{"W", {"dd"}}},  // takes the ko
                            {{"B", {"ed"}}},                   // takes it back at once
                            {{"W", {"aa"}}}};
  // One recorded line and the query expected for its last node. When no position is folded,
  // initial_stones is empty and initial_player is nullopt.
  struct Case {
    const char* name;
    game::RuleSetKind rules;
    Nodes nodes;
    std::vector<Stone> initial_stones;
    std::optional<std::string> initial_player;
    std::vector<Stone> moves;
  };
  const Case cases[] = {
      {"a lone stone's suicide",
       game::RuleSetKind::Japanese,
       lone_suicide,
       {{"B", "B9"}, {"B", "A8"}, {"W", "E5"}},
       "B",
       {{"B", "C7"}}},
      {"the same where the rules allow suicide",
       game::RuleSetKind::TrompTaylor,
       lone_suicide,
       {{"B", "B9"}, {"B", "A8"}, {"W", "E5"}},
       "B",
       {{"B", "C7"}}},
      {"a stone on an occupied point",
       game::RuleSetKind::Japanese,
       {{{"B", {"ee"}}}, {{"W", {"ee"}}}, {{"B", {"cc"}}}, {{"W", {"gg"}}}},
       {{"W", "E5"}},
       "B",
       {{"B", "C7"}, {"W", "G3"}}},
      {"a setup before the refused move",
       game::RuleSetKind::Japanese,
       [&] {
         // The setup comes first and the refused move later, so the query starts after the refused
         // move; the stone at H2 set earlier is carried along as an initial stone.
         Nodes n = {{{"AW", {"hh"}}}};
         n.insert(n.end(), lone_suicide.begin(), lone_suicide.end());
         return n;
       }(),
       {{"B", "B9"}, {"B", "A8"}, {"W", "E5"}, {"W", "H2"}},
       "B",
       {{"B", "C7"}}},
      {"a setup after the refused move",
       game::RuleSetKind::Japanese,
       [&] {
         // Here the setup is the later of the two, so it decides the start: C7, sent as a move in
         // the first case, turns into an initial stone, and White is to play after it.
         Nodes n = lone_suicide;
         n.push_back({{"AW", {"hh"}}});
         n.push_back({{"W", {"gg"}}});
         return n;
       }(),
       {{"B", "B9"}, {"B", "A8"}, {"B", "C7"}, {"W", "E5"}, {"W", "H2"}},
       "W",
       {{"W", "G3"}}},
      {"a ko taken back at once",
       game::RuleSetKind::Japanese,
       ko_retaken,
       {},
       std::nullopt,
       {{"B", "D7"},
        {"W", "E7"},
        {"B", "C6"},
        {"W", "F6"},
        {"B", "D5"},
        {"W", "E5"},
        {"B", "E6"},
        {"W", "D6"},
        {"B", "E6"},
        {"W", "A9"}}},
      {"a suicide of two stones",
       game::RuleSetKind::Japanese,
       {{{"B", {"ac"}}},
        {{"W", {"aa"}}},
        {{"B", {"bb"}}},
        {{"W", {"ab"}}},
        {{"B", {"ca"}}},
        {{"W", {"ba"}}}},
       {},
       std::nullopt,
       {{"B", "A7"}, {"W", "A9"}, {"B", "B8"}, {"W", "A8"}, {"B", "C9"}, {"W", "B9"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto g = game::Game::create(9, 9, game::RuleSet{c.rules}, 6.5);
    NodeKey at = g.root();
    for (const auto& node : c.nodes) {
      game::PropertyList list;
      for (const auto& [id, values] : node) game::props::set(list, id, values);
      // Each node becomes the child of the one before, so after the loop "at" is the end of the
      // line, the node the query is built for.
      at = g.add_child(at, 0, list);
    }
    auto q = build_query(g, at, "", QueryOptions{});
    ASSERT_TRUE(q);
    EXPECT_EQ(q->initial_stones, c.initial_stones);
    EXPECT_EQ(q->initial_player, c.initial_player);
    EXPECT_EQ(q->moves, c.moves);
    // The position analyzed is the one after the last move sent: turn 1 for the lone suicide, turn
    // 10 for the ko.
    EXPECT_EQ(q->analyze_turns,
              std::vector<std::uint32_t>{static_cast<std::uint32_t>(c.moves.size())});
  }
}
