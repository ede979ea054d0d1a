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
    ReportCache fresh;
    (void)refresh_cache(fresh, line, analyses, classes, {1, 1});
    c.change(l, k, r);
    EXPECT_TRUE(refresh_cache(fresh, l, analyses, k, r)) << c.what;
    EXPECT_FALSE(refresh_cache(fresh, l, analyses, k, r)) << c.what;
  }
  // A NaN threshold never equals itself: never a stale report.
  classes.thresholds[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
  cache.clear();
  classes = MoveClasses::defaults();
  EXPECT_TRUE(refresh_cache(cache, line, analyses, classes, {1, 1}));
}

TEST(MoveRows, LossesFromTheMoversSideAndTheirClasses) {
  // Black 5 -> 1 loses 4; White 1 -> 5 loses 4 as well.
  GameLine line = alternating_line(2, 9);
  Analyses a;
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
  a[key(1)].candidates[Vertex::at(4, 4)] = candidate(Vertex::at(4, 4), 1, 0.0);
  const auto with_best = move_rows(line, a, MoveClasses::defaults());
  EXPECT_FALSE(with_best[0].best);
  EXPECT_EQ(with_best[1].best, Vertex::at(3, 3));
  // NaN figures give a class, never a crash.
  a[key(0)] = with_root(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(move_rows(line, a, MoveClasses::defaults())[0].move_class);
}
