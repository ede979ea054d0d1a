// The analysis chapter's stories without a display: the budgets, the schedules the figures
// follow, the made-up analyses, the region transforms and the judgement of a guess.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "help/figures_analysis.h"
#include "i18n/localizer.h"
#include "ui/help_examples/analysis/scene.h"
#include "ui/help_examples/analysis/story.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::analysis {
namespace {

// Checks the logic behind the analysis figures as plain values, with no window or painter. The
// schedule tests turn a step number and a fraction of that step into a moment, the moment into
// visits per move, and the visits into a progress strip or a chart line, checking the value at
// each stage. Other tests feed small hand-built analyses or boards through the functions that
// transform them and compare candidates, orders, stones or tallies. The fixture sets the language
// before each test, because captions and labels are looked up through the localizer.
class AnalysisStory : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
};

// Fast is raised to at least 1 and Max to at least Fast, so 25/10 becomes 25/25 and 0/0 becomes
// 1/1. The rounds are the steps of Fast needed to climb from Fast to Max, rounded up and never
// fewer than one: (500 - 25) / 25 = 19, (100 - 30) / 30 gives 3, and equal budgets still give 1.
TEST_F(AnalysisStory, BudgetsHoldFastToOneAndMaxToFast) {
  struct Case {
    std::uint32_t fast, max;
    Budgets want;
    std::uint32_t rounds;
  };
  for (const Case& c :
       {Case{25, 500, {25, 500}, 19}, Case{25, 10, {25, 25}, 1}, Case{0, 500, {1, 500}, 499},
        Case{0, 0, {1, 1}, 1}, Case{25, 25, {25, 25}, 1}, Case{30, 100, {30, 100}, 3},
        Case{25, 10'000'000, {25, 10'000'000}, 399'999}}) {
    const Budgets b = budgets(c.fast, c.max);
    EXPECT_EQ(b, c.want) << c.fast << "/" << c.max;
    EXPECT_EQ(sweep_rounds(b), c.rounds) << c.fast << "/" << c.max;
  }
}

// Pins the scattered order in which moves are reached. The values must stay the same from run to
// run, since other tests rely on which moves come first and on when the last one is done.
TEST_F(AnalysisStory, TheQuickPassReachesTheMovesOnItsOwnSchedule) {
  const std::array<float, 25> want{0.8950F, 0.6220F, 0.4778F, 1.3696F, 1.0350F, 1.4564F, 1.3458F,
                                   0.5352F, 0.8726F, 0,       0.8768F, 0.9230F, 1.0868F, 1.5698F,
                                   0.5688F, 1.4998F, 1.4172F, 0.5226F, 1.5936F, 1.4830F, 0.6388F,
                                   0.3154F, 0.5464F, 0.4358F, 0.9818F};
  std::size_t first = 0, last = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    // This move is searched deeply rather than by the quick pass, so the 0 in its place in the
    // table is not a threshold and must not win the search for the earliest.
    if (i == SPREAD_FIRST) continue;
    EXPECT_NEAR(spread_threshold(i), want[i], 1e-4) << i;
    // The search is seeded with index 0; the second condition replaces that seed should it ever be
    // the skipped move itself.
    if (spread_threshold(i) < spread_threshold(first) || first == SPREAD_FIRST) first = i;
    if (spread_threshold(i) > spread_threshold(last)) last = i;
  }
  // Move 21 is reached first, at 0.3154, and move 18 last, at 1.5936.
  EXPECT_EQ(first, 21u);
  EXPECT_EQ(last, 18u);
  const std::array<std::uint32_t, 25> rise{769, 15,  524, 541, 586, 507, 536, 425, 230,
                                           127, 764, 525, 826, 747, 168, 409, 175, 412,
                                           445, 562, 907, 192, 857, 798, 159};
  for (std::size_t i = 0; i < rise.size(); ++i) EXPECT_EQ(sweep_hash(i), rise[i]) << i;
  struct Key {
    std::uint8_t x, y;
    float r;
  };
  // The keys of the first two points are the first two hashes above divided by 1000: 769 gives
  // 0.769 and 15 gives 0.015.
  for (const Key& k : {Key{0, 0, 0.769F}, Key{1, 0, 0.015F}, Key{0, 1, 0.487F}, Key{4, 4, 0.422F},
                       Key{8, 8, 0.214F}, Key{2, 6, 0.798F}})
    EXPECT_NEAR(passed_over_key(k.x, k.y), k.r, 1e-6) << int(k.x) << "," << int(k.y);
}

// A moment is given as a step and a fraction of it, and p is their sum: step 1 at 0.7 is p 1.7.
// Visits are computed from the moment and the budgets, and the strip from the visits and the same
// moment, so both must come from one call to stay consistent.
TEST_F(AnalysisStory, TheSpreadFigureStartsEmptyAndEndsWithEveryMoveSearched) {
  const Budgets b = budgets(25, 500);
  // Before p 0.05 nothing has visits and the strip is empty.
  SpreadMoment m = spread_moment(0, 0.04F);
  std::vector<float> v = spread_visits(25, m, b);
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == 0; }));
  EXPECT_FLOAT_EQ(spread_progress(v, m).fraction, 0);
  // At p 1.7 every other move has its quick pass, the deep search is done: the strip empties.
  m = spread_moment(1, 0.7F);
  v = spread_visits(25, m, b);
  // The latest threshold is 1.5936, so by p 1.7 no move is still waiting for its 25 visits.
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], i == SPREAD_FIRST ? 500 : 25) << i;
  EXPECT_FALSE(spread_progress(v, m).busy);
  // After the move the second position climbs to Max; 25 of 26 are done at p 2.1.
  m = spread_moment(2, 0.1F);
  v = spread_visits(25, m, b);
  // The second deep search has begun but its move still stands at Fast. It adds one more piece of
  // work to the 25 already finished, hence 25 of 26 rather than a full strip.
  EXPECT_EQ(v[SPREAD_SECOND], 25);
  const StripState s = spread_progress(v, m);
  EXPECT_TRUE(s.busy);
  EXPECT_FLOAT_EQ(s.fraction, 25.0F / 26.0F);
  m = spread_moment(3, 0.3F);
  v = spread_visits(25, m, b);
  EXPECT_EQ(v[SPREAD_SECOND], 500);
  EXPECT_EQ(v[SPREAD_FIRST], 500);
  EXPECT_FALSE(spread_progress(v, m).busy);
}

// A position without visits must not reveal its result early: its score, its loss and its finding
// mark are all withheld. Index 0 is left out of the check.
TEST_F(AnalysisStory, TheSpreadChartLosesWhatTheQuickPassHasNotReached) {
  const Demo demo = demo::sample_game();
  const SpreadState st =
      spread_state(demo, tavro::review::MoveClasses::defaults(), tavro::settings::Settings{});
  ASSERT_EQ(st.line.size(), 25u);
  const std::vector<float> v = spread_visits(25, spread_moment(0, 0.0F), budgets(25, 500));
  const chart::LineData shown = spread_line(st.line, v);
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_FALSE(shown.score[i]) << i;
    EXPECT_FALSE(shown.loss[i]) << i;
    // Side 2 means the position carries no mark, which is why the count below skips it.
    EXPECT_EQ(shown.marks[i].side, 2) << i;
  }
  // Once all are searched every finding is there, hollow.
  const std::vector<float> all = spread_visits(25, spread_moment(1, 0.9F), budgets(25, 500));
  const chart::LineData full = spread_line(st.line, all);
  std::size_t marks = 0;
  for (const chart::FindingMark& mark : full.marks) {
    if (mark.side == 2) continue;
    ++marks;
    // A low of 1 draws the mark hollow: the finding is known from the quick pass but not yet
    // verified. The verify test below sees it turn to 0.
    EXPECT_EQ(mark.low, 1);
  }
  EXPECT_EQ(marks, finding_indices(st.line.marks).size());
  // Without this the comparison above would also pass on a game with no findings at all.
  EXPECT_GT(marks, 0u);
}

// Follows the four commands in order: the first raises the depth from 1 to 6, the second lets four
// moves join, the third spreads visits to more moves and the last lights nothing. What an earlier
// step added stays in the later ones.
TEST_F(AnalysisStory, TheModesDeepenThenAddAlternativesThenSpreadTheVisits) {
  EXPECT_EQ(modes_moment(0, 0.1F).depth, 1);
  EXPECT_FALSE(modes_moment(0, 0.1F).lit);
  EXPECT_FLOAT_EQ(modes_moment(0, 0.95F).depth, 6);
  EXPECT_EQ(modes_moment(0, 0.3F).lit, 0u);
  EXPECT_EQ(modes_moment(1, 0.1F).lit, 0u);  // the previous command until the click
  EXPECT_EQ(modes_moment(1, 0.95F).joined, 4u);
  EXPECT_FALSE(modes_moment(3, 0.5F).lit);  // Stop lights nothing

  tavro::review::NodeAnalysis stored;
  stored.root = tavro::review::RootInfo{};
  stored.root->score_lead = 1.0;
  tavro::review::Candidate c;
  c.move = tavro::review::Vertex::at(2, 2);
  c.visits = 100;
  c.order = 0;
  stored.candidates[c.move] = c;
  const game::Board board = game::Board::from_ascii(".....\n..X..\n.....\n.....\n.....\n");
  // The moves left over are sorted by their key, not by board position, so which ones join is
  // scattered over the board yet the same at each run.
  const std::vector<game::Point> others = other_moves(board, stored);
  EXPECT_EQ(others.size(), 23u);  // 25 points, one stone, one candidate
  for (std::size_t i = 1; i < others.size(); ++i)
    EXPECT_LE(passed_over_key(others[i - 1].x, others[i - 1].y),
              passed_over_key(others[i].x, others[i].y));

  const tavro::review::NodeAnalysis deeper =
      modes_analysis(stored, others, true, modes_moment(0, 0.95F));
  // The depth multiplies the stored visits: 100 at depth 6 gives 600. The root gets the same total
  // although the stored root was given no visits here.
  EXPECT_EQ(deeper.candidates.at(c.move).visits, 600u);
  EXPECT_EQ(deeper.root->visits, 600u);
  const tavro::review::NodeAnalysis joined =
      modes_analysis(stored, others, true, modes_moment(2, 0.1F));
  // The stored candidate plus the first four of the other moves. These join unranked, so they do
  // not disturb the order of the stored one.
  ASSERT_EQ(joined.candidates.size(), 5u);
  for (std::size_t k = 0; k < 4; ++k) {
    const auto& added = joined.candidates.at(tavro::review::Vertex::at(others[k].x, others[k].y));
    EXPECT_EQ(added.order, tavro::review::UNRANKED);
    EXPECT_EQ(added.visits, 70u);
  }
  // Black to move: 2.6 points worse than the position.
  EXPECT_DOUBLE_EQ(
      joined.candidates.at(tavro::review::Vertex::at(others[0].x, others[0].y)).score_lead,
      1.0 - 2.6);
  // Equalize brings in up to five more moves, order 999, as the spreading goes on.
  EXPECT_EQ(modes_analysis(stored, others, true, {6, 4, 0.2F, std::nullopt}).candidates.size(), 6u);
  // One stored candidate, four alternatives and five more from the spreading make ten. At a spread
  // of 0.2 above, only one of those five had arrived, giving six.
  const tavro::review::NodeAnalysis spread =
      modes_analysis(stored, others, true, modes_moment(3, 0.5F));
  ASSERT_EQ(spread.candidates.size(), 10u);
  for (std::size_t k = 4; k < 9; ++k)
    EXPECT_EQ(spread.candidates.at(tavro::review::Vertex::at(others[k].x, others[k].y)).order,
              tavro::review::UNRANKED);
  // Without analysis the figure shows the position alone.
  EXPECT_TRUE(modes_analysis({}, {}, true, modes_moment(3, 0.5F)).candidates.empty());
}

// Progress counts the moves that have reached Max, not the visits spent. Move 9 already has its
// 500 when the pass starts at p 1.2, so the strip begins at 1 of 25 instead of zero.
TEST_F(AnalysisStory, TheWholeGameRisesInRoundsFromP12) {
  const Budgets b = budgets(25, 500);
  SweepMoment m = sweep_moment(1, 0.2F, b);
  EXPECT_TRUE(m.busy);
  std::vector<float> v = sweep_visits(m, b);
  EXPECT_FLOAT_EQ(sweep_progress(v, m, b).fraction, 1.0F / 25.0F);  // move 9 from the start
  m = sweep_moment(0, 0.5F, b);
  EXPECT_FALSE(m.busy);
  v = sweep_visits(m, b);
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], i == SPREAD_FIRST ? 500 : 25) << i;
  m = sweep_moment(2, 0.95F, b);
  v = sweep_visits(m, b);
  EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](float x) { return x == 500; }));
  EXPECT_FALSE(sweep_moment(3, 0.35F, b).busy);
  // Max not a multiple of Fast: the last round's level is held to Max.
  const Budgets odd = budgets(30, 100);
  for (float f = 0; f < 1; f += 0.01F)
    for (float x : sweep_visits(sweep_moment(2, f, odd), odd)) EXPECT_LE(x, 100);
}

// Uses six positions with a single finding at index 3, and a clone without it, so the filling time
// and the strip can be followed for exactly one mark and for none.
TEST_F(AnalysisStory, VerifyingFillsTheMarksOneByOne) {
  chart::LineData line;
  line.keys.resize(6);
  line.marks.assign(6, chart::FindingMark{});
  line.marks[3] = {5, 1, 0, 1, 0};
  chart::LineData none = chart::LineData::clone(line);
  none.marks[3] = chart::FindingMark{};
  // One finding fills at 1.6, and the strip empties there.
  VerifyFrame f = verify_frame(line, 1.59F);
  EXPECT_EQ(f.line.marks[3].low, 1);
  EXPECT_TRUE(f.strip.busy);
  // The strip counts filled marks, so with one finding it stays at zero until the moment that
  // finding fills, when it goes idle at once.
  EXPECT_FLOAT_EQ(f.strip.fraction, 0);
  // The finding's own position and the one before it are both marked as being searched.
  EXPECT_TRUE(f.busy[3] && f.busy[2]);
  f = verify_frame(line, 1.6F);
  EXPECT_EQ(f.line.marks[3].low, 0);
  EXPECT_FALSE(f.strip.busy);
  // Before 1.25 no wash, the mark hollow.
  f = verify_frame(line, 1.0F);
  EXPECT_EQ(f.line.marks[3].low, 1);
  EXPECT_FALSE(f.strip.busy);
  EXPECT_EQ(std::count(f.busy.begin(), f.busy.end(), true), 0);
  // No findings: no strip at any moment, nothing divided by zero.
  for (float p : {0.0F, 1.3F, 2.0F, 3.9F}) {
    f = verify_frame(none, p);
    EXPECT_FALSE(f.strip.busy) << p;
    EXPECT_TRUE(std::isfinite(f.strip.fraction));
  }
  // With three findings the first fills at 1.6, just as a lone one does, and the last must be done
  // before 3.1.
  EXPECT_FLOAT_EQ(verify_moment(0, 3), 1.6F);
  EXPECT_LT(verify_moment(2, 3), 3.1F);
}

// One stored analysis is turned into three under the same node: the untouched base, one limited to
// the region and one with the region excluded. The stored candidates are chosen so that one lies
// inside the exclusion, one coincides with the region's best and one is in neither place.
TEST_F(AnalysisStory, TheRegionRanksItsFourCandidatesAndTheExclusionUnranksInside) {
  tavro::review::NodeAnalysis stored;
  stored.root = tavro::review::RootInfo{};
  const auto add = [&](std::uint8_t x, std::uint8_t y, std::uint32_t order, std::uint32_t visits) {
    tavro::review::Candidate c;
    c.move = tavro::review::Vertex::at(x, y);
    c.order = order;
    c.visits = visits;
    stored.candidates[c.move] = c;
  };
  add(3, 6, 0, 300);  // inside the exclusion
  add(6, 6, 1, 200);  // gg: replaced by the region's best
  add(1, 1, 2, 100);
  const game::NodeKey node{5, 1};
  const RegionAnalyses a = region_analyses(node, &stored, true);
  const auto& region = a.region.at(node).candidates;
  EXPECT_EQ(region.at(tavro::review::Vertex::at(6, 6)).order, 0u);
  EXPECT_EQ(region.at(tavro::review::Vertex::at(5, 6)).order, 1u);
  EXPECT_EQ(region.at(tavro::review::Vertex::at(6, 5)).order, 2u);
  EXPECT_EQ(region.at(tavro::review::Vertex::at(7, 7)).order, 3u);
  // The region's best takes its own 240 visits and does not keep the 200 stored for that point.
  EXPECT_EQ(region.at(tavro::review::Vertex::at(6, 6)).visits, 240u);
  EXPECT_EQ(region.at(tavro::review::Vertex::at(3, 6)).order, tavro::review::UNRANKED);
  const auto& excluded = a.exclusion.at(node).candidates;
  // The stored best falls inside the exclusion and loses its rank but stays in the map. The ranks
  // behind it close up: the stored orders 1 and 2 become 0 and 1, leaving no gap at the top.
  EXPECT_EQ(excluded.at(tavro::review::Vertex::at(3, 6)).order, tavro::review::UNRANKED);
  EXPECT_EQ(excluded.at(tavro::review::Vertex::at(6, 6)).order, 0u);
  EXPECT_EQ(excluded.at(tavro::review::Vertex::at(1, 1)).order, 1u);
  EXPECT_EQ(a.base.at(node), stored);
  // Without stored analysis the region still has its four.
  EXPECT_EQ(region_analyses(node, nullptr, false).region.at(node).candidates.size(), 4u);
}

// The expected places are worked out here independently of the code under test. The region is four
// points wide and high, so 3 is the largest offset. Kind 0 is a quarter turn: the stone at the
// corner (1, 5) has offset (0, 0), goes to (3, 0) and lands on (4, 5). Kinds 1 and 2 mirror one
// axis, 3 swaps the axes, and 4 leaves each stone in place and swaps its colour.
TEST_F(AnalysisStory, TransformsMoveTheRegionsSevenStonesAsTheKeysSay) {
  // (dx, dy) from the region's corner (1, 5) goes to these offsets.
  const auto offset = [](std::uint8_t kind, int dx, int dy) -> std::pair<int, int> {
    switch (kind) {
      case 0:
        return {3 - dy, dx};
      case 1:
        return {3 - dx, dy};
      case 2:
        return {dx, 3 - dy};
      case 3:
        return {dy, dx};
      default:
        return {dx, dy};
    }
  };
  const game::Board start = game::Board::from_ascii(TRANSFORM_DIAGRAM);
  for (std::uint8_t kind = 0; kind < 5; ++kind) {
    const auto t = transform_step(kind);
    ASSERT_TRUE(t) << int(kind);
    ASSERT_EQ(t->moves.size(), 7u) << int(kind);
    for (const StoneMove& m : t->moves) {
      const auto [ox, oy] = offset(kind, m.x0 - 1, m.y0 - 5);
      EXPECT_EQ(m.x1, 1 + ox) << int(kind);
      EXPECT_EQ(m.y1, 5 + oy) << int(kind);
      EXPECT_EQ(m.white_after, kind == 4 ? !m.white_before : m.white_before) << int(kind);
    }
    // The three stones outside stay, on the still board and after.
    for (game::Point p : {game::Point{6, 2}, game::Point{6, 3}, game::Point{5, 6}}) {
      EXPECT_EQ(t->still.color_at(p), start.color_at(p)) << int(kind);
      EXPECT_EQ(t->after.color_at(p), start.color_at(p)) << int(kind);
    }
    // The still board holds only the stones that do not move. The seven moving ones are taken off
    // it, otherwise they would be drawn twice while they travel.
    EXPECT_EQ(t->still.stone_count(game::Color::Black) + t->still.stone_count(game::Color::White),
              3u);
    EXPECT_EQ(t->region_after, TRANSFORM_REGION);
  }
  // Dereferenced without a check because the loop above has already asserted that kind 4 gives a
  // step.
  const auto invert = transform_step(4);
  for (const StoneMove& m : invert->moves) EXPECT_TRUE(m.x0 == m.x1 && m.y0 == m.y1);
  // A region that would not fit once turned gives no step.
  const char* wide = "\nXO.......\n.........\n";
  // The region is nine wide and two high. Turning it or swapping its axes would need nine rows
  // where the diagram has two, while mirroring in kind 1 keeps its shape and still works.
  EXPECT_FALSE(transform_step(0, wide, game::PointRect{0, 0, 8, 1}));
  EXPECT_FALSE(transform_step(3, wide, game::PointRect{0, 0, 8, 1}));
  EXPECT_TRUE(transform_step(1, wide, game::PointRect{0, 0, 8, 1}));
  EXPECT_EQ(diagram_rows(TRANSFORM_DIAGRAM).size(), 9u);
  EXPECT_EQ(diagram_rows(TRANSFORM_DIAGRAM).front(), ".........");
}

// Thresholds run from the largest loss down, and the class is the index of the first one the loss
// reaches. A loss of 2.3 misses 12, 6 and 3 but reaches 1.5, so its class is 3. A loss that
// reaches none takes the last index, and an empty list gives 0.
TEST_F(AnalysisStory, AGuessIsJudgedAgainstTheBestCandidate) {
  EXPECT_EQ(guess_class(3.0, {5}), 0u);
  EXPECT_EQ(guess_class(3.0, {}), 0u);
  EXPECT_EQ(guess_class(2.3, {12, 6, 3, 1.5, 0.5, 0}), 3u);
  EXPECT_EQ(guess_class(-1, {12, 6, 3, 1.5, 0.5, 0}), 5u);
  // Not a number fails every comparison, so it too falls through to the last class, here index 2.
  EXPECT_EQ(guess_class(std::numeric_limits<double>::quiet_NaN(), {12, 6, 3}), 2u);

  tavro::review::NodeAnalysis a;
  a.root = tavro::review::RootInfo{};
  a.root->score_lead = 2.0;
  tavro::review::Candidate best;
  best.move = tavro::review::Vertex::at(2, 2);
  best.order = 0;
  best.score_lead = 2.0;
  a.candidates[best.move] = best;
  // The guess is added unranked and 2.3 points behind, so the ranked move stays the best and the
  // judgement must give back the same 2.3.
  add_figure_candidate(a, true, GUESS_POINT.x, GUESS_POINT.y, 2.3, 60, tavro::review::UNRANKED);
  GuessJudgement j = judge_guess(a, true, tavro::review::Vertex::at(2, 2), {12, 6, 3, 1.5, 0.5, 0});
  EXPECT_EQ(j.best, tavro::review::Vertex::at(2, 2));
  EXPECT_NEAR(j.loss, 2.3, 1e-9);
  EXPECT_EQ(j.klass, 3u);
  EXPECT_EQ(tally_before(j), (Tally{2, 1, 3.6}));
  // A loss of 2.3 is too large to count as finding the best move, so the tally's count of 1 does
  // not rise.
  EXPECT_EQ(tally_after(j).best, 1u);
  // Within 0.05 points of the best counts as finding it.
  j.loss = 0.04;
  EXPECT_EQ(tally_after(j).best, 2u);
  // The guess itself best: both tallies count one more.
  j.best = tavro::review::Vertex::at(GUESS_POINT.x, GUESS_POINT.y);
  EXPECT_EQ(tally_before(j).best, 2u);
  EXPECT_EQ(tally_after(j).best, 3u);
  // An empty analysis: best is the guess point.
  EXPECT_EQ(judge_guess({}, true, std::nullopt, {}).best,
            tavro::review::Vertex::at(GUESS_POINT.x, GUESS_POINT.y));
}

// Counts are rounded and held to the 32-bit range. Converting an out-of-range or not-a-number
// double to an integer is undefined in C++, so these cases have to be caught before the
// conversion. A half rounds up: 2.5 gives 3.
TEST_F(AnalysisStory, SaturatingCountsNeverWrap) {
  EXPECT_EQ(saturating_count(std::numeric_limits<double>::quiet_NaN()), 0u);
  EXPECT_EQ(saturating_count(-5), 0u);
  EXPECT_EQ(saturating_count(1e12), 4294967295u);
  EXPECT_EQ(saturating_count(2.5), 3u);
  tavro::review::NodeAnalysis huge;
  tavro::review::Candidate c;
  c.visits = 4000000000u;
  huge.candidates[tavro::review::Vertex::at(0, 0)] = c;
  // 4,000,000,000 visits at depth 6 would be 24,000,000,000, far past the largest 32-bit count,
  // and must stop there instead of wrapping to a small number.
  EXPECT_EQ(
      modes_analysis(huge, {}, true, {6, 0, 0, std::nullopt}).candidates.begin()->second.visits,
      4294967295u);
  EXPECT_EQ(scaled_analysis(huge, 100).candidates.begin()->second.visits, 100u);
}

// Candidates appear as the position's visits grow, the most visited first: one whose share of
// the visits rounds below one is not shown yet, and a map of such candidates only is emptied.
TEST_F(AnalysisStory, CandidatesAppearOnceTheirShareReachesOneVisit) {
  std::map<tavro::review::Vertex, tavro::review::Candidate> map;
  const auto put = [&](std::uint8_t x, std::uint32_t visits) {
    tavro::review::Candidate c;
    c.visits = visits;
    map[tavro::review::Vertex::at(x, 0)] = c;
  };
  put(0, 300);
  put(1, 40);
  put(2, 5);
  put(3, 1);
  struct Case {
    double factor;
    std::size_t left;
  } cases[] = {{0.0, 0}, {0.001, 0}, {0.00167, 1}, {0.0125, 2}, {0.1, 3}, {0.5, 4}, {2.0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    // Candidates are erased in place, so each case needs a fresh copy of the full map.
    auto copy = map;
    hide_unreached_candidates(copy, c.factor);
    EXPECT_EQ(copy.size(), c.left);
    // What stays keeps its order, the most visited always among it.
    if (!copy.empty()) {
      EXPECT_TRUE(copy.contains(tavro::review::Vertex::at(0, 0)));
    }
  }
  // The figure's position with 10 visits of the 346 stored: only the first two show.
  tavro::review::NodeAnalysis stored;
  stored.candidates = map;
  // The factor is 10 / 346, about 0.029: 300 becomes 8.7 and 40 becomes 1.2, while 5 and 1 stay
  // below a half and are hidden.
  const auto shown = scaled_analysis(stored, 10);
  EXPECT_EQ(shown.candidates.size(), 2u);
  EXPECT_TRUE(scaled_analysis(stored, 0).candidates.empty());
  EXPECT_EQ(scaled_analysis(stored, 346).candidates.size(), 4u);
}

TEST_F(AnalysisStory, TheSearchIndexGetsEachFiguresCaptions) {
  EXPECT_EQ(tavro::help::examples::analysis::captions(0).size(), 4u);
  EXPECT_EQ(tavro::help::examples::analysis::captions(1).size(), 4u);
  // The whole-game and verify figures: three, none naming a key.
  for (std::uint8_t n : {2, 3}) {
    const auto c = tavro::help::examples::analysis::captions(n);
    EXPECT_EQ(c.size(), 3u);
    for (const std::string& s : c) EXPECT_EQ(s.find('['), std::string::npos) << s;
  }
  // Given a shortcut, the whole-game figure has one caption more than the three above, and the
  // second names the key.
  EXPECT_EQ(tavro::help::examples::analysis::sweep_captions("Ctrl+W").size(), 4u);
  EXPECT_NE(tavro::help::examples::analysis::sweep_captions("Ctrl+W")[1].find("Ctrl+W"),
            std::string::npos);
  EXPECT_EQ(tavro::help::examples::analysis::captions(4).size(), 5u);
  EXPECT_EQ(tavro::help::examples::analysis::captions(5),
            std::vector<std::string>{i18n::tr("files-recompute")});
  const auto keys = tavro::help::examples::analysis::captions(7);
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_NE(keys[0].find('R'), std::string::npos);
  const auto states = tavro::help::examples::analysis::captions(9);
  ASSERT_EQ(states.size(), 10u);
  EXPECT_EQ(states[6], i18n::tr("wizard-indicator-ready"));
  EXPECT_NE(states[0].find("42"), std::string::npos);
  ASSERT_EQ(tavro::help::examples::analysis::captions(10).size(), 1u);
  EXPECT_NE(tavro::help::examples::analysis::captions(10)[0].find(
                i18n::tr("help-analysis-status-example-failure")),
            std::string::npos);
  // A number past the last figure gives an empty list rather than a fault.
  EXPECT_TRUE(tavro::help::examples::analysis::captions(11).empty());
  // No caption may carry a bracketed message id in place of its text.
  for (std::uint8_t n = 0; n <= 10; ++n)
    for (const std::string& s : tavro::help::examples::analysis::captions(n))
      EXPECT_EQ(s.find("[help-"), std::string::npos) << s;
  // Ten entries, as many as figure 9 has captions, take the 156 that figure is expected to be high
  // when drawn.
  EXPECT_FLOAT_EQ(status_grid_height(10), 156);
}

}  // namespace
}  // namespace tavro::ui::help_examples::analysis
