#include <gtest/gtest.h>

#include <string>

#include "engine/protocol.h"
#include "review/merge.h"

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
  auto response = engine::parse_response_line(answer_line());
  ASSERT_TRUE(response) << "the engine's reader refused the line";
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

}  // namespace
}  // namespace tavro::review
