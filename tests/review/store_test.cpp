/*
 * Checks how an engine's answer is merged into the analyses stored by node. apply_answer takes a
 * request that names the node and a target, and the target decides whether the answer fills in the
 * node's own summary, a candidate for one follow-up move or just ranks. Where a stored and a new
 * summary compete, the larger visit count wins and a tie goes to the newer answer. When the
 * summary of a node with a parent has been taken over, the caller gets back a candidate meant for
 * that parent.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fixtures.h"
#include "review/merge.h"

namespace tavro::review {
namespace {

using test::candidate;
using test::key;

TEST(RankedOrder, OrderThenVisitsThenVertex) {
  NodeAnalysis a;
  auto put = [&](Candidate c) { a.candidates.emplace(c.move, c); };
  // Order decides first, so (9, 9) ranks ahead of the rest with a single visit. Among equal orders
  // more visits come first, 80 before 50, and equal visits fall back on the vertex: pass, then (0,
  // 5), then (1, 2).
  put(candidate(Vertex::at(3, 3), 999, 0, 0.1, 50));
  put(candidate(Vertex::at(4, 4), 999, 0, 0.1, 80));
  put(candidate(Vertex::at(1, 2), 1, 0, 0.1, 10));
  put(candidate(Vertex::at(0, 5), 1, 0, 0.1, 10));
  put(candidate(Vertex::pass(), 1, 0, 0.1, 10));
  put(candidate(Vertex::at(9, 9), 0, 0, 0.1, 1));
  auto rows = ranked_candidates(a);
  std::vector<Vertex> order;
  for (const auto* c : rows) order.push_back(c->move);
  EXPECT_EQ(order, (std::vector<Vertex>{Vertex::at(9, 9), Vertex::pass(), Vertex::at(0, 5),
                                        Vertex::at(1, 2), Vertex::at(4, 4), Vertex::at(3, 3)}));
  EXPECT_EQ(best_candidate(a)->move, Vertex::at(9, 9));
  EXPECT_EQ(best_candidate(NodeAnalysis{}), nullptr);
}

TEST(Store, InsertCandidateCreatesAnUnsetEntry) {
  AnalysisStore store;
  store.insert_candidate(key(3), candidate(Vertex::at(2, 2), 999, 1.5));
  const NodeAnalysis& a = store.analyses.at(key(3));
  EXPECT_EQ(a.origin, AnalysisOrigin::Unset);
  EXPECT_FALSE(a.root);
  EXPECT_FALSE(a.completed);
  ASSERT_EQ(a.candidates.size(), 1u);
  store.insert_candidate(key(3), candidate(Vertex::at(2, 2), 999, 4.0));
  EXPECT_EQ(a.candidates.at(Vertex::at(2, 2)).score_lead, 4.0);
}

Answer answer_with(std::uint32_t visits, std::vector<AnswerMove> moves, std::size_t ownership = 0) {
  Answer a;
  RootInfo r;
  r.visits = visits;
  r.winrate = 0.6;
  r.score_lead = 2.5;
  a.root_info = r;
  a.move_infos = std::move(moves);
  if (ownership) a.ownership = std::vector<float>(ownership, 0.25f);
  return a;
}

AnswerMove move(std::string text, std::uint32_t visits, std::uint32_t order,
                std::vector<std::string> pv = {}) {
  AnswerMove m;
  m.move = std::move(text);
  m.visits = visits;
  m.order = order;
  m.winrate = 0.4;
  m.score_lead = -1.0;
  m.prior = 0.2;
  m.pv = std::move(pv);
  return m;
}

// An imported analysis of 1000 visits with one candidate, D16 (x 3, y 3).
NodeAnalysis imported() {
  NodeAnalysis a = test::with_root(7.0, 0.7, 1000);
  a.origin = AnalysisOrigin::Katrain;
  a.completed = false;
  a.ownership = std::vector<float>(361, 0.5f);
  a.candidates.emplace(Vertex::at(3, 3), candidate(Vertex::at(3, 3), 0, 7.0, 0.3, 600));
  a.candidates.emplace(Vertex::at(15, 3), candidate(Vertex::at(15, 3), 1, 6.0, 0.3, 300));
  return a;
}

TEST(ApplyAnswer, ShallowerAnswerKeepsTheDeeperSummary) {
  AnalysisStore store;
  store.analyses[key(1)] = imported();
  AnswerRequest req;
  req.node = key(1);
  req.parent = key(0);
  req.move = Vertex::at(0, 0);
  // 400 visits against the stored 1000: the old summary and map stand, but the node is marked as
  // the engine's and completed all the same. Since its summary didn't change, there is nothing to
  // pass on to the parent, and no update comes back even though parent and move are set.
  req.answer = answer_with(400, {move("D16", 200, 1), move("Q4", 150, 0)}, 361);
  auto update = apply_answer(store, req);
  EXPECT_FALSE(update);
  const NodeAnalysis& a = store.analyses.at(key(1));
  EXPECT_EQ(a.root->visits, 1000u);
  EXPECT_EQ((*a.ownership)[0], 0.5f);
  EXPECT_EQ(a.origin, AnalysisOrigin::Engine);
  EXPECT_TRUE(a.completed);
  // The deeper search's ranks and counts stand (a shallower answer's ranks beside its visits
  // would be two searches in one table); Q4, which it did not name, is added unranked.
  EXPECT_EQ(a.candidates.at(Vertex::at(3, 3)).visits, 600u);
  EXPECT_EQ(a.candidates.at(Vertex::at(3, 3)).order, 0u);
  EXPECT_EQ(a.candidates.at(Vertex::at(15, 3)).order, 1u);
  EXPECT_EQ(a.candidates.at(Vertex::at(15, 15)).order, UNRANKED);
  EXPECT_EQ(a.candidates.at(Vertex::at(15, 15)).visits, 150u);
}

TEST(ApplyAnswer, EqualVisitsReplaceSummaryAndMaps) {
  AnalysisStore store;
  store.analyses[key(1)] = imported();
  AnswerRequest req;
  req.node = key(1);
  req.parent = key(0);
  req.move = Vertex::at(0, 0);
  // The tie at 1000 visits goes to the new answer. Rows are counted from the bottom in the text
  // and from the top in a vertex, so D16 has y = 19 - 16 = 3.
  req.answer = answer_with(1000, {move("D16", 900, 0, {"D16", "Q4"})});
  auto update = apply_answer(store, req);
  const NodeAnalysis& a = store.analyses.at(key(1));
  EXPECT_EQ(a.root->score_lead, 2.5);
  EXPECT_FALSE(a.ownership);  // cleared: the answer had none
  ASSERT_TRUE(update);
  EXPECT_EQ(update->parent, key(0));
  EXPECT_EQ(update->candidate.move, Vertex::at(0, 0));
  // The line for the parent starts with the move that leads to this node, (0, 0), and goes on with
  // D16 and Q4 from the answer's own move.
  EXPECT_EQ(update->candidate.pv,
            (std::vector<Vertex>{Vertex::at(0, 0), Vertex::at(3, 3), Vertex::at(15, 15)}));
  EXPECT_EQ(update->candidate.visits, 1000u);
  EXPECT_EQ(update->candidate.order, UNRANKED);
  EXPECT_FALSE(update->candidate.prior);
}

TEST(ApplyAnswer, ParentUpdateTakesThePriorOfTheParentsCandidate) {
  AnalysisStore store;
  store.insert_candidate(key(0), candidate(Vertex::at(0, 0), 2, 0, 0.42));
  AnswerRequest req;
  req.node = key(1);
  req.parent = key(0);
  req.move = Vertex::at(0, 0);
  req.answer = answer_with(50, {});
  auto update = apply_answer(store, req);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->candidate.prior, 0.42);
}

TEST(ApplyAnswer, RootNodeNeverUpdatesAParent) {
  AnalysisStore store;
  AnswerRequest req;
  req.node = key(0);
  req.answer = answer_with(50, {move("pass", 3, 0)});
  EXPECT_FALSE(apply_answer(store, req));
  EXPECT_TRUE(store.analyses.at(key(0)).candidates.contains(Vertex::pass()));
}

TEST(ApplyAnswer, PartialAnswerDoesNotComplete) {
  AnalysisStore store;
  AnswerRequest req;
  req.node = key(0);
  req.partial = true;
  req.visits = 0;
  req.answer = answer_with(50, {});
  (void)apply_answer(store, req);
  EXPECT_FALSE(store.analyses.at(key(0)).completed);
  // The answer still has 50 visits. Sent as final it completes the node, and visits_requested
  // records the 500 of the request, not the 50 that were reached.
  req.partial = false;
  req.visits = 500;
  (void)apply_answer(store, req);
  EXPECT_TRUE(store.analyses.at(key(0)).completed);
  EXPECT_EQ(store.analyses.at(key(0)).visits_requested, 500u);
}

TEST(ApplyAnswer, FollowupWithoutSummaryOnlySetsOrigin) {
  AnalysisStore store;
  AnswerRequest req;
  req.node = key(5);
  req.target = answer_target::Followup{Vertex::at(1, 1)};
  req.origin = AnalysisOrigin::Attached;
  // A follow-up answer describes the position after (1, 1), so its moves aren't moves of key(5)
  // and A1 must not turn up among the candidates. Its root summary is what counts, as the figures
  // of the candidate (1, 1): 70 visits further down, with the node's own root still empty.
  req.answer.move_infos = {move("A1", 3, 0)};
  EXPECT_FALSE(apply_answer(store, req));
  const NodeAnalysis& a = store.analyses.at(key(5));
  EXPECT_EQ(a.origin, AnalysisOrigin::Attached);
  EXPECT_TRUE(a.candidates.empty());
  EXPECT_FALSE(a.root);

  req.answer = answer_with(70, {});
  (void)apply_answer(store, req);
  ASSERT_TRUE(a.candidates.contains(Vertex::at(1, 1)));
  EXPECT_EQ(a.candidates.at(Vertex::at(1, 1)).visits, 70u);
  EXPECT_FALSE(a.root);
}

TEST(ApplyAnswer, UnrankedAndRankingTargets) {
  AnalysisStore store;
  AnswerRequest req;
  req.node = key(2);
  req.target = answer_target::Unranked{};
  req.answer = answer_with(70, {move("C3", 30, 0), move("Z99", 10, 1)}, 361);
  (void)apply_answer(store, req);
  NodeAnalysis& a = store.analyses.at(key(2));
  ASSERT_EQ(a.candidates.size(), 1u);  // Z99 is not on the board
  EXPECT_EQ(a.candidates.begin()->second.order, UNRANKED);
  EXPECT_FALSE(a.root);
  EXPECT_TRUE(a.ownership);

  // This target brings the order in: C3 goes from unranked to 0, while its 30 visits are not
  // replaced by the 5 of this answer.
  req.target = answer_target::Ranking{};
  req.answer = answer_with(70, {move("C3", 5, 0)});
  (void)apply_answer(store, req);
  EXPECT_EQ(a.candidates.begin()->second.order, 0u);
  EXPECT_EQ(a.candidates.begin()->second.visits, 30u);
  EXPECT_TRUE(a.ownership);  // an answer without maps leaves them
}

TEST(MergeCandidate, DeeperEvaluationWins) {
  NodeAnalysis a;
  Candidate old = candidate(Vertex::at(1, 1), 3, 5.0, std::nullopt, 200);
  merge_candidate(a, old);
  // The parts are settled one by one: visits and score come from the deeper side, 200 against 50,
  // the order is the smaller of 3 and 1, and the missing prior is filled in from the shallow one.
  Candidate shallow = candidate(Vertex::at(1, 1), 1, 9.0, 0.3, 50);
  merge_candidate(a, shallow);
  const Candidate& c = a.candidates.at(Vertex::at(1, 1));
  EXPECT_EQ(c.visits, 200u);
  EXPECT_EQ(c.score_lead, 5.0);
  EXPECT_EQ(c.order, 1u);
  EXPECT_EQ(c.prior, 0.3);  // the old one had none

  Candidate deep = candidate(Vertex::at(1, 1), 7, 2.0, std::nullopt, 300);
  // With 300 visits this one takes over the figures, but it brings no prior, so 0.3 stays, and its
  // 7 does not displace order 1. The cleared line of play is replaced by the move itself, so pv is
  // not left empty.
  deep.pv.clear();
  merge_candidate(a, deep);
  EXPECT_EQ(c.visits, 300u);
  EXPECT_EQ(c.score_lead, 2.0);
  EXPECT_EQ(c.pv, (std::vector<Vertex>{Vertex::at(1, 1)}));
  EXPECT_EQ(c.prior, 0.3);
  EXPECT_EQ(c.order, 1u);
}

TEST(MergeMoveInfos, MapsOfTheWrongLengthAreNeverStored) {
  NodeAnalysis a;
  a.ownership = std::vector<float>(361, 0.1f);
  // A 19x19 board needs 361 values and this has 360. Neither call stores the wrong map, but they
  // treat the old one differently: merge_move_infos clears it, take_maps leaves it.
  Answer ans = answer_with(10, {}, 360);
  merge_move_infos(a, ans, 19, 19, true);
  EXPECT_FALSE(a.ownership);
  a.ownership = std::vector<float>(361, 0.1f);
  take_maps(a, ans, 19, 19);
  EXPECT_TRUE(a.ownership);
}

// The maps of another program's answer: the stronger stored reading keeps its maps, lengths
// must match the board, broken values are refused and the rest clamped into range.
TEST(TakeMaps, TheTableOfAnswers) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* name;
    std::optional<std::uint32_t> stored_visits, answer_visits;
    std::optional<std::vector<float>> ownership, policy;
    std::optional<float> own0, pol0;  // the stored maps' first values after; none: none stored
  };
  const std::vector<float> own361(361, 0.5f), pol362(362, 0.01f);
  // Puts one odd value into a copy. The broken ones go to index 7 and 9, away from the front, so a
  // front still at -0.2 or 0.3 shows that one bad value refuses the whole map.
  auto with = [](std::vector<float> v, std::size_t i, float x) {
    v[i] = x;
    return v;
  };
  // Clamping turns an ownership of 3.0 into 1.0 and a policy of -1.0 into 0.0. The two maps are
  // judged apart, so an ownership of 362 values is refused while the policy beside it is taken.
  const std::vector<Case> cases{
      {"weaker answer", 800, 500, own361, pol362, -0.2f, 0.3f},
      {"no root figures", 800, std::nullopt, own361, pol362, 0.5f, 0.01f},
      {"stronger answer", 500, 800, own361, pol362, 0.5f, 0.01f},
      {"ownership of 362", 500, 800, std::vector<float>(362, 0.5f), pol362, -0.2f, 0.01f},
      {"ownership only", 500, 800, own361, std::nullopt, 0.5f, 0.3f},
      {"a NaN", 500, 800, with(own361, 7, nan), with(pol362, 9, inf), -0.2f, 0.3f},
      {"out of range", 500, 800, with(own361, 0, 3.0f), with(pol362, 0, -1.0f), 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    NodeAnalysis a;
    if (c.stored_visits) {
      a.root = RootInfo{};
      a.root->visits = *c.stored_visits;
    }
    a.ownership = std::vector<float>(361, -0.2f);
    a.policy = std::vector<float>(362, 0.3f);
    Answer ans;
    if (c.answer_visits) {
      ans.root_info = RootInfo{};
      ans.root_info->visits = *c.answer_visits;
    }
    ans.ownership = c.ownership;
    ans.policy = c.policy;
    take_maps(a, ans, 19, 19);
    ASSERT_TRUE(a.ownership && a.policy) << c.name;
    EXPECT_EQ(a.ownership->front(), *c.own0) << c.name;
    EXPECT_EQ(a.policy->front(), *c.pol0) << c.name;
    for (float v : *a.ownership) EXPECT_TRUE(v >= -1 && v <= 1) << c.name;
  }
}

// answer_from_engine has to be a template, as it accepts these types that exist in this test
// alone. They stand in for the engine's record, and the names of their fields are what it relies
// on.
struct FakeRoot {
  std::optional<std::string> current_player;
  std::uint32_t visits = 9;
  double winrate = 0.3, score_lead = -4;
  std::optional<double> score_selfplay, score_stdev = 2.0, utility;
  std::optional<std::string> this_hash, sym_hash;
  std::optional<double> raw_winrate, raw_lead, weight;
};
struct FakeMove {
  std::string move = "D4";
  std::uint32_t visits = 3;
  double winrate = 0.2, score_lead = 1, prior = 0.5;
  std::uint32_t order = 0;
  std::vector<std::string> pv{"D4"};
  std::optional<std::string> is_symmetry_of;
};
struct FakeResponse {
  std::optional<FakeRoot> root_info = FakeRoot{};
  std::vector<FakeMove> move_infos{FakeMove{}};
  std::optional<std::vector<float>> ownership, policy;
};

TEST(AnswerFromEngine, CopiesTheEngineRecord) {
  static const FakeResponse response;
  Answer a = answer_from_engine(response);
  ASSERT_TRUE(a.root_info);
  EXPECT_EQ(a.root_info->visits, 9u);
  EXPECT_EQ(a.root_info->score_stdev, 2.0);
  ASSERT_EQ(a.move_infos.size(), 1u);
  EXPECT_EQ(a.move_infos[0].prior, 0.5);
}

}  // namespace
}  // namespace tavro::review
