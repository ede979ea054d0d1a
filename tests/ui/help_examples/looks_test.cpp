// The stone-theme and last-move-mark figures on the real board painters, the reader's choice
// outlined, and the look previews and coordinate builders of the kit.
#include "ui/help_examples/kit/looks.h"

#include <gtest/gtest.h>

#include "bench.h"
#include "i18n/localizer.h"
#include "review/line.h"
#include "ui/help_examples/kit/builders.h"
#include "ui/help_examples/kit/demo.h"
#include "ui/help_examples/kit/summary.h"
#include "ui/toolkit/theme.h"

namespace tavro::ui::help_examples {
namespace {

using testing::FigureBench;
using toolkit::paint::RectStroke;

// The style is computed from the default settings while the fixture is built, so `user` has to
// stay declared above `theme`. A test that changes `user` later does not change `theme`; the new
// value reaches a figure through the context that `draw` builds on each call.
class Looks : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  ::tavro::settings::Settings user;
  keymap::Keymap keys = keymap::Keymap::resolve(keymap::KeymapPreset::Katrain, {});
  tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  board::BoardStyle theme = board::theme_from_settings(user.display, user.analysis);
  ExampleStates states;
  FigureBench bench;
  // Filled in by `draw` from the interface's own theme, because `outlines` compares against it.
  // Before a first `draw` it is only a default colour.
  toolkit::Color accent{};

  void draw(std::uint8_t number) {
    const FigureContext context{theme, classes, keys, user, false};
    bench.id = figure_region_id({tavro::help::FigureChapter::Board, number});
    bench.frame([&](Region& r) {
      accent = toolkit::theme_chrome(r.ui).accent;
      (void)draw_figure({tavro::help::FigureChapter::Board, number}, r, context, states);
    });
  }
  // The outlines in the accent: the reader's choice.
  std::vector<toolkit::Rect> outlines() const {
    std::vector<toolkit::Rect> out;
    // The tests draw several times on one bench and still expect a single outline, so the painter
    // must hold the strokes of the latest frame alone. A stroke counts only with both the accent
    // colour and a width of exactly 2.
    for (const RectStroke& s : bench.painter.all<RectStroke>())
      if (s.stroke == accent && s.width == 2) out.push_back(s.rect);
    return out;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& t : bench.painter.all<toolkit::paint::Text>()) out.push_back(t.text);
    return out;
  }
  // Which of `cards` columns the outline's middle lies in, over the panel's inner width.
  int card_of(const toolkit::Rect& r, int cards) const {
    // The panel starts at 20 and is inset by 8 on both sides. With a bench 416 wide and four
    // cards, the inner width is 400 and a card takes 100, so an outline whose middle is at 178
    // gives (178 - 28) / 100, cut to card 1.
    const float inner_left = 20 + 8, inner_width = bench.width - 16;
    return static_cast<int>(((r.min.x + r.max.x) / 2 - inner_left) / (inner_width / cards));
  }
};

TEST_F(Looks, StoneThemesWithTheReadersOutlined) {
  struct Case {
    std::string name;
    int card;
  };
  // The name "marble" has no card of its own here: its outline is expected on card 1, the same one
  // as for "worn".
  for (const Case& c :
       {Case{"flat", 0}, Case{"worn", 1}, Case{"glossy", 2}, Case{"night", 3}, Case{"marble", 1}}) {
    user.display.stone_theme = c.name;
    draw(12);
    const auto o = outlines();
    ASSERT_EQ(o.size(), 1u) << c.name;
    EXPECT_EQ(card_of(o[0], 4), c.card) << c.name;
  }
  // These are the texts of the last draw, where card 1 was outlined. Finding "Glossy" among them
  // shows that a card is labelled without being the chosen one.
  const auto t = texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "Glossy"), t.end());
  EXPECT_EQ(bench.painter.all<toolkit::paint::PushClip>().size(),
            bench.painter.all<toolkit::paint::PopClip>().size());
}

TEST_F(Looks, LastMoveMarksWithTheReadersOutlinedAndTheMoveNumber) {
  for (const auto& [name, card] : std::vector<std::pair<std::string, int>>{
           {"ring", 0}, {"corner_flag", 1}, {"number", 2}, {"Ring", 0}}) {
    user.display.last_move_mark = name;
    draw(13);
    const auto o = outlines();
    ASSERT_EQ(o.size(), 1u) << name;
    if (card < 3) {
      EXPECT_EQ(card_of(o[0], 3), card) << name;
    }
  }
  // `card_of` looks only across, so it can't tell the two rows apart. The row is told by the
  // outline's top edge instead, which must lie below 28 + 77 = 105.
  user.display.last_move_mark = "none";
  draw(13);
  ASSERT_EQ(outlines().size(), 1u);
  EXPECT_GT(outlines()[0].min.y, 20 + 8 + (170 - 16) / 2.0F);  // the second row
  const auto t = texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "7"), t.end());  // the Move number card
}

TEST_F(Looks, NarrowWindowsStillDrawAndClip) {
  // Less the two insets of 8, these widths leave 104, 24 and -16, so the last one draws with a
  // negative inner width.
  for (const float width : {120.0F, 40.0F, 0.0F}) {
    bench.width = width;
    draw(12);
    draw(13);
    EXPECT_EQ(bench.painter.all<toolkit::paint::PushClip>().size(),
              bench.painter.all<toolkit::paint::PopClip>().size());
  }
}

TEST_F(Looks, ThePositionIsLoadedOncePerFigure) {
  draw(12);
  draw(12);
  draw(13);
  // The second draw of figure 12 finds the state the first one left; figure 13 adds its own.
  EXPECT_EQ(states.size(), 2u);
}

TEST(Builders, LookPreviewsMarkTheChosenLookOnly) {
  const board::BoardStyle style = board::style_from_names("kaya", "glossy", "number", {});
  const std::vector<std::uint8_t> all{0, 1, 2, 3, 4, 5};
  const auto previews = kit::board_look_previews(all, style, std::nullopt, 2);
  ASSERT_EQ(previews.size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(previews[i].chosen, i == 2) << i;
  EXPECT_EQ(previews[2].label, "Walnut");
  EXPECT_EQ(previews[2].style.board, toolkit::hex(0x8c603a));
  EXPECT_EQ(previews[2].style.line, toolkit::hex(0x261a10));
  // A preview takes the board and line colours from its look, but keeps the stone rendering and
  // last-move mark of the style passed in.
  EXPECT_EQ(previews[2].style.rendering, style.rendering);
  EXPECT_EQ(previews[2].style.last_move, style.last_move);
  // With a board image set, no look is chosen, although index 2 is still passed.
  for (const auto& p : kit::board_look_previews(all, style, std::string("/tmp/maple.png"), 2))
    EXPECT_FALSE(p.chosen);
  EXPECT_EQ(kit::board_look_index("walnut"), 2);
  EXPECT_EQ(kit::board_look_index("light-wood"), 0);
}

TEST(Builders, PointsAndBlackStonesFromCoordinates) {
  // The first letter is the column and the second the row, both counted from a = 0.
  EXPECT_EQ(kit::points({"bc", "hg", "hh"}), (std::vector<kit::PointPair>{{1, 2}, {7, 6}, {7, 7}}));
  const auto stones = kit::black_stones({"cc", "dc", "cd"});
  ASSERT_EQ(stones.size(), 3u);
  // The row is in the high byte and the column in the low one: "cd" is column 2, row 3, hence
  // 0x0302.
  EXPECT_EQ(stones[2].point, 0x0302);
  EXPECT_EQ(stones[2].colour, 0);
  EXPECT_TRUE(kit::points({"c", ""}).empty());
}

}  // namespace
}  // namespace tavro::ui::help_examples

namespace tavro::ui::help_examples {
namespace {

TEST(SummaryFigure, AColumnOfAtMost380PointsCentred) {
  // The first area is 900 wide with its middle at 458, so the column runs 190 to either side, from
  // 268 to 648. One 300 wide is kept as it is, and one with its edges crossed gives a width of 0,
  // not -4.
  EXPECT_EQ(kit::summary_column({{8, 0}, {908, 200}}, 1), (toolkit::Rect{{268, 0}, {648, 200}}));
  EXPECT_EQ(kit::summary_column({{8, 0}, {308, 200}}, 1), (toolkit::Rect{{8, 0}, {308, 200}}));
  EXPECT_EQ(kit::summary_column({{8, 0}, {4, 0}}, 1).width(), 0.0F);
}

TEST(SummaryFigure, TheRealPanelOverTheSampleGamesReview) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  const Demo d = demo::sample_game();
  const tavro::review::MoveClasses classes = tavro::review::MoveClasses::defaults();
  const tavro::review::ReviewReport report = tavro::review::build_report(
      review::main_line_of(d.game), d.analysis.analyses, classes, 0, 1e9);
  tavro::review::FindingsFilter filter;
  const std::vector<toolkit::Color> colours(board::default_class_colours().begin(),
                                            board::default_class_colours().end());
  ui::panels::summary::SummaryInput input;
  // The input holds plain pointers to the report, the classes and the filter, so these must
  // outlive every frame drawn below. The filter is also written through its pointer, which is how
  // the click is seen at the end.
  input.report = &report;
  input.classes = &classes;
  input.class_colours = colours;
  input.filter = &filter;
  input.black.name = "Mira";
  input.white.name = "Oren";
  input.white.white = true;
  FigureBench bench;
  bench.width = 900;
  auto draw = [&](Region& r) { (void)kit::summary_panel_mock(r, input, 270); };
  bench.frame(draw);
  bench.frame(draw);
  // The counts are the real panel's buttons, inside the centred column.
  std::optional<toolkit::AccessNode> count;
  for (const toolkit::AccessNode& n : bench.ui.access().nodes()) {
    if (n.role == toolkit::Role::Button && n.name.find("Mira") != std::string::npos) {
      count = n;
      break;
    }
  }
  ASSERT_TRUE(count);
  // The area runs from 28 to 912, so the column is expected from 280 to 660.
  const toolkit::Rect column = kit::summary_column({{28, 28}, {20 + 900 - 8, 20 + 270 - 8}}, 1);
  EXPECT_GE(count->bounds.min.x, column.min.x);
  EXPECT_LE(count->bounds.max.x, column.max.x);
  // A click on it filters the figure's moves, not the reader's.
  bench.tap({(count->bounds.min.x + count->bounds.max.x) / 2,
             (count->bounds.min.y + count->bounds.max.y) / 2},
            draw);
  EXPECT_EQ(filter.kind.tag, tavro::review::FindingsKindTag::Class);
  for (const float width : {300.0F, 10.0F}) {
    bench.width = width;
    bench.frame(draw);
  }
}

}  // namespace
}  // namespace tavro::ui::help_examples
