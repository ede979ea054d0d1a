/*
 * Checks where a dragged area would land and how large it would be, using layouts written as text
 * and points worked out by hand. dock_drop_target picks the group and side for a plain drag,
 * split_at_pointer places the line that divides one area, and join_band gives the strip of a
 * neighbour that means joining. The expected numbers share one rule: the strip between two sides
 * is 2.8 points wide, and each side gives up 1.4 of it. Rectangles are written as their smallest
 * and largest corners, with y growing downwards.
 */
#include "docking/drop.h"

#include <gtest/gtest.h>

#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::nth_leaf;
using testing::tree_from_text;

// The split at 500 puts the strip from 498.6 to 501.4, so 499.5 is over neither area. In the
// second tree the asterisk marks the board as zoomed; without it, 700 would be over the chart.
TEST(DockDropTarget, NoneOverTheSourceOutsideOrWhileZoomed) {
  DockTree t = tree_from_text("(v 0.5 board chart)");
  const Rect win{{0, 0}, {1000, 600}};
  EXPECT_FALSE(dock_drop_target(t, win, nth_leaf(t, 0), {100, 300}, 100, 100));
  EXPECT_FALSE(dock_drop_target(t, win, std::nullopt, {1100, 300}, 100, 100));
  EXPECT_FALSE(dock_drop_target(t, win, std::nullopt, {499.5f, 300}, 100, 100));  // on the strip
  DockTree z = tree_from_text("(v 0.5 board* chart)");
  EXPECT_FALSE(dock_drop_target(z, win, std::nullopt, {700, 300}, 100, 100));
}

TEST(DockDropTarget, MiddleOfAnAreaIsTheTopSide) {
  DockTree t = tree_from_text("chart");
  // All four sides are 200 points away, and the tie goes to the top: one area above the other, the
  // new one first.
  auto d = dock_drop_target(t, Rect{{0, 0}, {400, 400}}, std::nullopt, {200, 200}, 100, 100);
  ASSERT_TRUE(d);
  EXPECT_FALSE(d->side_by_side);
  EXPECT_TRUE(d->new_first);
}

TEST(DockDropTarget, BandSlicesChooseEverLargerGroups) {
  // The board is 200 points wide; its left edge is shared by its column and by the window.
  DockTree t = tree_from_text("(h 0.7 (v 0.2014 (h 0.5 board chart) tree) comment)");
  const Rect win{{0, 0}, {1000, 600}};
  const AreaKey board = nth_leaf(t, 0);
  const AreaKey column = t.parent_side(board)->first;
  // The outermost group takes the slice nearest the edge: 29 still gives the root, 31 the column,
  // 61 the board itself. The split that holds the column and the tree reaches this edge too, but
  // is not among the expected groups.
  struct Case {
    float x;
    AreaKey expected;
  } cases[] = {{1, t.root()}, {29, t.root()}, {31, column}, {59, column}, {61, board}, {90, board}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    auto d = dock_drop_target(t, win, std::nullopt, {c.x, 100}, 80, 80);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->key, c.expected);
    EXPECT_TRUE(d->side_by_side);
    EXPECT_TRUE(d->new_first);
  }
}

TEST(DockDropTarget, WidthIsHalfTheRoomAtMostAndTwentyEightAtLeast) {
  DockTree t = tree_from_text("chart");
  auto wide = dock_drop_target(t, Rect{{0, 0}, {300, 300}}, std::nullopt, {5, 150}, 500, 500);
  ASSERT_TRUE(wide);
  // 500 points are asked for in a room of 300, so the area gets 150, and the split lies half a
  // strip beyond it at 151.4.
  EXPECT_FLOAT_EQ(wide->fraction, 151.4f / 300);
  EXPECT_FLOAT_EQ(wide->size, 150);
  auto flat = dock_drop_target(t, Rect{{0, 0}, {300, 200}}, std::nullopt, {150, 3}, 10, 10);
  ASSERT_TRUE(flat);
  EXPECT_FALSE(flat->side_by_side);
  // The 10 asked for is raised to 28, and (28 + 1.4) / 200 gives 0.147.
  EXPECT_FLOAT_EQ(flat->fraction, 0.147f);
  EXPECT_FLOAT_EQ(flat->size, 28);
  auto right = dock_drop_target(t, Rect{{0, 0}, {300, 300}}, std::nullopt, {295, 150}, 100, 100);
  ASSERT_TRUE(right);
  EXPECT_FALSE(right->new_first);
  // The fraction is measured from the left even when the new area is on the right, so its 100
  // points and the 1.4 come off the far end.
  EXPECT_FLOAT_EQ(right->fraction, (300 - 100 - 1.4f) / 300);
}

TEST(DockDropTarget, JudgedOnTheLayoutWithoutTheDraggedArea) {
  DockTree t = tree_from_text("(v 0.5 board chart)");
  const Rect win{{0, 0}, {1000, 600}};
  auto d = dock_drop_target(t, win, nth_leaf(t, 0), {510, 300}, 100, 100);
  ASSERT_TRUE(d);
  // The key is the chart's key in the unchanged tree, which still holds the board, so it can be
  // used there when the drop is made.
  EXPECT_EQ(d->key, nth_leaf(t, 1));
  EXPECT_EQ(d->rect, win);  // the chart grew over the board's room
}

TEST(SplitAtPointer, OrientationAndFraction) {
  const Rect r{{0, 0}, {400, 200}};
  auto near_side = split_at_pointer(r, GestureMode::free, {20, 100});
  EXPECT_EQ(near_side.orientation, SplitDirection::vertical);
  // 20 of 400 would leave the left side under 28 points, so the split moves out to 29.4.
  EXPECT_FLOAT_EQ(near_side.fraction, 29.4f / 400);
  EXPECT_TRUE(near_side.new_first);
  auto near_bottom = split_at_pointer(r, GestureMode::free, {200, 180});
  EXPECT_EQ(near_bottom.orientation, SplitDirection::horizontal);
  EXPECT_FLOAT_EQ(near_bottom.fraction, 1 - 29.4f / 200);  // clamped: 0.9 leaves too little below
  EXPECT_FALSE(near_bottom.new_first);
  EXPECT_EQ(split_at_pointer(r, GestureMode::split_horizontal, {20, 100}).orientation,
            SplitDirection::horizontal);
  // Two sides need 29.4 points each, 58.8 together. A length of 50 cannot hold that, so the split
  // goes to the middle.
  EXPECT_EQ(split_at_pointer(Rect{{0, 0}, {50, 50}}, GestureMode::split_vertical, {3, 3}).fraction,
            0.5f);
}

TEST(JoinBand, NeighbourStripNextToTheSharedEdge) {
  const Rect s{{0, 0}, {200, 300}};
  auto wide = join_band(s, Rect{{200, 0}, {600, 300}});
  EXPECT_EQ(wide.arrow, 1);
  // A neighbour 400 wide gives a band of 40, while one 100 wide gives a quarter of itself, 25.
  EXPECT_EQ(wide.band, (Rect{{200, 0}, {240, 300}}));
  auto narrow = join_band(s, Rect{{200, 0}, {300, 300}});
  EXPECT_EQ(narrow.band, (Rect{{200, 0}, {225, 300}}));
  auto above = join_band(s, Rect{{0, -100}, {200, 0}});
  EXPECT_EQ(above.arrow, 2);
  EXPECT_EQ(above.band, (Rect{{0, -25}, {200, 0}}));
  // The first side gets 300 and the second 700, each less 1.4 for the strip.
  EXPECT_FLOAT_EQ(new_area_extent(Rect{{0, 0}, {1000, 10}}, SplitDirection::vertical, true, 0.3f),
                  298.6f);
  EXPECT_FLOAT_EQ(new_area_extent(Rect{{0, 0}, {1000, 10}}, SplitDirection::vertical, false, 0.3f),
                  698.6f);
}

}  // namespace
}  // namespace tavro::docking
