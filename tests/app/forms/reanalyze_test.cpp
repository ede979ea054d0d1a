// The Re-analyze Game choices: the range boxes, the visits bounds, the nodes a request takes and
// the batches they are sent in.
#include "app/forms/reanalyze.h"

#include <gtest/gtest.h>

#include <unordered_map>

namespace tavro::app::forms::reanalyze {
namespace {

// A main line of `moves` moves, with a variation of two moves below the first move.
game::Game game_with(std::uint8_t moves) {
  auto g = game::Game::create(19, 19, game::RuleSet{}, 6.5);
  game::NodeKey at = g.root();
  std::optional<game::NodeKey> first;
  for (std::uint8_t i = 0; i < moves; ++i) {
    at = g.apply(game::PlayMove{at, i % 2 ? game::Color::White : game::Color::Black,
                                game::Point{i, 1}})
             ->show;
    if (i == 0) first = at;
  }
  if (first) {
    auto v = g.apply(game::PlayMove{*first, game::Color::White, game::Point{10, 10}})->show;
    (void)g.apply(game::PlayMove{v, game::Color::Black, game::Point{11, 11}});
  }
  return g;
}

TEST(ReanalyzeState, StartsAtTheMaxVisitsWithinItsBounds) {
  EXPECT_EQ(initial(500).visits, 500u);
  EXPECT_EQ(initial(0).visits, 1u);
  EXPECT_EQ(clamp_visits(0), 1u);
  EXPECT_EQ(clamp_visits(-5), 1u);
  EXPECT_EQ(clamp_visits(10'000'001), 10'000'000u);
  EXPECT_EQ(clamp_visits(10'000'000), 10'000'000u);
  ReanalyzeState s;
  s.visits = 0;
  EXPECT_EQ(request_of(s).visits, 1u);
}

TEST(ReanalyzeState, RangeBoxesFollowTheLine) {
  ReanalyzeState s;
  s.first = 5;
  s.last = 9;
  range_switched(s, 30);
  EXPECT_EQ(s.first, 0u);
  EXPECT_EQ(s.last, 30u);
  // 12 typed in the first box while the last holds 7: the last follows.
  s.first = 12;
  s.last = 7;
  last_follows_first(s);
  EXPECT_EQ(s.last, 12u);
  // Beyond the last move of the line both are held at it.
  s.first = 40;
  s.last = 50;
  hold_range(s, 30);
  EXPECT_EQ(s.first, 30u);
  EXPECT_EQ(s.last, 30u);
  const auto empty = game::Game::create(9, 9, game::RuleSet{}, 7);
  EXPECT_EQ(last_move(empty), 0u);
  EXPECT_EQ(last_move(game_with(6)), 6u);
}

TEST(ReanalyzeTargets, FiltersByRangeAndLoss) {
  const auto g = game_with(6);  // 7 main-line nodes and 2 in the variation
  ASSERT_EQ(g.node_count(), 9u);
  const LossOf no_analysis = [](game::NodeKey) { return std::optional<double>(); };
  ReanalyzeRequest all;
  auto keys = targets(g, all, no_analysis, 3.0);
  EXPECT_EQ(keys.size(), 9u);
  EXPECT_EQ(keys.front(), g.root());
  // Range 0..0 on a record: the root alone.
  ReanalyzeRequest root_only{true, 0, 0, 100, false};
  EXPECT_EQ(targets(g, root_only, no_analysis, 3.0), std::vector<game::NodeKey>{g.root()});
  // Moves 2..3: the main line's two and the variation's two.
  ReanalyzeRequest middle{true, 2, 3, 100, false};
  EXPECT_EQ(targets(g, middle, no_analysis, 3.0).size(), 4u);
  // Only losses without analysis: nothing.
  ReanalyzeRequest losses{false, 0, 0, 100, true};
  EXPECT_TRUE(targets(g, losses, no_analysis, 3.0).empty());
  // With losses known, only those at the threshold or above; fewer than four classes: none.
  std::unordered_map<game::NodeKey, double> loss;
  const auto line = g.main_line();
  loss[line[2]] = 3.0;
  loss[line[3]] = 2.9;
  loss[line[5]] = 12.0;
  const LossOf known = [&](game::NodeKey k) {
    auto it = loss.find(k);
    return it == loss.end() ? std::optional<double>() : std::optional<double>(it->second);
  };
  EXPECT_EQ(targets(g, losses, known, 3.0), (std::vector<game::NodeKey>{line[2], line[5]}));
  EXPECT_TRUE(targets(g, losses, known, std::nullopt).empty());
  ReanalyzeRequest both{true, 4, 6, 100, true};
  EXPECT_EQ(targets(g, both, known, 3.0), std::vector<game::NodeKey>{line[5]});
}

TEST(ReanalyzeTargets, ThresholdIsTheFourthClassFromTheEnd) {
  const std::vector<double> six{20, 12, 6, 3, 1, 0.5};
  EXPECT_EQ(loss_threshold(six), 6.0);
  const std::vector<double> four{9, 3, 1, 0};
  EXPECT_EQ(loss_threshold(four), 9.0);
  const std::vector<double> three{3, 1, 0};
  EXPECT_FALSE(loss_threshold(three).has_value());
}

TEST(ReanalyzeQueue, HandsOutBoundedBatchesInOrder) {
  std::vector<game::NodeKey> nodes;
  const auto g = game_with(20);
  for (auto k : g.all_nodes()) nodes.push_back(k);
  Queue q;
  EXPECT_TRUE(q.empty());
  q.assign(nodes, 0);
  EXPECT_EQ(q.visits(), 1u);
  EXPECT_EQ(q.left(), nodes.size());
  std::vector<game::NodeKey> sent;
  while (!q.empty()) {
    auto batch = q.next_batch(5);
    EXPECT_LE(batch.size(), 5u);
    sent.insert(sent.end(), batch.begin(), batch.end());
  }
  EXPECT_EQ(sent, nodes);
  EXPECT_TRUE(q.next_batch().empty());
  q.assign(nodes, 100);
  q.clear();
  EXPECT_TRUE(q.empty());
}

}  // namespace
}  // namespace tavro::app::forms::reanalyze
