// The Getting-started chapter's figures: the window tour over the advanced layout, the first
// review of the sample game with its score strip and key caps, the engine status row; read from
// the recording painter at chosen moments of their stories.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench.h"
#include "help/figures.h"
#include "i18n/localizer.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/runner.h"
#include "ui/help_examples/start/scene.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

// Draws one figure of the chapter into a recording painter, then reads back the texts, outlines
// and lines it left. draw() stores a held clock for the figure before the frame runs, so a test
// sees one fixed moment of the story instead of a moving one. texts(), shows() and score_lines()
// then query what that frame painted. The settings, key bindings, figure states and bench live as
// long as one test, so a later draw sees whatever an earlier one or the test itself changed.
class Start : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Derived from user, which therefore has to stay declared above it: members are initialised in
  // declaration order.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;
  // Filled by draw(), so its colours mean something only after the first frame.
  toolkit::ThemeChrome chrome{};

  // One frame of figure `number` held at step `step` and phase `phase`.
  void draw(std::uint8_t number, std::size_t step = 0, float phase = 0) {
    const tavro::help::FigureId f{tavro::help::FigureChapter::Start, number};
    bench.id = figure_region_id(f);
    // The clock is stored under the region id combined with this key, so both must match what the
    // figure looks up or the chosen moment would not reach it.
    const char* clock = number == 0 ? "tour" : "review";
    FigureClock c;
    // Steps and phase share one time line: step 1 at phase 0.5 becomes 1.5 times STEP_WIDE.
    c.time = (static_cast<double>(step) + phase) * STEP_WIDE;
    c.held = true;
    set_figure_clock(bench.ui, toolkit::id(bench.id, clock), c);
    const FigureContext context{theme, classes, keys, user, false};
    bench.frame([&](Region& r) {
      chrome = toolkit::theme_chrome(r.ui);
      (void)draw_figure(f, r, context, states);
    });
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& t : bench.painter.all<toolkit::paint::Text>()) out.push_back(t.text);
    return out;
  }
  bool shows(std::string_view text) const {
    const auto t = texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  std::vector<toolkit::paint::Polyline> score_lines() const {
    std::vector<toolkit::paint::Polyline> out;
    for (const auto& p : bench.painter.all<toolkit::paint::Polyline>())
      if (p.stroke == toolkit::hex(0x5aa0f0)) out.push_back(p);
    return out;
  }
};

TEST_F(Start, TheTourLightsOneAreaAStepWithItsCaption) {
  const auto steps = tavro::help::examples::start::tour_steps();
  ASSERT_EQ(steps.size(), 12u);
  const auto shown = tavro::help::examples::start::tour_captions(steps);
  const auto indexed =
      tavro::help::examples::figure_captions({tavro::help::FigureChapter::Start, 0});
  ASSERT_EQ(indexed.size(), 12u);
  // The same step text gets two joiners: a dash in the player's caption, a colon in the search
  // index.
  EXPECT_EQ(shown[0], "Board \u2014 " + steps[0].text);
  EXPECT_EQ(indexed[0], "Board: " + steps[0].text);
  // Cuts the indexed caption at its first colon, which leaves the area title alone.
  EXPECT_EQ(indexed[8].substr(0, indexed[8].find(':')),
            tavro::help::examples::start::area_title(steps[8].editor));
  bench.width = 700;
  for (std::size_t s = 0; s < 12; ++s) {
    draw(0, s, 0.5F);
    std::size_t lit = 0;
    // Both the width and the accent colour must match, since other outlines may share one of the
    // two.
    for (const auto& r : bench.painter.all<toolkit::paint::RectStroke>())
      if (r.width == 2 && r.stroke == chrome.accent) ++lit;
    EXPECT_EQ(lit, 1u) << s;
    EXPECT_TRUE(shows(shown[s])) << s;  // the player's caption
  }
  // Every area of the advanced layout is lit by one step.
  const docking::DockTree& tree = start::tour_layout();
  // Only the leaf keys are used, so the 800 by 600 size has no bearing on the result. An area
  // added to the layout without a step, or named by two steps, fails the count below.
  for (const auto& leaf : tree.leaf_rects({{0, 0}, {800, 600}}).leaves) {
    const auto* view = tree.leaf(leaf.key);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(),
                            [&](const auto& s) { return s.editor == view->editor; }),
              1)
        << view->editor.id();
  }
}

TEST_F(Start, ANarrowTourShowsItsAreasWithoutLabels) {
  bench.width = 40;
  draw(0, 0, 0.5F);
  for (const auto& step : tavro::help::examples::start::tour_steps())
    EXPECT_FALSE(shows(tavro::help::examples::start::area_title(step.editor))) << step.text;
  // A lower bound, because outlines other than those of the twelve areas may be recorded too.
  EXPECT_GE(bench.painter.all<toolkit::paint::RectStroke>().size(), 12u);
}

TEST_F(Start, TheReviewsBoardIndexByStepAndPhase) {
  struct Case {
    std::size_t step;
    float phase;
    std::size_t index;
  };
  // With 25 positions the last index is 24. Step 0 plays through the game and arrives there by
  // phase 0.72, then waits: phase 0.5 gives 16 and 0.7 gives 23. Step 1 stays at the end, while
  // steps 2 and 5 show position 14.
  for (const Case c :
       {Case{0, 0, 0}, Case{0, 0.1F, 3}, Case{0, 0.5F, 16}, Case{0, 0.7F, 23}, Case{0, 0.72F, 24},
        Case{0, 0.99F, 24}, Case{1, 0.3F, 24}, Case{2, 0, 14}, Case{5, 0.9F, 14}}) {
    EXPECT_EQ(start::review_board_index(c.step, c.phase, 25), c.index) << c.step << " " << c.phase;
  }
  // An empty game gives index 0 instead of wrapping below zero.
  EXPECT_EQ(start::review_board_index(0, 0.5F, 0), 0u);
  // Position 14 does not exist in a game of five, so the index is clamped to the last one, 4.
  EXPECT_EQ(start::review_board_index(3, 0.5F, 5), 4u);
}

TEST_F(Start, TheScoreStripFillsInStepTwo) {
  const Demo& demo = shared_demo(states);
  // The points keep 6 units from either side, so 25 positions spread over x 6 to 206. Vertically,
  // 14 units of score take 19 units of height above the middle at 23: a score of 0.4 lands near
  // 22.46 and 10.5 lands at 8.75.
  const start::Strip strip{0, 212, 0, 46, 23};
  const auto first = start::score_point(strip, demo, 0);
  ASSERT_TRUE(first);
  EXPECT_FLOAT_EQ(first->x, 6);
  EXPECT_FLOAT_EQ(first->y, 23 - 19 * 0.4F / 14);
  const auto last = start::score_point(strip, demo, 24);
  ASSERT_TRUE(last);
  EXPECT_FLOAT_EQ(last->x, 206);
  EXPECT_FLOAT_EQ(last->y, 23 - 19 * 10.5F / 14);
  // Index 25 is one past the end and yields no point, whereas the list below accepts an end of 99
  // and stops at the 25 positions there are.
  EXPECT_FALSE(start::score_point(strip, demo, 25));
  EXPECT_EQ(start::score_points(strip, demo, 99).size(), 25u);

  struct Case {
    std::size_t step;
    float phase;
    std::size_t lines, points;
  };
  bench.width = 420;
  // Early in step 1 there is still no line, half way it holds positions 0 to 12, which makes 13
  // points, and near the end it holds all 25. Step 3 keeps the full line.
  for (const Case c : {Case{0, 0.5F, 0, 0}, Case{1, 0.05F, 0, 0}, Case{1, 0.5F, 1, 13},
                       Case{1, 0.95F, 1, 25}, Case{3, 0.2F, 1, 25}}) {
    draw(1, c.step, c.phase);
    const auto lines = score_lines();
    ASSERT_EQ(lines.size(), c.lines) << c.step << " " << c.phase;
    if (c.lines == 1) {
      EXPECT_EQ(lines[0].points.size(), c.points) << c.step << " " << c.phase;
    }
  }
}

TEST_F(Start, AScoreLineNeedsTwoPointsAndAGameOfTwoPositions) {
  Demo one = demo::sample_game();
  // One position leaves no interval to spread over the width.
  one.main_line.resize(1);
  const start::Strip strip{0, 212, 0, 46, 23};
  EXPECT_FALSE(start::score_point(strip, one, 0));  // never a division by zero
  EXPECT_TRUE(start::score_points(strip, one, 10).empty());
  Demo bare = demo::sample_game();
  // The positions remain but none has a score, so no point can be placed.
  bare.analysis.analyses.clear();
  EXPECT_TRUE(start::score_points(strip, bare, 24).empty());
}

TEST_F(Start, KeyCapsFollowTheReadersBindings) {
  bench.width = 420;
  draw(1, 1, 0.5F);
  // Asks the helper for the expected text, so the test follows the preset's binding and not a
  // fixed letter.
  const std::string sweep = kit::key_text(keys, keymap::Action::Sweep, false);
  EXPECT_TRUE(shows(sweep));
  keys.bindings.clear();  // every command unbound
  draw(1, 2, 0.25F);
  // A command without a key is shown by its name where the cap would be.
  EXPECT_TRUE(shows(keymap::label(keymap::Action::NextMistake).name));
  const auto shown = start::review_captions(keys, false);
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_NE(shown[2].find(keymap::label(keymap::Action::NextMistake).name), std::string::npos);
  EXPECT_EQ(shown[2].find("\uE000"), std::string::npos);  // plain text, no markup
}

TEST_F(Start, TheReviewsBestMoveAndItsLine) {
  bench.width = 420;
  draw(1, 3, 0.3F);
  const auto rings = bench.painter.all<toolkit::paint::CircleStroke>();
  EXPECT_TRUE(std::any_of(rings.begin(), rings.end(),
                          [](const auto& c) { return c.stroke == toolkit::hex(0x3287f5); }));
  // Counts equal texts, because a "3" can also stand elsewhere in the figure. Only the difference
  // between two moments shows that the third move got its number.
  auto count = [&](std::string_view text) {
    const auto t = texts();
    return std::count(t.begin(), t.end(), text);
  };
  draw(1, 4, 0.2F);
  const auto threes = count("3");
  draw(1, 4, 0.6F);  // df cf eg played out, numbered from 1
  EXPECT_EQ(count("3"), threes + 1);
}

TEST_F(Start, SearchCaptionsOfTheReviewNeedNoKey) {
  const auto c = tavro::help::examples::figure_captions({tavro::help::FigureChapter::Start, 1});
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], i18n::tr("help-start-review-open"));
  EXPECT_NE(c[2].find(i18n::tr("board-menu-preview-playout")), std::string::npos);
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Start, 2}),
            tavro::help::examples::start::status_labels());
  // Number 7 still gives four texts, not an empty list.
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Start, 7}).size(),
            4u);
}

TEST_F(Start, TheEngineStatusRowHasFourEqualColumns) {
  bench.width = 420;
  draw(2);
  const auto labels = tavro::help::examples::start::status_labels();
  std::vector<float> lefts;
  for (const auto& t : bench.painter.all<toolkit::paint::Text>())
    if (std::find(labels.begin(), labels.end(), t.text) != labels.end()) lefts.push_back(t.pos.x);
  ASSERT_EQ(lefts.size(), 4u);
  // Each column is (420 - 16) / 4 = 101 wide, so the labels start at 28, 129, 230 and 331.
  const float w = (420 - 16) / 4.0F;
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(lefts[i], 28 + w * static_cast<float>(i), 0.01);
  const auto samples = start::status_samples();
  EXPECT_EQ(samples[2].indicator.ring.fraction, 0.42F);
  EXPECT_FALSE(samples[0].indicator.text);
}

// The status row's icons are painted as the status bar paints them: the spinning ring turns with
// the clock, the others stand still. The row asks for the status bar's 30 frames a second, and
// for none once scrolled out of view.
TEST_F(Start, TheEngineStatusRowsSpinningRingTurnsAtItsPace) {
  // The line width picks the ring strokes out of the frame's other polylines.
  const auto rings = [&] {
    std::vector<toolkit::paint::Polyline> out;
    for (const auto& p : bench.painter.all<toolkit::paint::Polyline>())
      if (p.width == 2.0F) out.push_back(p);
    return out;
  };
  bench.now = 10;
  draw(2);
  EXPECT_EQ(bench.repaint, FRAME_INTERVAL);
  const auto at_ten = rings();
  // Tracks and arcs of the two rings: the spinning one's and the fraction's.
  ASSERT_EQ(at_ten.size(), 4U);
  bench.now = 10.5;
  draw(2);
  const auto later = rings();
  ASSERT_EQ(later.size(), 4U);
  std::size_t moved = 0;
  // Compares by position in the list, which relies on both frames painting the rings in the same
  // order.
  for (std::size_t i = 0; i < 4; ++i) moved += at_ten[i] == later[i] ? 0 : 1;
  EXPECT_EQ(moved, 1U) << "only the spinning arc moves";

  // The requested pace has to be the same with this switch on.
  bench.draw_list = true;
  draw(2);
  EXPECT_EQ(bench.repaint, FRAME_INTERVAL);
  // Scrolled out of view the row asks for nothing.
  bench.clip = {{0, 600}, {1000, 800}};
  draw(2);
  EXPECT_FALSE(bench.repaint.has_value());
}

}  // namespace
}  // namespace tavro::ui::help_examples
