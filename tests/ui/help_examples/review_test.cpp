// The review chapter's figures without a display: the classes as bands, the sample game's losses,
// the review's passes and their lines, the figures' own report, the players on the curve and the
// arithmetic of the loss scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/review/data.h"

namespace tavro::ui::help_examples {
namespace {

namespace rv = ::tavro::review;
using review::ClassBand;
using review::MainLineLoss;
using review::WalkPass;

// A quiet NaN is unequal to everything, itself included, and every ordered comparison with it is
// false. The tests feed it in as a threshold and as a loss, where a plain comparison would quietly
// fall through.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Bands run from the smallest loss upward, so class indices come out descending. Each band starts
// at its class's threshold and ends at the next harsher one, except that the lowest starts at 0
// whatever its threshold. The top band has no upper neighbour: with a threshold of 12 it ends at
// 1.5 * 12 = 18.
TEST(ReviewBands, TheClassesAsAScale) {
  struct Case {
    std::vector<double> thresholds;
    std::vector<ClassBand> bands;
  };
  const std::vector<Case> cases{
      {{12, 6, 3, 1.5, 0.5, 0},
       {{5, 0, 0.5}, {4, 0.5, 1.5}, {3, 1.5, 3}, {2, 3, 6}, {1, 6, 12}, {0, 12, 18}}},
      {{2}, {{0, 0, 3}}},    // one class: 0 to 1.5 times its threshold
      {{0.4}, {{0, 0, 1}}},  // … or to one point, whichever is larger
      {{3, 3, 0}, {{2, 0, 3}, {1, 3, 3.01}, {0, 3, 4.5}}},  // equal thresholds: 0.01 wide
      {{}, {}},
      {{NaN, 1}, {{1, 0, 0.01}, {0, 0, 1}}},  // a threshold that is no number yields
  };
  for (const Case& c : cases) {
    const std::vector<ClassBand> got = review::class_bands(c.thresholds);
    // The size has to match before the loop, which indexes both vectors with the same i.
    ASSERT_EQ(got.size(), c.bands.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].class_index, c.bands[i].class_index) << i;
      // The edges are computed, for example 3 + 0.01 for the widened band, so they are compared
      // with a tolerance instead of exactly.
      EXPECT_NEAR(got[i].low, c.bands[i].low, 1e-12) << i;
      EXPECT_NEAR(got[i].high, c.bands[i].high, 1e-12) << i;
    }
  }
  // The fill variant writes into a vector the caller already owns. The stale {9, 9, 9} has to be
  // gone even when there are no thresholds to write.
  std::vector<ClassBand> kept{{9, 9, 9}};
  review::fill_class_bands(std::vector<double>{}, kept);
  EXPECT_TRUE(kept.empty());
}

TEST(ReviewBands, LowestClassAndTheClassOfALoss) {
  // The result is the requested floor clamped to the last index, so 99 among 6 classes becomes 5.
  // Zero classes need their own answer, since count - 1 would wrap around in unsigned arithmetic.
  EXPECT_EQ(review::lowest_class(6, 3), 3u);
  EXPECT_EQ(review::lowest_class(6, 99), 5u);  // a lowest class past the list
  EXPECT_EQ(review::lowest_class(0, 3), 0u);
  const std::vector<double> t{12, 6, 3, 1.5, 0.5, 0};
  struct Case {
    double loss;
    std::size_t cls;
  };
  // A loss belongs to the first class whose threshold it reaches, the threshold itself included:
  // 12 is class 0, 11.9 already class 1. A negative loss reaches none and falls to the last class,
  // while NaN lands in class 0.
  for (const Case c : {Case{20, 0}, Case{12, 0}, Case{11.9, 1}, Case{4, 2}, Case{0.5, 4},
                       Case{0.2, 5}, Case{-3, 5}, Case{NaN, 0}}) {
    EXPECT_EQ(review::class_at(t, c.loss), c.cls) << c.loss;
  }
  // A lone class takes every loss, even 0 against a threshold of 5. With no classes the answer is
  // still 0, so a caller must not use it as an index without checking that the list has entries.
  EXPECT_EQ(review::class_at(std::vector<double>{5}, 0), 0u);
  EXPECT_EQ(review::class_at(std::vector<double>{}, 7), 0u);
}

// Builds main line losses numbered from 1, as index 0 is the root. Odd moves get mover 0 and even
// moves mover 1, so {13, 15} becomes move 1 by mover 0 and move 2 by mover 1.
std::vector<MainLineLoss> losses_of(std::initializer_list<double> values) {
  std::vector<MainLineLoss> out;
  std::size_t k = 1;
  // The comma operator finishes the push before k is incremented, so index and mover are taken
  // from the same k.
  for (double v : values) out.push_back({k, static_cast<std::uint8_t>((k + 1) % 2), v}), ++k;
  return out;
}

// Each pass holds class index, threshold and the running count of losses at or above that
// threshold, not the losses new to the pass. The walk ends at the first pass whose count meets the
// wanted number, or at the floor class. For 5 wanted the counts go 2, 3, 6 and it stops at class
// 2.
TEST(ReviewPasses, TheBarComesDownUntilEnoughOrTheFloor) {
  const std::vector<double> t{12, 6, 3, 1.5, 0.5, 0};
  // 2 blunders, 1 mistake, 3 inaccuracies, 4 minor, the rest small.
  const auto losses = losses_of({13, 15, 7, 4, 3.5, 3, 2, 2, 1.6, 1.5, 0.2, 0.1, -1});
  struct Case {
    std::uint64_t wanted, floor;
    std::vector<WalkPass> passes;
  };
  const std::vector<Case> cases{
      {3, 3, {{0, 12, 2}, {1, 6, 3}}},
      {5, 3, {{0, 12, 2}, {1, 6, 3}, {2, 3, 6}}},
      {10, 3, {{0, 12, 2}, {1, 6, 3}, {2, 3, 6}, {3, 1.5, 10}}},
      {1000, 3, {{0, 12, 2}, {1, 6, 3}, {2, 3, 6}, {3, 1.5, 10}}},  // stops at the floor
      {1000, 99, {{0, 12, 2}, {1, 6, 3}, {2, 3, 6}, {3, 1.5, 10}, {4, 0.5, 10}, {5, 0, 12}}},
      {0, 3, {{0, 12, 2}}},  // none wanted: one pass, enough
  };
  for (const Case& c : cases) {
    // With floor 99 the walk is held to the last class, index 5. Its final count is 12 out of 13
    // losses because -1 does not reach even the threshold 0.
    EXPECT_EQ(review::walk_passes(t, losses, c.wanted, c.floor), c.passes) << c.wanted;
  }
  // Without losses the bar still walks down to the floor, counting nothing.
  EXPECT_EQ(review::walk_passes(t, {}, 10, 2),
            (std::vector<WalkPass>{{0, 12, 0}, {1, 6, 0}, {2, 3, 0}}));
  // Zero wanted is met by a count of zero, so the walk ends after its first pass instead of going
  // down to the floor.
  EXPECT_EQ(review::walk_passes(t, {}, 0, 2), (std::vector<WalkPass>{{0, 12, 0}}));
  // No classes: one pass at 0.
  EXPECT_EQ(review::walk_passes({}, losses, 10, 3), (std::vector<WalkPass>{{0, 0, 12}}));
  EXPECT_EQ(review::walk_passes({}, {}, 0, 3), (std::vector<WalkPass>{{0, 0, 0}}));
  // A threshold that is no number: nothing reaches it, the walk goes on.
  const auto odd = review::walk_passes(std::vector<double>{NaN, 1}, losses, 3, 5);
  // The size is asserted first because odd[0] is read next. Floor 5 is past this two-class list,
  // so the walk ends at index 1.
  ASSERT_EQ(odd.size(), 2u);
  EXPECT_EQ(odd[0].count, 0u);
}

TEST(ReviewPasses, TheLinesOfThePasses) {
  // The language has to be set before any text is made: the messages, the class names and the
  // decimal format all follow it, and the search for "12.0" below relies on a decimal point.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const rv::MoveClasses classes = rv::MoveClasses::defaults();
  // Builds the expected text from the same message ids and number format as the code under test,
  // so rewording a translation does not break the test. The target is passed just for the message
  // that names it.
  auto line = [&](std::string_view id, const WalkPass& p, std::optional<double> target) {
    const std::string name = review_panels::class_label(classes, p.class_index).name;
    const std::string points = i18n::units::decimal(p.threshold, 1);
    if (target) {
      return i18n::tr(id, {{"name", name},
                           {"points", points},
                           {"count", static_cast<double>(p.count)},
                           {"target", *target}});
    }
    return i18n::tr(id,
                    {{"name", name}, {"points", points}, {"count", static_cast<double>(p.count)}});
  };
  const WalkPass inaccuracy{2, 3, 12}, minor{3, 1.5, 7}, blunder{0, 12, 2};
  // The last argument tells whether this is the final pass. A count of 12 against 10 wanted reads
  // as enough; 7 against 10 on the final pass reads as stopped at the floor; 2 against 10 with
  // passes still to come reads as lowering the bar, and that line also names the target.
  EXPECT_EQ(review::walk_line(inaccuracy, classes, 10, true),
            line("help-review-walk-enough", inaccuracy, std::nullopt));
  EXPECT_EQ(review::walk_line(minor, classes, 10, true),
            line("help-review-walk-floor", minor, std::nullopt));
  EXPECT_EQ(review::walk_line(blunder, classes, 10, false),
            line("help-review-walk-lower", blunder, 10.0));
  EXPECT_NE(review::walk_line(blunder, classes, 10, false).find("12.0"), std::string::npos);
  // A renamed class shows at once.
  rv::MoveClasses renamed = classes;
  renamed.names[2] = "Wobble";
  EXPECT_NE(review::walk_line(inaccuracy, renamed, 10, true).find("Wobble"), std::string::npos);
  const auto captions =
      review::walk_captions(std::vector<WalkPass>{blunder, inaccuracy}, classes, 10);
  // walk_captions works out by itself which pass is the last, so the second caption must equal the
  // line made for a final pass.
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_EQ(captions[1], line("help-review-walk-enough", inaccuracy, std::nullopt));
  EXPECT_EQ(review::walk_captions(std::vector<WalkPass>{{0, 12, 0}}, classes, 0)[0],
            line("help-review-walk-enough", {0, 12, 0}, std::nullopt));
  for (const auto& c : captions) EXPECT_EQ(c.find('['), std::string::npos) << c;
  // The classes' built-in names are written in the interface language, as everywhere else.
  i18n::set_languages({*i18n::LanguageId::parse("ja")});
  // Both this line and the label it is compared with are made after the switch to Japanese, so the
  // check needs no Japanese text of its own.
  const std::string ja = review::walk_line(inaccuracy, classes, 10, true);
  EXPECT_EQ(ja.find("Inaccuracy"), std::string::npos) << ja;
  EXPECT_NE(ja.find(review_panels::class_label(classes, 2).name), std::string::npos) << ja;
  // The language is shared state that outlives this test, so it is put back to English.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
}

// Within a pass the bar slides from the previous threshold, or from the top for the first pass,
// during the first 0.3 of the phase and then rests. Half way through the slide of pass 1, at 0.15,
// it stands at 12 - 0.5 * (12 - 6) = 9.
TEST(ReviewPasses, TheBarSlidesThenRests) {
  const std::vector<WalkPass> passes{{0, 12, 2}, {1, 6, 3}};
  const double top = 20;
  EXPECT_DOUBLE_EQ(review::bar_value(passes, top, 0, 0), top);  // enters from the top
  EXPECT_DOUBLE_EQ(review::bar_value(passes, top, 0, 0.3F), 12);
  EXPECT_DOUBLE_EQ(review::bar_value(passes, top, 0, 0.9F), 12);
  EXPECT_NEAR(review::bar_value(passes, top, 1, 0.15F), 9, 1e-6);  // half way, smoothstep 0.5
  EXPECT_DOUBLE_EQ(review::bar_value(passes, top, 7, 0.5F), 6);    // past the end: the last pass
  // A phase that is no number counts as the start of the slide, so pass 1 shows the 12 it comes
  // from. Without passes the bar stays at the top.
  EXPECT_DOUBLE_EQ(review::bar_value(passes, top, 1, std::nanf("")), 12);
  EXPECT_DOUBLE_EQ(review::bar_value({}, top, 0, 0.5F), top);

  const std::vector<double> t{12, 6};
  // The top leaves a tenth of headroom above the largest of the thresholds, the losses and 1. The
  // 1 keeps the scale from collapsing when there is nothing usable, as with empty lists, NaN or a
  // negative threshold.
  EXPECT_DOUBLE_EQ(review::walk_top(t, losses_of({3, 15})), 1.1 * 15);
  EXPECT_DOUBLE_EQ(review::walk_top(t, losses_of({3})), 1.1 * 12);
  EXPECT_DOUBLE_EQ(review::walk_top({}, {}), 1.1);
  EXPECT_DOUBLE_EQ(review::walk_top(std::vector<double>{NaN}, {}), 1.1);
  EXPECT_DOUBLE_EQ(review::walk_top(std::vector<double>{-4}, {}), 1.1);
  EXPECT_EQ(review::losses_reaching(losses_of({3, 15, -1, 6}), 6), 2u);
}

TEST(ReviewData, TheSampleGamesLosses) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const Demo demo = demo::sample_game();
  const auto losses = review::main_line_losses(demo);
  // Asserted, not just expected, because the iterator from max_element is dereferenced at the end
  // and would be the end iterator for an empty list.
  ASSERT_FALSE(losses.empty());
  for (std::size_t i = 0; i < losses.size(); ++i) {
    EXPECT_GE(losses[i].index, 1u);  // the root carries no move
    // Indices must rise strictly but may skip moves, so index and position in the list are not
    // interchangeable.
    if (i > 0) {
      EXPECT_GT(losses[i].index, losses[i - 1].index);
    }
    // Black moves first in the sample game and the colours alternate, which makes odd indices
    // Black's.
    EXPECT_EQ(losses[i].mover, losses[i].index % 2 == 1 ? rv::COLOUR_BLACK : rv::COLOUR_WHITE);
  }
  // The sample game's blunder (move 15) loses more than a Mistake's worth.
  const auto worst = std::max_element(losses.begin(), losses.end(),
                                      [](auto& a, auto& b) { return a.loss < b.loss; });
  EXPECT_GT(worst->loss, 6.0);
}

// The slot keeps the last report and counts its builds. The running count is checked after each
// change, so the steps depend on their order.
TEST(ReviewData, TheFiguresReportIsMadeOnlyWhenTheThresholdsChange) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const Demo demo = demo::sample_game();
  review::ReportSlot slot;
  rv::MoveClasses classes = rv::MoveClasses::defaults();
  const rv::ReviewReport& first = review::figure_report(slot, demo, classes);
  EXPECT_EQ(first.class_counts.size(), 6u);
  (void)review::figure_report(slot, demo, classes);
  EXPECT_EQ(slot.builds, 1u);
  classes.names[0] = "Oops";  // a name alone keeps the report
  (void)review::figure_report(slot, demo, classes);
  EXPECT_EQ(slot.builds, 1u);
  classes.thresholds[2] = 2.5;
  (void)review::figure_report(slot, demo, classes);
  EXPECT_EQ(slot.builds, 2u);
  classes.thresholds[3] = 2.5;  // two thresholds the same: built once, then kept
  (void)review::figure_report(slot, demo, classes);
  (void)review::figure_report(slot, demo, classes);
  EXPECT_EQ(slot.builds, 3u);
  classes.thresholds.pop_back();  // fewer classes
  EXPECT_EQ(review::figure_report(slot, demo, classes).class_counts.size(), 5u);
  EXPECT_EQ(slot.builds, 4u);
  // NaN differs from itself, so the stored thresholds never match the current ones and both calls
  // build, taking the count from 4 to 6.
  classes.thresholds[1] = NaN;  // never equal: made every time rather than shown stale
  (void)review::figure_report(slot, demo, classes);
  (void)review::figure_report(slot, demo, classes);
  EXPECT_EQ(slot.builds, 6u);
}

TEST(ReviewData, ThePlayersAndTheCurve) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const Demo demo = demo::sample_game();
  // Black comes first and White second; the binding relies on that order.
  const auto [black, white] = review::demo_players(demo);
  EXPECT_EQ(black.name, "Mira");
  EXPECT_EQ(white.name, "Oren");
  EXPECT_TRUE(white.white);
  EXPECT_FALSE(black.white);
  // A record without names: the marks read Black and White.
  Demo nameless{kit::figure_game("(;GM[1]FF[4]SZ[9];B[ee];W[cc])"), {}, {}, {}};
  const auto [b, w] = review::demo_players(nameless);
  EXPECT_FALSE(b.name);
  EXPECT_NE(review_panels::player_line(b), review_panels::player_line(w));
  EXPECT_EQ(review_panels::player_line(b),
            review_panels::player_line({std::nullopt, std::nullopt, false}));

  struct Case {
    double loss;
    std::string shown;
  };
  // The expected values follow 100 * 0.75^loss: a loss of 0.5 gives 86.6 and a loss of 9 gives
  // 7.5, so accuracy nears zero without reaching it.
  for (const Case& c : {Case{0, "100.0"}, Case{1, "75.0"}, Case{0.5, "86.6"}, Case{9, "7.5"}}) {
    EXPECT_EQ(i18n::units::decimal(review::accuracy_of(c.loss), 1), c.shown) << c.loss;
  }
  // A player gets a mark on the curve only when their review is present. The mark carries the
  // name, whether it is White, and the weighted loss; the default-made review counts as absent.
  rv::PlayerReview played;
  played.present = true;
  played.weighted_loss = 1.25;
  const rv::PlayerReview absent;
  EXPECT_EQ(review::curve_marks("Mira", played, "Oren", absent),
            (std::vector<review::CurveMark>{{"Mira", false, 1.25}}));
  EXPECT_EQ(review::curve_marks("Mira", absent, "Oren", played),
            (std::vector<review::CurveMark>{{"Oren", true, 1.25}}));
  EXPECT_EQ(review::curve_marks("Mira", played, "Oren", played).size(), 2u);
}

TEST(ReviewData, TheSummaryFiguresWalk) {
  rv::ReviewReport report;
  // Each pair is Black's count, then White's. As the list is best first and class 0 is the
  // harshest, class c sits at size - 1 - c: class 0 reads {2, 1} and class 2 reads {5, 4}.
  report.class_counts = {{5, 4}, {0, 0}, {2, 1}};  // best first: class 2, 1, 0
  rv::FindingsFilter filter;
  EXPECT_EQ(review::walk_total(filter, report), 0u);  // no class filter
  filter.kind = {rv::FindingsKindTag::Class, 0};
  filter.player = rv::COLOUR_BLACK;
  EXPECT_EQ(review::walk_total(filter, report), 2u);
  filter.player = rv::COLOUR_WHITE;
  EXPECT_EQ(review::walk_total(filter, report), 1u);
  filter.kind.class_index = 2;
  EXPECT_EQ(review::walk_total(filter, report), 4u);
  // Index 7 in a list of 3 would make size - 1 - c wrap around, so the range has to be checked
  // before the lookup.
  filter.kind.class_index = 7;  // past the report's classes: nothing to walk, no crash
  EXPECT_EQ(review::walk_total(filter, report), 0u);

  // The last argument is the move: 1 steps forward, 0 steps back, 2 stays but pulls a stale
  // position into range, as 9 of 3 becomes 2. Steps stop at the ends without wrapping. With no
  // position yet, forward starts at the first and back at the last; an empty list has no position
  // at all.
  EXPECT_EQ(review::walk_step(std::nullopt, 3, 1), 0u);
  EXPECT_EQ(review::walk_step(std::nullopt, 3, 0), 2u);
  EXPECT_EQ(review::walk_step(1, 3, 1), 2u);
  EXPECT_EQ(review::walk_step(2, 3, 1), 2u);
  EXPECT_EQ(review::walk_step(0, 3, 0), 0u);
  EXPECT_EQ(review::walk_step(1, 3, 2), 1u);
  EXPECT_EQ(review::walk_step(9, 3, 2), 2u);
  EXPECT_EQ(review::walk_step(1, 0, 1), std::nullopt);
}

// Every band gets the same width whatever its range of losses, and positions are linear inside it.
// A loss of 4.5 is half way through 3 to 6, the fourth segment, so x = 10 + 300 + 50 = 360. Values
// off the scale stick to its ends, and NaN goes to the start of class 0's band, matching class_at.
TEST(ReviewScale, WhereALossSitsAndWhatAClickChooses) {
  const auto bands = review::class_bands(std::vector<double>{12, 6, 3, 1.5, 0.5, 0});
  const float left = 10, width = 600;  // 100 a segment
  struct Case {
    double loss;
    float x;
  };
  for (const Case c : {Case{0, 10}, Case{0.5, 110}, Case{0.25, 60}, Case{-2, 10}, Case{4.5, 360},
                       Case{12, 510}, Case{18, 610}, Case{400, 610}, Case{NaN, 510}}) {
    EXPECT_NEAR(review::scale_x(bands, c.loss, left, width), c.x, 1e-3) << c.loss;
  }
  EXPECT_EQ(review::scale_x({}, 5, left, width), left);
  EXPECT_EQ(review::scale_x(bands, 5, left, 0), left);

  // loss_at is the inverse of scale_x, with x held to the scale. The right edge gives a value just
  // under 18, not 18 itself. No bands, no width or an x that is no number gives no loss at all.
  EXPECT_NEAR(*review::loss_at(bands, 10, left, width), 0, 1e-9);
  EXPECT_NEAR(*review::loss_at(bands, 360, left, width), 4.5, 1e-9);
  const double far = *review::loss_at(bands, 5000, left, width);  // the far right edge
  EXPECT_LT(far, 18);
  EXPECT_GT(far, 17.99);
  EXPECT_NEAR(*review::loss_at(bands, -90, left, width), 0, 1e-9);
  EXPECT_FALSE(review::loss_at({}, 100, left, width));
  EXPECT_FALSE(review::loss_at(bands, 100, left, 0));
  EXPECT_FALSE(review::loss_at(bands, std::nanf(""), left, width));
}

// A dot's row equals the number of earlier dots closer than the spacing, on either side, so the
// input need not be sorted. With spacing 9, the dot at 116 has 108 within reach but not 100, which
// gives it row 1.
TEST(ReviewScale, DotsStackAndNamesStayReadable) {
  EXPECT_EQ(review::dot_rows(std::vector<float>{100, 100.5F, 101, 99}),
            (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_EQ(review::dot_rows(std::vector<float>{100, 109, 118.5F}),
            (std::vector<std::size_t>{0, 0, 0}));
  EXPECT_EQ(review::dot_rows(std::vector<float>{100, 108, 116}, 9),
            (std::vector<std::size_t>{0, 1, 1}));
  // Rows 11 apart while they fit, closer once the highest would rise past the room.
  const std::vector<std::size_t> four{0, 1, 2, 3}, seven{0, 1, 2, 3, 4, 5, 6}, none{};
  // The highest row decides: 3 * 11 = 33 fits into 55 and keeps the step, while 6 * 11 = 66 does
  // not, so the step shrinks to 55 / 6. No dots leaves the step unchanged.
  EXPECT_FLOAT_EQ(review::dot_row_step(four, 55, 11), 11);
  EXPECT_FLOAT_EQ(review::dot_row_step(seven, 55, 11), 55.0F / 6);
  EXPECT_FLOAT_EQ(review::dot_row_step(none, 55, 11), 11);
  EXPECT_TRUE(review::dark_on(toolkit::hex(0xffd000)));
  EXPECT_FALSE(review::dark_on(toolkit::hex(0x1c3c9c)));
  EXPECT_FALSE(review::dark_on(toolkit::hex(0xd82d2d)));
}

}  // namespace
}  // namespace tavro::ui::help_examples
