/*
 * Checks three calculations with small hand-made inputs: how ownership lost between two positions
 * is summed over a three-by-three grid of regions, which chains count as dead from ownership, and
 * when a running analysis may stop. The first two are plain calls on row-by-row arrays. The
 * stopping rule carries state: each call adds to a SettleWindow, so the order and the times of the
 * samples within a test decide its verdicts.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "review/lossmap.h"
#include "review/settle.h"

namespace tavro::review {
namespace {

TEST(LossMap, CornerLossOnNineteen) {
  std::vector<float> before(361, 0.0f), after(361, 0.0f);
  // The two-by-two top left corner: four points each drop by 0.6, so region 0 sums to 2.4, above
  // the 1.0 threshold. For White the sign flips, and the region is still listed at -2.4, so the
  // threshold applies to the size of the sum.
  for (int i : {0, 1, 19, 20}) after[i] = -0.6f;
  auto m = loss_by_thirds(before, after, 19, 19, 1.0, false);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->regions.size(), 1u);
  EXPECT_NEAR(m->regions[0].first, 2.4, 1e-6);
  EXPECT_EQ(m->regions[0].second, 0);
  EXPECT_NEAR(m->total, 2.4, 1e-6);
  auto white = loss_by_thirds(before, after, 19, 19, 1.0, true);
  EXPECT_NEAR(white->regions[0].first, -2.4, 1e-6);
}

TEST(LossMap, EqualMagnitudesKeepRegionOrder) {
  std::vector<float> before(81, 0.0f), after(81, 0.0f);
  after[0] = 1.5f;           // region 0: -1.5
  after[8 * 9 + 8] = -1.5f;  // region 8: +1.5
  auto m = loss_by_thirds(before, after, 9, 9, 1.0, false);
  ASSERT_EQ(m->regions.size(), 2u);
  EXPECT_EQ(m->regions[0].second, 0);
  EXPECT_EQ(m->regions[1].second, 8);
}

TEST(LossMap, NarrowBoardUsesTheFirstColumnThird) {
  std::vector<float> before(10, 0.0f), after(10, -1.0f);
  auto m = loss_by_thirds(before, after, 2, 5, 0.5, false);
  ASSERT_TRUE(m);
  std::vector<std::uint8_t> regions;
  for (auto& [sum, r] : m->regions) regions.push_back(r);
  std::sort(regions.begin(), regions.end());
  // Regions count row by row, three to a row, so 0, 3 and 6 are the first column third of each row
  // third.
  EXPECT_EQ(regions, (std::vector<std::uint8_t>{0, 3, 6}));
  EXPECT_FALSE(loss_by_thirds(before, std::vector<float>(9, 0.0f), 2, 5, 0.5, false));
}

TEST(DeadStones, ChainMeanAgainstThreshold) {
  // A white chain of two stones and a black stone on a 3 x 3 board.
  std::vector<std::uint8_t> cells{2, 2, 0, 0, 0, 0, 0, 0, 1};
  std::vector<float> own(9, 0.0f);
  // Positive ownership is Black's, so it counts against white stones. The chain is judged by its
  // mean: 0.6 exceeds 0.55 and both stones are dead.
  own[0] = 0.6f;
  own[1] = 0.6f;
  auto dead = dead_stones_from_ownership(cells, 3, 3, own, 0.55);
  ASSERT_TRUE(dead);
  EXPECT_EQ(*dead, (std::vector<DeadPoint>{{0, 0}, {1, 0}}));
  own[1] = 0.4f;  // mean 0.5
  EXPECT_TRUE(dead_stones_from_ownership(cells, 3, 3, own, 0.55)->empty());
  own[8] = -0.9f;
  EXPECT_EQ(*dead_stones_from_ownership(cells, 3, 3, own, 0.55), (std::vector<DeadPoint>{{2, 2}}));
  // Ownership of the wrong size gives no result at all, unlike the empty list for a board without
  // dead stones.
  EXPECT_FALSE(dead_stones_from_ownership(cells, 3, 3, std::vector<float>(8, 0.0f), 0.55));
}

// ---- Settle rule ----------------------------------------------------------------------

using namespace std::chrono_literals;

SettleSample sample(std::uint32_t visits, double winrate = 0.5, double score = 1.0,
                    std::vector<std::tuple<Vertex, double, double>> cands = {}) {
  SettleSample s;
  s.node = test::key(1);
  s.visits = visits;
  s.winrate = winrate;
  s.score = score;
  s.candidates = std::move(cands);
  return s;
}

TEST(Settle, AnchorFoundOnTheSixthSample) {
  SettleWindow w;
  SettleConfig c;
  auto t0 = SettleClock::now();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(settle(w, c, sample(600 * (i + 1)), t0 + i * 1s), SettleVerdict::Continue) << i;
  }
  // The first sample is now 5 s and 3000 visits back; the fifth call had only 4 s and 2400 visits
  // behind it.
  EXPECT_EQ(settle(w, c, sample(3600), t0 + 5s), SettleVerdict::Settled);
}

TEST(Settle, SpreadOfExactlyTheToleranceSettles) {
  SettleWindow w;
  SettleConfig c;
  auto t0 = SettleClock::now();
  (void)settle(w, c, sample(100, 0.5, 1.0), t0);
  // In doubles 0.501 - 0.5 comes out slightly above 0.001, so a bare comparison of the difference
  // would fail here.
  EXPECT_EQ(settle(w, c, sample(3100, 0.501, 1.1), t0 + 5s), SettleVerdict::Settled);
  w.clear();
  (void)settle(w, c, sample(100, 0.5, 1.0), t0);
  EXPECT_EQ(settle(w, c, sample(3100, 0.5011, 1.0), t0 + 5s), SettleVerdict::Continue);
}

TEST(Settle, LateCandidateDelaysSettling) {
  SettleWindow w;
  SettleConfig c;
  auto t0 = SettleClock::now();
  Vertex a = Vertex::at(3, 3), b = Vertex::at(4, 4);
  (void)settle(w, c, sample(100, 0.5, 1, {{a, 0.5, 1}}), t0);
  (void)settle(w, c, sample(1000, 0.5, 1, {{a, 0.5, 1}, {b, 0.4, 0}}), t0 + 3s);
  // Five seconds back lies the first sample, which lacks b.
  EXPECT_EQ(settle(w, c, sample(3200, 0.5, 1, {{a, 0.5, 1}, {b, 0.4, 0}}), t0 + 5s),
            SettleVerdict::Continue);
  // Once the window starts after b's arrival it settles.
  EXPECT_EQ(settle(w, c, sample(4100, 0.5, 1, {{a, 0.5, 1}, {b, 0.4, 0}}), t0 + 8s),
            SettleVerdict::Settled);
}

TEST(Settle, AnotherNodeResetsTheWindowAndTheClock) {
  SettleWindow w;
  SettleConfig c;
  c.max_seconds = 10;
  auto t0 = SettleClock::now();
  (void)settle(w, c, sample(100), t0);
  SettleSample other = sample(50);
  other.node = test::key(2);
  EXPECT_EQ(settle(w, c, other, t0 + 9s), SettleVerdict::Continue);
  EXPECT_EQ(w.samples.size(), 1u);
  EXPECT_EQ(*w.start, t0 + 9s);
  // Node 2's clock would reach its 10 s limit here.
  EXPECT_EQ(settle(w, c, sample(60), t0 + 19s), SettleVerdict::Continue);  // node 1 again: fresh
  // The winrate jump rules out settling, so only the clock can end this.
  EXPECT_EQ(settle(w, c, sample(70, 0.9), t0 + 29s), SettleVerdict::Limit);
}

TEST(Settle, LimitsAndNoLimits) {
  SettleWindow w;
  SettleConfig c;
  auto t0 = SettleClock::now();
  EXPECT_EQ(settle(w, c, sample(500000), t0), SettleVerdict::Limit);  // a first sample at the limit
  w.clear();
  c.max_seconds = 0;
  c.max_visits = 0;
  (void)settle(w, c, sample(10, 0.1), t0);
  EXPECT_EQ(settle(w, c, sample(9000000, 0.9), t0 + 100000s), SettleVerdict::Continue);
}

TEST(Settle, SettingsFallBackToDefaults) {
  auto c = SettleConfig::from_settings(-1, std::nan(""), 2, std::numeric_limits<double>::infinity(),
                                       10, 20);
  // Negative, NaN and infinite settings are replaced; the valid window of 2 is kept.
  EXPECT_DOUBLE_EQ(c.winrate_tolerance, 0.001);
  EXPECT_DOUBLE_EQ(c.score_tolerance, 0.1);
  EXPECT_DOUBLE_EQ(c.window_seconds, 2);
  EXPECT_DOUBLE_EQ(c.max_seconds, 600);
}

}  // namespace
}  // namespace tavro::review
