// The board chapter's layer boards, board-theme gallery and shared painters, read from the
// recording painter and the frame's tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "bench.h"
#include "help/figures.h"
#include "i18n/localizer.h"
#include "settings/settings_file.h"
#include "ui/board/layers.h"
#include "ui/help_examples/board/figures.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;

// Each draw runs one frame of a board figure on the bench; the helpers then read that frame's
// access nodes and painted strokes. The settings, theme and example states belong to the fixture,
// so within one test a later draw still sees what an earlier step changed, while the next test
// starts fresh.
class BoardFigures : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  // Has to stay below user, because members are initialised in the order they are declared. It is
  // worked out once, so later changes to user.display reach a figure through the context's user
  // and not through this style.
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;
  toolkit::Color accent{};

  // The context is put together again on every call, so a test may change the settings or the
  // theme between two draws.
  void draw(std::uint8_t number) {
    const FigureContext context{theme, classes, keys, user, false};
    bench.id = figure_region_id({tavro::help::FigureChapter::Board, number});
    bench.frame([&](Region& r) {
      // The accent can only be read with a region's ui at hand. outlines() compares against it, so
      // that helper means nothing before the first draw.
      accent = toolkit::theme_chrome(r.ui).accent;
      (void)draw_figure({tavro::help::FigureChapter::Board, number}, r, context, states);
    });
  }
  std::vector<std::string> names(toolkit::Role role) const {
    std::vector<std::string> out;
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == role) out.push_back(n.name);
    return out;
  }
  std::vector<toolkit::AccessNode> nodes(toolkit::Role role) const {
    std::vector<toolkit::AccessNode> out;
    for (const auto& n : bench.ui.access().nodes())
      if (n.role == role) out.push_back(n);
    return out;
  }
  // An outline is a stroke of exactly the accent colour and exactly 2 wide; other strokes are
  // passed over.
  std::vector<toolkit::Rect> outlines() const {
    std::vector<toolkit::Rect> out;
    for (const auto& s : bench.painter.all<toolkit::paint::RectStroke>())
      if (s.stroke == accent && s.width == 2) out.push_back(s.rect);
    return out;
  }
};

TEST_F(BoardFigures, LayerFiguresStartOnTheirMovesWithTheirBoxes) {
  struct Case {
    std::uint8_t number;
    std::vector<keymap::Action> boxes;
    std::vector<bool> ticked;
    std::string move;
  };
  using keymap::Action;
  // The boxes are listed in the order they must appear on the page, since names and ticks are
  // compared by index.
  const std::vector<Case> cases{
      {5,
       {Action::ToggleOwnership, Action::ToggleDeathMarks, Action::ToggleCandidates},
       {true, true, false},
       "24"},
      {6, {Action::TogglePolicy, Action::ToggleCandidates}, {true, false}, "14"},
      {7, {Action::ToggleEvalDots, Action::ToggleMoveNumbers}, {true, false}, "24"},
  };
  for (const Case& c : cases) {
    draw(c.number);
    const auto boxes = nodes(toolkit::Role::CheckBox);
    // Fatal on purpose: the loop below indexes the expected lists by the number of boxes found.
    ASSERT_EQ(boxes.size(), c.boxes.size()) << int(c.number);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_EQ(boxes[i].name, keymap::label(c.boxes[i]).name) << int(c.number);
      // A box that reports no checked state counts as unticked.
      EXPECT_EQ(boxes[i].checked.value_or(false), c.ticked[i]) << int(c.number) << " " << i;
    }
    // The move slider is the only node with the Group role here, and its value is the move number
    // as text.
    const auto sliders = nodes(toolkit::Role::Group);
    ASSERT_EQ(sliders.size(), 1u);
    EXPECT_EQ(sliders[0].value, c.move) << int(c.number);
  }
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Board, 6}),
            std::vector<std::string>{i18n::tr("help-board-fig-move")});
}

TEST_F(BoardFigures, ALayerFigureKeepsTheReadersChoices) {
  // The state is made in a frame of its own before the figure is drawn. Region id and the name
  // "policy" must be those the figure uses, or draw(6) would find a different state and show its
  // starting values.
  bench.id = figure_region_id({tavro::help::FigureChapter::Board, 6});
  board_figures::LayerFigureState* s = nullptr;
  bench.frame([&](Region& r) {
    s = &board_figures::layer_state(r, states, "policy", board_figures::POLICY_BOXES, 14);
  });
  ASSERT_NE(s, nullptr);
  (*s->ticked)[1] = true;
  // Differs from the starting move 14 given above, so the "3" read below can only come from the
  // kept state.
  s->move = 3;
  draw(6);
  const auto boxes = nodes(toolkit::Role::CheckBox);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_TRUE(boxes[1].checked.value_or(false));
  EXPECT_EQ(nodes(toolkit::Role::Group)[0].value, "3");
  // The loss-dot figure's legend names every class; no classes, no legend and no NaN.
  draw(7);
  const auto t = bench.painter.all<toolkit::paint::Text>();
  EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const auto& x) { return x.text == "Blunder"; }));
  // No entries give 0. Two entries of 100 would leave 100 free in 300, yet the gap is 24; in a
  // width of 100 nothing is left and the gap is 4, which is also the answer for NaN.
  EXPECT_EQ(board_figures::legend_gap({}, 300), 0);
  const std::array<float, 2> two{100, 100};
  EXPECT_EQ(board_figures::legend_gap(two, 300), 24);
  EXPECT_EQ(board_figures::legend_gap(two, 100), 4);
  EXPECT_EQ(board_figures::legend_gap(two, std::numeric_limits<float>::quiet_NaN()), 4);
  theme.class_colours.clear();
  // Empties the record so that the circles checked below come from the draw without class colours.
  bench.painter.clear();
  draw(7);
  for (const auto& c : bench.painter.all<toolkit::paint::CircleFilled>())
    EXPECT_TRUE(std::isfinite(c.center.x) && std::isfinite(c.center.y));
}

TEST_F(BoardFigures, TheGalleryOutlinesTheReadersTheme) {
  struct Case {
    std::string name;
    bool picture;
    std::optional<std::size_t> tile;  // column, row: tile % 3, tile / 3
  };
  // Kaya, light-wood and an unknown name all expect the first tile. A background picture expects
  // no outline, even though the theme's name is one the gallery has.
  for (const Case& c : {Case{"kaya", false, 0}, Case{"walnut", false, 2}, Case{"slate", false, 3},
                        Case{"light-wood", false, 0}, Case{"no such theme", false, 0},
                        Case{"walnut", true, std::nullopt}}) {
    user.display.board_theme = c.name;
    // The settings outlive each round of the loop, so a picture set by one case must not carry
    // over.
    user.display.board_background.image.reset();
    if (c.picture)
      user.display.board_background.image = ::tavro::settings::ImageSource{"/nowhere.png"};
    bench.width = 600;
    draw(11);
    const auto o = outlines();
    if (!c.tile) {
      EXPECT_TRUE(o.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(o.size(), 1u) << c.name;
    // The page starts at 20 and is inset by 8, so the tiles start at 28. At a width of 600 a cell
    // is 584 / 3, about 194.7 wide, and 137 high. An outline centred at (125, 233) gives column 0
    // and row 1, which is tile 3. Taking the centre makes the margin around a tile irrelevant.
    const float inner = 600 - 16, w = inner / 3, h = (290 - 16) / 2.0F;
    const float cx = (o[0].min.x + o[0].max.x) / 2, cy = (o[0].min.y + o[0].max.y) / 2;
    EXPECT_EQ(static_cast<std::size_t>((cx - 28) / w) + 3 * static_cast<std::size_t>((cy - 28) / h),
              *c.tile)
        << c.name;
  }
  EXPECT_EQ(tavro::help::examples::figure_captions({tavro::help::FigureChapter::Board, 11}).size(),
            6u);
}

TEST_F(BoardFigures, TheButtonsFigureTogglesOnlyItsOwnOptions) {
  const FigureContext context{theme, classes, keys, user, false};
  const tavro::help::FigureId f{tavro::help::FigureChapter::Board, 9};
  bench.id = figure_region_id(f);
  // One body serves the plain frames and the tap, so the press meets the same figure that was
  // drawn before it.
  auto body = [&](Region& r) { (void)draw_figure(f, r, context, states); };
  bench.frame(body);
  const auto t = bench.painter.all<toolkit::paint::Text>();
  for (const auto a : {keymap::Action::ToggleCandidates, keymap::Action::ToggleDeathMarks}) {
    const std::string name = keymap::label(a).name;
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [&](const auto& x) { return x.text == name; }));
  }
  // Rebuilds the figure's inner rectangle from the page corner at 20, the inset of 8 and a height
  // of 300. The button's place then comes from the same function the board strip offers, not from
  // fixed pixels.
  const toolkit::Rect in{{28, 28}, {20 + bench.width - 8, 20 + 300 - 8}};
  const toolkit::Rect own = board::strip_button_rect(in, 1);
  // Comparing the settings as JSON text covers every option written there, not just the three view
  // flags.
  const std::string before = ::tavro::settings::to_json_text(user);
  bench.tap({(own.min.x + own.max.x) / 2, (own.min.y + own.max.y) / 2}, body);
  // Takes the pointer off the strip before the last frame, so nothing is hovered when it is drawn.
  bench.pointer = {-100, -100};
  bench.frame(body);
  auto [demo, state] =
      state_for<board_figures::ButtonsState>(states, toolkit::id(figure_region_id(f), "strip"));
  EXPECT_TRUE(state.view.ownership);
  EXPECT_TRUE(state.view.candidates);
  EXPECT_FALSE(state.view.policy);
  EXPECT_EQ(::tavro::settings::to_json_text(user), before);
}

TEST_F(BoardFigures, TheWheelsTicksStayInItsSlot) {
  // A NaN tick would fail both comparisons, so this also demands that a NaN wheel value gives
  // finite ticks.
  for (const float w :
       {0.0F, 0.3F, 1.0F, -0.3F, -5.75F, 1e9F, std::numeric_limits<float>::quiet_NaN()}) {
    for (const float t : board_figures::wheel_ticks(w)) {
      EXPECT_GE(t, 0) << w;
      EXPECT_LT(t, 12) << w;
    }
  }
  // A quarter of the 12-wide slot is 3. The same amount the other way is -3, which wraps round to
  // 9.
  const auto up = board_figures::wheel_ticks(0.25F), down = board_figures::wheel_ticks(-0.25F);
  EXPECT_FLOAT_EQ(up[0], 3);
  EXPECT_FLOAT_EQ(down[0], 9);
}

}  // namespace
}  // namespace tavro::ui::help_examples
