// The per-move record of a line that the chart, the move list and the findings read.
#include "ui/chart/line_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

#include "fixture.h"
#include "game/game.h"
#include "i18n/localizer.h"
#include "ui/chart/line_update.h"
#include "ui/chart/series.h"

namespace tavro::ui::chart {
namespace {

using testing::Fixture;
using testing::key;

// Every test builds the full record from a made-up line, and most change a single input at a time.
class LineRecord : public ::testing::Test {
 protected:
  // Point names depend on the language, which is global, and one test below leaves it at Japanese.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  static LineData build(const Fixture& f, const LineFilter& filter = {}) {
    return LineData::build(f.line, f.komi, f.analyses, filter);
  }
};

TEST_F(LineRecord, AnEmptyLineKeepsThePhasesOfItsBoard) {
  struct Case {
    std::uint8_t size;
    std::uint32_t opening, midgame;
  };
  // The expected ends fit 15% and 50% of the board's points rounded up: 361 points give 54.15 and
  // 180.5, hence 55 and 181. A board of one point still gets 1 for both.
  for (auto c : {Case{19, 55, 181}, Case{9, 13, 41}, Case{1, 1, 1}}) {
    Fixture f(0, c.size);
    // The fixture always adds a root, so it has to be removed to get a line with no positions; the
    // board size stays.
    f.line.nodes.clear();
    const LineData d = build(f);
    EXPECT_EQ(d.size(), 0u);
    EXPECT_TRUE(d.marks.empty() && d.decided.empty() && d.labels.empty() && d.territory.empty());
    EXPECT_EQ(d.opening_end, c.opening) << int(c.size);
    EXPECT_EQ(d.midgame_end, c.midgame) << int(c.size);
    EXPECT_EQ(d.points, float(c.size) * c.size);
  }
}

TEST_F(LineRecord, TheRootAndAPassHaveNoPointButThePassHasAColour) {
  Fixture f(2);
  f.line.nodes[2].move->vertex = review::Vertex::pass();
  f.score(0, 1.0);
  const LineData d = build(f);
  ASSERT_EQ(d.size(), 3u);
  // Colours are 0 for Black, 1 for White and 2 for a position that no move led to.
  EXPECT_EQ(d.colors[0], 2);
  // The root has no label at all, whereas a pass has an empty one; readers can tell the two apart.
  EXPECT_FALSE(d.labels[0]);
  EXPECT_EQ(d.classes[0], (std::pair<bool, std::uint8_t>{false, 0}));  // analysed, no loss
  EXPECT_EQ(d.classes[1], (std::pair<bool, std::uint8_t>{false, 1}));  // no analysis at all
  EXPECT_EQ(d.colors[1], 0);
  EXPECT_EQ(d.labels[1], "B19");  // (1, 0) from the top-left on a 19 board
  EXPECT_EQ(d.colors[2], 1);
  EXPECT_EQ(d.labels[2], "");
}

// A loss equal to a threshold is not below it: 6 is under 12 only, so class 1, while 5.9 is under
// 12 and 6, so class 2. The count is capped at the last class, so -2, under all six defaults,
// gives 5 and not 6, and a single threshold or none gives 0.
TEST_F(LineRecord, TheClassIsTheNumberOfThresholdsGreaterThanTheLoss) {
  struct Case {
    double loss;
    std::vector<double> thresholds;
    std::uint8_t klass;
  };
  const std::vector<double> defaults{12, 6, 3, 1.5, 0.5, 0};
  for (const auto& c : {Case{6.0, defaults, 1}, Case{5.9, defaults, 2}, Case{-2.0, defaults, 5},
                        Case{40.0, defaults, 0}, Case{0.0, defaults, 5}, Case{0.5, defaults, 4},
                        Case{3.0, {5}, 0}, Case{3.0, {}, 0}, Case{-3.0, {1, 1}, 1}}) {
    Fixture f(1);
    f.score(0, 0.0);
    f.score(1, -c.loss);  // Black moved: the lead falls by the loss
    LineFilter filter;
    filter.class_thresholds = c.thresholds;
    const LineData d = build(f, filter);
    ASSERT_TRUE(d.loss[1]) << c.loss;
    EXPECT_FLOAT_EQ(*d.loss[1], float(c.loss));
    EXPECT_EQ(d.classes[1], (std::pair<bool, std::uint8_t>{true, c.klass})) << c.loss;
  }
}

TEST_F(LineRecord, WhitesLossIsCountedFromWhitesSide) {
  Fixture f(2);
  f.score(1, 3.0);
  // Leads are Black's, so White's loss is the lead after the move less the lead before it, 7 - 3.
  // For Black the sign is the other way round.
  f.score(2, 7.0);  // White's move let Black's lead grow by 4
  const LineData d = build(f);
  ASSERT_TRUE(d.loss[2]);
  EXPECT_FLOAT_EQ(*d.loss[2], 4.0F);
  // A loss needs a score on both sides of the move.
  EXPECT_FALSE(d.loss[1]);  // the root has no score
}

TEST_F(LineRecord, TerritoryNeedsAMapOfTheBoardsSizeAndSkipsWhatIsNotFinite) {
  Fixture f(2, 3);
  f.komi = 6.5;
  f.score(1, 0.0);
  f.score(2, 0.0);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // A point counts from the threshold on, inclusive. Black gets 0.9, 0.12 and 0.5; White gets
  // -0.12, -1 and -0.3, plus the komi of 6.5, which makes 9.5. 0.11 belongs to nobody, and NaN and
  // the infinity are skipped, even though the infinity is negative.
  f.at(1).ownership = std::vector<float>{0.9F, 0.12F, 0.11F, -0.12F, -1, nan, -inf, 0.5F, -0.3F};
  // 361 values do not fit 9 points, so the map is ignored as a whole and the position looks as if
  // it had none.
  f.at(2).ownership = std::vector<float>(19 * 19, 1.0F);  // from another board
  LineFilter filter;
  filter.ownership_threshold = 0.12F;
  const LineData d = build(f, filter);
  EXPECT_EQ(d.territory[1], (Territory{true, 3, 3 + 6.5F}));
  EXPECT_EQ(d.black_area[1], 3.0F);
  EXPECT_EQ(d.territory[2], Territory{});
  EXPECT_FALSE(d.black_area[2]);
  EXPECT_EQ(d.territory[0], Territory{});
}

// Black's moves 1 and 3 lose 13 and 7 points, White's move 4 loses 0.1.
Fixture losing_line() {
  Fixture f(6);
  const double leads[] = {0, -13, -13, -20, -19.9, -19.9, -19.9};
  for (std::size_t i = 0; i < 7; ++i) f.score(i, leads[i]);
  return f;
}

TEST_F(LineRecord, FindingsAreMarkedOnTheirMovesButNotOnTheMoveStillToBeFound) {
  const Fixture f = losing_line();
  LineFilter filter;
  filter.kind = review::FindingsKindTag::Mistakes;
  filter.findings.findings_target = 2;
  LineData d = build(f, filter);
  EXPECT_EQ(d.marks[1].side, 0);
  // With the default thresholds a loss of 13 is in class 0 and a loss of 7 in class 1.
  EXPECT_EQ(d.marks[1].klass, 0);
  EXPECT_FLOAT_EQ(d.marks[1].loss, 13);
  EXPECT_EQ(d.marks[3].side, 0);
  EXPECT_EQ(d.marks[3].klass, 1);
  for (std::size_t i : {0, 2, 4, 5, 6}) EXPECT_EQ(d.marks[i], FindingMark{}) << i;
  EXPECT_EQ(std::count(d.hidden_next.begin(), d.hidden_next.end(), true), 0);

  // The hidden move is named by its parent, so the node before move 1 hides move 1. Its mark goes,
  // because showing it would give away the answer, and later findings stay.
  filter.hidden_parent = key(0);  // the user is asked for move 1
  d = build(f, filter);
  EXPECT_TRUE(d.hidden_next[1]);
  EXPECT_EQ(std::count(d.hidden_next.begin(), d.hidden_next.end(), true), 1);
  EXPECT_EQ(d.marks[1], FindingMark{});
  EXPECT_EQ(d.marks[3].side, 0);

  // Without this, move 1 would stay unmarked for being hidden, and the class check below would
  // prove nothing.
  filter.hidden_parent.reset();
  filter.kind = review::FindingsKindTag::Class;
  filter.class_index = 1;
  d = build(f, filter);
  EXPECT_EQ(d.marks[1], FindingMark{});
  EXPECT_EQ(d.marks[3].klass, 1);

  filter.kind = review::FindingsKindTag::Mistakes;
  // White's only loss is 0.1, too small to be a finding, so every mark keeps side 2, which stands
  // for none.
  filter.player = review::COLOUR_WHITE;  // both losses are Black's
  d = build(f, filter);
  for (const FindingMark& m : d.marks) EXPECT_EQ(m.side, 2);
}

TEST_F(LineRecord, AFindingSearchedBelowTheFullBudgetIsHollow) {
  Fixture f = losing_line();  // every root has 500 visits
  LineFilter filter;
  filter.kind = review::FindingsKindTag::Mistakes;
  // Only fewer visits than the budget make a finding hollow: 500 against 500 is full, 500 against
  // 501 is not.
  for (auto [budget, hollow] : {std::pair{500u, 0}, {501u, 1}, {1u, 0}}) {
    filter.full_budget = budget;
    EXPECT_EQ(build(f, filter).marks[1].low, hollow) << budget;
  }
}

TEST_F(LineRecord, ADecidedStretchNeedsFiveMoves) {
  for (auto [run, stretches] : {std::pair{4, 0}, {5, 1}}) {
    Fixture f(8);
    // Black's winrate is 0.97 at positions 1 to run and even elsewhere, so the stretch has an
    // undecided position on both sides.
    for (int i = 0; i <= 8; ++i) f.score(std::size_t(i), 0.0, i >= 1 && i <= run ? 0.97 : 0.5);
    const LineData d = build(f);
    ASSERT_EQ(d.decided.size(), std::size_t(stretches)) << run;
    if (stretches) {
      // Both ends are inclusive, so 1 to 5 is five moves; the last value is the side that is
      // winning, Black.
      EXPECT_EQ(d.decided[0], (review::DecidedStretch{1, 5, 0}));
    }
  }
}

TEST_F(LineRecord, ACloneIsIndependent) {
  const Fixture f = losing_line();
  LineFilter filter;
  filter.kind = review::FindingsKindTag::Mistakes;
  const LineData d = build(f, filter);
  LineData c = LineData::clone(d);
  EXPECT_EQ(c.keys, d.keys);
  EXPECT_EQ(c.marks, d.marks);
  EXPECT_EQ(c.labels, d.labels);
  EXPECT_EQ(c.midgame_end, d.midgame_end);
  // Changes to the copy's arrays must not show in the source, which would happen if they shared
  // storage.
  c.marks[1] = FindingMark{};
  c.score[1] = 99.0F;
  EXPECT_EQ(d.marks[1].side, 0);
  EXPECT_EQ(d.score[1], -13.0F);
}

TEST_F(LineRecord, TheFullBudgetIsAtLeastOneSearchAndSaturates) {
  EXPECT_EQ(line_full_budget(0, 1), 1u);
  EXPECT_EQ(line_full_budget(500, 2), 1000u);
  // The product, 8000000000, does not fit 32 bits. Wrapped round it would be 3705032704, a
  // believable but wrong budget; the largest value is returned instead.
  EXPECT_EQ(line_full_budget(4000000000u, 2), 4294967295u);
}

TEST_F(LineRecord, BuildsFromAGameAndStopsAtAKeyItDoesNotKnow) {
  game::Game g = game::Game::create(9, 9, game::RuleSet{}, 7.5);
  // "cc" is the third column and the third row from the top, which on a 9 board is C7. The empty
  // value in the next move is a pass.
  const game::NodeKey b = g.add_child(g.root(), 0, {{"B", {"cc"}}});
  const game::NodeKey w = g.add_child(b, 0, {{"W", {""}}});
  review::Analyses analyses;
  // The record ends before the unknown key instead of failing, so three of the four keys remain.
  const LineData d = LineData::build(g, analyses, {g.root(), b, w, game::NodeKey{999, 9}}, {});
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d.labels[1], "C7");
  EXPECT_EQ(d.labels[2], "");
  EXPECT_EQ(d.komi, 7.5F);
  EXPECT_EQ(d.opening_end, 13u);
}

// The chart's series names no move while it is built (a line of a million moves named every
// move on the frame that showed it); it names a move when asked, as the record would have.
TEST_F(LineRecord, TheSeriesNamesItsMovesWhenAskedAsTheRecordDoes) {
  Fixture f(30, 13);
  f.line.nodes[7].move->vertex = review::Vertex::pass();
  const LineData named = build(f);
  PlaceFindings found;
  const LineData unnamed =
      build_line_data(f.line, f.komi, f.analyses, LineFilter{}, found, /*whole=*/false);
  // A partial build leaves out the labels and Black's area, so code that needs them has to ask for
  // the whole record.
  EXPECT_TRUE(unnamed.labels.empty() && unnamed.black_area.empty());
  const ChartSeries s = chart::build(f.line, f.komi, f.analyses, ReviewContext{});
  ASSERT_EQ(s.size(), named.size());
  for (const std::string language : {"en", "ja"}) {
    // The series is built once, before the language changes, and must still answer in the new one,
    // so it cannot keep names from its construction. The record stores its labels and is therefore
    // built again for each language.
    i18n::set_languages({*i18n::LanguageId::parse(language)});
    const LineData again = build(f);
    for (std::size_t i = 0; i < s.size(); ++i) EXPECT_EQ(s.vertex(i), again.labels[i]) << i;
  }
  EXPECT_FALSE(s.vertex(0));
  EXPECT_EQ(s.vertex(7), "");
}

TEST_F(LineRecord, FourHundredAnalysedMovesBuildInAFewMilliseconds) {
  Fixture f(400);
  for (std::size_t i = 0; i <= 400; ++i) {
    f.score(i, (i % 7 == 3) ? -8.0 * double(i % 3) : 0.1 * double(i % 5), 0.5, 4.0);
    f.at(i).ownership = std::vector<float>(19 * 19, i % 2 ? 0.5F : -0.5F);
  }
  LineFilter filter;  // losses and highlights, both players
  (void)build(f, filter);
  const auto start = std::chrono::steady_clock::now();
  constexpr int ROUNDS = 20;
  std::size_t marks = 0;
  for (int i = 0; i < ROUNDS; ++i) marks += build(f, filter).marks.size();
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
      ROUNDS;
  std::printf("line record of 401 positions: %.3f ms\n", ms);
  // There is one mark entry for each position, finding or not, so the sum is 401 a round; using it
  // also keeps the builds from being optimised away.
  EXPECT_EQ(marks, 401u * ROUNDS);
  EXPECT_LT(ms, 20.0);  // the record is rebuilt only when its inputs change
}

}  // namespace
}  // namespace tavro::ui::chart
