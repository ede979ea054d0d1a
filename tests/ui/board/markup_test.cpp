// Markup, variation letters, drawings and the pass notice.
#include "ui/board/markup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_test_support.h"

namespace {

using namespace tavro;
using board_test::game_from;
using board_test::geometry;
using tavro::ui::toolkit::RecordingPainter;
namespace ops = tavro::ui::toolkit::paint;

// Paints into a RecordingPainter, which keeps the calls as a list, then picks them out by type
// with p.all and compares counts, sizes, colours and positions. Board, cell size and style are
// fixed so that the expected numbers can be worked out by hand. The geometry helper leaves one
// cell for coordinates on either side, so geometry(9, 9, 220) has a cell of 220 / 11 = 20 and puts
// point (2, 2) at 20 + 2 × 20 + 10 = 70. Notice tests pass their own measure function, so no real
// font affects the result. STYLE is shared by the tests and never changed.
const tavro::ui::board::BoardStyle STYLE =
    tavro::ui::board::style_from_names("kaya", "worn", "ring", {});

// The font shrinks as the label grows: 0.62, 0.5 and 0.38 of the cell for one, two and three
// characters, and never below 9. With a cell of 40 that is 24.8, 20 and 15.2; with a cell of 12
// the results 7.44, 6 and 4.56 are all raised to 9.
TEST(Markup, LabelSizesAndDiscs) {
  game::Board b(19, 19);
  b = b.with_stone(1, {5, 5});
  struct Case {
    std::string text;
    float cell;
    float size;
  };
  // The kana label has three characters in nine bytes of UTF-8 and gets the size of "100".
  const std::vector<Case> cases{
      {"A", 40, 24.8F}, {"10", 40, 20}, {"100", 40, 15.2F}, {"イロハ", 40, 15.2F},
      {"A", 12, 9},     {"10", 12, 9},  {"100", 12, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.cell));
    // 21 cells cover the 19 lines and the two coordinate bands, so the geometry's cell comes out
    // as c.cell.
    const auto g = geometry(19, 19, 21 * c.cell);
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_markup_mark(p, g, STYLE, b, 2, 2, 1.0F,
                                        {{2, 2}, game::Mark::label(c.text)});
    const auto texts = p.all<ops::Text>();
    ASSERT_EQ(texts.size(), 1U);
    EXPECT_NEAR(texts[0].size, c.size, 1e-4);
    EXPECT_EQ(texts[0].role, tavro::ui::toolkit::FontRole::Strong);
    // On an empty point a disc in the board colour hides the grid.
    const auto discs = p.all<ops::CircleFilled>();
    // An ASSERT, since the lines below index discs[0] and would read past the end of an empty
    // vector.
    ASSERT_EQ(discs.size(), 1U);
    EXPECT_FLOAT_EQ(discs[0].radius, 0.42F * c.cell);
    EXPECT_EQ(discs[0].fill, STYLE.board);
    EXPECT_EQ(texts[0].color, STYLE.black_stone);
  }
  // On a black stone: white-stone coloured, no disc.
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_markup_mark(p, geometry(19, 19, 420), STYLE, b, 5, 5, 1.0F,
                                      {{5, 5}, game::Mark::label("A")});
  EXPECT_TRUE(p.all<ops::CircleFilled>().empty());
  EXPECT_EQ(p.all<ops::Text>()[0].color, STYLE.white_stone);
}

// The shapes are built from D = 0.3 c = 6 around the centre (70, 70). The triangle has its tip D
// above, its base D / 2 below and corners 0.87 D = 5.22 to the sides; the square reaches 0.8 D =
// 4.8 each way. Alpha 0.5 turns 255 into 127.5, rounded to 128, which is the 80 at the end of each
// colour.
TEST(Markup, ShapesAndAlpha) {
  const auto g = geometry(9, 9, 220);  // c = 20, D = 6
  game::Board b(9, 9);
  struct Case {
    game::Mark mark;
    std::string want;
  };
  const std::vector<Case> cases{
      {game::Mark::triangle(), "closed w1.50 #0f0f1080 70.00,64.00 75.22,73.00 64.78,73.00"},
      {game::Mark::square(), "rect_stroke 65.20,65.20 74.80,74.80 r0.00 w1.50 #0f0f1080"},
      {game::Mark::circle(), "ring 70.00,70.00 r6.00 w1.50 #0f0f1080"},
      {game::Mark::cross(), "line 64.00,64.00 76.00,76.00 w1.50 #0f0f1080"},
  };
  for (const auto& c : cases) {
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_markup_mark(p, g, STYLE, b, 2, 2, 0.5F, {{2, 2}, c.mark});
    // Only the start of the recorded text is compared, so for the cross this pins down its first
    // line and says nothing of the second.
    EXPECT_TRUE(board_test::ops_text(p).starts_with(c.want)) << board_test::ops_text(p);
  }
}

// On a 5×5 board aa and ee are opposite corners and still count as on the board, while zz is
// column 25, row 25. The triangles arrive as polylines, so a square slipping through would show as
// a RectStroke.
TEST(Markup, OnlyMarksOnTheBoardAreDrawn) {
  game::Game g = game_from("(;SZ[5]TR[aa][ee]LB[bb:x]SQ[zz])");
  tavro::ui::board::BoardPaintInput in;
  in.geometry = geometry(5, 5, 140);
  in.game = &g;
  in.node = g.root();
  const auto pos = g.board_at(g.root());
  // The input keeps a plain pointer, so pos has to stay alive until painting is done.
  in.position = pos.get();
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_markup(p, in);
  EXPECT_EQ(p.all<ops::Polyline>().size(), 2U);
  EXPECT_EQ(p.all<ops::Text>().size(), 1U);
  EXPECT_TRUE(p.all<ops::RectStroke>().empty());
}

TEST(VariationLetters, LettersSkipPassesAndStones) {
  // Children: a pass, D4, Q16 → the pass takes nothing, D4 "A", Q16 "B".
  game::Game g = game_from("(;SZ[19](;B[])(;B[dp])(;B[pd]))");
  const auto pos = g.board_at(g.root());
  // The pass is the first child here, so no mark goes without a letter and lettering starts at "A"
  // with D4.
  const auto marks = tavro::ui::board::variation_marks(g, g.root(), *pos);
  ASSERT_EQ(marks.size(), 2U);
  EXPECT_EQ(marks[0].letter, "A");
  EXPECT_EQ(marks[0].point, (game::Point{3, 15}));
  EXPECT_EQ(marks[1].letter, "B");

  // The first child is the main line's next move: a faint stone without a letter.
  game::Game h = game_from("(;SZ[19]AB[pd];W[dd](;B[dp])(;B[pd])(;B[qq]))");
  // n is White's move at dd; its three children are the variations. The stone at pd was set up in
  // the root and is still there, so the second child cannot be shown.
  const auto n = h.first_child(h.root()).value();
  const auto hpos = h.board_at(n);
  const auto hm = tavro::ui::board::variation_marks(h, n, *hpos);
  ASSERT_EQ(hm.size(), 2U);  // pd holds a stone
  EXPECT_EQ(hm[0].letter, std::nullopt);
  // The occupied pd uses up no letter either: qq is the third child but gets "A", not "B".
  EXPECT_EQ(hm[1].letter, "A");

  // One child: nothing.
  game::Game one = game_from("(;SZ[9];B[cc])");
  EXPECT_TRUE(
      tavro::ui::board::variation_marks(one, one.root(), *one.board_at(one.root())).empty());

  // Painted: faint stones 0.384 c at × 0.55; a skipped point draws nothing.
  tavro::ui::board::BoardPaintInput in;
  in.geometry = geometry(19, 19, 420);
  in.game = &g;
  in.node = g.root();
  in.position = pos.get();
  in.style = &STYLE;
  tavro::ui::toolkit::RecordingPainter p;
  // Skipping D4 must not reletter the rest, so the remaining stone on Q16 still shows "B".
  const std::vector<game::Point> skip{{3, 15}};
  tavro::ui::board::paint_variation_letters(p, in, skip);
  const auto discs = p.all<ops::CircleFilled>();
  ASSERT_EQ(discs.size(), 1U);
  EXPECT_FLOAT_EQ(discs[0].radius, 0.384F * 20);
  EXPECT_EQ(discs[0].fill, tavro::ui::board::times(STYLE.black_stone, 0.55));
  EXPECT_EQ(p.all<ops::Text>()[0].text, "B");
  // The fading applies to the stone's disc; the letter keeps the full white-stone colour.
  EXPECT_EQ(p.all<ops::Text>()[0].color, STYLE.white_stone);
}

// There is no zero digit, so after "Z" comes "AA" and not "BA". One letter covers 26 indices and
// two cover 26 × 26 = 676 more, which makes 701 the last two-letter name and 702 the first with
// three.
TEST(VariationLetters, BijectiveBase26) {
  EXPECT_EQ(tavro::ui::board::branch_letter(0), "A");
  EXPECT_EQ(tavro::ui::board::branch_letter(25), "Z");
  EXPECT_EQ(tavro::ui::board::branch_letter(26), "AA");
  EXPECT_EQ(tavro::ui::board::branch_letter(27), "AB");
  EXPECT_EQ(tavro::ui::board::branch_letter(701), "ZZ");
  EXPECT_EQ(tavro::ui::board::branch_letter(702), "AAA");
}

// Ends are given in board coordinates, in units of cells, and may be fractional or NaN. The colour
// is a fixed red, which the arrow test does not look at.
game::Drawing arrow(float x0, float y0, float x1, float y1) {
  return {game::drawing::Arrow{{255, 0, 0}, {x0, y0}, {x1, y1}}};
}

// The head is at most four line widths long, 4 × 2 = 8. An arrow of 3 cells is 60 pixels, leaving
// room for a shaft; one of 0.25 cells is 5 pixels, so the head takes all of it and no Line is
// recorded.
TEST(Drawings, Arrows) {
  const auto g = geometry(9, 9, 220);  // c = 20, w = 2, head up to 8
  struct Case {
    std::string name;
    game::Drawing d;
    int lines;
    int heads;
    float head_length;
  };
  const std::vector<Case> cases{
      {"long arrow", arrow(0, 0, 3, 0), 1, 1, 8},
      {"shorter than four widths: all head", arrow(0, 0, 0.25F, 0), 0, 1, 5},
      {"zero length: nothing", arrow(1, 1, 1, 1), 0, 0, 0},
      {"not a number: nothing", arrow(NAN, 1, 1, 1), 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_drawings(p, g, std::span(&c.d, 1), 1.0F);
    EXPECT_EQ(static_cast<int>(p.all<ops::Line>().size()), c.lines);
    const auto heads = p.all<ops::ConvexFilled>();
    ASSERT_EQ(static_cast<int>(heads.size()), c.heads);
    // Point 0 is the tip and points 1 and 2 are the base. As the arrow lies along x, the length is
    // the x distance from tip to the middle of the base, and the base is 1.1 times that: 8.8 for
    // the long arrow, 5.5 for the short one.
    if (c.heads == 1) {
      const auto& h = heads[0].points;
      EXPECT_NEAR(h[0].x - (h[1].x + h[2].x) / 2, c.head_length, 1e-4);
      EXPECT_NEAR(std::abs(h[1].y - h[2].y), 1.1F * c.head_length, 1e-4);
    }
  }
}

TEST(Drawings, OpacityPensAndTexts) {
  const auto g = geometry(9, 9, 220);
  // The shade is in the list to show that paint_drawings records no filled rectangle for it;
  // shades have their own painter. The pen without points must leave no trace either.
  std::vector<game::Drawing> items{
      {game::drawing::Line{{200, 100, 0}, {0, 0}, {2, 2}}},
      {game::drawing::Rect{{200, 100, 0}, {3, 3}, {1, 1}}},
      {game::drawing::Shade{{200, 100, 0}, {0, 0}, {2, 2}}},
      {game::drawing::Pen{{0, 0, 255}, {{1, 1}}}},
      {game::drawing::Pen{{0, 0, 255}, {}}},
      {game::drawing::Pen{{0, 0, 255}, {{0, 0}, {1, 1}, {NAN, 1}, {2, 2}, {3, 3}, {4, 4}}}},
      {game::drawing::Text{{0, 0, 0}, {4, 4}, "note"}},
  };
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_drawings(p, g, items, 0.5F);
  const auto lines = p.all<ops::Line>();
  ASSERT_EQ(lines.size(), 1U);
  // Colours are premultiplied: opacity 0.5 halves red and green along with alpha, so {200, 100, 0}
  // becomes {100, 50, 0, 128}.
  EXPECT_EQ(lines[0].stroke, (tavro::ui::toolkit::Color{100, 50, 0, 128}));
  EXPECT_FLOAT_EQ(lines[0].width, 2);
  const auto rects = p.all<ops::RectStroke>();
  ASSERT_EQ(rects.size(), 1U);
  EXPECT_EQ(rects[0].rect.min,
            (tavro::ui::toolkit::Vec2{50, 50}));  // spanned whatever the corner order
  // The one-point pen is a dot of half the width; the broken stroke two runs.
  const auto dots = p.all<ops::CircleFilled>();
  ASSERT_EQ(dots.size(), 1U);
  EXPECT_FLOAT_EQ(dots[0].radius, 1);
  const auto runs = p.all<ops::Polyline>();
  // The NaN point ends one run and is dropped, and the next point starts another: two points
  // before it, three after.
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs[0].points.size(), 2U);
  EXPECT_EQ(runs[1].points.size(), 3U);
  // The text box: white at alpha 75 (opacity × 150), then the text.
  const auto fills = p.all<ops::RectFilled>();
  ASSERT_EQ(fills.size(), 1U);
  EXPECT_EQ(fills[0].fill, (tavro::ui::toolkit::Color{75, 75, 75, 75}));
  EXPECT_FLOAT_EQ(fills[0].rounding, 2);
  const auto texts = p.all<ops::Text>();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_FLOAT_EQ(texts[0].size, 11);
  EXPECT_EQ(texts[0].color.a, 128);
}

// A long stroke must stay one polyline with its points kept, while text is cut.
TEST(Drawings, LongStrokesAndTexts) {
  const auto g = geometry(19, 19, 420);
  game::drawing::Pen pen{{1, 2, 3}, {}};
  for (int i = 0; i < 100000; ++i) {
    pen.points.push_back({static_cast<float>(i % 19), static_cast<float>((i / 19) % 19)});
  }
  std::vector<game::Drawing> items{
      {pen},
      {game::drawing::Text{{0, 0, 0}, {1, 1}, std::string(10000, 'w')}},
      {game::drawing::Text{{0, 0, 0}, {1, 1}, "\n\t"}}};
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_drawings(p, g, items, 1.0F);
  ASSERT_EQ(p.all<ops::Polyline>().size(), 1U);
  EXPECT_EQ(p.all<ops::Polyline>()[0].points.size(), 100000U);
  const auto texts = p.all<ops::Text>();
  ASSERT_EQ(texts.size(), 2U);  // the long one clipped, the blank one a single space
  // Counted in characters, not bytes, because the ellipsis that one_line appends takes three
  // bytes.
  EXPECT_EQ(tavro::ui::board::paint::char_count(texts[0].text),
            tavro::ui::board::paint::MAX_BOARD_TEXT);
}

// The pass notice keeps the middle of the board while it is empty there; stones in the middle
// push it up or down to the nearest height where it covers none, and a board full of stones has
// it over its bottom edge.
TEST(Notice, NeverCoversTheStonesInTheMiddle) {
  // The cell is 100, so row 4 has its centre at y = 550 and a stone there reaches from 500 to 600.
  const auto g = geometry(9, 9, 1100);
  auto measure = [](std::string_view t, float size, int) {
    return tavro::ui::toolkit::Vec2{0.5F * size * static_cast<float>(t.size()), size};
  };
  // Clamping a stone's centre to the box gives the box's nearest point. The box covers the stone
  // if that point is closer than half a cell; merely touching at exactly half a cell is allowed.
  const auto covers = [&](const tavro::ui::toolkit::Rect& box, const game::Board& b) {
    for (std::uint8_t y = 0; y < 9; ++y)
      for (std::uint8_t x = 0; x < 9; ++x) {
        if (b.at({x, y}) == 0) continue;
        const auto c = g.to_screen(x, y);
        const float nx = std::clamp(c.x, box.min.x, box.max.x);
        const float ny = std::clamp(c.y, box.min.y, box.max.y);
        if (std::hypot(nx - c.x, ny - c.y) < 0.5F * g.cell) return true;
      }
    return false;
  };
  struct Case {
    const char* name;
    const char* diagram;
    bool moved;
  };
  const Case cases[] = {
      {"empty middle",
       "X........\n.........\n.........\n.........\n.........\n"
       ".........\n.........\n.........\n........O",
       false},
      {"a stone in the middle",
       ".........\n.........\n.........\n.........\n....X....\n"
       ".........\n.........\n.........\n.........",
       true},
      {"three middle rows full",
       ".........\n.........\n.........\nXXXXXXXXX\nOOOOOOOOO\n"
       "XXXXXXXXX\n.........\n.........\n.........",
       true},
  };
  // Laid out without a board, so nothing pushes it: the reference for position and width.
  const auto centred =
      tavro::ui::board::layout_notice(g, "Black passes", tavro::ui::toolkit::WHITE, measure).box;
  for (const auto& c : cases) {
    const auto b = game::Board::from_ascii(c.diagram);
    const auto box =
        tavro::ui::board::layout_notice(g, "Black passes", tavro::ui::toolkit::WHITE, measure, &b)
            .box;
    EXPECT_FALSE(covers(box, b)) << c.name;
    // Stones may shift the notice vertically only. With three full rows the stones span y = 400 to
    // 700, so a box 30 high has to centre at 385 or higher up, or at 715 or lower down.
    EXPECT_EQ(box.center() == centred.center(), !c.moved) << c.name;
    EXPECT_FLOAT_EQ(box.center().x, centred.center().x) << c.name;
    EXPECT_FLOAT_EQ(box.width(), centred.width()) << c.name;
    EXPECT_GE(box.min.y, g.min_y) << c.name;
    EXPECT_LE(box.max.y, g.max_y) << c.name;
  }
  // Full of stones: it goes to the band of coordinates under the last line, clear of the stones.
  std::string full;
  for (int y = 0; y < 9; ++y) full += "XXXXXXXXX\n";
  const auto b = game::Board::from_ascii(full);
  const auto box =
      tavro::ui::board::layout_notice(g, "Black passes", tavro::ui::toolkit::WHITE, measure, &b)
          .box;
  EXPECT_FALSE(covers(box, b));
  // The last line is at y = 950 and its stones end at 1000, which leaves the band from 1000 to
  // 1100.
  EXPECT_GE(box.min.y, g.to_screen(0, 8).y + 0.5F * g.cell);
  EXPECT_LE(box.max.y, g.max_y);
}

// A cell of 10 gives the font size 11 and a cell of 100 gives 20. Twelve characters at half of 20
// each are 120 wide, plus 12 of padding on both sides.
TEST(Notice, PillByPasser) {
  const auto small = geometry(9, 9, 110);  // c = 10
  const auto large = geometry(9, 9, 1100);
  auto measure = [](std::string_view t, float size, int) {
    return tavro::ui::toolkit::Vec2{0.5F * size * static_cast<float>(t.size()), size};
  };
  EXPECT_FLOAT_EQ(
      tavro::ui::board::layout_notice(small, "Black passed", tavro::ui::toolkit::WHITE, measure)
          .font.size,
      11);
  EXPECT_FLOAT_EQ(
      tavro::ui::board::layout_notice(large, "Black passed", tavro::ui::toolkit::WHITE, measure)
          .font.size,
      20);
  const auto l =
      tavro::ui::board::layout_notice(large, "Black passed", tavro::ui::toolkit::WHITE, measure);
  EXPECT_FLOAT_EQ(l.padding.x, 12);
  EXPECT_FLOAT_EQ(l.padding.y, 5);
  EXPECT_EQ(l.box.center(), (tavro::ui::toolkit::Vec2{550, 550}));
  EXPECT_FLOAT_EQ(l.box.width(), 120 + 24);

  // The pill takes the passer's stone colour at 0.75 and the text the opposite colour undimmed, so
  // it stays readable on both.
  for (bool white : {false, true}) {
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_notice(p, large, STYLE, white, "passed", measure);
    const auto box = p.all<ops::RectFilled>().at(0);
    const auto text = p.all<ops::Text>().at(0);
    EXPECT_EQ(box.fill,
              tavro::ui::board::times(white ? STYLE.white_stone : STYLE.black_stone, 0.75));
    EXPECT_EQ(text.color, white ? STYLE.black_stone : STYLE.white_stone);
    // Half the height: 20 of text and 5 of padding above and below make 30.
    EXPECT_FLOAT_EQ(box.rounding, 15);  // a pill
    EXPECT_EQ(text.pos, (tavro::ui::toolkit::Vec2{box.rect.min.x + 12, box.rect.min.y + 5}));
  }
}

}  // namespace
