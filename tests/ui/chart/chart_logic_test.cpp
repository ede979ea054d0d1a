// The chart's record of the line, its view arithmetic, the hover card's texts and the strip's
// layout.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "fixture.h"
#include "fuzz_chart.h"
#include "i18n/localizer.h"
#include "ui/chart/card.h"
#include "ui/chart/series.h"
#include "ui/chart/strip_layout.h"
#include "ui/chart/view.h"

namespace tavro::ui::chart {
namespace {

using testing::Fixture;
using testing::key;
// INF and NaN stand in for bad numbers in the cases below: a lead, a view bound, a zoom factor, a
// scale, a pixel and a measured width.
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

class Chart : public ::testing::Test {
 protected:
  // The expected texts below are literal English ("half", "Start", "Mistake"), so the language has
  // to be set before each test.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

// ---- series -----------------------------------------------------------------------------------

TEST_F(Chart, SeriesPhasesFollowTheBoardSize) {
  // The expected ends are 15% and 50% of the board's points, each rounded up. On 19x19 the 361
  // points give 54.15 and 180.5, hence 55 and 181; on 2x2 they give 0.6 and 2, hence 1 and 2.
  struct Case {
    std::uint8_t size;
    std::uint32_t opening, endgame;
  };
  for (auto c : {Case{9, 13, 41}, Case{19, 55, 181}, Case{2, 1, 2}, Case{25, 94, 313}}) {
    const auto s = Fixture(3, c.size).build();
    EXPECT_EQ(s.opening_end, c.opening) << int(c.size);
    EXPECT_EQ(s.endgame_start, c.endgame) << int(c.size);
    EXPECT_EQ(s.board_points, float(c.size) * c.size);
  }
}

TEST_F(Chart, SeriesOfOnlyTheRootHasOneEntryWithoutAMove) {
  const auto s = Fixture(0).build();
  ASSERT_EQ(s.size(), 1u);
  // A mover of 2 means no move was played; 0 is Black and 1 is White, as the moves test checks.
  // vertex() is then unset, which differs from the empty string it gives for a pass.
  EXPECT_EQ(s.mover[0], 2);
  EXPECT_FALSE(s.vertex(0));
  EXPECT_FALSE(s.has_marks());
}

TEST_F(Chart, SeriesValuesComeOnlyFromAnsweredEntries) {
  Fixture f(3);
  f.score(1, 2.5, 0.6, 3.0);
  // Entry 2 has been asked about and holds a candidate but no root answer. All its values must
  // stay unset, so a candidate alone does not count as an answer.
  f.at(2).visits_requested = 100;  // pending: no root yet
  review::Candidate c;
  c.move = review::Vertex::at(3, 3);
  f.at(2).candidates[c.move] = c;
  // Each value is judged on its own: the lead that is not a number is dropped while the win rate
  // beside it is kept.
  f.score(3, std::numeric_limits<double>::quiet_NaN(), 0.4);
  const auto s = f.build();
  EXPECT_EQ(s.score[1], 2.5F);
  EXPECT_EQ(s.winrate[1], 0.6F);
  EXPECT_EQ(s.score_stdev[1], 3.0F);
  EXPECT_FALSE(s.score[2]);
  EXPECT_FALSE(s.winrate[2]);
  EXPECT_FALSE(s.area[2]);
  EXPECT_FALSE(s.score[3]);  // not a number: a gap, never drawn
  EXPECT_EQ(s.winrate[3], 0.4F);
  EXPECT_FALSE(s.score[0]);
}

TEST_F(Chart, SeriesAreaCountsOnlyAWholeOwnershipMap) {
  Fixture f(2);
  f.score(1, 1);
  f.score(2, 1);
  // Black gets the 100 points at 0.5 and the one at 0.12, so 101. White gets the 50 at -0.9 plus
  // the komi of 6.5, so 56.5. The NaN, the -0.11 and the points left at 0 count for neither.
  std::vector<float> map(361, 0.0F);
  for (int i = 0; i < 100; ++i) map[i] = 0.5F;
  for (int i = 100; i < 150; ++i) map[i] = -0.9F;
  map[200] = NaN;
  map[201] = 0.12F;   // at the threshold: Black's
  map[202] = -0.11F;  // below it: nobody's
  f.at(1).ownership = map;
  // One value short of the 361 points of a 19x19 board, so the map is refused whole instead of
  // being counted in part, although the entry has a score.
  f.at(2).ownership = std::vector<float>(360, 1.0F);
  const auto s = f.build();
  ASSERT_TRUE(s.area[1]);
  EXPECT_EQ(s.area[1]->first, 101.0F);
  EXPECT_EQ(s.area[1]->second, 50.0F + 6.5F);
  EXPECT_FALSE(s.area[2]);
}

TEST_F(Chart, SeriesMovesLossesAndTheHiddenMove) {
  Fixture f(3);
  // A pass is still a move: entry 2 keeps White as its mover, and its vertex is present but empty.
  f.line.nodes[2].move->vertex = review::Vertex::pass();
  f.score(0, 0);
  f.score(1, -5);  // Black lost 5
  f.score(2, -4);
  ReviewContext ctx;
  // The question is put at entry 2, so entry 3, the first one after it, is the one hidden.
  ctx.question = key(2);
  const auto s = f.build(ctx);
  EXPECT_EQ(s.mover[1], 0);
  EXPECT_EQ(s.mover[2], 1);
  EXPECT_EQ(s.vertex(2), std::string());
  EXPECT_EQ(s.vertex(1), "B19");
  ASSERT_TRUE(s.change[1]);
  // A change is positive when the mover lost points. Black's move 1 took the lead from 0 to -5, so
  // the change is 5, not -5.
  EXPECT_FLOAT_EQ(*s.change[1], 5.0F);
  EXPECT_EQ(s.loss_class[1], (std::pair<bool, std::uint8_t>{true, 2}));  // inaccuracy (3 ≤ 5 < 6)
  EXPECT_FALSE(s.loss_class[3].first);                                   // no answer at 3
  EXPECT_EQ(s.hidden, (std::vector<bool>{false, false, false, true}));
}

// A line whose move 3 (Black) both lost 8 points and was the engine's clear choice.
Fixture findings_fixture() {
  Fixture f(6);
  for (std::size_t i = 0; i <= 6; ++i) f.score(i, 0);
  f.score(3, -8);  // Black's move 3 lost 8
  f.score(4, 0);   // White's move 4 lost 8 (from 8 down... White's lead went -8 -> 0)
  review::Candidate best, other;
  best.move = f.line.nodes[3].move->vertex;
  best.score_lead = 5;
  best.order = 0;
  other.move = review::Vertex::at(10, 10);
  other.score_lead = 0;
  other.order = 1;
  // The candidates go on entry 2, the position before move 3, because that is where the choice of
  // move 3 was made. The move played is first in order and leads the other candidate by 5 points,
  // which makes it a highlight.
  f.at(2).candidates[best.move] = best;
  f.at(2).candidates[other.move] = other;
  return f;
}

TEST_F(Chart, SeriesMarksFollowTheFilter) {
  using Tag = review::FindingsKindTag;
  const Fixture f = findings_fixture();
  // A side of 2 means the move has no mark; kind 0 is a loss and 1 a highlight. The 8 points lost
  // fall in class 1, so filtering by class 1 marks the move and by class 0 does not.
  struct Case {
    review::FindingsFilter filter;
    std::size_t at;
    std::uint8_t side, kind;
  };
  const Case cases[] = {
      {{review::COLOUR_EITHER, {Tag::Mistakes}}, 3, 0, 0},
      {{review::COLOUR_EITHER, {Tag::All}}, 3, 0, 1},  // the highlight replaces the loss
      {{review::COLOUR_EITHER, {Tag::Highlights}}, 3, 0, 1},
      {{review::COLOUR_WHITE, {Tag::Mistakes}}, 3, 2, 0},  // White's only: Black's move unmarked
      {{review::COLOUR_EITHER, {Tag::Class, 1}}, 3, 0, 0},
      {{review::COLOUR_EITHER, {Tag::Class, 0}}, 3, 2, 0},
  };
  for (const auto& c : cases) {
    ReviewContext ctx;
    ctx.filter = c.filter;
    ctx.full_budget = 1000;
    const auto s = f.build(ctx);
    EXPECT_EQ(s.marks[c.at].side, c.side) << int(c.filter.kind.tag) << " " << int(c.filter.player);
    // The other fields of a mark are checked only where there is one, that is where the side is
    // Black's or White's.
    if (c.side < 2) {
      EXPECT_EQ(s.marks[c.at].kind, c.kind);
      EXPECT_EQ(s.marks[c.at].klass, 1);  // 8 points: a mistake
      EXPECT_EQ(s.marks[c.at].low, 1);    // 500 visits of 1000
      EXPECT_FLOAT_EQ(s.marks[c.at].loss, 8.0F);
    }
  }
  ReviewContext ctx;
  ctx.question = key(2);  // the guess asks about move 3: no mark there
  EXPECT_EQ(f.build(ctx).marks[3].side, 2);
}

TEST_F(Chart, SeriesClassesAreSafeWithZeroOrOneClass) {
  Fixture f(2);
  f.score(0, 0);
  f.score(1, -30);
  // With no threshold at all, or with just one, a loss of 30 points must still get class 0 rather
  // than an index past the list.
  for (auto thresholds : {std::vector<double>{}, std::vector<double>{5}}) {
    ReviewContext ctx;
    ctx.classes = review::MoveClasses::from_thresholds(thresholds);
    const auto s = f.build(ctx);
    EXPECT_EQ(s.loss_class[1], (std::pair<bool, std::uint8_t>{true, 0}));
  }
  ReviewContext ctx;
  std::vector<double> many(300);
  // The thresholds fall from 300 to 1 in steps of 1. A loss of 30 first reaches the one at index
  // 270, which does not fit the 8-bit class; a plain cast would wrap it to 14, a much graver
  // class.
  for (std::size_t i = 0; i < many.size(); ++i) many[i] = 300.0 - double(i);
  ctx.classes = review::MoveClasses::from_thresholds(many);
  EXPECT_EQ(f.build(ctx).loss_class[1].second, 255);  // class 270, clamped
}

TEST_F(Chart, SeriesDecidedStretches) {
  struct Case {
    // A stretch needs five positions in a row with the same side decided. Four are too few, and a
    // position without an answer splits five answered ones into two and three. In the last case
    // the five low rates are White's stretch, and the single 0.96 after them is Black's and too
    // short to add another.
    std::vector<std::optional<double>> rates;
    std::size_t stretches;
  };
  const Case cases[] = {
      {{0.96, 0.96, 0.96, 0.96, 0.96}, 1},
      {{0.96, 0.96, 0.96, 0.96}, 0},
      {{0.96, 0.96, std::nullopt, 0.96, 0.96, 0.96}, 0},
      {{0.04, 0.04, 0.04, 0.04, 0.04, 0.96}, 1},
  };
  for (const auto& c : cases) {
    // A fixture of n moves has n + 1 entries, the root being the first, so it takes one move fewer
    // than there are rates.
    Fixture f(c.rates.size() - 1);
    for (std::size_t i = 0; i < c.rates.size(); ++i)
      if (c.rates[i]) f.score(i, 0, *c.rates[i]);
    EXPECT_EQ(f.build().decided.size(), c.stretches);
  }
}

TEST_F(Chart, SeriesToleratesOddBoardsAndLongLines) {
  for (auto [w, h] : {std::pair{2, 2}, std::pair{25, 25}, std::pair{19, 13}}) {
    Fixture f(5);
    f.line.width = static_cast<std::uint8_t>(w);
    f.line.height = static_cast<std::uint8_t>(h);
    f.score(2, 1);
    // The map is sized to the board's own width times height, 247 for 19x13, so the count must use
    // both sides and not assume a square.
    f.at(2).ownership = std::vector<float>(std::size_t(w) * h, 1.0F);
    const auto s = f.build();
    ASSERT_TRUE(s.area[2]);
    EXPECT_EQ(s.area[2]->first, float(w * h));
  }
  Fixture f(10000);
  EXPECT_EQ(f.build().size(), 10001u);
}

// ---- view -------------------------------------------------------------------------------------

TEST_F(Chart, ClampAndZoom) {
  // The last position is n - 1 and a window spans at least 10 moves. One that runs over an end is
  // shifted with its width kept: -20 to 30 becomes 0 to 50, and 290 to 320 becomes 269 to 299. A
  // line too short for 10 moves is shown whole, as it is when a bound is NaN.
  struct Case {
    std::size_t n;
    float lo, hi;
    float want_lo, want_hi;
  };
  const Case clamps[] = {
      {1, 0, 0, 0, 0},           {8, 2, 3, 0, 7},        {300, -20, 30, 0, 50},
      {300, 290, 320, 269, 299}, {300, NaN, 50, 0, 299}, {300, NaN, NaN, 0, 299},
      {300, 10, 12, 10, 20},     {0, 5, 9, 0, 0},
  };
  for (const auto& c : clamps) {
    auto [lo, hi] = chart::clamp_view(c.n, c.lo, c.hi);
    EXPECT_FLOAT_EQ(lo, c.want_lo) << c.n << " " << c.lo << " " << c.hi;
    EXPECT_FLOAT_EQ(hi, c.want_hi) << c.n << " " << c.lo << " " << c.hi;
  }
  // Factors that are not positive and finite only clamp.
  for (float factor : {0.0F, -2.0F, INF, NaN}) {
    // The window from 100 to 120 is already valid, so clamping leaves it as it was and any
    // difference would come from the factor.
    auto [lo, hi] = chart::zoom_about(300, 100, 120, factor, 110);
    EXPECT_FLOAT_EQ(lo, 100);
    EXPECT_FLOAT_EQ(hi, 120);
  }
  // The factor divides the width and the point zoomed about keeps its place: 300 moves become 150,
  // still centred on 150.
  auto [lo, hi] = chart::zoom_about(301, 0, 300, 2, 150);
  EXPECT_FLOAT_EQ(lo, 75);
  EXPECT_FLOAT_EQ(hi, 225);
  // A factor of 100 would leave 0.2 of a move from the 20 shown, so the least width of 10 holds
  // instead.
  std::tie(lo, hi) = chart::zoom_about(301, 100, 120, 100, 110);  // stops at 10 moves
  EXPECT_FLOAT_EQ(hi - lo, 10);
  // Here the width would grow to 20,000 moves, so the window stops at the whole line, 0 to 300.
  std::tie(lo, hi) = chart::zoom_about(301, 100, 120, 0.001F, 110);  // and at the line
  EXPECT_FLOAT_EQ(lo, 0);
  EXPECT_FLOAT_EQ(hi, 300);
}

TEST_F(Chart, KeepInViewScrollsTheWindowToTheBoard) {
  struct Case {
    std::size_t current;
    float lo, hi;
  };
  // The window keeps its width of 20 and scrolls just far enough to leave 2 moves beyond the
  // current one: 150 gives 132 to 152, and 40 gives 38 to 58. Move 110 is already inside, so
  // nothing scrolls, and move 0 stops at the start of the line.
  for (auto c : {Case{150, 132, 152}, Case{40, 38, 58}, Case{110, 100, 120}, Case{0, 0, 20}}) {
    auto [lo, hi] = chart::keep_in_view(300, c.current, 100, 120);
    EXPECT_FLOAT_EQ(lo, c.lo) << c.current;
    EXPECT_FLOAT_EQ(hi, c.hi) << c.current;
  }
  // The stored window scrolls only when the board moved since it was stored.
  ChartZoom z{100, 120, 300, 110};
  auto [lo, hi] = chart::view_window(z, 300, 150);
  EXPECT_FLOAT_EQ(lo, 132);
  // With the stored index equal to the current move the window stays at 100, although move 150
  // lies outside it. That lets a reader look elsewhere on the line without being pulled back.
  z.index = 150;
  std::tie(lo, hi) = chart::view_window(z, 300, 150);
  EXPECT_FLOAT_EQ(lo, 100);
  // A stored window over the whole line follows the line as it grows.
  std::tie(lo, hi) = chart::view_window(ChartZoom{0, 99, 100, 99}, 150, 149);
  // The window stored for 100 positions covered 0 to 99, the whole line, so with 150 positions it
  // reaches 149.
  EXPECT_FLOAT_EQ(hi, 149);
  std::tie(lo, hi) = chart::view_window(std::nullopt, 1, 0);
  EXPECT_FLOAT_EQ(hi, 0);
}

TEST_F(Chart, PositionsAndScreen) {
  // The plot is 300 pixels wide for 300 moves, so one pixel is one move and x is the move plus
  // 100. A pixel beyond either side gives the end position on that side.
  ChartGeometry g{
      .left = 100, .top = 0, .right = 400, .bottom = 100, .count = 301, .lo = 0, .hi = 300};
  EXPECT_FLOAT_EQ(chart::move_to_x(g, 150), 250);
  EXPECT_FLOAT_EQ(chart::move_to_x(g, 400), 400);  // limited to the last
  EXPECT_EQ(chart::x_to_move(g, 250), 150u);
  EXPECT_EQ(chart::x_to_move(g, 251.4F), 151u);
  EXPECT_EQ(chart::x_to_move(g, -50), 0u);
  EXPECT_EQ(chart::x_to_move(g, 1e9F), 300u);
  EXPECT_EQ(chart::x_to_move(g, NaN), 0u);
  g.lo = 10.4F;
  g.hi = 30.6F;
  // With a window from 10.4 to 30.6, rounding alone would give 10 at the left and 31 at the right,
  // both outside it; the result is held to the whole positions within.
  EXPECT_EQ(chart::x_to_move(g, 0), 11u);     // the first whole position inside
  EXPECT_EQ(chart::x_to_move(g, 1000), 30u);  // and the last
  ChartGeometry one{.left = 0, .top = 0, .right = 100, .bottom = 50, .count = 1};
  // A single position has no span to divide by, so it is placed in the middle of the plot.
  EXPECT_FLOAT_EQ(chart::move_to_x(one, 0), 50);
  EXPECT_EQ(chart::x_to_move(one, 90), 0u);

  ChartGeometry v{
      .left = 0, .top = 0, .right = 100, .bottom = 100, .count = 10, .scale = 20, .points = 361};
  // The centre is y 50 and the scale of 20 points fills the half above it, so Black's lead of 10
  // lies halfway up, at 25.
  EXPECT_FLOAT_EQ(chart::value_to_y(v, Measure::Points, 10), 25);
  EXPECT_FLOAT_EQ(chart::value_to_y(v, Measure::Points, 300), 0);  // along the edge
  EXPECT_FLOAT_EQ(chart::value_to_y(v, Measure::Winrate, 0.25F), 75);
  EXPECT_FLOAT_EQ(chart::value_to_y(v, Measure::Winrate, 7), 0);
  EXPECT_FLOAT_EQ(chart::value_to_y(v, Measure::Territory, 361), 0);
  v.scale = 0;
  // A scale of 0 must not turn into a division by zero, which would put an infinite or NaN
  // coordinate in the plot.
  EXPECT_TRUE(std::isfinite(chart::value_to_y(v, Measure::Points, 1)));
}

TEST_F(Chart, ScoreScale) {
  std::vector<std::optional<float>> score(41, 1.0F);
  score[20] = 30;
  // The scale comes from a high rank of the sorted sizes, not the largest. Index 39 of the 41 is
  // still 1, so the lone 30 does not flatten the rest of the line, and the least scale of 11
  // applies.
  EXPECT_FLOAT_EQ(chart::score_scale(score, 0, 40), 11);  // k = 39 of 41
  EXPECT_FLOAT_EQ(chart::score_scale({}, 0, 0), 11);
  std::vector<std::optional<float>> none(5);
  EXPECT_FLOAT_EQ(chart::score_scale(none, 0, 4), 11);
  std::vector<std::optional<float>> big{20.0F, -25.0F, INF, NaN, std::nullopt};
  // Leads count by size whichever side is ahead, and those that are not finite are skipped: the
  // largest is 25, and a tenth more makes 27.5.
  EXPECT_FLOAT_EQ(chart::score_scale(big, 0, 4), 27.5F);
  EXPECT_FLOAT_EQ(chart::score_scale(big, 0, 0), 22.0F);  // only the visible slice
}

TEST_F(Chart, AxesAndTicks) {
  const auto axis = chart::value_axis(Measure::Points, 11, 361);
  ASSERT_EQ(axis.size(), 3u);
  EXPECT_EQ(axis[0].label, "0");
  EXPECT_EQ(axis[1].label, "B+10");
  EXPECT_EQ(axis[2].label, "W+10");
  const auto wr = chart::value_axis(Measure::Winrate, 11, 361);
  ASSERT_EQ(wr.size(), 3u);
  // Both labels name the side that is ahead, so the lower line, where Black's rate is 25%, reads
  // as White's 75%.
  EXPECT_EQ(wr[0].label, "B 75%");
  EXPECT_EQ(wr[1].label, "50%");
  EXPECT_EQ(wr[2].label, "W 75%");
  const auto area = chart::value_axis(Measure::Territory, 11, 360);
  ASSERT_EQ(area.size(), 5u);
  EXPECT_EQ(area[1].label, "90");
  EXPECT_EQ(area[2].label, "half");
  EXPECT_EQ(area[4].label, "0");
  EXPECT_EQ(chart::value_axis(Measure::Points, NaN, 361).size(), 3u);

  // A step is rounded up to a round number, and one that is zero or not finite becomes 1, so the
  // ticks always advance.
  EXPECT_EQ(chart::nice_step(3), 5);
  EXPECT_EQ(chart::nice_step(5.5), 10);
  EXPECT_EQ(chart::nice_step(0), 1);
  EXPECT_EQ(chart::nice_step(-INF), 1);
  // At 44 pixels a label, 440 pixels hold 10 of them. 300 moves over 10 labels is a step of 30,
  // rounded up to 50.
  EXPECT_EQ(chart::tick_moves(0, 300, 440, 44),
            (std::vector<std::size_t>{0, 50, 100, 150, 200, 250, 300}));
  EXPECT_EQ(chart::tick_moves(3, 3, 100, 44), (std::vector<std::size_t>{3}));
  EXPECT_EQ(chart::tick_moves(0, 5, 1000, 44).size(), 6u);  // a step of at least 1
  // The pieces per move follow the room each move has: 3 pixels give 2 pieces, and 90 pixels give
  // 16.
  EXPECT_EQ(chart::subdivisions(900, 0, 300), 2);
  EXPECT_EQ(chart::subdivisions(900, 0, 10), 16);
}

TEST_F(Chart, SmoothRunsKeepGapsAndNeverOvershoot) {
  std::vector<std::optional<float>> v{1.0F, 2.0F, std::nullopt, 3.0F,
                                      4.0F, 2.0F, std::nullopt, 7.0F};
  // The two gaps split the values into runs of 2, 3 and 1. With 4 pieces per move the sizes are 1
  // x 4 + 1 = 5, 2 x 4 + 1 = 9, and 1 for the value on its own. Positions stay those of the whole
  // line, so the second run starts at 3.
  const auto runs = smooth_runs(v, 4);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].size(), 5u);  // (m - 1) k + 1
  EXPECT_EQ(runs[1].size(), 9u);
  EXPECT_EQ(runs[2].size(), 1u);
  EXPECT_EQ(runs[1].front(), (std::pair{3.0F, 3.0F}));
  EXPECT_EQ(runs[1].back(), (std::pair{5.0F, 2.0F}));
  // A count of 0 pieces is taken as 1, which leaves just the three values themselves.
  EXPECT_EQ(smooth_runs(v, 0)[1].size(), 3u);

  std::mt19937 random(7);
  std::uniform_real_distribution<float> value(-50, 50);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::optional<float>> values(2 + random() % 30);
    for (auto& x : values) x = value(random);
    const int k = 1 + static_cast<int>(random() % 16);
    for (const auto& run : smooth_runs(values, k)) {
      for (const auto& [pos, y] : run) {
        const auto j = static_cast<std::size_t>(std::floor(pos));
        // Each sample must lie between the two values around it. At the last position there is no
        // next value, so the index is held to the end. The values have no gaps here, which is what
        // allows them to be dereferenced.
        const float a = *values[j], b = *values[std::min(j + 1, values.size() - 1)];
        EXPECT_GE(y, std::min(a, b) - 1e-3F);
        EXPECT_LE(y, std::max(a, b) + 1e-3F);
      }
    }
  }
}

// ---- hover card -------------------------------------------------------------------------------

TEST_F(Chart, HoverCardTexts) {
  Fixture f(4);
  f.line.nodes[2].move->vertex = review::Vertex::pass();
  // Without a move the title has the number alone, with neither a colour nor a vertex.
  f.line.nodes[4].move.reset();  // a setup node
  f.score(0, 0.0, 0.5);
  f.score(1, -2.34, 0.38, 4.1);
  f.score(2, 3.5, 0.62, 0.0);
  f.at(1).ownership = std::vector<float>(361, 0.0F);
  const auto s = f.build();
  const auto start = chart::hover_card(s, 0);
  EXPECT_EQ(start.title, "Start");
  EXPECT_EQ(start.winrate, "B 50.0%");
  EXPECT_FALSE(start.change);
  const auto one = chart::hover_card(s, 1);
  EXPECT_EQ(one.title, "Move 1 · B B19");
  EXPECT_EQ(one.score, "W+2.3 ±4.1");
  EXPECT_EQ(one.winrate, "W 62.0%");
  EXPECT_EQ(one.area, "B 0 · W 0 + 6.5");
  ASSERT_TRUE(one.change);
  // The card shows a loss with a minus sign, the opposite of the series, where a loss is positive.
  // Black went from 0.0 to -2.34, so it reads -2.3.
  EXPECT_EQ(one.change->first, "-2.3");
  const auto pass = chart::hover_card(s, 2);
  EXPECT_EQ(pass.title, "Move 2 · W pass");
  EXPECT_EQ(pass.score, "B+3.5");  // a deviation of 0 is not shown
  const auto empty = chart::hover_card(s, 3);
  EXPECT_EQ(empty.score, "—");
  EXPECT_EQ(empty.winrate, "—");
  EXPECT_EQ(empty.area, "—");
  EXPECT_FALSE(empty.change);
  EXPECT_EQ(chart::hover_card(s, 4).title, "Move 4");
  EXPECT_EQ(chart::hover_card(s, 99).score, "—");  // past the end

  // The komi is joined to White's count with its sign: it is left out at 0, and a negative one is
  // written with a real minus sign, not a hyphen.
  for (auto [komi, text] : {std::pair{0.0, "B 0 · W 0"}, std::pair{-5.5, "B 0 · W 0 \u2212 5.5"}}) {
    f.komi = komi;
    EXPECT_EQ(chart::hover_card(f.build(), 1).area, text);
  }
  ReviewContext ctx;
  // Move 1 lies past the question at the root, so the card hides its vertex and its change, which
  // could give the answer away, while the win rate stays.
  ctx.question = key(0);
  const auto hidden = chart::hover_card(f.build(ctx), 1);
  EXPECT_EQ(hidden.title, "Move 1 · —");
  EXPECT_FALSE(hidden.change);
  EXPECT_EQ(hidden.winrate, "W 62.0%");
}

TEST_F(Chart, HoverCardPeakAndStripNote) {
  Fixture f(6);
  // The root is left unanswered, so the stretch starts at move 1. Any position within it, such as
  // move 3, reports the whole stretch.
  for (std::size_t i = 1; i <= 6; ++i) f.score(i, 20, 0.97);
  const auto card = chart::hover_card(f.build(), 3);
  ASSERT_TRUE(card.peak);
  EXPECT_EQ(*card.peak, "Black held ≥95% from move 1 to move 6");
  const auto classes = review::MoveClasses::defaults();
  EXPECT_EQ(chart::strip_note({4.2F, 1, 0, 0, 0}, classes), "Mistake · -4.2 pts");
  EXPECT_EQ(chart::strip_note({0, 5, 1, 1, 1}, classes), "Highlight · +0.0 pts · low confidence");
  EXPECT_EQ(chart::strip_note({1, 7, 0, 0, 0}, classes), "Class 7 · -1.0 pts");
  EXPECT_EQ(class_key(classes, 0), "blunder");
  EXPECT_EQ(class_key(classes, 7), "extra");
  auto renamed = classes;
  renamed.names[1] = "Oops";
  // A class given a name of its own no longer has its built-in key, so its name is not replaced by
  // the built-in text.
  EXPECT_EQ(class_key(renamed, 1), "custom");
}

// ---- strip layout -----------------------------------------------------------------------------

TEST_F(Chart, StripRows) {
  struct Case {
    std::array<bool, 3> shown;
    float width;
    std::size_t rows;
    std::vector<std::size_t> row_of;  // per shown part
  };
  // The parts are the buttons, the key and the figures. At 300 all three need 390 and do not fit,
  // but the buttons and the figures need 190 and share row 0. At 150 even those two do not fit.
  const std::array<float, 3> widths{70, 200, 120};
  const Case cases[] = {
      {{true, true, true}, 800, 1, {0, 0, 0}},
      {{true, true, true}, 300, 2, {0, 1, 0}},  // the key on a row of its own
      {{true, true, true}, 150, 3, {0, 1, 2}},  // one part per row
      {{false, true, false}, 100, 1, {0}},
      {{false, false, false}, 800, 0, {}},
  };
  for (const auto& c : cases) {
    const auto l = chart::layout_strip(widths, c.shown, c.width);
    EXPECT_EQ(l.rows, c.rows) << c.width;
    EXPECT_FLOAT_EQ(l.height, c.rows == 0 ? 0.0F : float(c.rows) * 24 + 4);
    // Places are listed for the shown parts alone, so with just the key shown it is at index 0,
    // not 1.
    ASSERT_EQ(l.places.size(), c.row_of.size());
    for (std::size_t i = 0; i < l.places.size(); ++i) EXPECT_EQ(l.places[i].row, c.row_of[i]);
  }
  // One row: buttons at 0, the key centred, the figures flush right.
  const auto l = chart::layout_strip(widths, {true, true, true}, 800);
  EXPECT_FLOAT_EQ(l.places[0].x, 0);
  // Of the 800 pixels 784 can be used; the key is centred in that width and the figures end at its
  // right edge.
  EXPECT_FLOAT_EQ(l.places[1].x, (784 - 200) / 2.0F);
  EXPECT_FLOAT_EQ(l.places[2].x, 784 - 120);
  EXPECT_FLOAT_EQ(l.row_top_above_bottom(0), 25);
  // The first frame knows no widths: everything in one row.
  EXPECT_EQ(chart::layout_strip({0, 0, 0}, {true, true, true}, 40).rows, 1u);
  // Widths that are not finite or are negative count as not yet known, so they cannot force more
  // rows.
  EXPECT_EQ(chart::layout_strip({NaN, INF, -3}, {true, true, true}, 40).rows, 1u);

  // The result tells whether the remembered width changed. A difference of 0.4 is ignored and one
  // of 1 is taken. Part 2, the figures, does not shrink, so the strip keeps its layout when their
  // text gets shorter.
  float remembered = 100;
  EXPECT_FALSE(chart::remember_width(2, 90, remembered));  // the figures only widen
  EXPECT_FALSE(chart::remember_width(2, 100.4F, remembered));
  EXPECT_TRUE(chart::remember_width(2, 101, remembered));
  EXPECT_EQ(remembered, 101);
  EXPECT_TRUE(chart::remember_width(1, 90, remembered));  // the others follow both ways
  EXPECT_FALSE(chart::remember_width(1, NaN, remembered));
}

}  // namespace
}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
namespace {
// The fuzz target's rounds over seeded random bytes, in every build.
TEST(ChartFuzz, SeededRoundsHoldTheInvariants) {
  // This test does not use the Chart fixture, so it sets the language itself.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  // The seed is fixed, so each run draws the same bytes. The generator carries on from round to
  // round, so repeating a failed round means drawing all those before it too.
  std::mt19937 random(36);
  for (int round = 0; round < 3000; ++round) {
    // The lengths run from 0 to 4095, so empty input can come up as well.
    std::vector<std::uint8_t> bytes(random() % 4096);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    ASSERT_EQ(fuzz::run(bytes), 0) << "round " << round;
  }
}
}  // namespace
}  // namespace tavro::ui::chart
