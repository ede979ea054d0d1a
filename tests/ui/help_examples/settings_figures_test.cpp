// The Settings chapter's six painters in a headless window: the reader's own choice is the one
// framed, the scale and the tables fill their panels, the progress bar styles move only while on
// screen, and nothing a figure does reaches the settings.
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench.h"
#include "i18n/language.h"
#include "i18n/localizer.h"
#include "ui/help_examples/runner.h"
#include "ui/help_examples/settings/painters.h"
#include "ui/help_examples/settings/scene.h"
#include "ui/help_examples/support/translate.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;
namespace st = settings;
using Style = i18n::coordinates::CoordinateStyle;

// Each test changes the settings, keys, classes or bench, calls draw() and then reads what the
// bench recorded: the painter's shapes, the frame asked for, and the height in `used`.
class SettingsFigures : public ::testing::Test {
 protected:
  // The language list is shared by the whole process, so every test starts from English, even
  // after one that stopped early at a failed ASSERT with another language set.
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Built once, from `user` as it stands at construction, so `user` must be declared above it. A
  // test that changes user.display later still draws with this theme; the figure sees the change
  // through the context's settings.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;
  // Noted by draw() from the theme in force and matched by frames(), so frames() means something
  // only after a draw.
  toolkit::Color accent{};
  float used = 0;

  // The context is made anew on each call, so whatever a test changed beforehand counts in this
  // frame, while `states` carries over from one draw to the next.
  void draw(std::uint8_t number) {
    const FigureContext context{theme, classes, keys, user, false};
    // The region takes the figure's own id; the slider test builds the same id to find the state
    // the figure keeps.
    bench.id = figure_region_id({tavro::help::FigureChapter::Settings, number});
    bench.frame([&](Region& r) {
      accent = toolkit::theme_chrome(r.ui).accent;
      used = draw_figure({tavro::help::FigureChapter::Settings, number}, r, context, states);
    });
  }
  // The "yours" frames: 1.5 wide in the accent.
  std::vector<toolkit::Rect> frames() const {
    // Comparing the width with == is sound because 1.5 has an exact binary value.
    std::vector<toolkit::Rect> out;
    for (const auto& s : bench.painter.all<toolkit::paint::RectStroke>())
      if (s.stroke == accent && s.width == 1.5F) out.push_back(s.rect);
    return out;
  }
  // The panel's inner rectangle: the region at (20, 20), inset 8.
  float inner_left() const { return 28; }
  float inner_width() const { return bench.width - 16; }
};

TEST(SettingsSums, ColoursAndTexts) {
  // The name is written on the class colour: near-black on this bright yellow, white on the dark
  // blue below.
  EXPECT_EQ(st::settings_name_colour(toolkit::rgb(0xff, 0xd0, 0x00)),
            toolkit::rgb(0x14, 0x14, 0x14));
  EXPECT_EQ(st::settings_name_colour(toolkit::rgb(0x20, 0x30, 0xa0)), toolkit::WHITE);
  const std::vector<toolkit::Color> two{toolkit::rgb(1, 2, 3), toolkit::rgb(4, 5, 6)};
  EXPECT_EQ(st::settings_band_colour(two, 5), toolkit::rgb(4, 5, 6));  // past the list: the last
  // With no colours there is no last one to fall back on, so a fixed grey stands in.
  EXPECT_EQ(st::settings_band_colour({}, 0), toolkit::rgb(0xa0, 0xa0, 0xa0));
  // Alpha is scaled with the other channels, and the result is rounded: 255 * 0.18 = 45.9 gives
  // 46, where truncation would give 45.
  EXPECT_EQ(st::settings_scaled(toolkit::Color{200, 100, 50, 255}, 0.18F),
            (toolkit::Color{36, 18, 9, 46}));
  EXPECT_EQ(st::settings_threshold_text(1.5), "1.5 pts");
  EXPECT_EQ(st::settings_threshold_text(12), "12 pts");
  EXPECT_EQ(st::settings_board_side(100, 40), 28);
  EXPECT_EQ(st::settings_board_side(30, 400), 0);  // never below nothing
  // 7 = 1 * 5 + 2: second column, third row, with five styles to a column.
  EXPECT_EQ(st::settings_activity_cell(7), (st::SettingsActivityCell{1, 2}));
  // Style 2 stands still even with the animations on; style 1 moves only while they are on.
  EXPECT_FALSE(st::settings_strip_moves(2, true));
  EXPECT_FALSE(st::settings_strip_moves(1, false));
  EXPECT_TRUE(st::settings_strip_moves(1, true));
}

TEST(SettingsSums, TheCoordinateStyleInForce) {
  struct Case {
    std::string setting, language;
    Style style;
  };
  // An empty setting leaves the choice to the language; a named one wins over it, so "gtp" with
  // Korean gives Gtp although Korean alone gives FromTop.
  const std::vector<Case> cases{
      {"", "ko", Style::FromTop},    {"", "ja", Style::Kanji},           {"", "de", Style::Gtp},
      {"", "zh-Hans", Style::Gtp},   {"from-top", "ja", Style::FromTop}, {"gtp", "ko", Style::Gtp},
      {"kanji", "en", Style::Kanji},
  };
  for (const Case& c : cases) {
    ::tavro::settings::Settings s;
    s.display.coordinates = c.setting;
    EXPECT_EQ(st::settings_script_in_force(s, c.language), c.style) << c.setting << c.language;
  }
}

TEST_F(SettingsFigures, AOneClassScaleFillsTheWidthAndNoClassDrawsNothing) {
  // One threshold makes one class, and the theme gets one colour to match, so a single band has to
  // span the width.
  classes = tavro::review::MoveClasses::from_thresholds({0});
  theme.class_colours = {toolkit::rgb(0xff, 0xd0, 0x00)};
  draw(0);
  EXPECT_EQ(used, 86);
  const auto bands = bench.painter.all<toolkit::paint::RectFilled>();
  const auto band = std::find_if(
      bands.begin(), bands.end(),
      [](const toolkit::paint::RectFilled& r) { return r.fill == toolkit::rgb(0xff, 0xd0, 0x00); });
  // Fatal, because the lines below dereference `band`.
  ASSERT_NE(band, bands.end());
  EXPECT_FLOAT_EQ(band->rect.min.x, inner_left() + 1);
  EXPECT_FLOAT_EQ(band->rect.max.x, inner_left() + inner_width() - 1);
  bool dark_name = false;
  for (const auto& t : bench.painter.all<toolkit::paint::Text>())
    dark_name = dark_name || t.color == toolkit::rgb(0x14, 0x14, 0x14);
  EXPECT_TRUE(dark_name);
  // Without classes the figure takes no height. The empty list of shapes also shows that each
  // frame starts a fresh record, since the draw before did paint.
  classes = tavro::review::MoveClasses{};
  draw(0);
  EXPECT_EQ(used, 0);
  EXPECT_TRUE(bench.painter.ops().empty());
}

TEST_F(SettingsFigures, TheTreeLinesFrameFollowsTheSetting) {
  for (std::uint8_t style = 0; style < 4; ++style) {
    user.display.tree_line_style = static_cast<::tavro::settings::TreeLineStyle>(style);
    draw(2);
    const auto f = frames();
    ASSERT_EQ(f.size(), 1u) << int(style);
    // Four equal columns, the frame 2 points inside its own: style 2 is expected at 28 + 2w + 2.
    const float w = inner_width() / 4;
    EXPECT_NEAR(f[0].min.x, inner_left() + style * w + 2, 0.01) << int(style);
  }
}

TEST_F(SettingsFigures, ThePresetsTableLightsThePresetInUse) {
  struct Case {
    keymap::KeymapPreset in_use;
    int lit;
  };
  // Gogui and Lizzie light the same column, the last of the four.
  for (const Case& c :
       {Case{keymap::KeymapPreset::Katrain, 0}, Case{keymap::KeymapPreset::Gogui, 3},
        Case{keymap::KeymapPreset::Lizzie, 3}}) {
    // The override gives the reader a key that must not show up: the table lists the presets'
    // keys, and the loop below looks for "F9" in every text drawn.
    keys = keymap::Keymap::resolve(c.in_use, {{"step_forward", {"Ctrl+Alt+F9"}}});
    draw(5);
    // The command names take 34% of the width and four preset columns share the rest, so a cell's
    // left edge less the name column, divided by `p`, rounds to its column number.
    const float cmd = 0.34F * inner_width();
    const float p = (inner_width() - cmd) / 4;
    // Stays -1 if no cell is lit, which matches no case.
    int lit = -1;
    for (const auto& r : bench.painter.all<toolkit::paint::RectFilled>())
      if (r.fill == st::settings_scaled(accent, 0.18F))
        lit = static_cast<int>(std::lround((r.rect.min.x - inner_left() - cmd) / p));
    EXPECT_EQ(lit, c.lit) << int(c.in_use);
    for (const auto& t : bench.painter.all<toolkit::paint::Text>())
      EXPECT_EQ(t.text.find("F9"), std::string::npos) << t.text;  // the reader's own key
  }
}

TEST_F(SettingsFigures, CoordinatesAreFramedByTheLanguage) {
  struct Case {
    std::string language;
    int column;
  };
  for (const Case& c : {Case{"en", 0}, Case{"ko", 1}, Case{"ja", 2}}) {
    i18n::set_languages({*i18n::LanguageId::parse(c.language), *i18n::LanguageId::parse("en")});
    bench.width = 900;
    draw(4);
    const auto f = frames();
    ASSERT_FALSE(f.empty()) << c.language;
    const float cw = (900 - 16) / 3.0F;
    // With 884 points inside, a column is 294.67 wide, so Japanese, column 2, is expected at 28 +
    // 589.33 + 2 = 619.33. The last accent frame painted is the one compared.
    EXPECT_NEAR(f.back().min.x, inner_left() + c.column * cw + 2, 0.01) << c.language;
  }
  // A window too narrow for any board shows the frame only.
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  // Leaves 24 points inside, 8 to a column. No accent frame is drawn, yet the figure keeps its
  // height of 236.
  bench.width = 40;
  draw(4);
  EXPECT_TRUE(frames().empty());
  EXPECT_EQ(used, 236);
}

TEST_F(SettingsFigures, TheProgressBarStylesMoveOnlyOnScreen) {
  draw(3);
  ASSERT_TRUE(bench.repaint.has_value());
  EXPECT_GE(*bench.repaint, std::chrono::milliseconds(30));
  EXPECT_LE(*bench.repaint, std::chrono::milliseconds(34));
  // The view now begins at y = 600, below the figure, so it is drawn out of sight and must ask for
  // nothing.
  bench.clip = {{0, 600}, {1000, 800}};
  draw(3);
  EXPECT_FALSE(bench.repaint.has_value());
  bench.clip = {{0, 0}, {1000, 800}};
  user.display.animations = false;
  draw(3);
  EXPECT_FALSE(bench.repaint.has_value());
  user.display.animations = true;
  user.display.animation_style = ::tavro::settings::ActivityStyle::SolidGreen;
  draw(3);
  const auto f = frames();
  ASSERT_EQ(f.size(), 1u);
  // Solid green: the third row of the right-hand column.
  EXPECT_NEAR(f[0].min.x, inner_left() + inner_width() / 2 - 4, 0.01);
  // Rows are 26 high: 28 + 4 + 52 + 2 = 86 for the third.
  EXPECT_NEAR(f[0].min.y, 28 + 4 + 26 * 2 + 2, 0.01);
}

// The progress bar styles move at 30 frames a second while the figure is on screen, and ask for
// nothing once it is scrolled away or with the Animations off.
TEST_F(SettingsFigures, TheProgressBarStylesAskForFramesOnlyWhileTheyMove) {
  // Here the request must equal FRAME_INTERVAL exactly, where the test above allows 30 to 34 ms.
  bench.draw_list = true;
  draw(3);
  ASSERT_TRUE(bench.repaint.has_value());
  EXPECT_EQ(*bench.repaint, FRAME_INTERVAL);
  struct Case {
    toolkit::Rect clip;
    bool animations;
  };
  // Each case fails just one condition: first out of view with animations on, then in view with
  // them off.
  for (const Case& c : {Case{{{0, 600}, {1000, 800}}, true}, Case{{{0, 0}, {1000, 800}}, false}}) {
    bench.clip = c.clip;
    user.display.animations = c.animations;
    draw(3);
    EXPECT_FALSE(bench.repaint.has_value()) << c.animations;
  }
}

TEST_F(SettingsFigures, TheSlidersChangeOnlyTheFiguresCopy) {
  const ::tavro::settings::Settings before = user;
  draw(1);
  // The figure fills this state while drawing, so draw(1) comes first, and the id must be built
  // from the same region id and name the figure uses.
  auto& s = states.state<st::TerritoryState>(
      toolkit::id(figure_region_id({tavro::help::FigureChapter::Settings, 1}), "territory"));
  ASSERT_TRUE(s.copy.has_value());
  EXPECT_FLOAT_EQ(s.copy->ownership_threshold, user.analysis.ownership_threshold);
  // Drag over the whole figure: the sliders move the copy, never the user's settings.
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> x(20, 420), y(20, 360);
  for (int i = 0; i < 60; ++i) {
    const toolkit::Vec2 at{x(rng), y(rng)};
    bench.pointer = at;
    // Even passes press and odd ones release, each at a new point, so the 60 passes make 30 drags.
    // The event is pushed before draw() so that this frame handles it.
    bench.ui.input().push(
        toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, i % 2 == 0, at, {}});
    draw(1);
  }
  // Compares the whole settings, so a change to any compared field would show, not only to the
  // ownership threshold.
  EXPECT_EQ(user, before);
  EXPECT_EQ(used, 330);
}

}  // namespace
}  // namespace tavro::ui::help_examples

namespace tavro::ui::help_examples {
namespace {

// What a frame of each of the two chapters' figures costs, headless, after a warm-up, and what
// the translate copy's two catalogues cost to build. Printed for the record; the bounds are loose
// enough for a loaded machine.
TEST(SettingsSupportCosts, FramesAndCatalogues) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  ::tavro::settings::Settings user;
  const keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  const FigureContext context{theme, classes, keys, user, false};
  ExampleStates states;
  FigureBench bench;
  bench.width = 900;
  for (tavro::help::FigureChapter chapter :
       {tavro::help::FigureChapter::Settings, tavro::help::FigureChapter::Support}) {
    // The number of figures in each chapter: a figure added to either is timed only once its count
    // here is raised.
    const std::uint8_t count = chapter == tavro::help::FigureChapter::Settings ? 6 : 5;
    for (std::uint8_t n = 0; n < count; ++n) {
      bench.id = figure_region_id({chapter, n});
      double worst = 0, total = 0;
      constexpr int FRAMES = 60;
      // 65 frames are drawn and the first 5 left out, so `total` holds exactly the 60 it is
      // divided by.
      for (int f = 0; f < FRAMES + 5; ++f) {
        const auto start = std::chrono::steady_clock::now();
        bench.frame([&](Region& r) { (void)draw_figure({chapter, n}, r, context, states); });
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (f >= 5) {
          total += ms;
          worst = std::max(worst, ms);
        }
      }
      std::printf("figure %d:%d frame: %.3f ms mean, %.3f ms worst\n", static_cast<int>(chapter), n,
                  total / FRAMES, worst);
      // Only the mean is bounded; the worst frame is just printed, as one pause of the machine
      // could spoil it.
      EXPECT_LT(total / FRAMES, 5.0);
    }
  }
  // One clock covers both catalogues, so the 50 ms bound is for the two together.
  const auto start = std::chrono::steady_clock::now();
  (void)support::sample_catalogue("en");
  (void)support::sample_catalogue("ko");
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("the translate copy's two catalogues: %.3f ms\n", ms);
  EXPECT_LT(ms, 50.0);
}

}  // namespace
}  // namespace tavro::ui::help_examples
