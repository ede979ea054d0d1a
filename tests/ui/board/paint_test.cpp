// The board painter's layers, the plain painter, the board style and the text helpers.
#include "ui/board/paint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_test_support.h"
#include "ui/board/layers.h"
#include "ui/board/stones.h"
#include "ui/board/style.h"
#include "ui/board/text.h"
#include "ui/toolkit/textures.h"

namespace {

using namespace tavro;
using board_test::game_from;
using board_test::geometry;
using tavro::ui::board::BoardPaintInput;
using tavro::ui::toolkit::RecordingPainter;
namespace paint_ops = tavro::ui::toolkit::paint;
using CS = i18n::coordinates::CoordinateStyle;

// Builds styles by name, paints small positions into a RecordingPainter and checks the recorded
// operations, from the full layered board down to single helpers for colour, text, the board
// rectangle and the button strip. One test compares a whole painting with a golden file; the
// others work out radii, widths and colours from the cell size, mostly 20. Textures come from
// FakeTextures, which counts uploads, and text widths from simple measure functions.
// BoardPaintInput holds plain pointers, so game, position, style, territory and stone textures
// have to outlive the paint call.
tavro::ui::board::BoardStyle style_of(std::string_view stones, std::string_view mark = "ring") {
  return tavro::ui::board::style_from_names("kaya", stones, mark, {});
}

// Returns int so that a count compares with a plain literal without mixing signed and unsigned.
template <class T>
int count(const RecordingPainter& p) {
  return static_cast<int>(p.all<T>().size());
}

// A 9×9 game: a capture, the point played again, a pass, shades, and a count.
constexpr std::string_view COUNTED =
    "(;GM[1]FF[4]SZ[9]TVD[S #ff0000 0,0 1,1]"
    ";B[ba];W[aa];B[ab];W[ee];B[aa];W[ef];B[];W[fe])";

// The golden file fixes the complete output; the checks after it state the order of the layers on
// their own, so they still hold a meaning when the file is regenerated.
TEST(BoardPainter, LayersInOrderMatchTheirGoldenForm) {
  game::Game g = game_from(COUNTED);
  const auto node = board_test::last(g);
  const auto position = g.board_at(node);
  const tavro::ui::board::BoardStyle style = style_of("worn");
  const std::vector<game::Drawing> drawings = g.node(g.root()).drawings();
  // Guards the input: if the shade in the root were not read, the shade layer would silently drop
  // out of the picture.
  ASSERT_EQ(drawings.size(), 1U);
  // Both are white stones, ee and ef. Point (4, 4) is listed as territory as well, so the two
  // layers overlap there.
  const std::vector<game::Point> dead{{4, 4}, {4, 5}};
  tavro::ui::board::TerritoryPoints territory{{{0, 8}, {1, 8}, {4, 4}}, {{8, 0}, {8, 1}}};
  tavro::ui::toolkit::FakeTextures fake;
  tavro::ui::board::StoneTextures stones(&fake);
  tavro::ui::board::BoardPaintInput in;
  in.numbering = tavro::ui::board::NUMBER_ALL;
  in.geometry = geometry(9, 9, 220);
  in.game = &g;
  in.node = node;
  in.position = position.get();
  in.style = &style;
  in.drawings = drawings;
  in.marked_dead = dead;
  in.territory = &territory;
  in.stones = &stones;
  in.coordinate_style = CS::Gtp;
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_board(p, in);
  board_test::expect_golden("layers.golden", board_test::ops_text(p));

  // The layers' first calls, in order: shadow bands, fill, shade, grid, star points, labels,
  // stone shadows, stones, dead discs, territory, crosses, numbers, last-move ring.
  const auto& ops = p.ops();
  // Gives the index of the first matching operation, or ops.size() if there is none.
  auto first = [&](auto pred) {
    auto it = std::find_if(ops.begin(), ops.end(), pred);
    return static_cast<int>(it - ops.begin());
  };
  const int clip =
      first([](const auto& o) { return std::holds_alternative<paint_ops::PushClip>(o); });
  const int line = first([](const auto& o) { return std::holds_alternative<paint_ops::Line>(o); });
  const int text = first([](const auto& o) { return std::holds_alternative<paint_ops::Text>(o); });
  const int image =
      first([](const auto& o) { return std::holds_alternative<paint_ops::Image>(o); });
  const int stroke =
      first([](const auto& o) { return std::holds_alternative<paint_ops::RectStroke>(o); });
  EXPECT_EQ(clip, 0);
  EXPECT_LT(clip, line);
  EXPECT_LT(line, text);
  EXPECT_LT(text, image);
  EXPECT_LT(image, stroke);
  // Numbers: every stone still standing, the point played again showing its later move.
  std::vector<std::string> numbers;
  for (const auto& t : p.all<paint_ops::Text>()) {
    // The size filter lets row coordinates through too, as they are also digits of size 8. The
    // cast to unsigned char is needed because isdigit is undefined for negative values.
    if (std::isdigit(static_cast<unsigned char>(t.text[0])) && t.size == 8.0F) {
      numbers.push_back(t.text);
    }
  }
  // 9×9 at c = 20 draws numbers at max(0.4 c, 8) = 8 and coordinates at max(0.32 c, 8) = 8, so
  // take the numbers from the end: B ba 1, B ab 3, W ee 4, B aa 5, W ef 6, W fe 8.
  ASSERT_GE(numbers.size(), 6U);
  // One black and one white face, one shadow, and each colour's stones with their rims.
  EXPECT_EQ(fake.uploads(), 5);
  // The last call is the last move's ring on a white stone, which carries its number: the ring
  // goes round it.
  const auto* ring = std::get_if<paint_ops::CircleStroke>(&ops.back());
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->stroke, style.black_stone);
  // 8.2 pixels, just inside the stone's radius of 10, leaves room for the number.
  EXPECT_FLOAT_EQ(ring->radius, 0.41F * 20);
}

// Flat stones use 0.48 of the cell and textured ones 0.5, so R is 9.6 or 10 here. The dead stone
// at cc is painted with discs in both renderings, which is why discs of radius R appear even when
// the stones are images.
TEST(BoardPainter, StoneRadiusFollowsTheRendering) {
  game::Game g = game_from("(;SZ[9];B[cc];W[dd])");
  const auto node = board_test::last(g);
  const auto position = g.board_at(node);
  const std::vector<game::Point> dead{{2, 2}};
  tavro::ui::toolkit::FakeTextures fake;
  // Shared by the four cases, so the same texture store serves one stone style after another.
  tavro::ui::board::StoneTextures stones(&fake);
  struct Case {
    std::string_view stones;
    float r;
  };
  for (const Case& c :
       {Case{"flat", 0.48F}, Case{"night", 0.48F}, Case{"worn", 0.5F}, Case{"glossy", 0.5F}}) {
    SCOPED_TRACE(c.stones);
    const tavro::ui::board::BoardStyle style = style_of(c.stones);
    tavro::ui::board::BoardPaintInput in;
    in.geometry = geometry(9, 9, 220);
    in.game = &g;
    in.node = node;
    in.position = position.get();
    in.style = &style;
    in.marked_dead = dead;
    in.stones = &stones;
    // Without the last-move mark and the coordinates, the dead stone's cross is the last thing
    // drawn with lines.
    in.last_move_mark = false;
    in.coordinates = false;
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_board(p, in);
    const float R = c.r * 20;
    if (style.rendering == tavro::ui::board::StoneRendering::Flat) {
      auto discs = p.all<paint_ops::CircleFilled>();
      // The exact comparison works as R is computed from the same float factors. Star points are
      // discs too and are kept out by their colour.
      const auto stones_drawn = std::count_if(discs.begin(), discs.end(), [&](const auto& d) {
        return d.radius == R && d.fill != style.star_point;
      });
      EXPECT_EQ(stones_drawn, 2 + 2);  // two stones, the dead stone's two discs
    } else {
      int drawn = 0;
      for (const auto& i : p.all<paint_ops::Image>()) {
        if (i.tint != tavro::ui::toolkit::WHITE) continue;  // a shadow
        // The stone with its rim, on the ring's square: the picture's disc on the stone.
        EXPECT_FLOAT_EQ(i.rect.width(), 2 * R / (1 - tavro::ui::board::RING_MARGIN));
        ++drawn;
      }
      EXPECT_EQ(drawn, 2);
      auto discs = p.all<paint_ops::CircleFilled>();
      EXPECT_EQ(
          std::count_if(discs.begin(), discs.end(), [&](const auto& d) { return d.radius == R; }),
          2);  // the dead stone's discs
    }
    // The cross keeps 0.2496 c whatever the rendering.
    const auto lines = p.all<paint_ops::Line>();
    // The cross is the last pair of lines, and this is the first of the two, running left to
    // right. Its length in x is 2 × 0.2496 × 20 = 9.984.
    const auto& cross = lines[lines.size() - 2];
    EXPECT_NEAR(cross.b.x - cross.a.x, 2 * 0.2496F * 20, 1e-3);
  }
}

// With a fill at 0.3 a shadow underneath would show through, so it is painted in four clipped
// bands round the board. The loop follows the current clip and tells the two kinds of filled
// rectangle apart by it: clipped ones are shadow, the unclipped one is the board.
TEST(BoardPainter, ShadowNeverDarkensATranslucentBoard) {
  const auto g = geometry(19, 19, 400);
  const tavro::ui::board::BoardStyle style = style_of("worn");
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_board_body(p, g);
  tavro::ui::board::paint_background(p, g, style, tavro::ui::board::ColourFill{0.3F});
  const tavro::ui::toolkit::Rect board = tavro::ui::board::board_rect_of(g);
  int bands = 0;
  // Holds one rectangle, which is enough as long as clips are not nested.
  std::optional<tavro::ui::toolkit::Rect> clip;
  for (const auto& op : p.ops()) {
    if (const auto* c = std::get_if<paint_ops::PushClip>(&op)) {
      clip = c->rect;
      ++bands;
      // Strict comparisons, so a band may share an edge with the board.
      const bool overlaps = c->rect.min.x < board.max.x && c->rect.max.x > board.min.x &&
                            c->rect.min.y < board.max.y && c->rect.max.y > board.min.y;
      EXPECT_FALSE(overlaps) << "a shadow band over the board";
    } else if (std::holds_alternative<paint_ops::PopClip>(op)) {
      clip.reset();
    } else if (const auto* r = std::get_if<paint_ops::RectFilled>(&op)) {
      if (!clip) {
        EXPECT_EQ(r->rect, board);  // the fill, unclipped
        EXPECT_EQ(r->fill, tavro::ui::board::times(style.board, 0.3));
        // 0.3 × 255 = 76.5, rounded up.
        EXPECT_EQ(r->fill.a, 77);
      } else {
        EXPECT_EQ(r->fill.a, 30);  // a third of alpha 90 per layer
      }
    }
  }
  // Also makes sure that the overlap check above ran at all.
  EXPECT_EQ(bands, 4);
}

// A limit of n covers the last n moves, passes included, and a move that is a pass yields no
// number. Of the last three, W gg is 10, the pass is 9 and W ff is 8, hence two points.
TEST(BoardPainter, NumbersCountPassesAndShowTheLatestMoveOnAPoint) {
  // Ten moves, three of them passes: seven stones numbered.
  game::Game g = game_from("(;SZ[9];B[aa];W[bb];B[];W[cc];B[dd];W[];B[ee];W[ff];B[];W[gg])");
  const auto node = board_test::last(g);
  const auto pos = g.board_at(node);
  EXPECT_EQ(tavro::ui::board::numbered_points(g, node, *pos, 10).size(), 7U);
  EXPECT_EQ(tavro::ui::board::numbered_points(g, node, *pos, 3).size(),
            2U);  // gg, ff: the pass counts
  EXPECT_TRUE(tavro::ui::board::numbered_points(g, node, *pos, 0).empty());

  // White's stone at aa is captured and Black plays there later: aa shows 5 only.
  game::Game r = game_from("(;SZ[9];B[ba];W[aa];B[ab];W[ii];B[aa])");
  const auto rn = board_test::last(r);
  const auto points =
      tavro::ui::board::numbered_points(r, rn, *r.board_at(rn), tavro::ui::board::NUMBER_ALL);
  // ba, ab, ii and aa: five moves, but the first and the last stone on aa share one entry.
  ASSERT_EQ(points.size(), 4U);
  // Column, row and move number: the later move 5 wins over the captured 2.
  EXPECT_EQ(points[0], (tavro::ui::board::NumberedPoint{0, 0, 5}));
  EXPECT_EQ(std::count_if(points.begin(), points.end(),
                          [](const auto& n) { return n.column == 0 && n.row == 0; }),
            1);
}

// The expected texts are the start of the recorded output. With a cell of 20 the plain ring has a
// radius of 0.216 × 20 = 4.32 and the ring round a number 0.41 × 20 = 8.2.
TEST(BoardPainter, LastMoveMarks) {
  const auto g = geometry(9, 9, 220);
  game::Board b(9, 9);
  // with_stone returns a changed copy, so the calls can be chained and the result has to be
  // assigned.
  b = b.with_stone(2, {4, 4}).with_stone(1, {2, 2});
  struct Case {
    std::string_view mark;
    game::Point at;
    // As the cases use it: whether a number is known, the number, and whether the stone already
    // shows it.
    tavro::ui::board::NumberInfo info;
    std::string want;
  };
  const std::vector<Case> cases{
      {"corner_flag", {4, 4}, {}, "fill #286ee6ff"},  // blue on white
      {"corner_flag", {2, 2}, {}, "fill #de2828ff"},  // red on black
      {"ring", {2, 2}, {}, "ring 70.00,70.00 r4.32 w1.20 #eceae4ff"},
      // A numbered stone: the ring goes round its number, not through it.
      {"ring", {2, 2}, {true, 20, true}, "ring 70.00,70.00 r8.20 w1.00 #eceae4ff"},
      {"ring", {2, 2}, {true, 20, false}, "ring 70.00,70.00 r4.32 w1.20 #eceae4ff"},
      {"number", {2, 2}, {true, 12, false}, "text"},
      {"number", {2, 2}, {true, 12, true}, ""},  // the stone already carries its number
      {"number", {2, 2}, {false, 0, false}, "ring"},
      {"none", {2, 2}, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mark) + " " + c.want);
    const auto style = style_of("worn", c.mark);
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_last_move_mark(p, g, style, b, c.at.x, c.at.y, c.info);
    const std::string text = board_test::ops_text(p);
    // Needs its own branch, since starts_with("") is true for any text and would hide a mark that
    // should not be there.
    if (c.want.empty()) {
      EXPECT_EQ(text, "");
    } else {
      EXPECT_TRUE(text.starts_with(c.want)) << text;
    }
  }
}

// Turning moves the labels to other sides but must not rename a point.
TEST(BoardPainter, CoordinatesFollowTheTurns) {
  // 19×19 turned once: the top labels are row numbers, the side labels letters, and the label
  // above a point's screen column names that point's row.
  auto g = geometry(19, 19, 420);
  g.turns = 1;
  const auto style = style_of("worn");
  tavro::ui::toolkit::RecordingPainter p;
  tavro::ui::board::paint_coordinates(p, g, style, CS::Gtp);
  const auto texts = p.all<paint_ops::Text>();
  // 19 labels on each of the four sides. The first two runs are the top and bottom, so the side
  // labels begin at index 2 × 19.
  ASSERT_EQ(texts.size(), 4U * 19);
  // Screen column 0 of a board turned clockwise shows the bottom row (row 1).
  EXPECT_EQ(texts[0].text, "1");
  EXPECT_EQ(texts[2 * 19].text, "A");
  // D4 stays D4: the screen position of D4 lies under the labels "4" and "D".
  const auto d4 = g.to_screen(3, 15);
  // Compares the middle of a label with the point's screen x. The position is the label's left
  // edge, so half of its width is added; near_y does the same with half the font size.
  auto near_x = [&](const std::string& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& o) {
      return o.text == t && std::abs(o.pos.x + o.layout.width / 2 - d4.x) < 0.01F;
    });
  };
  auto near_y = [&](const std::string& t) {
    return std::any_of(texts.begin(), texts.end(), [&](const auto& o) {
      return o.text == t && std::abs(o.pos.y + o.size / 2 - d4.y) < 0.01F;
    });
  };
  EXPECT_TRUE(near_x("4"));
  EXPECT_TRUE(near_y("D"));
  // Back to no turn, so that the mirror is tested alone.
  g.turns = 0;
  g.mirrored = true;
  tavro::ui::toolkit::RecordingPainter m;
  tavro::ui::board::paint_coordinates(m, g, style, CS::Gtp);
  EXPECT_EQ(m.all<paint_ops::Text>()[0].text, "T");  // columns right to left
}

// From a cell of 8 up the stones are shaded images with shadows and the board has its own shadow;
// below that they shrink to flat discs. 8.0 and 7.9 test both sides of the limit.
TEST(PlainBoard, DetailFromEightPixelsACell) {
  game::Board b(19, 19);
  b = b.with_stone(1, {3, 3}).with_stone(2, {15, 15});
  const auto style = style_of("worn", "number");
  tavro::ui::toolkit::FakeTextures fake;
  tavro::ui::board::StoneTextures stones(&fake);
  struct Case {
    float cell;
    bool detailed;
  };
  for (const Case c : {Case{8.0F, true}, Case{7.9F, false}, Case{12.0F, true}, Case{4.0F, false}}) {
    SCOPED_TRACE(c.cell);
    const auto g = geometry(19, 19, 19 * c.cell, false);
    // The limit is tested close up, so the division by 19 must not shift the cell.
    ASSERT_FLOAT_EQ(g.cell, c.cell);
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_plain_board(p, g, style, tavro::ui::board::ColourFill{}, b,
                                        game::Point{3, 3}, &stones);
    EXPECT_EQ(count<paint_ops::PushClip>(p) > 0, c.detailed) << "board shadow";
    // Two stones with their rims and their shadows; small flat stones are two textured discs
    // each (the rim's and the stone's) without shadows.
    const auto images = p.all<paint_ops::Image>();
    // Four in both modes, for different reasons: two shadows and two stones, or a rim and a stone
    // for either point.
    ASSERT_EQ(images.size(), 4U);
    EXPECT_EQ(count<paint_ops::Mesh>(p), 0);
    EXPECT_EQ(count<paint_ops::Text>(p), 0);
    if (c.detailed) {
      EXPECT_EQ(images[1].tint, (tavro::ui::toolkit::Color{0, 0, 0, 80}));  // a shadow
    } else {
      EXPECT_FLOAT_EQ(images[0].rect.width(), 0.96F * c.cell);
      EXPECT_EQ(images[0].tint, style.stone_edge);
      EXPECT_EQ(images[1].tint, style.black_stone);
      // The stone's disc is 0.75 pixels smaller in radius than the rim's, which leaves the rim
      // visible. With a cell of 4 the rim is 3.84 wide and the stone 2 × (1.92 − 0.75) = 2.34.
      EXPECT_FLOAT_EQ(images[1].rect.width(), 2 * (0.48F * c.cell - 0.75F));
      // Without textures: flat discs of 0.48 c with their rims.
      tavro::ui::toolkit::RecordingPainter flat;
      // No last move is given here, so the mark's ring does not add to the two rims counted below.
      tavro::ui::board::paint_plain_board(flat, g, style, tavro::ui::board::ColourFill{}, b,
                                          std::nullopt);
      const auto discs = flat.all<paint_ops::CircleFilled>();
      EXPECT_EQ(std::count_if(discs.begin(), discs.end(),
                              [&](const auto& d) { return d.radius == 0.48F * c.cell; }),
                2);
      EXPECT_EQ(flat.all<paint_ops::CircleStroke>().size(), 2U);
    }
    // The Number mark knows no number here: a ring.
    const auto rings = p.all<paint_ops::CircleStroke>();
    // The mark is painted after the stones, so its ring is the last one recorded.
    ASSERT_FALSE(rings.empty());
    EXPECT_FLOAT_EQ(rings.back().radius, 0.216F * c.cell);
  }
  tavro::ui::toolkit::RecordingPainter none;
  tavro::ui::board::paint_plain_board(none, geometry(19, 19, 160, false), style,
                                      tavro::ui::board::ColourFill{}, b, std::nullopt, &stones);
  // 160 / 19 is about 8.42, so this board is detailed and may hold other circles; the mark is
  // recognised by its radius of about 1.82.
  const auto rings = none.all<paint_ops::CircleStroke>();
  EXPECT_TRUE(std::all_of(rings.begin(), rings.end(), [](const auto& r) {
    return std::abs(r.radius - 0.216F * 160 / 19) > 0.01F;
  })) << "no last-move mark without a last move";
}

// Unknown names do not fail: they give a usable board colour, worn stones and a ring. A setting
// with a name this table does not know still paints.
TEST(BoardStyle, TableRows) {
  const auto night = tavro::ui::board::style_from_names("kaya", "night", "ring", {});
  EXPECT_EQ(night.rendering, tavro::ui::board::StoneRendering::Flat);
  EXPECT_EQ(night.black_stone, tavro::ui::toolkit::hex(0x111113));
  EXPECT_EQ(night.white_stone, tavro::ui::toolkit::hex(0x898985));
  EXPECT_FLOAT_EQ(night.stone_radius_cells(), 0.48F);
  const auto unknown = tavro::ui::board::style_from_names("teak", "marble", "blink", {});
  EXPECT_EQ(unknown.board, tavro::ui::toolkit::hex(0xdcb35c));
  EXPECT_EQ(unknown.rendering, tavro::ui::board::StoneRendering::Worn);
  EXPECT_EQ(unknown.last_move, tavro::ui::board::LastMoveMark::Ring);
  const auto walnut = tavro::ui::board::style_from_names("walnut", "glossy", "corner_flag", {});
  EXPECT_EQ(walnut.board, tavro::ui::toolkit::hex(0x8c603a));
  EXPECT_EQ(walnut.star_point, walnut.line);
  EXPECT_EQ(walnut.rendering, tavro::ui::board::StoneRendering::Glossy);
  EXPECT_EQ(walnut.last_move, tavro::ui::board::LastMoveMark::CornerFlag);
  EXPECT_EQ(tavro::ui::board::style_from_names("night", "flat", "none", {}).coordinate,
            tavro::ui::toolkit::hex(0xaab2be));

  // A text that is not a colour is replaced by the default of its own slot, so the colours after
  // it keep their places.
  const std::vector<std::string> three{"#102030", "not a colour", "#405060"};
  EXPECT_EQ(tavro::ui::board::class_colours(three),
            (std::vector<tavro::ui::toolkit::Color>{tavro::ui::toolkit::hex(0x102030),
                                                    tavro::ui::toolkit::hex(0xe88c28),
                                                    tavro::ui::toolkit::hex(0x405060)}));
  // An empty list gives the six defaults, while a list of eight stays eight long: slots past the
  // defaults turn grey.
  EXPECT_EQ(tavro::ui::board::class_colours({}).size(), 6U);
  std::vector<std::string> eight(8, "x");
  EXPECT_EQ(tavro::ui::board::class_colours(eight)[7], tavro::ui::toolkit::hex(0xa0a0a0));
  const auto s = tavro::ui::board::style_from_names("kaya", "worn", "ring", three);
  // An index past the end takes the last colour. Wrapping round would give 10 mod 3 = 1, the
  // orange in the middle.
  EXPECT_EQ(s.class_colour(10), tavro::ui::toolkit::hex(0x405060));
}

// Alpha is scaled together with the colour channels, as premultiplied colours need. 127.5 rounds
// up to 128, factors above 1 act as 1, and negative factors and NaN act as 0.
TEST(BoardStyle, TimesRoundsAndSaturates) {
  EXPECT_EQ(tavro::ui::board::times(tavro::ui::toolkit::Color{100, 50, 255, 255}, 0.5),
            (tavro::ui::toolkit::Color{50, 25, 128, 128}));
  EXPECT_EQ(tavro::ui::board::times(tavro::ui::toolkit::WHITE, NAN),
            tavro::ui::toolkit::TRANSPARENT);
  EXPECT_EQ(tavro::ui::board::times(tavro::ui::toolkit::WHITE, 7.0), tavro::ui::toolkit::WHITE);
  EXPECT_EQ(tavro::ui::board::times(tavro::ui::toolkit::WHITE, -1.0),
            tavro::ui::toolkit::TRANSPARENT);
}

// The arguments are the target, the background and the colour to move towards. The target moves
// until its lightness differs from the background's by 0.35.
TEST(PaintText, ContrastColour) {
  const tavro::ui::toolkit::Color grey = tavro::ui::toolkit::rgb(128, 128, 128);
  const tavro::ui::toolkit::Color moved =
      tavro::ui::board::paint::contrast_colour(grey, grey, tavro::ui::toolkit::WHITE);
  // t = 0.35 / (1 − 0.502) ≈ 0.703 of the way to white.
  EXPECT_EQ(moved, tavro::ui::toolkit::rgb(217, 217, 217));
  // Black on white differs enough already, so the third colour is not used at all.
  EXPECT_EQ(
      tavro::ui::board::paint::contrast_colour(tavro::ui::toolkit::BLACK, tavro::ui::toolkit::WHITE,
                                               tavro::ui::toolkit::rgb(9, 9, 9)),
      tavro::ui::toolkit::BLACK);
  EXPECT_EQ(tavro::ui::board::paint::contrast_colour(grey, grey, grey),
            grey);  // equally light: the target
  // A dark target on a light background moves down.
  const tavro::ui::toolkit::Color down = tavro::ui::board::paint::contrast_colour(
      tavro::ui::toolkit::rgb(200, 200, 200), tavro::ui::toolkit::rgb(210, 210, 210),
      tavro::ui::toolkit::BLACK);
  // 210 / 255 − 0.35 is about 0.474, which is 121 of 255.
  EXPECT_EQ(down, tavro::ui::toolkit::rgb(121, 121, 121));  // t ≈ 0.396
}

// The fake font makes a character as wide as the font size, so "abcd" at 10 measures 40 by 10.
TEST(PaintText, PlacementAndFitting) {
  auto measure = [](std::string_view t, float size, int) {
    return tavro::ui::toolkit::Vec2{size * static_cast<float>(t.size()), size};
  };
  tavro::ui::toolkit::RecordingPainter p;
  // The first pair is the alignment: 0, 1 and 2 put the left or top edge, the middle, and the
  // right or bottom edge on the point. Here that is 100 − 40 = 60 and 50 − 10 = 40.
  tavro::ui::board::paint::text_at(p, {2, 2}, "abcd", {10, 400}, tavro::ui::toolkit::WHITE, 100, 50,
                                   measure);
  tavro::ui::board::paint::text_at(p, {1, 1}, "ab", {10, 700}, tavro::ui::toolkit::WHITE, 100, 50,
                                   measure);
  tavro::ui::board::paint::text_at(p, {0, 0}, "", {10, 700}, tavro::ui::toolkit::WHITE, 100, 50,
                                   measure);
  const auto texts = p.all<paint_ops::Text>();
  // The empty text records nothing.
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0].pos, (tavro::ui::toolkit::Vec2{60, 40}));  // bottom-right corner on the point
  EXPECT_EQ(texts[1].pos, (tavro::ui::toolkit::Vec2{90, 45}));
  EXPECT_EQ(texts[1].role, tavro::ui::toolkit::FontRole::Strong);
  // The size shrinks in proportion to the width: 40 wide into 20 gives 10 × 20 / 40 = 5. A text
  // that fits is not enlarged, and the size never drops below 1.
  EXPECT_FLOAT_EQ(tavro::ui::board::paint::fit_font(measure, "abcd", {10, 700}, 20).size, 5);
  EXPECT_FLOAT_EQ(tavro::ui::board::paint::fit_font(measure, "abcd", {10, 700}, 50).size, 10);
  EXPECT_FLOAT_EQ(tavro::ui::board::paint::fit_font(measure, "abcd", {10, 700}, 0.01F).size, 1);
}

// Line breaks and tabs become spaces so that words stay apart, while other control characters and
// the marks that reverse the text direction vanish.
TEST(PaintText, OneLine) {
  using tavro::ui::board::paint::one_line;
  EXPECT_EQ(tavro::ui::board::paint::one_line("a\nb\tc"), "a b c");
  EXPECT_EQ(tavro::ui::board::paint::one_line("\x01x\x7f"), "x");
  EXPECT_EQ(tavro::ui::board::paint::one_line("\u202eevil\u202c"), "evil");
  // The literal is split because a hex escape swallows every hex digit after it, and "a" is one.
  // The stray byte is not valid UTF-8 and becomes the replacement character.
  EXPECT_EQ(tavro::ui::board::paint::one_line("\xff"
                                              "a"),
            "\uFFFD"
            "a");
  EXPECT_EQ(tavro::ui::board::paint::one_line(std::string(10000, 'x')).size(),
            63U + 3U);  // 63 x and an ellipsis
  EXPECT_EQ(tavro::ui::board::paint::char_count(
                tavro::ui::board::paint::one_line(std::string(10000, 'x'))),
            64U);
}

// The margin is a percentage of the area on each side, capped at 25: 25 percent of 400 is 100.
// Where the strip is in the way, its 30 pixels with 6 on either side are cut off, so the top edge
// moves to 42 and the right edge to 450 − 42 = 408.
TEST(BoardRect, MarginAndStrip) {
  docking::BoardView view;
  const tavro::ui::toolkit::Rect area{{0, 0}, {400, 400}};
  struct Case {
    std::string name;
    tavro::ui::toolkit::Rect area;
    std::uint8_t margin;
    bool buttons;
    std::uint8_t columns, rows;
    tavro::ui::toolkit::Rect want;
  };
  const std::vector<Case> cases{
      {"margin above 25 is 25, no strip", area, 30, false, 19, 19, {{100, 100}, {300, 300}}},
      {"margin alone without buttons", area, 10, false, 19, 19, {{40, 40}, {360, 360}}},
      {"square area: the strip along the top", area, 0, true, 19, 19, {{0, 42}, {400, 400}}},
      {"landscape: the strip at the right",
       {{0, 0}, {450, 400}},
       0,
       true,
       19,
       19,
       {{0, 0}, {408, 400}}},
      {"landscape board clear of the strip",
       {{0, 0}, {600, 400}},
       0,
       true,
       19,
       19,
       {{0, 0}, {600, 400}}},
      {"small board keeps its rectangle",
       {{0, 0}, {600, 400}},
       0,
       true,
       3,
       3,
       {{0, 0}, {600, 400}}},
      {"no columns", area, 0, true, 0, 19, {{0, 0}, {400, 400}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same view is reused, so each case sets both of its fields again.
    view.margin = c.margin;
    view.buttons = c.buttons;
    EXPECT_EQ(tavro::ui::board::board_rect(c.area, view, c.columns, c.rows), c.want);
  }
  // A 3×3 board without coordinates in a wide area: 400 / 3 cells, 133 wide, far left of the strip.
  view.coordinates = false;
  // The buttons are still on from the last case in the table, so the strip counts in the two
  // checks below.
  view.margin = 0;
  EXPECT_EQ(tavro::ui::board::board_rect({{0, 0}, {900, 400}}, view, 3, 3),
            (tavro::ui::toolkit::Rect{{0, 0}, {900, 400}}));
  // A degenerate area keeps the margin rectangle.
  EXPECT_EQ(tavro::ui::board::board_rect({{0, 0}, {0, 0}}, view, 19, 19),
            (tavro::ui::toolkit::Rect{{0, 0}, {0, 0}}));
}

// The strip lies along the top of a square area and runs down the right side of a wide one. Its
// index links three things: the toggle list, the button rectangles and the flag that flip changes,
// so reordering the list affects them together.
TEST(LayerStrip, ModelAndLayout) {
  const auto& t = tavro::ui::board::layer_toggles();
  EXPECT_EQ(t[0].action, "toggle_candidates");
  EXPECT_EQ(t[0].icon, tavro::ui::widgets::Icon::CircleLines);
  EXPECT_EQ(t[1].icon, tavro::ui::widgets::Icon::Territory);
  EXPECT_EQ(t[2].icon, tavro::ui::widgets::Icon::Sizes);
  EXPECT_EQ(t[3].icon, tavro::ui::widgets::Icon::Target);
  EXPECT_EQ(t[4].icon, tavro::ui::widgets::Icon::AutoMarkDead);
  EXPECT_EQ(t[4].action, "toggle_death_marks");

  const tavro::ui::toolkit::Rect tall{{0, 0}, {400, 400}};
  EXPECT_EQ(tavro::ui::board::strip_rect(tall), (tavro::ui::toolkit::Rect{{271, 6}, {394, 36}}));
  const tavro::ui::toolkit::Rect wide{{0, 0}, {600, 400}};
  EXPECT_EQ(tavro::ui::board::strip_rect(wide), (tavro::ui::toolkit::Rect{{564, 6}, {594, 129}}));
  // Buttons are 22 wide with a gap of 1, after a padding of 4: the fifth starts at 6 + 4 + 4 × 23
  // = 102.
  EXPECT_EQ(tavro::ui::board::strip_button_rect(wide, 4),
            (tavro::ui::toolkit::Rect{{568, 102}, {590, 124}}));
  // The first button spans 275 to 297 and the second starts at 298, so 297.5 belongs to neither.
  EXPECT_EQ(tavro::ui::board::strip_button_at(tall, {276, 12}), 0U);
  EXPECT_EQ(tavro::ui::board::strip_button_at(tall, {297.5F, 12}), std::nullopt);  // the gap
  EXPECT_EQ(tavro::ui::board::strip_button_at(tall, {300, 12}), 1U);

  docking::BoardView view;
  const docking::BoardView before = view;
  tavro::ui::board::flip(view, 1);
  EXPECT_TRUE(view.ownership);
  // Puts the one expected change back, so that comparing the whole view shows any other flag that
  // moved.
  view.ownership = before.ownership;
  EXPECT_EQ(view, before) << "only that flag flips";
  // An index past the last toggle is ignored.
  tavro::ui::board::flip(view, 9);
  EXPECT_EQ(view, before);

  for (bool hovered : {true, false}) {
    tavro::ui::toolkit::RecordingPainter p;
    tavro::ui::board::paint_layer_strip(p, tall, view, tavro::ui::toolkit::rgb(100, 100, 100),
                                        tavro::ui::toolkit::rgb(0, 0, 255),
                                        tavro::ui::toolkit::WHITE, hovered);
    const auto bg = p.all<paint_ops::RectFilled>().front();
    EXPECT_EQ(bg.rect, tavro::ui::board::strip_rect(tall));
    // The background has alpha 0.8 under the pointer and 0.4 otherwise; premultiplied, the grey
    // 100 becomes 80 or 40.
    EXPECT_EQ(bg.fill, hovered ? (tavro::ui::toolkit::Color{80, 80, 80, 204})
                               : (tavro::ui::toolkit::Color{40, 40, 40, 102}));
  }
}

// The box is centred on the text's board position, which may lie between lines, and must stay
// there when the board is turned.
TEST(BoardText, Rectangle) {
  auto measure = [](std::string_view t, float size, int) {
    return tavro::ui::toolkit::Vec2{size * static_cast<float>(t.size()), size};
  };
  const auto g = geometry(19, 19, 420);  // c = 20
  const tavro::ui::toolkit::Rect r = tavro::ui::board::text_rect(measure, g, "ab", 3.5F, 3.0F);
  const auto centre = g.to_screen_f(3.5F, 3.0F);
  EXPECT_FLOAT_EQ(r.center().x, centre.x);
  // Two characters at font size 11 plus 1.6 of padding on both sides: 25.2.
  EXPECT_FLOAT_EQ(r.width(), 2 * 11 + 2 * 1.6F);
  const auto small = geometry(19, 19, 105);  // c = 5: the font stays 9
  EXPECT_FLOAT_EQ(tavro::ui::board::text_font(small).size, 9);
  auto turned = g;
  turned.turns = 1;
  EXPECT_FLOAT_EQ(tavro::ui::board::text_rect(measure, turned, "ab", 3.5F, 3.0F).center().x,
                  turned.to_screen_f(3.5F, 3.0F).x);
}

}  // namespace
