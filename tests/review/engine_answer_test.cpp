#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/protocol.h"
#include "review/merge.h"
#include "support/shared_data.h"

namespace tavro::review {
namespace {

// An answer line of the engine for a 9 x 9 position, with both maps.
std::string answer_line() {
  std::string own, pol;
  for (int i = 0; i < 81; ++i) own.append(i ? ",0.25" : "0.25");
  for (int i = 0; i < 82; ++i) {
    if (i) pol.append(",");
    pol.append(i == 40 ? "0.5" : "-1");
  }
  std::string line =
      R"({"id":"q1","isDuringSearch":false,"turnNumber":3,)"
      R"("rootInfo":{"visits":400,"winrate":0.61,"scoreLead":2.5,"scoreStdev":9.5,"currentPlayer":"B"},)"
      R"("moveInfos":[{"move":"E5","visits":300,"winrate":0.63,"scoreLead":3.0,"prior":0.5,"order":0,"pv":["E5","D4"]},)"
      R"({"move":"pass","visits":5,"winrate":0.2,"scoreLead":-4.0,"prior":0.01,"order":1,"pv":["pass"]}],)"
      R"("ownership":[)";
  line.append(own).append(R"(],"policy":[)").append(pol).append("]}");
  return line;
}

TEST(EngineAnswer, RealAnswerRecordMergesIntoTheStore) {
  auto read = engine::parse_response_line(answer_line());
  ASSERT_TRUE(read) << "the engine's reader refused the line";
  const auto* response = std::get_if<engine::AnalysisResponse>(&*read);
  ASSERT_TRUE(response);
  AnalysisStore store;
  AnswerRequest req;
  req.node = NodeKey{2, 1};
  req.parent = NodeKey{1, 1};
  req.move = Vertex::at(2, 2);
  req.width = req.height = 9;
  req.visits = 400;
  req.answer = answer_from_engine(*response);
  auto update = apply_answer(store, req);
  const NodeAnalysis& a = store.analyses.at(req.node);
  ASSERT_TRUE(a.root);
  EXPECT_EQ(a.root->visits, 400u);
  EXPECT_EQ(a.root->score_stdev, 9.5);
  EXPECT_EQ(a.root->current_player, "B");
  EXPECT_EQ(a.ownership->size(), 81u);
  EXPECT_EQ(a.policy->size(), 82u);
  EXPECT_TRUE(a.completed);
  EXPECT_EQ(a.candidates.at(Vertex::at(4, 4)).pv,
            (std::vector<Vertex>{Vertex::at(4, 4), Vertex::at(3, 5)}));
  EXPECT_EQ(a.candidates.at(Vertex::pass()).order, 1u);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->candidate.pv.size(), 3u);  // the move, then the best line from the answer
}

// On a position with a mirror symmetry the engine lists each mirrored move as a copy of the move
// it searched, with that move's visits again: the copies are left out of the store, so that the
// visits of the candidates are the searched visits and a share is a share of those.
TEST(EngineAnswer, MirroredCopiesAreLeftOut) {
  const std::string line =
      R"({"id":"e","isDuringSearch":false,"turnNumber":0,)"
      R"("rootInfo":{"visits":201,"winrate":0.5,"scoreLead":0.1},"moveInfos":[)"
      R"({"move":"R16","visits":98,"winrate":0.5,"scoreLead":0.1,"prior":0.09,"order":0,"pv":["R16"]},)"
      R"({"move":"R4","visits":98,"winrate":0.5,"scoreLead":0.1,"prior":0.09,"order":1,"pv":["R4"],"isSymmetryOf":"R16"},)"
      R"({"move":"C16","visits":98,"winrate":0.5,"scoreLead":0.1,"prior":0.09,"order":2,"pv":["C16"],"isSymmetryOf":"R16"},)"
      R"({"move":"Q16","visits":102,"winrate":0.49,"scoreLead":0.0,"prior":0.05,"order":3,"pv":["Q16"]}]})";
  auto read = engine::parse_response_line(line);
  ASSERT_TRUE(read);
  const auto* response = std::get_if<engine::AnalysisResponse>(&*read);
  ASSERT_TRUE(response);
  const Answer a = answer_from_engine(*response);
  ASSERT_EQ(a.move_infos.size(), 2U);
  EXPECT_EQ(a.move_infos[0].move, "R16");
  EXPECT_EQ(a.move_infos[1].move, "Q16");
  NodeAnalysis analysis;
  merge_move_infos(analysis, a, 19, 19, true);
  std::uint64_t visits = 0;
  for (const auto& [v, c] : analysis.candidates) visits += c.visits;
  EXPECT_EQ(analysis.candidates.size(), 2U);
  EXPECT_EQ(visits, 200U);
}

// Every final answer of a real analysed game: the candidates the store keeps never hold more
// visits than the engine searched.
TEST(EngineAnswer, RealGameAnswersCountEachSearchedVisitOnce) {
  const auto file = tavro::testing::shared_dir("engine") / "sample-game" / "analysis.answers.jsonl";
  if (!std::filesystem::is_regular_file(file)) GTEST_SKIP() << "no real game answers at " << file;
  std::ifstream in(file);
  int read = 0, mirrored = 0;
  for (std::string line; std::getline(in, line);) {
    auto line_read = engine::parse_response_line(line);
    ASSERT_TRUE(line_read) << "answer " << read;
    const auto* response = std::get_if<engine::AnalysisResponse>(&*line_read);
    ASSERT_TRUE(response) << "answer " << read;
    ++read;
    for (const auto& m : response->move_infos) {
      if (m.is_symmetry_of) {
        ++mirrored;
        break;
      }
    }
    NodeAnalysis analysis;
    merge_move_infos(analysis, answer_from_engine(*response), 19, 19, true);
    std::uint64_t visits = 0;
    for (const auto& [v, c] : analysis.candidates) visits += c.visits;
    ASSERT_TRUE(response->root_info);
    EXPECT_LE(visits, response->root_info->visits) << response->id;
    EXPECT_GE(visits + 8, response->root_info->visits) << response->id;
  }
  EXPECT_EQ(read, 84);
  EXPECT_GE(mirrored, 1);  // the empty board at least
}

// The final answer of the recorded search of the empty board (real KataGo, 201 visits).
std::optional<engine::AnalysisResponse> recorded_empty_board() {
  const auto file = tavro::testing::shared_dir("engine") / "real-empty19.jsonl";
  std::ifstream in(file);
  std::optional<engine::AnalysisResponse> last;
  for (std::string line; std::getline(in, line);) {
    auto read = engine::parse_response_line(line);
    if (!read) continue;
    if (const auto* r = std::get_if<engine::AnalysisResponse>(&*read); r && !r->is_during_search)
      last = *r;
  }
  return last;
}

Answer summary_answer(std::uint32_t visits, double winrate, double lead) {
  Answer a;
  RootInfo root;
  root.visits = visits;
  root.winrate = winrate;
  root.score_lead = lead;
  a.root_info = root;
  a.move_infos.push_back(AnswerMove{"D4", visits - 1, 1 - winrate, -lead, 0.2, 0, {"D4"}});
  return a;
}

// The played move's row of the position before it: its rank and the visits are those of that
// position's search, its win rate and score those of the deeper search of the position after
// it, and the shares of the position's candidates stay the shares of one search.
TEST(EngineAnswer, ThePlayedMovesDeeperFiguresLeaveTheSharesOfOneSearch) {
  const auto recorded = recorded_empty_board();
  if (!recorded)
    GTEST_SKIP() << "no recorded empty-board answer under " << tavro::testing::shared_dir("engine");
  const NodeKey root{1, 1}, child{2, 1};
  const Vertex q16 = *Vertex::from_gtp("Q16", 19, 19);
  AnalysisStore store;
  AnswerRequest before;
  before.node = root;
  before.answer = answer_from_engine(*recorded);
  before.visits = 201;
  ASSERT_FALSE(apply_answer(store, before));
  const auto own = [&] {
    std::map<Vertex, std::uint32_t> out;
    for (const auto& [v, c] : store.analyses.at(root).candidates) out[v] = own_visits(c);
    return out;
  };
  const auto searched = own();
  ASSERT_EQ(searched.at(q16), 53U);
  const std::uint64_t total = search_total(store.analyses.at(root));
  EXPECT_LE(total, recorded->root_info->visits);

  struct Step {
    const char* what;
    std::uint32_t child_visits;  // the position after Q16, searched on its own
    std::uint32_t visits;        // what the row of Q16 then holds
    std::optional<std::uint32_t> search_visits;
  };
  const Step steps[] = {
      {"a shallower search after the move leaves the row alone", 30, 53, std::nullopt},
      {"a deeper one gives its figures and keeps the search's visits", 531, 531, 53},
      {"a partial answer of that search, shallower again, changes nothing", 200, 531, 53},
  };
  AnswerRequest after;
  after.node = child;
  after.parent = root;
  after.move = q16;
  for (const auto& step : steps) {
    after.answer = summary_answer(step.child_visits, 0.3, -1.5);
    after.visits = step.child_visits;
    store.analyses.erase(child);
    auto update = apply_answer(store, after);
    ASSERT_TRUE(update) << step.what;
    apply_parent_update(store, std::move(*update));
    const Candidate& row = store.analyses.at(root).candidates.at(q16);
    EXPECT_EQ(row.visits, step.visits) << step.what;
    EXPECT_EQ(row.search_visits, step.search_visits) << step.what;
    EXPECT_EQ(row.order, 8U) << step.what << ": the engine's own rank stays";
    EXPECT_EQ(own(), searched) << step.what;
    EXPECT_EQ(search_total(store.analyses.at(root)), total) << step.what;
  }
  EXPECT_EQ(store.analyses.at(root).candidates.at(q16).winrate, 0.3);

  // The position searched again: a deeper search of its own takes the row back; a shallower
  // partial answer leaves the ranks and counts of the deeper one.
  Answer again = answer_from_engine(*recorded);
  for (auto& m : again.move_infos) m.visits *= 20;
  again.root_info->visits *= 20;
  before.answer = again;
  ASSERT_FALSE(apply_answer(store, before));
  const Candidate& row = store.analyses.at(root).candidates.at(q16);
  EXPECT_EQ(row.visits, 53U * 20) << "the own search is the deeper now";
  EXPECT_FALSE(row.search_visits);
  Answer shallow = answer_from_engine(*recorded);
  std::reverse(shallow.move_infos.begin(), shallow.move_infos.end());
  for (std::uint32_t i = 0; i < shallow.move_infos.size(); ++i) {
    shallow.move_infos[i].order = i;
    shallow.move_infos[i].visits /= 10;
  }
  shallow.root_info->visits = 20;
  before.answer = shallow;
  before.partial = true;
  ASSERT_FALSE(apply_answer(store, before));
  EXPECT_EQ(store.analyses.at(root).candidates.at(q16).order, 8U);
  EXPECT_EQ(store.analyses.at(root).candidates.at(q16).visits, 53U * 20);
  EXPECT_EQ(search_total(store.analyses.at(root)), total * 20);
}

}  // namespace
}  // namespace tavro::review
