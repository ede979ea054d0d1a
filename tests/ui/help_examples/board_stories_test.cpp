// The board chapter's reading board, candidate figures and stories: the scripts at chosen
// moments, the anatomy's badges over the sample game, the candidate text on the figure's own
// copy, and every figure drawn at odd sizes and moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "bench.h"
#include "help/figures.h"
#include "help/figures_start.h"
#include "i18n/localizer.h"
#include "i18n/units.h"
#include "settings/settings_file.h"
#include "ui/help_examples/board/anatomy.h"
#include "ui/help_examples/board/stories.h"
#include "ui/help_examples/kit/boards.h"
#include "ui/help_examples/kit/games.h"
#include "ui/help_examples/runner.h"
#include "ui/panels/kit/area_menu.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;
namespace bf = board_figures;

// What the story tests share: the user's world, the figures' states and a bench to draw on. The
// states last through a test, so a second draw of a figure goes on from the first. The theme is
// worked out from user once, when the fixture is built, so user has to be declared before it and a
// later change to user doesn't alter it.
class BoardStories : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;

  // Built anew for each draw, so a test can change user, classes or keys and see the effect in its
  // next draw.
  FigureContext context() const { return {theme, classes, keys, user, false}; }
  std::function<void(Region&)> body(std::uint8_t number) {
    return [this, number](Region& r) {
      (void)draw_figure({tavro::help::FigureChapter::Board, number}, r, context(), states);
    };
  }
  void draw(std::uint8_t number) {
    // The region's id is the figure's own, which is what lets a test find the figure's state or
    // clock under the same id.
    bench.id = figure_region_id({tavro::help::FigureChapter::Board, number});
    bench.frame(body(number));
  }
  // A story drawn at (step, fraction): its clock set first.
  void draw_at(std::uint8_t number, std::string_view clock, std::size_t step, float f) {
    // The id comes first, because the clock's key is made from it and the clock has to be in place
    // before the frame is drawn.
    bench.id = figure_region_id({tavro::help::FigureChapter::Board, number});
    FigureClock c;
    // Time counts whole steps plus a part of one: step 1 at 0.5 is one and a half times STEP_WIDE.
    // A fraction that isn't a number makes the time one too.
    c.time = (static_cast<double>(step) + f) * STEP_WIDE;
    c.held = true;
    set_figure_clock(bench.ui, toolkit::id(bench.id, clock), c);
    bench.frame(body(number));
  }
  bool shows(std::string_view text) const {
    // Matches a whole painted text, not a part of it, and in the latest frame only, since the
    // bench clears its painter before each one.
    const auto t = bench.painter.all<toolkit::paint::Text>();
    return std::any_of(t.begin(), t.end(), [&](const auto& x) { return x.text == text; });
  }
};

TEST(BoardScripts, TheWheelStepsForwardBackAndJumps) {
  struct Case {
    std::size_t step;
    float f;
    std::size_t move;
    std::uint8_t glyph;
  };
  // Step 0 goes forward from move 10 to 13, with a change at 0.15, and the glyph is lit just
  // before that, at 0.149. Step 1 goes back from 13 to 10. Step 2 jumps from 10 to 3 in one go at
  // 0.5.
  for (const Case c :
       {Case{0, 0.0F, 10, 0}, Case{0, 0.149F, 10, 1}, Case{0, 0.15F, 11, 1}, Case{0, 0.4F, 12, 1},
        Case{0, 0.65F, 13, 1}, Case{0, 0.9F, 13, 0}, Case{1, 0.1F, 13, 0}, Case{1, 0.2F, 12, 1},
        Case{1, 0.5F, 11, 1}, Case{1, 0.99F, 10, 0}, Case{2, 0.49F, 10, 0}, Case{2, 0.5F, 3, 0}}) {
    const bf::WheelFrame w = bf::wheel_frame(c.step, c.f);
    EXPECT_EQ(w.move, c.move) << c.step << " " << c.f;
    EXPECT_EQ(w.glyph, c.glyph) << c.step << " " << c.f;
  }
  // The wheel's sign tells the direction: above zero for forward, below zero for back.
  EXPECT_GT(bf::wheel_frame(0, 0.5F).wheel, 0);
  EXPECT_LT(bf::wheel_frame(1, 0.5F).wheel, 0);
  EXPECT_TRUE(bf::wheel_frame(2, 0.45F).pressed);
  EXPECT_TRUE(bf::wheel_frame(2, 0.45F).shift_pressed);
  EXPECT_FALSE(bf::wheel_frame(2, 0.61F).shift_pressed);
  EXPECT_FLOAT_EQ(bf::wheel_frame(2, 0.35F).travel, 1);
  // A fraction that isn't a number counts as no travel, so it can't spread into the drawing's
  // positions.
  EXPECT_FLOAT_EQ(bf::wheel_frame(2, std::numeric_limits<float>::quiet_NaN()).travel, 0);
}

TEST(BoardScripts, TheLineShowsFromTwoThirdsAndGoesAtTwoFifths) {
  // The two limits are pinned from both sides: no line at 0.65 but one at 0.651, and still one at
  // 0.399 but none at exactly 0.4.
  EXPECT_FALSE(bf::line_frame(0, 0.65F).line);
  EXPECT_TRUE(bf::line_frame(0, 0.651F).line);
  EXPECT_TRUE(bf::line_frame(1, 0.399F).line);
  EXPECT_FALSE(bf::line_frame(1, 0.4F).line);
  // The middle button stays lit a little after the line has gone.
  EXPECT_EQ(bf::line_frame(1, 0.42F).glyph, 2);
  EXPECT_EQ(bf::line_frame(1, 0.46F).glyph, 0);
  EXPECT_TRUE(bf::line_frame(2, 0.5F).at_variation_end);
  EXPECT_FALSE(bf::line_frame(2, 0.5F).travel);
  EXPECT_FALSE(bf::line_frame(2, 0.5F).glyph);
}

TEST(BoardScripts, TheLettersFollowTheThirdBranch) {
  const game::Game g = kit::figure_game(bf::LETTERS_GAME);
  const game::NodeKey branch = bf::letters_branch(g);
  // Asserted, since the rest of the test has no meaning unless the game has three moves to letter
  // at this point.
  ASSERT_EQ(g.node(branch).children.size(), 3u);
  const auto& m = g.node(bf::letters_followed(g)).move;
  ASSERT_TRUE(m && m->point);
  // Points count from zero, so e is 4 and c is 2.
  EXPECT_EQ(m->point->x, 4);  // B ec
  EXPECT_EQ(m->point->y, 2);
  // The limit itself still belongs to the time before: 0.62 is not followed, 0.621 is. The later
  // steps start with the branch followed.
  EXPECT_FALSE(bf::letters_frame(1, 0.62F).followed);
  EXPECT_TRUE(bf::letters_frame(1, 0.621F).followed);
  EXPECT_TRUE(bf::letters_frame(2, 0.0F).followed);
  const bf::LettersFrame last = bf::letters_frame(3, 0.5F);
  ASSERT_TRUE(last.ring);
  // The ring's size stays between 0.576 and 0.624; the small allowance is for float rounding.
  EXPECT_GE(*last.ring, 0.48F * 1.2F - 1e-5F);
  EXPECT_LE(*last.ring, 0.48F * 1.3F + 1e-5F);
}

TEST_F(BoardStories, TheLettersStepShowsOnlyAAndB) {
  draw_at(8, "letters-story", 0, 0.3F);
  EXPECT_TRUE(shows("A"));
  EXPECT_TRUE(shows("B"));
  EXPECT_FALSE(shows("C"));
}

TEST_F(BoardStories, TheBoardMenuRowsAndScript) {
  // The first argument chooses between the menu of an empty point and that of a stone, the next
  // two are the points named in the rows, and the last ticks the ownership row.
  const auto rows = bf::menu_rows(false, "D4", "F7", false);
  ASSERT_EQ(rows.size(), 24u);
  using Kind = bf::MenuRow::Kind;
  EXPECT_EQ(rows[0].kind, Kind::Item);
  EXPECT_NE(rows[0].text.find("D4"), std::string::npos);
  EXPECT_EQ(rows[4].value, i18n::units::decimal(1.2, 1));
  EXPECT_EQ(rows[5].value, i18n::units::percent(0, 2));
  // The slider's filled part: 1.2 of 10.1 is about 0.119.
  EXPECT_NEAR(rows[4].fraction, 1.2 / 10.1, 1e-6);
  EXPECT_NEAR(rows[5].fraction, 0.1, 1e-6);
  // Row 9 is the ownership toggle, the one the script below hovers and switches; only the last
  // argument changes its tick.
  EXPECT_EQ(rows[9].text, keymap::label(keymap::Action::ToggleOwnership).name);
  EXPECT_FALSE(rows[9].on);
  EXPECT_TRUE(bf::menu_rows(false, "D4", "F7", true)[9].on);
  EXPECT_EQ(rows[23].text, i18n::tr("areas-menu-help"));
  // Rows 8 to 17 are the board menu's own check rows, in its order, ticked as the board is shown.
  const std::array<bool, 10> ticked{true, false, false, false, false,
                                    true, true,  false, true,  true};
  const auto real = ui::panels::kit::board_check_rows();
  // The sizes have to agree before the loop reads both lists by the same index.
  ASSERT_EQ(real.size(), ticked.size());
  for (std::size_t i = 0; i < real.size(); ++i) {
    // Index 0 is row 8 and index 9 is row 17; ticked[1] is the ownership row, off because the rows
    // were made with false.
    EXPECT_EQ(rows[8 + i].kind, Kind::Checkbox) << i;
    EXPECT_EQ(rows[8 + i].text, ui::panels::kit::board_check_label(real[i])) << i;
    EXPECT_EQ(rows[8 + i].on, ticked[i]) << i;
  }
  EXPECT_EQ(rows[15].text, i18n::tr("board-menu-preview-playout"));
  // The user's own settings never reach the menu's defaults.
  user.display.candidate_threshold = 4.5F;
  EXPECT_EQ(bf::menu_rows(false, "D4", "F7", false)[4].value, rows[4].value);
  const auto stone = bf::menu_rows(true, "D4", "F7", true);
  // A stone's menu has one row more than an empty point's, and its row 1 names the stone's point
  // and its move number, 5.
  ASSERT_EQ(stone.size(), 25u);
  EXPECT_FALSE(stone[0].on);
  EXPECT_NE(stone[1].text.find("F7"), std::string::npos);
  EXPECT_NE(stone[1].text.find('5'), std::string::npos);
  // Twenty rows of 17, four of 6 and 8 of padding make 372.
  EXPECT_FLOAT_EQ(bf::menu_height(rows), 8 + 20 * 17 + 4 * 6);
  const auto rects = bf::menu_row_rects(rows, 10, 20);
  // The menu is placed at y 20 and half of the padding, 4, lies above the first row.
  EXPECT_FLOAT_EQ(rects[0].min.y, 24);
  EXPECT_FLOAT_EQ(rects[0].width(), 228);
  EXPECT_FLOAT_EQ(rects[1].height(), 6);
  struct Case {
    std::size_t step;
    float f;
    bool shown;
    std::optional<std::size_t> hovered;
    bool ownership, move5;
  };
  // Step 0 opens the menu and hovers row 0. Step 1 moves to row 9, and by 0.61 the menu has closed
  // with ownership on. Step 2 opens the stone's menu, hovers row 1, and by 0.83 the board is at
  // move 5. The hovered row is still reported after the menu has closed, and ownership stays on
  // through step 2.
  for (const Case c :
       {Case{0, 0.5F, false, {}, false, false}, Case{0, 0.6F, true, {}, false, false},
        Case{0, 0.71F, true, 0, false, false}, Case{1, 0.41F, true, 9, false, false},
        Case{1, 0.61F, false, 9, true, false}, Case{2, 0.3F, false, {}, true, false},
        Case{2, 0.66F, true, 1, true, false}, Case{2, 0.83F, false, 1, true, true}}) {
    const bf::MenuFrame m = bf::menu_frame(c.step, c.f);
    EXPECT_EQ(m.shown, c.shown) << c.step << " " << c.f;
    EXPECT_EQ(m.hovered, c.hovered) << c.step << " " << c.f;
    EXPECT_EQ(m.ownership, c.ownership) << c.step << " " << c.f;
    EXPECT_EQ(m.at_move_5, c.move5) << c.step << " " << c.f;
  }
  // The menu fades in: at 0.54 it is half there, between hidden at 0.5 and shown at 0.6.
  EXPECT_NEAR(bf::menu_frame(0, 0.54F).fade, 0.5F, 1e-5);
  // Drawn at its middle, the candidate menu names the first choice df.
  draw_at(10, "menu", 0, 0.8F);
  EXPECT_TRUE(shows(rows[23].text));
}

TEST_F(BoardStories, TheAnatomyBadgesTheSampleGamesMarkers) {
  const Demo& demo = shared_demo(states);
  const auto in = bf::anatomy_input(demo, context(), classes.thresholds);
  ASSERT_EQ(in.candidates.size(), 6u);
  EXPECT_EQ(in.candidates[4].record.order, 4u);
  EXPECT_EQ(in.candidates[5].record.order, 5u);
  EXPECT_EQ(in.candidates[4].record.visits, 6u);
  const auto points = in.points();
  // Points count from zero, by badge number. The first three badges share the marker at 3, 5.
  const std::array<game::Point, 7> want{{{3, 5}, {3, 5}, {3, 5}, {2, 5}, {4, 6}, {5, 7}, {1, 4}}};
  for (std::size_t k = 0; k < want.size(); ++k) {
    ASSERT_TRUE(points[k]) << k;
    EXPECT_EQ(*points[k], want[k]) << k + 1;
  }
  // The seven labels in the list and seven badges on the board; none on bh.
  bench.width = 700;
  draw(2);
  const toolkit::Color accent = toolkit::theme_chrome(bench.ui).accent;
  std::size_t badges = 0;
  // Badges are told from other discs by colour and radius together: seven in the list and seven on
  // the board give 14.
  for (const auto& c : bench.painter.all<toolkit::paint::CircleFilled>())
    if (c.fill == accent && c.radius == 8.5F) ++badges;
  EXPECT_EQ(badges, 14u);
  for (const auto& t : tavro::help::examples::board_figures::anatomy_texts())
    EXPECT_TRUE(shows(t)) << t;
  // The captions and the drawn labels have to be the same texts, so neither can change without the
  // other.
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Board, 2}),
            tavro::help::examples::board_figures::anatomy_texts());
}

TEST_F(BoardStories, TheAnatomyRaisesALowCutoffButNeverLowersOne) {
  bench.width = 700;
  // Draws the figure with the given cutoff and counts the discs of the smallest radius among the
  // translucent greys. Black is left out, and with no such disc the count is 0.
  const auto dots = [&](std::uint32_t cutoff) {
    user.analysis.low_visits = cutoff;
    draw(2);
    // The low-visit dots are the markers' smallest discs: a tenth of a cell.
    std::vector<float> radii;
    for (const auto& c : bench.painter.all<toolkit::paint::CircleFilled>())
      if (c.fill.a < 255 && c.fill.r == c.fill.g && c.fill.g == c.fill.b && c.fill.r > 0)
        radii.push_back(c.radius);
    const float smallest = radii.empty() ? 0 : *std::min_element(radii.begin(), radii.end());
    // Comparing floats exactly works here, because smallest is itself one of the radii.
    return std::count(radii.begin(), radii.end(), smallest);
  };
  // A cutoff of 3 would leave out the fifth candidate, which has 6 visits, yet two dots are drawn:
  // the figure has raised it. The cutoff of 110 is kept, so markers with more visits become dots
  // too.
  EXPECT_EQ(dots(3), 2);
  EXPECT_EQ(dots(50), 2);
  EXPECT_EQ(dots(110), 4);  // be 104 and cf 58 as well
}

TEST_F(BoardStories, TheCandidateTextWorksOnItsOwnCopy) {
  // Something other than the default, so the copy can be told from both the program's defaults and
  // the later edit.
  user.analysis.candidate_text.line2 = ::tavro::settings::TextField::Winrate;
  const std::string before = ::tavro::settings::to_json_text(user);
  bench.width = 700;
  draw(3);
  // Finds the state the first draw made, under the same id; writing to it below changes what the
  // next draw shows.
  auto [demo, state] = state_for<bf::MarkerTextState>(
      states, toolkit::id(figure_region_id({tavro::help::FigureChapter::Board, 3}), "marker-text"));
  ASSERT_TRUE(state.text);
  EXPECT_EQ(*state.text, user.analysis.candidate_text);
  state.text->line2 = ::tavro::settings::TextField::Visits;
  draw(3);
  // eg (34 visits) is the move played next: its marker carries the triangle in place of its
  // second line.
  for (const char* visits : {"262", "104", "58"}) EXPECT_TRUE(shows(visits)) << visits;
  EXPECT_FALSE(shows("34"));
  // Reset puts the program's defaults into the copy, not into the user's settings.
  std::optional<toolkit::Rect> reset;
  // The button is found by its accessible name, so the test doesn't depend on where the layout
  // puts it.
  for (const auto& n : bench.ui.access().nodes())
    if (n.name == i18n::tr("help-board-fig-reset-text")) reset = n.bounds;
  ASSERT_TRUE(reset);
  // The first line is changed as well, so the reset has both lines to put back.
  state.text->line1 = ::tavro::settings::TextField::None;
  const toolkit::Vec2 at{(reset->min.x + reset->max.x) / 2, (reset->min.y + reset->max.y) / 2};
  bench.tap(at, body(3));
  EXPECT_EQ(*state.text, ::tavro::settings::CandidateText{});
  // The defaults are pinned by number too: comparing with a fresh CandidateText alone would still
  // pass if the defaults themselves changed.
  EXPECT_EQ(static_cast<int>(state.text->line1), 1);
  EXPECT_EQ(static_cast<int>(state.text->line2), 5);
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
}

TEST_F(BoardStories, TheReadingBoardStartsAtMoveTwentyWithItsChoices) {
  bench.width = 700;
  draw(0);
  std::vector<toolkit::AccessNode> boxes, groups;
  for (const auto& n : bench.ui.access().nodes()) {
    if (n.role == toolkit::Role::CheckBox) boxes.push_back(n);
    if (n.role == toolkit::Role::Group) groups.push_back(n);
  }
  // Asserted before boxes[0] is read, which needs the list to have something in it.
  ASSERT_EQ(boxes.size(), 5u);  // two toggles and the three styles
  EXPECT_EQ(boxes[0].name, keymap::label(keymap::Action::ToggleCoordinates).name);
  EXPECT_TRUE(boxes[0].checked.value_or(false));
  ASSERT_EQ(groups.size(), 1u);
  // The group's value is the move number the board stands at, as text.
  EXPECT_EQ(groups[0].value, "20");
  // Kanji rows and numbered columns in the third style.
  auto [demo, state] = state_for<bf::ReadingState>(
      states, toolkit::id(figure_region_id({tavro::help::FigureChapter::Board, 0}), "reading"));
  // Chooses the third style directly in the figure's state, as it counts from zero; the next draw
  // takes it up.
  state.script = 2;
  draw(0);
  EXPECT_TRUE(shows("\u4e00"));
  EXPECT_TRUE(shows("1"));
}

TEST_F(BoardStories, CaptionsOfTheStories) {
  struct Case {
    std::uint8_t number;
    std::size_t count;
  };
  for (const Case c : {Case{1, 3}, Case{2, 7}, Case{4, 3}, Case{8, 4}, Case{10, 3}}) {
    const auto shown =
        tavro::help::examples::figure_captions({tavro::help::FigureChapter::Board, c.number});
    ASSERT_EQ(shown.size(), c.count) << int(c.number);
    // front() needs a text that isn't empty, so each caption must have at least one character.
    for (const auto& s : shown) EXPECT_NE(s.front(), '[') << s;
  }
  // The third caption belongs to the step in which the wheel script presses Shift, so it has to
  // name that key.
  EXPECT_NE(tavro::help::examples::board_figures::wheel_captions()[2].find("Shift"),
            std::string::npos);
}

TEST_F(BoardStories, EveryBoardFigureAtOddSizesAndMoments) {
  // Everything a figure might look up is emptied or made absurd: no class colours, thresholds or
  // key bindings, a cutoff of a thousand million visits and a theme name that doesn't exist. The
  // figures still have to draw.
  theme.class_colours.clear();
  classes.thresholds.clear();
  user.analysis.low_visits = 1'000'000'000;
  user.display.board_theme = "no such theme";
  keys.bindings.clear();
  // The clock names have to be the ones the figures use; under another name the clock set here
  // would not reach the story.
  const std::array<std::pair<std::uint8_t, std::string_view>, 4> stories{
      {{1, "wheel-steps"}, {4, "line-preview"}, {8, "letters-story"}, {10, "menu"}}};
  for (const float width : {120.0F, 420.0F, 900.0F}) {
    bench.width = width;
    for (std::uint8_t n = 0; n <= 13; ++n) draw(n);
    for (const auto& [n, clock] : stories) {
      // Fractions from a step's start to just before its end, and one that isn't a number. Step 4
      // lies past the end of each story, as they have three or four captions.
      for (const float f : {0.0F, 0.45F, 0.83F, 0.9999F, std::numeric_limits<float>::quiet_NaN()})
        for (std::size_t step = 0; step < 5; ++step) draw_at(n, clock, step, f);
    }
    for (const auto& c : bench.painter.all<toolkit::paint::CircleFilled>())
      EXPECT_TRUE(std::isfinite(c.center.x) && std::isfinite(c.radius));
  }
}

TEST_F(BoardStories, AHundredThousandClicksAndWheelStepsChangeNothingOfTheUsers) {
  // Over every figure of the board and navigation chapters, five events a frame.
  const std::string before = ::tavro::settings::to_json_text(user);
  // A fixed seed gives the same events on each run, so a failure can be repeated.
  std::mt19937 rng(67);
  // The figures start at 20, 20 and are 420 wide, so these ranges reach a little past both sides.
  std::uniform_real_distribution<float> x(0, 460), y(0, 520);
  std::uniform_int_distribution<int> kind(0, 3);
  std::vector<tavro::help::FigureId> figures;
  for (std::uint8_t n = 0; n <= 13; ++n) figures.push_back({tavro::help::FigureChapter::Board, n});
  for (std::uint8_t n = 0; n <= 6; ++n)
    figures.push_back({tavro::help::FigureChapter::Navigate, n});
  const int events = 100'000;
  // For 21 figures this is 4761 + 1 = 4762. Steps of five round it up to 4765 each, 100,065 in
  // all, so the check on sent holds.
  const int per_figure = events / static_cast<int>(figures.size()) + 1;
  int sent = 0;
  for (const tavro::help::FigureId f : figures) {
    bench.id = figure_region_id(f);
    for (int e = 0; e < per_figure; e += 5) {
      for (int k = 0; k < 5; ++k, ++sent) {
        const toolkit::Vec2 at{x(rng), y(rng)};
        // Presses and releases come in any order and needn't pair up. The frame adds a pointer
        // move to the last of the five points after the queued events.
        bench.pointer = at;
        switch (kind(rng)) {
          case 0:
            bench.ui.input().push(
                toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, true, at, {}});
            break;
          case 1:
            bench.ui.input().push(
                toolkit::PointerButtonEvent{toolkit::PointerButton::Primary, false, at, {}});
            break;
          case 2:
            bench.ui.input().push(toolkit::WheelEvent{{0, 1.0F}, toolkit::WheelUnit::Lines});
            break;
          default:
            bench.ui.input().push(toolkit::WheelEvent{{0, -1.0F}, toolkit::WheelUnit::Lines});
            break;
        }
      }
      // All five events reach the figure in a single frame, so it has to cope with several
      // presses, releases and wheel steps at once.
      bench.frame([&](Region& r) { (void)draw_figure(f, r, context(), states); });
    }
  }
  EXPECT_GE(sent, events);
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
}

}  // namespace
}  // namespace tavro::ui::help_examples
