/*
 * Checks which name, and which optional page, a move gets from its colour, its point and the
 * stones already on the board. Boards are drawn as text or built stone by stone, with 1 for black
 * and 2 for white, and coordinates count from 0 at the top left. Most cases pass through one
 * helper that compares name and page together; the others look at the result directly for its
 * stones or cells. The last tests call the grid functions themselves.
 */
#include "game/shapes.h"

#include <gtest/gtest.h>

namespace tavro::game {
namespace {

std::optional<shapes::ShapeName> name_at(const Board& b, Color c, Point p) {
  return shapes::name_move(b, c, p);
}

// An empty `page` demands that the result has none, so it is a check of its own and not a skipped
// one. A failed ASSERT leaves only this helper; the calling test carries on with its next point.
void expect_name(const Board& b, Color c, Point p, std::string_view name,
                 std::optional<std::string_view> page) {
  auto n = name_at(b, c, p);
  ASSERT_TRUE(n) << int(p.x) << "," << int(p.y);
  EXPECT_EQ(n->name, name) << int(p.x) << "," << int(p.y) << " on " << int(b.width());
  if (page) {
    EXPECT_EQ(n->page, std::string(*page)) << int(p.x) << "," << int(p.y);
  } else {
    EXPECT_FALSE(n->page) << int(p.x) << "," << int(p.y);
  }
}

TEST(Shapes, TableIsComplete) {
  const auto& t = shapes::patterns();
  ASSERT_EQ(t.size(), 58u);
  EXPECT_EQ(t.front().name, "Low Chinese Opening");
  EXPECT_EQ(t.back().page, "Gonogo");
  for (const auto& p : t) {
    for (const auto& a : p.anchors) {
      bool listed = false;
      // Each anchor has to repeat one of its pattern's own cells, value included.
      for (const auto& c : p.cells) listed |= c.x == a.x && c.y == a.y && c.value == a.value;
      EXPECT_TRUE(listed) << p.name;
    }
  }
}

TEST(Shapes, CornerPointsOnNineteen) {
  Board b(19, 19);
  // All are third line by fourth line, whichever comes first: (16,3) lies 18-16=2 from the right
  // edge and 3 from the top.
  for (Point p : {Point{16, 3}, Point{2, 3}, Point{3, 2}, Point{16, 15}, Point{15, 16}})
    expect_name(b, Color::Black, p, "3-4 Point", "Komoku");
  expect_name(b, Color::White, {15, 15}, "4-4 Point", "44Point");
  expect_name(b, Color::Black, {9, 9}, "Tengen", "Tengen");
  expect_name(b, Color::Black, {9, 3}, "Hoshi", "StarPoint");
  expect_name(b, Color::Black, {4, 4}, "5-5 Point", "Gonogo");
  EXPECT_FALSE(name_at(b, Color::Black, {6, 6}));
}

// The corner shapes are placed by their distance from the edges, so smaller boards name the
// same points the same way; a point on a centre line is no corner point.
TEST(Shapes, CornerPointsOnSmallerBoards) {
  Board nine(9, 9);
  // By distance alone (4,4) would be a 5-5 point here, as it is on 19x19; the centre wins.
  expect_name(nine, Color::Black, {4, 4}, "Tengen", "Tengen");
  expect_name(nine, Color::Black, {4, 2}, "Hoshi", "StarPoint");
  expect_name(nine, Color::Black, {2, 3}, "3-4 Point", "Komoku");
  expect_name(nine, Color::Black, {6, 5}, "3-4 Point", "Komoku");
  expect_name(nine, Color::Black, {2, 2}, "3-3 Point", "Sansan");
  Board thirteen(13, 13);
  expect_name(thirteen, Color::Black, {4, 3}, "4-5 Point", "Takamoku");
  expect_name(thirteen, Color::Black, {3, 3}, "4-4 Point", "44Point");
  expect_name(thirteen, Color::Black, {9, 2}, "3-4 Point", "Komoku");
  expect_name(thirteen, Color::Black, {6, 6}, "Tengen", "Tengen");
  expect_name(thirteen, Color::Black, {6, 3}, "Hoshi", "StarPoint");
}

TEST(Shapes, Tactics) {
  // (2,1): next to the one-liberty white stone at (1,1) and the two-liberty one at (3,1).
  Board b = Board::from_ascii(R"(
    .X.O..
    XO.O..
    .X.X..
    ......)");
  expect_name(b, Color::Black, {2, 1}, "Take", std::nullopt);
  Board atari_first = Board::from_ascii(R"(
    ...X..
    .O.O..
    ...X..
    ......)");
  // (2,1) touches (1,1) first (three liberties, nothing) then (3,1) with two liberties.
  expect_name(atari_first, Color::Black, {2, 1}, "Atari", "Atari");
  Board fill = Board::from_ascii(R"(
    .X...
    X.X..
    .X...
    .....)");
  // Four separate black stones meet here, yet with no empty neighbour left the name is Fill, not
  // Connect. At (0,0) the two neighbours inside the board are enough.
  expect_name(fill, Color::Black, {1, 1}, "Fill", std::nullopt);
  expect_name(fill, Color::Black, {0, 0}, "Fill", std::nullopt);
  Board connect = Board::from_ascii(R"(
    .....
    X.X..
    .....
    .....)");
  expect_name(connect, Color::Black, {1, 1}, "Connect", std::nullopt);
  Board suicide = Board::from_ascii(R"(
    .OO..
    OO...
    O....
    .....)");
  // Both neighbours belong to one white chain with outside liberties, so the black stone would
  // have none and capture nothing.
  expect_name(suicide, Color::Black, {0, 0}, "Suicide", "Suicide");
  auto pass = shapes::name_move(b, Color::White, std::nullopt);
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->name, "Pass");
  EXPECT_TRUE(pass->stones.empty());
}

TEST(Shapes, LocalPatternsNormaliseColours) {
  Board stretch(19, 19);
  stretch = stretch.with_stone(1, {3, 3}).with_stone(1, {3, 4});
  auto s = name_at(stretch, Color::Black, {3, 5});
  ASSERT_TRUE(s);
  EXPECT_EQ(s->name, "Stretch");
  EXPECT_EQ(s->stones.size(), 2u);
  Board diag = Board(19, 19).with_stone(1, {3, 3});
  expect_name(diag, Color::Black, {4, 4}, "Diagonal", "Kosumi");
  // With the move, White holds three points of a two-by-two square and (11,11) stays empty.
  Board tri = Board(19, 19).with_stone(2, {10, 10}).with_stone(2, {11, 10});
  auto t = name_at(tri, Color::White, {10, 11});
  ASSERT_TRUE(t);
  EXPECT_EQ(t->name, "Empty Triangle");
  EXPECT_EQ(t->cells.size(), 4u);
}

TEST(Shapes, FallbackByDistanceFromTheEdges) {
  Board crowded =
      Board(19, 19).with_stone(2, {1, 1}).with_stone(2, {7, 7}).with_stone(2, {1, 7}).with_stone(
          2, {7, 1});
  // The 5-5 corner region holds other stones and nothing else names the move.
  auto n = name_at(crowded, Color::Black, {4, 4});
  ASSERT_TRUE(n);
  // On an empty board the same point carries the page "Gonogo"; the missing page shows that the
  // name came from the edge distances.
  EXPECT_EQ(n->name, "5-5 Point");
  EXPECT_FALSE(n->page);
  Board occupied = Board(19, 19).with_stone(1, {3, 2});
  // A taken point matches no shape, but naming the move still falls back to its distances.
  EXPECT_FALSE(
      shapes::shape_of(shapes::ShapeGrid::from_board(occupied), Color::Black, Point{3, 2}));
  expect_name(occupied, Color::Black, {3, 2}, "3-4 Point", std::nullopt);
}

TEST(Shapes, HelpersCountAndPlace) {
  auto grid = shapes::ShapeGrid::from_board(Board::from_ascii("XX...\n.....\n....."));
  // Liberties belong to the whole chain: (2,0), (0,1) and (1,1).
  EXPECT_EQ(shapes::liberty_count(grid, {0, 0}), 3);
  EXPECT_EQ(shapes::side_star_points(19, 19),
            (std::vector<Point>{{9, 3}, {9, 15}, {3, 9}, {15, 9}}));
  EXPECT_EQ(shapes::side_star_points(9, 9), (std::vector<Point>{{4, 2}, {4, 6}, {2, 4}, {6, 4}}));
  // One short side is enough to leave no side star points, even with a height of 19.
  EXPECT_TRUE(shapes::side_star_points(7, 19).empty());
}

}  // namespace
}  // namespace tavro::game
