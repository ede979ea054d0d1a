// The coach request made from a game tree and the analysis stored beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/command.h"
#include "game/game.h"
#include "game/rules.h"
#include "review/analysis.h"
#include "services/coach.h"

namespace tavro::services::coach {
namespace {

using game::Color;
using game::Point;
using review::Vertex;

// Plays under the given parent and returns the node to show, so calls can be chained. A refused
// move fails the test but returns the parent, and the chain goes on from there.
game::NodeKey play(game::Game& g, game::NodeKey parent, Color c, std::optional<Point> p) {
  auto done = g.apply(game::PlayMove{parent, c, p});
  EXPECT_TRUE(done.has_value());
  return done ? done->show : parent;
}

// A 4x4 game whose ninth move, Black C3, takes the white stone at B3 and leaves a ko there; the
// seventh move is Black's pass.
struct KoGame {
  game::Game game = game::Game::create(4, 4, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
  // The node after the eighth move, White B3, and so the parent of capture.
  game::NodeKey before_capture{};
  game::NodeKey capture{};

  KoGame() {
    // Only Black gets a rank, so White's must be written as null.
    EXPECT_TRUE(game.apply(game::SetProperty{game.root(), "BR", {"3d"}}).has_value());
    game::NodeKey k = game.root();
    // Points count columns and rows from 0 at the top left, while the request names rows from the
    // bottom: on this board Point{0, 1} is column A, row 4 - 1 = 3, written "A3".
    const std::vector<std::pair<Color, std::optional<Point>>> moves = {
        {Color::Black, Point{0, 1}},  {Color::White, Point{2, 0}}, {Color::Black, Point{1, 0}},
        {Color::White, Point{3, 1}},  {Color::Black, Point{1, 2}}, {Color::White, Point{2, 2}},
        {Color::Black, std::nullopt}, {Color::White, Point{1, 1}},
    };
    for (const auto& [c, p] : moves) k = play(game, k, c, p);
    before_capture = k;
    capture = play(game, k, Color::Black, Point{2, 1});
  }
};

// Fills in the engine's summary, without which an entry does not count as an analysis. Values not
// set here, such as the score's deviation, are written as null.
review::NodeAnalysis analysis(std::uint32_t visits, double winrate, double lead) {
  review::NodeAnalysis a;
  a.root = review::RootInfo{};
  a.root->visits = visits;
  a.root->winrate = winrate;
  a.root->score_lead = lead;
  a.completed = true;
  return a;
}

TEST(CoachBuildRequest, GoldenAfterAKoCapture) {
  KoGame g;
  review::AnalysisStore store;
  review::NodeAnalysis& current = store.analyses[g.capture];
  // JSON has no NaN, so the score lead must come out as null.
  current = analysis(100, 0.5, std::numeric_limits<double>::quiet_NaN());
  // One value for each of the 4 x 4 points. The float must be written as 0.1, without the extra
  // digits it would show when widened to double.
  current.ownership = std::vector<float>(16, 0.1f);
  // Two candidates of the same order and visits are listed by point (A before D), after the
  // better-ordered pass; a long line is cut to its first 24 moves.
  review::Candidate d1{
      Vertex::at(3, 3), 5, 0.25, 1.5, std::nullopt, 1, std::vector<Vertex>(30, Vertex::at(3, 3)),
      std::nullopt};
  review::Candidate a1{
      Vertex::at(0, 3), 5, 0.75, -0.5, 0.125, 1, {Vertex::at(0, 3), Vertex::pass()}, std::nullopt};
  review::Candidate pass{Vertex::pass(), 10, 0.5, 0, 0.5, 0, {Vertex::pass()}, std::nullopt};
  // Inserted in the reverse of the expected order (pass, A1, D1), so the order of insertion alone
  // cannot give the right list.
  store.insert_candidate(g.capture, d1);
  store.insert_candidate(g.capture, a1);
  store.insert_candidate(g.capture, pass);
  // The parent's entry is a placeholder without the engine's summary: no analysis.
  store.entry_or_default(g.before_capture);
  auto& explored = store.explored[g.capture];
  explored[{Vertex::at(3, 3)}] = analysis(7, 0.125, 2);
  // An entry without a summary, so the line A1, pass is left out although the store knows it.
  explored[{Vertex::at(0, 3), Vertex::pass()}] = review::NodeAnalysis{};

  // Only the first line survives, and its lower-case "d1" is written back as "D1". The second has
  // no summary, Z9 is off the 4x4 board, A2 was never explored and the last line is empty.
  const std::vector<std::vector<std::string>> lines = {{"d1"}, {"A1", "pass"}, {"Z9"}, {"A2"}, {}};
  const CoachRequest r = build_request(g.game, g.capture, "de", store, lines);
  std::string out;
  r.write_json(out);

  std::string d1_pv = "[";
  for (int i = 0; i < 24; ++i) d1_pv += i ? ",\"D1\"" : "\"D1\"";
  d1_pv += "]";
  std::string ownership = "[";
  for (int i = 0; i < 16; ++i) ownership += i ? ",0.1" : "0.1";
  ownership += "]";
  // Compared as text, so the order of members and the form of numbers count too. Board rows run
  // from the top: the capture turns the second row from "XO.O" into "X.XO", with B3 emptied and
  // Black on C3. It is move 9 because the pass counts as a move.
  const std::string expected =
      R"({"language":"de","width":4,"height":4,"komi":6.5,"rules":"Japanese","handicap":0,)"
      R"("ranks":{"black":"3d","white":null},"move_number":9,)"
      R"("moves":[["B","A3"],["W","C4"],["B","B4"],["W","D3"],["B","B2"],["W","C2"],["B","pass"],["W","B3"],["B","C3"]],)"
      R"("to_play":"W","board":[".XO.","X.XO",".XO.","...."],"before":[".XO.","XO.O",".XO.","...."],)"
      R"("captures":{"black":1,"white":0},"before_captures":{"black":0,"white":0},"ko":"B3",)"
      R"("last_move":["B","C3"],"previous_move":["W","B3"],)"
      R"("analysis":{"current":{"visits":100,"winrate":0.5,"score_lead":null,"score_stdev":null,"candidates":[)"
      R"({"move":"pass","visits":10,"winrate":0.5,"score_lead":0,"prior":0.5,"order":0,"pv":["pass"]},)"
      R"({"move":"A1","visits":5,"winrate":0.75,"score_lead":-0.5,"prior":0.125,"order":1,"pv":["A1","pass"]},)"
      R"({"move":"D1","visits":5,"winrate":0.25,"score_lead":1.5,"prior":null,"order":1,"pv":)" +
      d1_pv + R"(}],"ownership":)" + ownership +
      R"(,"policy":null,"complete":true},"parent":null},)"
      R"("explorations":[{"line":["D1"],"analysis":{"visits":7,"winrate":0.125,"score_lead":2,"score_stdev":null,)"
      R"("candidates":[],"ownership":null,"policy":null,"complete":true}}]})";
  EXPECT_EQ(out, expected);
}

TEST(CoachBuildRequest, AtTheRootThePastIsNull) {
  KoGame g;
  // The store is empty, so the asked line A1 has no analysis and yields no exploration.
  const CoachRequest r =
      build_request(g.game, g.game.root(), "en", review::AnalysisStore{}, {{"A1"}});
  std::string out;
  r.write_json(out);
  const auto j = nlohmann::json::parse(out);
  // These members must be present and null, not left out: a const json object may not be indexed
  // with a missing key.
  for (const char* member : {"before", "before_captures", "last_move", "previous_move", "ko"}) {
    EXPECT_TRUE(j[member].is_null()) << member;
  }
  EXPECT_TRUE(j["moves"].empty());
  EXPECT_TRUE(j["analysis"]["current"].is_null());
  EXPECT_TRUE(j["analysis"]["parent"].is_null());
  EXPECT_TRUE(j["explorations"].empty());
  EXPECT_EQ(j["to_play"], "B");
  EXPECT_EQ(j["move_number"], 0);
  EXPECT_EQ(j["board"], nlohmann::json::array({"....", "....", "....", "...."}));
}

TEST(CoachBuildRequest, APassIsWrittenAsPassAndTheParentAnalysisIsKept) {
  KoGame g;
  // The pass is the seventh move: the node after it and its parent.
  const auto path = g.game.path_from_root(g.before_capture);
  // path[0] is the root, so path[n] is the node after move n: path[7] follows Black's pass and
  // path[6] follows White C2.
  const game::NodeKey pass_node = path[7];
  review::AnalysisStore store;
  // Only the parent gets an analysis, so the request must keep it while the current one is null.
  store.analyses[path[6]] = analysis(50, 0.25, -3.5);
  const CoachRequest r = build_request(g.game, pass_node, "en", store, {});
  std::string out;
  r.write_json(out);
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["last_move"], nlohmann::json::array({"B", "pass"}));
  EXPECT_EQ(j["moves"].back(), nlohmann::json::array({"B", "pass"}));
  EXPECT_EQ(j["previous_move"], nlohmann::json::array({"W", "C2"}));
  // A pass hands over the turn like any other move.
  EXPECT_EQ(j["to_play"], "W");
  EXPECT_TRUE(j["analysis"]["current"].is_null());
  EXPECT_EQ(j["analysis"]["parent"]["visits"], 50);
  EXPECT_EQ(j["analysis"]["parent"]["score_lead"], -3.5);
}

}  // namespace
}  // namespace tavro::services::coach
