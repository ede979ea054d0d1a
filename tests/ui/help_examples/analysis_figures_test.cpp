// The analysis chapter's figures in a headless window: the live Re-analyze form, the marks of a
// guess, the status grid's height, narrow pages, and what a frame of each figure costs.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>

#include "bench.h"
#include "help/figures_analysis.h"
#include "i18n/localizer.h"
#include "keymap/action.h"
#include "ui/help_examples/analysis/pieces.h"
#include "ui/help_examples/analysis/scene.h"
#include "ui/help_examples/kit/rows.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/chart/chart_draw.h"

namespace tavro::ui::help_examples::analysis {
namespace {

using testing::FigureBench;

using World = testing::FigureWorld;

constexpr std::array<const char*, 11> CLOCKS{"spread",  "modes",      "sweep", "verify", "", "",
                                             "regions", "transforms", "guess", "",       ""};

float draw(FigureBench& bench, World& world, ExampleStates& states, std::uint8_t number,
           std::optional<double> time = std::nullopt) {
  const tavro::help::FigureId f{tavro::help::FigureChapter::Analysis, number};
  bench.id = figure_region_id(f);
  if (time && *CLOCKS[number] != 0) {
    FigureClock clock;
    clock.time = *time;
    clock.held = true;
    set_figure_clock(bench.ui, toolkit::id(bench.id, CLOCKS[number]), clock);
  }
  float height = 0;
  const FigureContext context = world.context();
  bench.frame([&](Region& r) { height = draw_figure(f, r, context, states); });
  return height;
}

// Draws figure `number` once with its clock moving from `time`: whether that frame asked for
// its next one a frame's time later, at the figure's own pace.
::testing::AssertionResult moves_at_its_pace(FigureBench& bench, World& world,
                                             ExampleStates& states, std::uint8_t number,
                                             double time) {
  bench.draw_list = true;
  bench.id = figure_region_id({tavro::help::FigureChapter::Analysis, number});
  FigureClock clock;
  clock.time = time;
  set_figure_clock(bench.ui, toolkit::id(bench.id, CLOCKS[number]), clock);
  (void)draw(bench, world, states, number);
  if (bench.repaint != FRAME_INTERVAL) {
    return ::testing::AssertionFailure()
           << (bench.repaint ? std::to_string(bench.repaint->count()) + " ms asked for"
                             : std::string("no frame asked for"));
  }
  return ::testing::AssertionSuccess();
}

TEST(AnalysisFigures, TheReanalyzeFormStartsAtMaxVisitsAndKeepsThem) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  world.user.engine.max_visits = 777;
  ExampleStates states;
  FigureBench bench;
  (void)draw(bench, world, states, 4);
  StateKey key = 0;
  bench.frame([&](Region& r) { key = r.key("reanalyze"); });
  const ReanalyzeFigureState& st = states.state<ReanalyzeFigureState>(key);
  EXPECT_EQ(st.form.visits, 777u);
  EXPECT_FALSE(st.form.only_losses);
  EXPECT_FALSE(st.form.range_on);
  world.user.engine.max_visits = 1234;
  for (int i = 0; i < 3; ++i) (void)draw(bench, world, states, 4);
  EXPECT_EQ(states.state<ReanalyzeFigureState>(key).form.visits, 777u);
}

TEST(AnalysisFigures, TheGuessRingsFollowTheCell) {
  struct Case {
    float cell, ring, halo;
  };
  for (const Case c : {Case{20, 1.7F, 3.57F}, Case{8, 1.0F, 2.1F}, Case{4, 1.0F, 2.1F}}) {
    const auto [ring, halo] = guess_ring_widths(c.cell);
    EXPECT_NEAR(ring, c.ring, 1e-5) << c.cell;
    EXPECT_NEAR(halo, c.halo, 1e-5) << c.cell;
  }
  const auto g = game::BoardGeometry::create(0, 0, 200, 200, 9, 9, false);
  ASSERT_TRUE(g);
  toolkit::RecordingPainter p;
  GuessReveal reveal;
  reveal.guess = game::Point{5, 5};
  reveal.game_move = game::Point{5, 5};  // the game's move guessed: no triangle over the ring
  reveal.best = game::Point{2, 2};
  const std::set<tavro::review::Vertex> markers{tavro::review::Vertex::at(2, 2)};
  guess_answer_marks(p, *g, reveal, &markers);
  EXPECT_TRUE(p.all<toolkit::paint::Polyline>().empty());
  // The best move under a candidate marker is shown by the marker: only the guess's two rings.
  EXPECT_EQ(p.all<toolkit::paint::CircleStroke>().size(), 2u);
  p.clear();
  reveal.game_move = game::Point{3, 3};
  guess_answer_marks(p, *g, reveal, nullptr);
  EXPECT_EQ(p.all<toolkit::paint::Polyline>().size(), 1u);
  EXPECT_EQ(p.all<toolkit::paint::CircleStroke>().size(), 4u);
  p.clear();
  guess_thinking_ring(p, *g, std::nullopt);
  EXPECT_TRUE(p.ops().empty());
}

TEST(AnalysisFigures, TheStillFiguresTakeTheirHeights) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  ExampleStates states;
  FigureBench bench;
  EXPECT_FLOAT_EQ(draw(bench, world, states, 9), 156);
  EXPECT_FLOAT_EQ(draw(bench, world, states, 10), 250);
  EXPECT_FLOAT_EQ(draw(bench, world, states, 5), 124);
  EXPECT_FLOAT_EQ(draw(bench, world, states, 4), 262);
}

TEST(AnalysisFigures, TheStripIsEmptyWithoutFindingsAndTheBarsStayOnTheirArea) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  world.classes = tavro::review::MoveClasses::from_thresholds({1000, 999});  // no findings
  ExampleStates states;
  FigureBench bench;
  for (double t : {0.5, 4.5, 6.0, 9.0}) {
    (void)draw(bench, world, states, 3, t);
    // The strip's track, 3 high under the mock menu bar; the chart below paints meshes of its own.
    const auto fills = bench.painter.all<toolkit::paint::RectFilled>();
    const auto track = std::find_if(fills.begin(), fills.end(),
                                    [](const auto& r) { return r.rect.height() == 3; });
    ASSERT_NE(track, fills.end()) << t;
    for (const auto& m : bench.painter.all<toolkit::paint::Mesh>())
      for (const auto& v : m.vertices) ASSERT_GT(v.pos.y, track->rect.max.y) << t;
  }
  // The bars of the whole-game figure stand inside their area at every moment.
  World plain;
  for (double t = 0; t < 12.8; t += 0.4) {
    (void)draw(bench, plain, states, 2, t);
    const auto rects = bench.painter.all<toolkit::paint::RectFilled>();
    ASSERT_FALSE(rects.empty());
    const auto area =
        std::max_element(rects.begin(), rects.end(), [](const auto& a, const auto& b) {
          return a.rect.width() * a.rect.height() < b.rect.width() * b.rect.height();
        });
    for (const auto& r : rects) {
      if (r.rect.min.y < area->rect.min.y || r.rect.max.y > area->rect.max.y) continue;
      EXPECT_GE(r.rect.min.x, area->rect.min.x - 0.01F);
      EXPECT_LE(r.rect.max.x, area->rect.max.x + 0.01F);
    }
  }
}

// The whole-game figure paints its Analyze Whole Game toggle with the story: lit from the moment
// the pass starts until it ends, and found by assistive technology with that state. Its picture
// follows from its clock alone, and while it moves it asks for its frames at its own pace.
TEST(AnalysisFigures, TheWholeGameToggleIsPaintedWithTheStoryAndMovesAtItsPace) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  ExampleStates states;
  FigureBench bench;
  const std::string name = keymap::label(keymap::Action::Sweep).name;
  // The pass runs from 1.2 steps into the story to 3.3 (a step is 3.2 s).
  struct Case {
    double time;
    bool lit;
  };
  for (const Case& c :
       {Case{1.0, false}, Case{3.7, false}, Case{3.9, true}, Case{10.4, true}, Case{10.7, false}}) {
    (void)draw(bench, world, states, 2, c.time);
    std::size_t fills = 0;
    for (const auto& r : bench.painter.all<toolkit::paint::RectFilled>())
      fills += r.rect.width() == 26 && r.rect.height() == 26 && r.rounding == 4 ? 1 : 0;
    EXPECT_EQ(fills, c.lit ? 1u : 0u) << c.time;
    const toolkit::AccessNode* toggle = nullptr;
    for (const auto& n : bench.ui.access().nodes()) {
      if (n.name == name) toggle = &n;
    }
    ASSERT_NE(toggle, nullptr) << c.time;
    EXPECT_EQ(toggle->checked, std::optional<bool>(c.lit)) << c.time;
  }
  EXPECT_TRUE(moves_at_its_pace(bench, world, states, 2, 3.5));
}

// The region figures paint their command toggles with the story too: found by assistive
// technology with the step's command checked, asking for their frames at their pace while they
// move.
TEST(AnalysisFigures, TheRegionTogglesArePaintedWithTheirStoriesAndNamedAfterThem) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  ExampleStates states;
  FigureBench bench;
  const std::vector<tavro::help::examples::analysis::RegionKeyStep> keys =
      tavro::help::examples::analysis::regions_steps();
  ASSERT_GE(keys.size(), 2u);
  struct Case {
    std::uint8_t number;
    double time;  // moving at that moment
    std::string lit, dark;
  };
  const double step = STEP_WIDE;
  for (const Case& c : {Case{6, 0.3 * step, keymap::label(keymap::Action::Region).name,
                             keymap::label(keymap::Action::ExcludeRegion).name},
                        Case{6, 2.3 * step, keymap::label(keymap::Action::ExcludeRegion).name,
                             keymap::label(keymap::Action::Region).name},
                        Case{7, 1.5 * step, keys[1].key, keys[0].key}}) {
    bench.draw_list = false;
    (void)draw(bench, world, states, c.number, c.time);
    std::map<std::string, std::optional<bool>> checked;
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == toolkit::Role::Button) checked[n.name] = n.checked;
    EXPECT_EQ(checked[c.lit], std::optional<bool>(true)) << int{c.number} << " at " << c.time;
    EXPECT_EQ(checked[c.dark], std::optional<bool>(false)) << int{c.number} << " at " << c.time;

    EXPECT_TRUE(moves_at_its_pace(bench, world, states, c.number, c.time))
        << int{c.number} << " at " << c.time;
  }
}

// The two figures that show the real score chart paint it with their story, so that while they
// move they ask for their frames at their pace; the chart still answers the pointer as the panel
// does: its picture follows the hover, and the wheel zooms the window it keeps under the figure's
// id.
TEST(AnalysisFigures, TheChartsArePaintedWithTheirStoriesAndAnswerThePointer) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  struct Case {
    std::uint8_t number;
    const char* chart;
    toolkit::Vec2 over;  // the middle of the chart, the region at (20, 20) and 420 wide
  };
  for (const Case& c : {Case{0, "spread-chart", {376, 103}}, Case{3, "verify-chart", {230, 138}}}) {
    ExampleStates states;
    FigureBench bench;
    const double t = 4.0;  // a moment of the second step, the chart washed where it is read
    bench.now = 10;
    (void)draw(bench, world, states, c.number, t);
    const auto first = bench.painter.ops();
    ASSERT_FALSE(bench.painter.all<toolkit::paint::Polyline>().empty()) << c.chart;
    bench.now = 1234.5;
    (void)draw(bench, world, states, c.number, t);
    EXPECT_EQ(bench.painter.ops(), first) << c.chart;

    bench.pointer = c.over;
    (void)draw(bench, world, states, c.number, t);
    EXPECT_NE(bench.painter.ops(), first) << c.chart;
    const toolkit::Id id = toolkit::id(bench.id, c.chart);
    const auto before = ui::panels::chart::kept_zoom(bench.ui, id);
    ASSERT_TRUE(before.has_value()) << c.chart;
    bench.ui.input().push(toolkit::WheelEvent{{0, 3}});
    (void)draw(bench, world, states, c.number, t);
    const auto after = ui::panels::chart::kept_zoom(bench.ui, id);
    ASSERT_TRUE(after.has_value()) << c.chart;
    EXPECT_LT(after->hi - after->lo, before->hi - before->lo) << c.chart;

    bench.pointer = {-100, -100};
    EXPECT_TRUE(moves_at_its_pace(bench, world, states, c.number, t)) << c.chart;
  }
}

// The modes figure paints its command buttons, status chip, the command's tooltip and the pointer
// with its story, asking for its frames at its pace while it moves; the buttons (the step's
// command lit once clicked), the chip and the tooltip's texts are still found by assistive
// technology.
TEST(AnalysisFigures, TheModesFigurePaintsItsControlsWithTheStoryAndNamesThem) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  ExampleStates states;
  FigureBench bench;
  struct Case {
    double time;
    keymap::Action command;  // the step's, whose tooltip shows
    std::optional<keymap::Action> lit;
  };
  const double step = STEP_WIDE;
  for (const Case& c : {Case{0.1 * step, keymap::Action::Deeper, std::nullopt},
                        Case{0.9 * step, keymap::Action::Deeper, keymap::Action::Deeper},
                        Case{1.1 * step, keymap::Action::Alternatives, keymap::Action::Deeper},
                        Case{2.9 * step, keymap::Action::Equalize, keymap::Action::Equalize},
                        Case{3.5 * step, keymap::Action::StopAll, std::nullopt}}) {
    bench.now = 10;
    (void)draw(bench, world, states, 1, c.time);
    const auto first = bench.painter.ops();
    bench.now = 1234.5;
    (void)draw(bench, world, states, 1, c.time);
    EXPECT_EQ(bench.painter.ops(), first) << c.time;
    const auto found = [&](toolkit::Role role,
                           std::string_view name) -> const toolkit::AccessNode* {
      for (const auto& n : bench.ui.access().nodes())
        if (n.role == role && n.name == name) return &n;
      return nullptr;
    };
    for (const keymap::Action a : {keymap::Action::Deeper, keymap::Action::Alternatives,
                                   keymap::Action::Equalize, keymap::Action::StopAll}) {
      const toolkit::AccessNode* button = found(toolkit::Role::Button, keymap::label(a).name);
      ASSERT_NE(button, nullptr) << c.time;
      EXPECT_EQ(button->checked, std::optional<bool>(c.lit == a)) << c.time;
    }
    const auto tip = keymap::label(c.command);
    for (const std::string& text :
         {tip.name, tip.description, kit::shortcut_line(world.keys, c.command, false)})
      EXPECT_NE(found(toolkit::Role::Label, text), nullptr) << c.time << ": " << text;
    EXPECT_NE(found(toolkit::Role::Button, i18n::tr("wizard-indicator-name")), nullptr) << c.time;
  }
  // The pointer on its way to the next button.
  EXPECT_TRUE(moves_at_its_pace(bench, world, states, 1, 1.05 * step));
}

// The guess figure's real Candidates area shows the story's own moment, the prompt until the guess
// is made, however far ahead the story was looked at while it stood still.
TEST(AnalysisFigures, TheGuessPanelShowsTheFramesOwnMoment) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  ExampleStates states;
  FigureBench bench;
  bench.draw_list = true;
  const std::string prompt = i18n::tr("review-guess-prompt");
  const std::string thinking = i18n::tr("review-guess-thinking");
  const auto line = [&](double time, bool moving) {
    FigureClock clock;
    clock.last = bench.now;
    clock.time = time;
    clock.held = !moving;
    bench.id = figure_region_id({tavro::help::FigureChapter::Analysis, 8});
    set_figure_clock(bench.ui, toolkit::id(bench.id, "guess"), clock);
    bench.frame(
        [&](Region& r) {
          (void)draw_figure({tavro::help::FigureChapter::Analysis, 8}, r, world.context(), states);
        },
        0.0);
    for (const auto& n : bench.ui.access().nodes())
      if (n.name == prompt || n.name == thinking) return n.name;
    return std::string("neither");
  };
  for (const double f : {0.5, 0.9, 1.02, 1.1, 1.14, 1.3}) {
    const std::string held = line(f * STEP_WIDE, false);
    EXPECT_EQ(held, f < 1.15 ? prompt : thinking) << f;
    EXPECT_EQ(line(f * STEP_WIDE, true), held) << f;
  }
}

TEST(AnalysisFigures, NarrowPagesAndOddSettingsDrawWithoutFault) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  world.user.engine.fast_visits = 0;
  world.user.engine.max_visits = 10'000'000;
  world.user.analysis.findings_target = 1000;
  world.user.analysis.findings_floor_class = 200;
  world.classes = tavro::review::MoveClasses::from_thresholds({});
  ExampleStates states;
  FigureBench bench;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (float width : {120.0F, 200.0F, 900.0F}) {
    bench.width = width;
    // Odd class schemes: none, equal thresholds, one not a number.
    world.classes =
        tavro::review::MoveClasses::from_thresholds(width < 150   ? std::vector<double>{}
                                                    : width < 500 ? std::vector<double>{3, 3, 3}
                                                                  : std::vector<double>{nan, 3, 0});
    states = ExampleStates{};
    for (std::uint8_t n = 0; n <= 10; ++n) {
      for (double t : {0.0, 3.3, 7.0, 12.7, 15.9}) {
        (void)draw(bench, world, states, n, t);
        EXPECT_EQ(bench.painter.all<toolkit::paint::PushClip>().size(),
                  bench.painter.all<toolkit::paint::PopClip>().size())
            << int(n) << " at " << width;
      }
    }
  }
}

TEST(AnalysisFigures, WhatAFrameCosts) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  World world;
  ExampleStates states;
  FigureBench bench;
  for (float width : {420.0F, 900.0F}) {
    bench.width = width;
    for (std::uint8_t n = 0; n <= 10; ++n) {
      (void)draw(bench, world, states, n, 0.0);  // the state is built on the first frame
      std::vector<double> ms;
      for (int i = 0; i < 120; ++i) {
        const auto start = std::chrono::steady_clock::now();
        (void)draw(bench, world, states, n, 0.1 * i);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
      }
      std::sort(ms.begin(), ms.end());
      std::printf("analysis figure %d at %.0f: median %.3f ms, 90th %.3f ms\n", int(n), width,
                  ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
      // The bench's frame includes the headless toolkit frame around the figure.
      EXPECT_LT(ms[ms.size() / 2], 5.0) << int(n);
    }
  }
}

}  // namespace
}  // namespace tavro::ui::help_examples::analysis
