// The review report cache and its per-move rows.
#include "review/report_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fixtures.h"

using namespace tavro::review;
using namespace tavro::review::test;

TEST(ReportCache, RebuildsOnlyWhenItsKeyChanges) {
  const auto line = alternating_line(6, 9);
  const auto analyses = analyses_with_losses(line, {1, 2, 3, 4, 5, 6});
  auto classes = MoveClasses::defaults();
  ReportCache cache;
  // refresh_cache returns true when it has brought the report up to date and false when the stored
  // key still matches, in which case builds stays at 1.
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
  EXPECT_FALSE(refresh_cache(cache, line, analyses, classes, {1, 1}));
  EXPECT_EQ(cache.builds, 1U);
  EXPECT_EQ(cache.line.size(), line.nodes.size());

  struct Case {
    const char* what;
    void (*change)(GameLine&, MoveClasses&, ReportRevision&);
  };
  const Case cases[] = {
      {"new analysis", [](GameLine&, MoveClasses&, ReportRevision& r) { ++r.analysis; }},
      {"an edit", [](GameLine&, MoveClasses&, ReportRevision& r) { ++r.document; }},
      {"a renamed class", [](GameLine&, MoveClasses& c, ReportRevision&) { c.names[2] = "Oops"; }},
      {"a threshold", [](GameLine&, MoveClasses& c, ReportRevision&) { c.thresholds[1] = 5; }},
      {"another line", [](GameLine& l, MoveClasses&, ReportRevision&) { l.nodes.pop_back(); }},
  };
  for (const auto& c : cases) {
    GameLine l = line;
    MoveClasses k = classes;
    ReportRevision r{1, 1};
    // A cache of its own for each case, filled with the unchanged inputs first, so that the change
    // alone can make the next refresh return true.
    ReportCache fresh;
    (void)refresh_cache(fresh, line, analyses, classes, {1, 1});
    c.change(l, k, r);
    EXPECT_TRUE(refresh_cache(fresh, l, analyses, k, r)) << c.what;
    EXPECT_FALSE(refresh_cache(fresh, l, analyses, k, r)) << c.what;
  }
  // A NaN threshold never equals itself: never a stale report.
  classes.thresholds[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
  // This second call is the one that shows it: the first also saw the threshold turn from 12 into
  // NaN, while here the inputs are the same as a moment ago and only the failed comparison forces
  // the work.
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
  cache.clear();
  classes = MoveClasses::defaults();
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
}

TEST(MoveRows, LossesFromTheMoversSideAndTheirClasses) {
  // Black 5 -> 1 loses 4; White 1 -> 5 loses 4 as well.
  GameLine line = alternating_line(2, 9);
  Analyses a;
  // Win rates are Black's too: his move drops them by 0.7 - 0.6 = 0.1, and White's move, which
  // lifts them from 0.6 to 0.75, costs White 0.15.
  a[key(0)] = with_root(5.0, 0.7);
  a[key(1)] = with_root(1.0, 0.6);
  a[key(2)] = with_root(5.0, 0.75);
  const auto rows = move_rows(line, a, MoveClasses::defaults());
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_DOUBLE_EQ(*rows[0].loss, 4.0);
  EXPECT_DOUBLE_EQ(*rows[1].loss, 4.0);
  EXPECT_NEAR(*rows[0].winrate_drop, 0.1, 1e-12);
  EXPECT_NEAR(*rows[1].winrate_drop, 0.15, 1e-12);  // White lost what Black gained
  EXPECT_EQ(rows[0].move_class, 2U);

  const auto classes = MoveClasses::defaults();
  struct Case {
    double loss;
    MoveClass cls;
  };
  for (const Case c : {Case{7, 1}, Case{0.2, 5}, Case{-3, 5}, Case{12, 0}, Case{0.5, 4}}) {
    GameLine one = alternating_line(1, 9);
    const auto rs = move_rows(one, analyses_with_losses(one, {c.loss}), classes);
    EXPECT_EQ(rs[0].move_class, c.cls) << c.loss;
  }
  // Zero or one class: everything in class 0.
  GameLine one = alternating_line(1, 9);
  EXPECT_EQ(move_rows(one, analyses_with_losses(one, {7}), MoveClasses{})[0].move_class, 0U);
}

TEST(MoveRows, WithoutThePositionBeforeAMoveKeepsItsOwnFigures) {
  GameLine line = alternating_line(2, 9);
  Analyses a;
  // Only the position after the first move is analysed. Row i describes the move of node i + 1, so
  // rows[0] can show lead, win rate and visits but has no earlier lead to take a loss from, and
  // rows[1] has no lead and 0 visits.
  a[key(1)] = with_root(2.0, 0.55, 321);
  a[key(1)].root->score_stdev = 4.5;
  const auto rows = move_rows(line, a, MoveClasses::defaults());
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_FALSE(rows[0].loss);
  EXPECT_FALSE(rows[0].move_class);
  EXPECT_DOUBLE_EQ(*rows[0].lead, 2.0);
  EXPECT_DOUBLE_EQ(*rows[0].winrate, 0.55);
  EXPECT_DOUBLE_EQ(*rows[0].lead_stdev, 4.5);
  EXPECT_EQ(rows[0].visits, 321U);
  EXPECT_FALSE(rows[1].lead);
  EXPECT_EQ(rows[1].visits, 0U);
  // The engine's first choice at the position before: only where that position has candidates.
  a[key(1)].candidates[Vertex::at(3, 3)] = candidate(Vertex::at(3, 3), 0, 1.0);
  // The position key(1) is the one before the second move, so its order 0 candidate shows up as
  // best in rows[1]; rows[0] would need candidates at key(0).
  a[key(1)].candidates[Vertex::at(4, 4)] = candidate(Vertex::at(4, 4), 1, 0.0);
  const auto with_best = move_rows(line, a, MoveClasses::defaults());
  EXPECT_FALSE(with_best[0].best);
  EXPECT_EQ(with_best[1].best, Vertex::at(3, 3));
  // NaN figures give a class, never a crash.
  a[key(0)] = with_root(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(move_rows(line, a, MoveClasses::defaults())[0].move_class);
}

namespace {
// Two reports alike in every figure.
bool same_report(const ReviewReport& a, const ReviewReport& b) {
  auto same = [](const PlayerReview& x, const PlayerReview& y) {
    // The doubles are compared exactly, not within a tolerance: an update that reaches a sum by
    // another order of additions, and so rounds differently, does not count as the same report.
    return x.present == y.present && x.moves == y.moves && x.accuracy == y.accuracy &&
           x.complexity == y.complexity && x.mean_loss == y.mean_loss &&
           x.weighted_loss == y.weighted_loss && x.top_move_rate == y.top_move_rate &&
           x.approved_rate == y.approved_rate;
  };
  return same(a.black, b.black) && same(a.white, b.white) && a.class_counts == b.class_counts &&
         a.losses == b.losses;
}
}  // namespace

TEST(ReportCache, AnUpdateFromTheChangedPositionsEqualsAReportFromScratch) {
  const auto line = alternating_line(12, 9);
  const auto classes = MoveClasses::defaults();
  // Candidates with priors at every position, so that weights, top moves and approvals count.
  Analyses start = analyses_with_losses(line, {1, 0.2, 4, 0, 7, 2, 0.4, 13, 0, 3, 1, 0.6});
  for (std::size_t i = 0; i + 1 < line.nodes.size(); ++i) {
    // The move played from position i sits in node i + 1. It ranks first at positions 0, 3, 6 and
    // 9 and second elsewhere, behind (8, 8), so both players have some top moves and some misses.
    const auto& next = *line.nodes[i + 1].move;
    auto& a = start[line.nodes[i].node];
    const double lead = a.root->score_lead;
    a.candidates[next.vertex] = candidate(next.vertex, i % 3 == 0 ? 0 : 1, lead - 0.3, 0.4);
    a.candidates[Vertex::at(8, 8)] = candidate(Vertex::at(8, 8), i % 3 == 0 ? 1 : 0, lead, 0.5);
  }
  struct Case {
    const char* what;
    std::vector<NodeKey> named;  // the nodes the revision names (none: not recorded)
    void (*change)(Analyses&);
  };
  // The root lead of a position enters the loss of two moves, the one into it and the one out of
  // it: a change at key(5) bears on moves 5 and 6. The first and last positions have just one such
  // move.
  const Case cases[] = {
      {"a position's summary", {key(5)}, [](Analyses& a) { a[key(5)].root->score_lead += 6; }},
      {"the position before a move ranks it first",
       {key(3)},
       [](Analyses& a) { a[key(3)].candidates.begin()->second.order = 0; }},
      {"a search finished", {key(7)}, [](Analyses& a) { a[key(7)].completed = false; }},
      {"the first and the last position",
       {key(0), key(12)},
       [](Analyses& a) {
         a[key(0)].root->score_lead = -2;
         a[key(12)].root->score_lead = 30;
       }},
      {"a position's analysis gone", {key(8)}, [](Analyses& a) { a.erase(key(8)); }},
      {"a position off the line",
       {NodeKey{99, 1}},
       [](Analyses& a) {
         a[NodeKey{99, 1}] = {};
       }},
      {"a change the log was not told of", {}, [](Analyses& a) { a[key(2)].root->score_lead = 9; }},
  };
  for (const auto& c : cases) {
    Analyses analyses = start;
    AnalysisChanges changes;
    ReportCache cache;
    ASSERT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 0, 1}, &changes));
    c.change(analyses);
    // The log has to name the nodes under the new analysis revision before the refresh. Without
    // that the cache can't know which positions are out of date and falls back on a full build:
    // builds 2 and updates 0, in place of 1 and 1.
    if (!c.named.empty()) changes.record(1, c.named);
    ASSERT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1, 1}, &changes)) << c.what;
    EXPECT_TRUE(same_report(cache.report, build_report(line, analyses, classes, 0, 1e9))) << c.what;
    EXPECT_EQ(cache.builds, c.named.empty() ? 2U : 1U) << c.what;
    EXPECT_EQ(cache.updates, c.named.empty() ? 0U : 1U) << c.what;
    EXPECT_FALSE(refresh_cache(cache, line, analyses, classes, {1, 1, 1}, &changes)) << c.what;
  }
  // An edit of the game or a changed class scheme is never brought up to date piecemeal.
  Analyses analyses = start;
  AnalysisChanges changes;
  ReportCache cache;
  (void)refresh_cache(cache, line, analyses, classes, {1, 0, 1}, &changes);
  changes.record(1, std::vector{key(4)});
  auto stricter = classes;
  stricter.thresholds[2] = 2;
  // The log names only key(4), but a threshold bears on the class of all moves, so patching that
  // one position would leave the other moves counted under the old scheme.
  ASSERT_TRUE(refresh_cache(cache, line, analyses, stricter, {1, 1, 1}, &changes));
  EXPECT_EQ(cache.builds, 2U);
  EXPECT_TRUE(same_report(cache.report, build_report(line, analyses, stricter, 0, 1e9)));
  changes.record(2, std::vector{key(4)});
  // The document revision goes from 1 to 2 here, and that rules out an update, although the log
  // names the node for analysis revision 2.
  ASSERT_TRUE(refresh_cache(cache, line, analyses, stricter, {2, 2, 1}, &changes));
  EXPECT_EQ(cache.builds, 3U);
}
