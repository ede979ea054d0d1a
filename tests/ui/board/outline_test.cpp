// The outline round a set of points: a point, a pair side by side, a diagonal pair, a ring with
// its hole, duplicates, and the rounded path's five points per corner.
#include "ui/board/outline.h"

#include <gtest/gtest.h>

namespace tavro::ui::board {
namespace {

std::uint16_t pt(int x, int y) { return static_cast<std::uint16_t>(x | (y << 8)); }

TEST(RegionOutline, PolygonsCellByCell) {
  EXPECT_TRUE(trace_region_outline({}).empty());
  const std::vector<std::uint16_t> one{pt(2, 3)};
  EXPECT_EQ(trace_region_outline(one), (std::vector<Polygon>{{{2, 3}, {3, 3}, {3, 4}, {2, 4}}}));
  // Side by side (and given twice): one rectangle of four corners.
  const std::vector<std::uint16_t> pair{pt(0, 0), pt(1, 0), pt(1, 0)};
  EXPECT_EQ(trace_region_outline(pair), (std::vector<Polygon>{{{0, 0}, {2, 0}, {2, 1}, {0, 1}}}));
  // Touching only at a corner: two squares.
  const std::vector<std::uint16_t> diagonal{pt(0, 0), pt(1, 1)};
  EXPECT_EQ(
      trace_region_outline(diagonal),
      (std::vector<Polygon>{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {{1, 1}, {2, 1}, {2, 2}, {1, 2}}}));
  // A ring round an empty centre: the outer square clockwise, the hole counter-clockwise.
  std::vector<std::uint16_t> ring;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      if (x != 1 || y != 1) ring.push_back(pt(x, y));
  const auto polygons = trace_region_outline(ring);
  ASSERT_EQ(polygons.size(), 2U);
  EXPECT_EQ(polygons[0], (Polygon{{0, 0}, {3, 0}, {3, 3}, {0, 3}}));
  EXPECT_EQ(polygons[1], (Polygon{{1, 1}, {1, 2}, {2, 2}, {2, 1}}));
}

TEST(RegionOutline, TheRoundedPathHasFivePointsPerCorner) {
  const auto geometry = game::BoardGeometry::create(0, 0, 190, 190, 19, 19, false);
  ASSERT_TRUE(geometry.has_value());
  const Polygon square{{2, 3}, {3, 3}, {3, 4}, {2, 4}};
  const auto path = rounded_outline_path(square, *geometry, 2.0F);
  ASSERT_EQ(path.size(), 20U);
  // The curve at the first corner starts r away from it towards the previous corner and ends
  // r away towards the next.
  const auto c = geometry->to_screen_f(1.5F, 2.5F);
  EXPECT_NEAR(path[0].y, c.y + 2.0F, 1e-3);
  EXPECT_NEAR(path[4].x, c.x + 2.0F, 1e-3);
  EXPECT_TRUE(is_corner(square, 0));
  EXPECT_FALSE(is_corner(Polygon{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 1));
}

}  // namespace
}  // namespace tavro::ui::board
