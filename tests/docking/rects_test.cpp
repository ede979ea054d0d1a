/*
 * Checks how a dock tree is laid out in a rectangle, first through the functions that limit a
 * split's fraction and then through the leaf and divider rectangles of whole trees. A divider is
 * 2.8 thick and centred on the split point, and a half keeps at least 28. Those two sizes explain
 * the odd decimals: 28 + 1.4 = 29.4 is the least distance of the split point from an end. Fixed
 * halves pass through the same limits, and a miniature scales their sizes.
 */
#include <gtest/gtest.h>

#include "docking/tree.h"
#include "tree_text.h"

namespace tavro::docking {
namespace {

using testing::tree_from_text;

const Rect WIDE{{0, 0}, {1000, 600}};

// The limit is 29.4 / extent: 0.0294 at 1000 and 0.294 at 100. At 58.8, twice 29.4, both limits
// meet at one half, and anything shorter is halved too.
TEST(SplitFraction, ClampsToTheRoomLimitAndHalvesShortSplits) {
  struct Case {
    float extent, fraction, expected;
  } cases[] = {
      {1000, 0.5f, 0.5f}, {1000, 0.01f, 0.0294f}, {1000, 0.99f, 0.9706f},
      {50, 0.1f, 0.5f},   {58.8f, 0.2f, 0.5f},    {100, 0.2f, 0.294f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extent);
    EXPECT_NEAR(split_fraction(c.extent, c.fraction), c.expected, 1e-6);
  }
}

TEST(FixedFraction, GivesTheFixedHalfItsSize) {
  // Half the divider lies on the fixed side, so the split point is at 300 + 1.4; for the second
  // half it is measured from the far end.
  EXPECT_FLOAT_EQ(fixed_fraction(Half::first, 1000, 300), 301.4f / 1000);
  EXPECT_FLOAT_EQ(fixed_fraction(Half::second, 1000, 300), 1 - 301.4f / 1000);
  EXPECT_FLOAT_EQ(fixed_fraction(Half::first, 1000, 5), 29.4f / 1000);  // at least 28
  // The other half must keep 28 and the divider 2.8, which leaves 1000 - 30.8 = 969.2.
  EXPECT_FLOAT_EQ(fixed_fraction(Half::first, 1000, 5000),
                  (969.2f + 1.4f) / 1000);  // extent − 30.8
  EXPECT_EQ(fixed_fraction(Half::first, 50, 300), 0.5f);
}

TEST(LeafRects, ThousandPointSplit) {
  DockTree t = tree_from_text("(v 0.5 board chart)");
  TreeRects r = t.leaf_rects(WIDE);
  ASSERT_EQ(r.leaves.size(), 2u);
  ASSERT_EQ(r.separators.size(), 1u);
  // The split point is at 500, and the divider takes 1.4 from each side.
  EXPECT_FLOAT_EQ(r.leaves[0].rect.max.x, 498.6f);
  EXPECT_FLOAT_EQ(r.separators[0].strip.min.x, 498.6f);
  EXPECT_FLOAT_EQ(r.separators[0].strip.max.x, 501.4f);
  EXPECT_FLOAT_EQ(r.leaves[1].rect.min.x, 501.4f);
  EXPECT_EQ(r.leaves[1].rect.max, (Vec2{1000, 600}));
  EXPECT_EQ(r.separators[0].whole, WIDE);
  EXPECT_EQ(r.leaves[0].rect.height(), 600);
}

// With a fixed half the fraction of 0.5 in the text plays no part; the size decides, within the
// limits of 28 and 969.2.
TEST(LeafRects, FixedHalvesKeepTheirSize) {
  DockTree first = tree_from_text("(v 0.5 first:300 board chart)");
  EXPECT_NEAR(first.leaf_rects(WIDE).leaves[0].rect.width(), 300, 1e-3);
  DockTree second = tree_from_text("(v 0.5 second:300 board chart)");
  EXPECT_NEAR(second.leaf_rects(WIDE).leaves[1].rect.width(), 300, 1e-3);
  DockTree tiny = tree_from_text("(v 0.5 first:5 board chart)");
  EXPECT_NEAR(tiny.leaf_rects(WIDE).leaves[0].rect.width(), 28, 1e-3);
  DockTree huge = tree_from_text("(v 0.5 second:5000 board chart)");
  EXPECT_NEAR(huge.leaf_rects(WIDE).leaves[1].rect.width(), 1000 - 30.8, 1e-3);
}

TEST(LeafRects, OrderAndNesting) {
  DockTree t = tree_from_text("(h 0.5 (v 0.5 board chart) tree)");
  TreeRects r = t.leaf_rects(WIDE);
  ASSERT_EQ(r.leaves.size(), 3u);
  EXPECT_EQ(r.leaves[0].key, t.leaves()[0]);
  EXPECT_EQ(r.leaves[2].key, t.leaves()[2]);
  ASSERT_EQ(r.separators.size(), 2u);
  EXPECT_EQ(r.separators[0].key, t.root());  // a split's divider before its children's
  EXPECT_EQ(r.separators[0].direction, SplitDirection::horizontal);
  // The inner split is given just the room above the outer divider: 600 / 2 - 1.4 = 298.6.
  EXPECT_FLOAT_EQ(r.separators[1].whole.max.y, 298.6f);
}

TEST(LeafRects, ZoomedAreaFillsTheWindowWithoutDividers) {
  // The star in the tree text marks the zoomed leaf.
  DockTree t = tree_from_text("(v 0.5 board chart*)");
  TreeRects r = t.leaf_rects(WIDE);
  ASSERT_EQ(r.leaves.size(), 1u);
  EXPECT_EQ(r.leaves[0].rect, WIDE);
  EXPECT_TRUE(r.separators.empty());
}

TEST(ScaledRects, MiniatureKeepsFixedSizeInProportion) {
  DockTree t = tree_from_text("(h 0.95 second:28 board move_controls)");
  TreeRects r = t.scaled_rects(Rect{{10, 10}, {260, 160}}, 0.25f);
  // 28 * 0.25 = 7, below the usual minimum of 28: the minimum has to shrink with the scale as
  // well.
  EXPECT_NEAR(r.leaves[1].rect.height(), 7, 1e-4);
  EXPECT_NEAR(r.leaves[1].rect.max.y, 160, 1e-4);
}

}  // namespace
}  // namespace tavro::docking
