// The layout chapter's figures through the dispatch in a headless window: the clock set through
// the runner's seam picks the moment a story shows, the captions follow the language, and a
// language change keeps the clocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "bench.h"
#include "help/figures.h"
#include "i18n/localizer.h"
#include "ui/help_examples/layout/pieces.h"
#include "ui/help_examples/runner.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

class LayoutFigures : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  void TearDown() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }

  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;

  toolkit::Id clock_of(std::uint8_t number) const {
    return toolkit::id(figure_region_id({tavro::help::FigureChapter::Layout, number}),
                       anim::animation_name(number));
  }
  // One frame of the figure at `time` seconds into its story, the pointer off the figure.
  void draw_at(std::uint8_t number, double time) {
    const tavro::help::FigureId f{tavro::help::FigureChapter::Layout, number};
    bench.id = figure_region_id(f);
    const FigureContext context{theme, classes, keys, user, false};
    bench.frame(
        [&](Region& r) { (void)draw_figure(f, r, context, states); });  // the clock's first frame
    FigureClock c = figure_clock(bench.ui, clock_of(number));
    c.time = time;
    set_figure_clock(bench.ui, clock_of(number), c);
    bench.frame([&](Region& r) { (void)draw_figure(f, r, context, states); }, 0.0);
  }
  std::size_t texts(std::string_view t) const {
    const auto all = bench.painter.all<toolkit::paint::Text>();
    return static_cast<std::size_t>(std::count_if(
        all.begin(), all.end(), [&](const toolkit::paint::Text& x) { return x.text == t; }));
  }
};

TEST_F(LayoutFigures, TheClockPicksTheMoment) {
  const double step = STEP_WIDE;
  struct Case {
    std::uint8_t number;
    double time;
    std::string_view label;
    std::size_t count;
  };
  // The board's label is drawn once per board area; Moves' once while it has an area.
  for (const Case& c :
       {Case{1, 2 * step + 0.05 * step, "Board", 1}, Case{1, 2 * step + 0.2 * step, "Board", 2},
        Case{3, 2 * step + 0.05 * step, "Moves", 1}, Case{3, 2 * step + 0.2 * step, "Moves", 0},
        Case{0, 0.1 * step, "Foresight Nodes", 0},
        Case{0, 1.5 * step, "Foresight Nodes", 1}}) {  // the Panel submenu's row
    draw_at(c.number, c.time);
    EXPECT_EQ(texts(c.label), c.count) << int{c.number} << " at " << c.time;
  }
}

TEST_F(LayoutFigures, TheSearchIndexesTheCaptions) {
  const auto of = [](std::uint8_t n) {
    return tavro::help::examples::figure_captions({tavro::help::FigureChapter::Layout, n});
  };
  EXPECT_EQ(of(4), (std::vector<std::string>{i18n::tr("help-layout-modifiers-swapped"),
                                             i18n::tr("help-layout-modifiers-opened")}));
  EXPECT_EQ(of(8), (std::vector<std::string>{i18n::tr("help-layout-maximize-back"),
                                             i18n::tr("help-layout-maximize-focus-back")}));
  EXPECT_EQ(of(2).size(), 4u);
  EXPECT_EQ(of(12).size(), 3u);
  EXPECT_EQ(of(11).front(), i18n::tr("settings-theme-interface-blender-dark"));
}

TEST_F(LayoutFigures, CaptionsShowUnderTheScene) {
  draw_at(2, 1.5 * STEP_WIDE);
  EXPECT_EQ(texts(i18n::tr("help-layout-corner-dock")), 1u);
  EXPECT_EQ(texts("[help-layout-corner-dock]"), 0u);
}

TEST_F(LayoutFigures, ALanguageChangeKeepsTheClock) {
  draw_at(7, 1.5 * STEP_WIDE);
  i18n::set_languages({*i18n::LanguageId::parse("ja")});
  const tavro::help::FigureId f{tavro::help::FigureChapter::Layout, 7};
  const FigureContext context{theme, classes, keys, user, false};
  bench.frame([&](Region& r) { (void)draw_figure(f, r, context, states); }, 0.0);
  // Carried on by the frame's gap, not started again.
  EXPECT_NEAR(figure_clock(bench.ui, clock_of(7)).time, 1.5 * STEP_WIDE, 0.02);
}

TEST_F(LayoutFigures, StillFiguresTakeTheirHeights) {
  const FigureContext context{theme, classes, keys, user, false};
  for (const auto& [number, height] : {std::pair<std::uint8_t, float>{11, 290}, {12, 170}}) {
    float used = 0;
    bench.frame([&](Region& r) {
      used = draw_figure({tavro::help::FigureChapter::Layout, number}, r, context, states);
    });
    EXPECT_FLOAT_EQ(used, height) << int{number};
  }
  // Only the applied theme's window is outlined.
  user.display.interface_theme = "light";
  bench.frame([&](Region& r) {
    (void)draw_figure({tavro::help::FigureChapter::Layout, 11}, r, context, states);
  });
  const auto strokes = bench.painter.all<toolkit::paint::RectStroke>();
  EXPECT_EQ(std::count_if(strokes.begin(), strokes.end(),
                          [](const toolkit::paint::RectStroke& s) { return s.rounding == 7; }),
            1);
  user.display.interface_theme = "no such theme";
  bench.frame([&](Region& r) {
    (void)draw_figure({tavro::help::FigureChapter::Layout, 11}, r, context, states);
  });
  const auto none = bench.painter.all<toolkit::paint::RectStroke>();
  EXPECT_EQ(std::count_if(none.begin(), none.end(),
                          [](const toolkit::paint::RectStroke& s) { return s.rounding == 7; }),
            0);
}

}  // namespace
}  // namespace tavro::ui::help_examples
