/*
 * Lays boards out in pixel areas, maps points to the screen and back, and reads marks, counts and
 * drawings out of node properties. The geometry tests build a layout with `create`, change its
 * turn and mirror state in place, and compare forward and inverse mappings. The markup and drawing
 * tests put raw property text on a bare node and check what the readers keep, skip or reorder.
 * Drawings are also written back to text, which pins the number and colour format.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/drawing.h"
#include "game/geometry.h"
#include "game/markup.h"
#include "game/node.h"

namespace tavro::game {
namespace {

// With the last flag set, 420 pixels are shared by 21 cells instead of 19, so a cell is 20 and the
// first point sits 1.5 cells in, at 30. Without it the cell is 420 / 19 and the first point is
// half a cell from the edge.
TEST(Geometry, Layout) {
  auto g = BoardGeometry::create(0, 0, 420, 420, 19, 19, true);
  ASSERT_TRUE(g);
  EXPECT_FLOAT_EQ(g->cell, 20);
  EXPECT_FLOAT_EQ(g->max_x - g->min_x, 420);
  EXPECT_FLOAT_EQ(g->origin.x, 30);
  auto plain = BoardGeometry::create(0, 0, 420, 420, 19, 19, false);
  EXPECT_NEAR(plain->cell, 22.105263f, 1e-4);
  EXPECT_NEAR(plain->origin.x, plain->cell / 2, 1e-4);
  // The shorter side decides the size: a 400-pixel square centred in 800 leaves (800 - 400) / 2 =
  // 200 on the left.
  auto wide = BoardGeometry::create(0, 0, 800, 400, 19, 19, false);
  EXPECT_FLOAT_EQ(wide->min_x, 200);
  EXPECT_FLOAT_EQ(wide->max_x, 600);
  EXPECT_FALSE(BoardGeometry::create(0, 0, 0, 400, 19, 19, false));
  EXPECT_FALSE(BoardGeometry::create(0, 0, 400, 400, 0, 19, false));
}

TEST(Geometry, TurnsAndMirror) {
  auto g = *BoardGeometry::create(0, 0, 420, 420, 19, 19, true);
  // One turn is clockwise: the top-left point moves to the top-right corner. Adding the mirror
  // then puts it on the bottom row.
  g.turns = 1;
  ScreenPos s = g.to_screen(0, 0);
  EXPECT_FLOAT_EQ(s.x, g.origin.x + 18 * g.cell);
  EXPECT_FLOAT_EQ(s.y, g.origin.y);
  EXPECT_EQ(g.to_point(s), (Point{0, 0}));
  g.mirrored = true;
  s = g.to_screen(0, 0);
  EXPECT_FLOAT_EQ(s.y, g.origin.y + 18 * g.cell);
  // All eight orientations must round-trip, or a click would land on a different point than the
  // one drawn there.
  for (std::uint8_t turns = 0; turns < 4; ++turns) {
    for (bool m : {false, true}) {
      g.turns = turns;
      g.mirrored = m;
      for (Point p : {Point{0, 0}, Point{3, 15}, Point{18, 7}})
        EXPECT_EQ(g.to_point(g.to_screen(p.x, p.y)), p);
      // `point_at_grid` goes from a displayed grid place to the board point shown there, so its
      // result for the first place must be drawn at the origin.
      Point at = g.point_at_grid(0, 0);
      EXPECT_EQ(g.to_screen(at.x, at.y), g.origin);
    }
  }
}

// A turned non-square board lays its rows across: every point stays inside the laid-out square.
TEST(Geometry, TurnedBoardLaysRowsAcross) {
  for (std::uint8_t turns = 0; turns < 4; ++turns) {
    auto g = BoardGeometry::create(0, 0, 420, 300, 13, 19, false, turns % 2 == 1, turns);
    ASSERT_TRUE(g);
    const bool sideways = turns % 2 == 1;
    // Sideways, 19 points run across and 13 down, so the cell is min(420 / 19, 300 / 13), about
    // 22.1. Upright, the height limits it to 300 / 19, about 15.8.
    EXPECT_FLOAT_EQ(g->cell, sideways ? std::min(420.0F / 19, 300.0F / 13) : 300.0F / 19);
    EXPECT_FLOAT_EQ(g->max_x - g->min_x, (sideways ? 19 : 13) * g->cell);
    EXPECT_EQ(g->turns, turns);
    for (Point p : {Point{0, 0}, Point{12, 18}, Point{12, 0}, Point{0, 18}}) {
      const ScreenPos s = g->to_screen(p.x, p.y);
      EXPECT_GT(s.x, g->min_x);
      EXPECT_LT(s.x, g->max_x);
      EXPECT_GT(s.y, g->min_y);
      EXPECT_LT(s.y, g->max_y);
      EXPECT_EQ(g->to_point(s), p);
    }
  }
}

TEST(Geometry, HitTestsAndStrokes) {
  auto g = *BoardGeometry::create(0, 0, 420, 420, 19, 19, true);
  // A point owns the half cell around it. Just beyond that there is no point, rather than the
  // nearest one.
  EXPECT_FALSE(g.to_point({g.origin.x - g.cell / 2 - 0.01f, g.origin.y}));
  EXPECT_EQ(g.to_point({g.origin.x - g.cell / 2 + 0.5f, g.origin.y}), (Point{0, 0}));
  // Both ends fall on the same point, which must be listed once and not once for each end.
  auto same = g.points_along({g.origin.x + 1, g.origin.y + 1}, {g.origin.x + 3, g.origin.y + 2});
  EXPECT_EQ(same, (std::vector<Point>{{0, 0}}));
  auto across = g.points_along(g.to_screen(0, 5), g.to_screen(18, 5));
  ASSERT_EQ(across.size(), 19u);
  EXPECT_EQ(across.back(), (Point{18, 5}));
  auto rect = g.rect_between({1, 1}, g.to_screen(3, 4));  // starts outside, ends inside
  EXPECT_EQ(rect, (PointRect{0, 0, 3, 4}));
  // An end outside is pulled onto the board only if the other end is on it; a drag wholly in the
  // margin selects nothing.
  EXPECT_FALSE(g.rect_between({1, 1}, {2, 2}));
}

TEST(Geometry, StarsShadowsAndCorners) {
  EXPECT_TRUE(BoardGeometry::create(0, 0, 100, 100, 13, 9, false)->star_points().empty());
  EXPECT_EQ(BoardGeometry::create(0, 0, 100, 100, 9, 9, false)->star_points(),
            hoshi_points(9, 9, 5));
  EXPECT_EQ(BoardGeometry::create(0, 0, 100, 100, 13, 13, false)->star_points().size(), 9u);
  auto g = *BoardGeometry::create(0, 0, 90, 90, 9, 9, false);  // cell 10
  auto [offset, blur] = g.stone_shadow();
  EXPECT_FLOAT_EQ(offset, 1);
  EXPECT_NEAR(blur, 2.4f, 1e-5);
  EXPECT_FLOAT_EQ(g.corner_radius(), 3);
}

// Sets raw properties only. Derived fields such as `move` keep their defaults, so tests that need
// a move assign it themselves.
Node with(PropertyList p) {
  Node n;
  n.properties = std::move(p);
  return n;
}

TEST(Markup, ReadsMarksAndLabels) {
  // One mark of a shape a point, however often the list names it (a hostile record repeats the
  // board's points 300,000 times: the board draws 361 triangles, not 300,000).
  EXPECT_EQ(with({{"TR", {"aa", "aa"}}}).markup().size(), 1u);
  std::vector<std::string> repeated;
  // The indexes run through the 19x19 points in turn and start over at i = 361, so only 361 values
  // are distinct.
  for (int i = 0; i < 300'000; ++i)
    repeated.push_back(
        Point{static_cast<std::uint8_t>(i % 19), static_cast<std::uint8_t>(i / 19 % 19)}.to_sgf());
  EXPECT_EQ(with({{"TR", repeated}}).markup().size(), 361u);
  // Repeats are dropped per shape, not per point: "aa" keeps both its triangle and its cross.
  // Order follows the properties, then the first appearance in the list.
  EXPECT_EQ(
      with({{"TR", {"aa", "bb", "aa"}}, {"MA", {"aa", "aa"}}}).markup(),
      (Markup{{{0, 0}, Mark::triangle()}, {{1, 1}, Mark::triangle()}, {{0, 0}, Mark::cross()}}));
  EXPECT_EQ(with({{"TR", {"aa"}}, {"SQ", {"aa"}}}).markup(),
            (Markup{{{0, 0}, Mark::triangle()}, {{0, 0}, Mark::square()}}));
  // The text starts after the first colon, so "ab:x:y" gives "x:y". Values with a bad point or no
  // colon are skipped, repeated labels on a point are kept, and "tt" passes because no board size
  // is known here.
  EXPECT_EQ(
      with({{"LB", {"ab:", "ab:x:y", "abc:x", "ab", "tt:x"}}}).markup(),
      (Markup{
          {{0, 1}, Mark::label("")}, {{0, 1}, Mark::label("x:y")}, {{19, 19}, Mark::label("x")}}));
  // LB labels come first although L precedes them in the node, and a point that has one gets no
  // automatic letter.
  EXPECT_EQ(with({{"L", {"aa", "bb"}}, {"LB", {"bb:Z"}}}).markup(),
            (Markup{{{1, 1}, Mark::label("Z")}, {{0, 0}, Mark::label("A")}}));
  std::vector<std::string> many;
  // Automatic letters stop at Z, so the last four of the 30 points get no mark.
  for (int i = 0; i < 30; ++i) many.push_back(Point{static_cast<std::uint8_t>(i), 0}.to_sgf());
  Markup letters = with({{"L", many}}).markup();
  ASSERT_EQ(letters.size(), 26u);
  EXPECT_EQ(letters.back().mark, Mark::label("Z"));
  EXPECT_EQ(Mark::label_value({1, 2}, Mark::label("a:b")), "bc:a:b");
  EXPECT_FALSE(Mark::label_value({1, 2}, Mark::cross()));
}

TEST(Markup, MovesLeftAndSetup) {
  Node n = with({{"OB", {" 12 "}}});
  n.move = Move::play(Color::Black, {0, 0});
  EXPECT_EQ(n.moves_left(), 12u);
  for (std::string_view bad : {"-1", "+", "", "x"}) {
    Node m = with({{"OB", {std::string(bad)}}});
    m.move = Move::play(Color::Black, {0, 0});
    EXPECT_FALSE(m.moves_left()) << bad;
  }
  Node plus = with({{"OB", {"+3"}}});
  plus.move = Move::play(Color::Black, {0, 0});
  EXPECT_EQ(plus.moves_left(), 3u);
  // Without a move on the node the count has no player to belong to, so even a valid number reads
  // as none.
  EXPECT_FALSE(with({{"OB", {"3"}}}).moves_left());
  // The rectangle names nine points; a 2x2 board keeps the four that lie on it.
  EXPECT_EQ(with({{"AB", {"aa:cc"}}}).read_setup(2, 2).black.size(), 4u);
  EXPECT_EQ(with({{"N", {"title"}}}).name(), "title");
  EXPECT_FALSE(with({{"C", {}}}).comment());
}

TEST(Drawings, GrammarAndWriter) {
  auto line = Drawing::parse("L #FF0000 1,2 3.5,4");
  ASSERT_TRUE(line);
  EXPECT_EQ(*line, (Drawing{drawing::Line{{255, 0, 0}, {1, 2}, {3.5f, 4}}}));
  EXPECT_EQ(line->to_value(), "L #ff0000 1,2 3.5,4");
  // Separators are single spaces, the colour needs # and six digits, and coordinates must be
  // finite. A line needs two points, a text needs its text after the point, and Q is no known
  // shape.
  for (std::string_view bad :
       {"L #ff0000 1,2", "LL #ff0000 1,2 3,4", "L ff0000 1,2 3,4", "L #ff00 1,2 3,4",
        "L  #ff0000 1,2 3,4", "T #000000 2,2", "F #00ff00", "F #00ff00 x,1", "A #000000 1 , 2 3,4",
        "A #000000 1,inf 3,4", "Q #000000 1,2 3,4", "L"})
    EXPECT_FALSE(Drawing::parse(bad)) << bad;
  auto text = Drawing::parse("T #000000 2,2 two words");
  ASSERT_TRUE(text);
  EXPECT_EQ(std::get<drawing::Text>(text->shape).text, "two words");
  auto pen = Drawing::parse("F #00ff00 0,0 1,1 2,0");
  ASSERT_TRUE(pen);
  EXPECT_EQ(std::get<drawing::Pen>(pen->shape).points.size(), 3u);
  EXPECT_EQ(pen->to_value(), "F #00ff00 0,0 1,1 2,0");
  // Coordinates are written with at most two decimals and no trailing zeros: 7.999 becomes 8 and
  // 0.126 becomes 0.13. A tiny negative becomes -0, which the parser must accept again.
  Drawing rounding{drawing::Rect{{1, 2, 3}, {7.999f, -3.1f}, {-0.001f, 0.126f}}};
  EXPECT_EQ(rounding.to_value(), "R #010203 8,-3.1 -0,0.13");
  EXPECT_EQ(Drawing::parse(rounding.to_value())->color(), (Rgb{1, 2, 3}));
  Node n;
  // The malformed middle value is skipped without losing its neighbours. Extra text after a
  // shape's points is tolerated, and a trailing space is enough to give a T an empty text.
  n.properties = {{"TVD", {"S #000000 0,0 1,1 extra", "bad", "T #ffffff 1,1 "}}};
  EXPECT_EQ(n.drawings().size(), 2u);
}

}  // namespace
}  // namespace tavro::game
