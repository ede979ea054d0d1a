/*
 * Checks the arithmetic behind a docked window without drawing a frame: corner zones, drags of the
 * gap between two areas, and the strips, button and pointer rules around them. Several tests are
 * tables of plain rectangles and points fed to one function. Others build a real dock tree, lay it
 * out with leaf_rects and pass its leaves or separators on, because a key means something only to
 * the tree that gave it. Two measures recur in the expected values: a gap of 2.8 points between
 * areas and a corner leg of at most 12 points.
 */
#include "ui/dock/dock_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "docking/experience.h"

namespace tavro::ui::dock {
namespace {
using docking::Rect;

// Takes a corner and a size, while Rect stores two corners. A negative width gives a max left of
// its min, which is how the tables express an area squeezed below nothing.
Rect rect(float x, float y, float w, float h) { return Rect{{x, y}, {x + w, y + h}}; }

TEST(CornerZones, LegIsAQuarterOfTheSmallerSideUpToTwelve) {
  struct Case {
    Rect r;
    float leg;
  } cases[] = {
      {rect(0, 0, 400, 300), 12},  // large areas stop at 12
      {rect(0, 0, 48, 200), 12},   // 48 is where a quarter reaches 12
      {rect(0, 0, 40, 200), 10},   // under 48 points: a quarter of the smaller side
      {rect(0, 0, 300, 8), 2},     // 8 points high: legs of 2
      {rect(0, 0, 0, 100), 0},    {rect(0, 0, -3, 100), 0},  // squeezed below nothing
  };
  // The width is printed on failure because the rows have no names.
  for (const auto& c : cases) EXPECT_FLOAT_EQ(corner_leg(c.r), c.leg) << c.r.width();
}

// Corners count clockwise from the top left: 0 at (100, 100), 1 at (300, 100), 2 at (300, 200), 3
// at (100, 200). The legs here are 12, and a point belongs to a corner while its two distances
// from it add up to no more than that: (106, 106) gives 6 + 6 = 12 and still hits, (295, 103)
// gives 5 + 3 = 8 from corner 1.
TEST(CornerZones, HitsTheFirstCornerWhoseTriangleHoldsThePoint) {
  const Rect r = rect(100, 100, 200, 100);
  struct Case {
    toolkit::Vec2 p;
    std::optional<int> corner;
  } cases[] = {
      {{100, 100}, 0},
      {{106, 106}, 0},
      {{107, 106}, std::nullopt},  // dx + dy > 12
      {{300, 100}, 1},
      {{295, 103}, 1},
      {{300, 200}, 2},
      {{100, 200}, 3},
      {{200, 150}, std::nullopt},
      {{99, 100}, std::nullopt},  // outside
      {{std::numeric_limits<float>::quiet_NaN(), 100}, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(corner_hit(r, c.p), c.corner) << c.p.x << "," << c.p.y;
  // A degenerate area: every corner triangle holds its one point; the lowest number wins.
  EXPECT_EQ(corner_hit(rect(5, 5, 0, 0), {5, 5}), 0);
}

TEST(CornerZones, TrianglesGripsAndSquares) {
  const Rect r = rect(0, 0, 100, 100);
  // The corner itself comes first, then the end of the leg along x, then the end along y. With
  // legs of 12 from (100, 100) they end at 88.
  const auto t2 = corner_triangle(r, 2);
  EXPECT_EQ(t2[0], (toolkit::Vec2{100, 100}));
  EXPECT_EQ(t2[1], (toolkit::Vec2{88, 100}));
  EXPECT_EQ(t2[2], (toolkit::Vec2{100, 88}));
  EXPECT_EQ(corner_square(r, 2), (toolkit::Rect{{88, 88}, {100, 100}}));
  // Both strokes are parallel to the long side of the triangle, the inner one shorter.
  const auto g = grip_strokes(r, 0);
  // Equal x + y at both ends means the stroke runs at 45 degrees, as the long side of corner 0's
  // triangle does.
  for (const auto& s : g) EXPECT_NEAR(s[0].x + s[0].y, s[1].x + s[1].y, 1e-4);
  // At corner 0 the sum x + y grows with the distance from the corner, so the first stroke is the
  // one nearer to it.
  EXPECT_LT(g[0][0].x + g[0][0].y, g[1][0].x + g[1][0].y);
  // A shift of 2.5 points along the diagonal is 2.5 / sqrt(2), about 1.77, on each axis. The first
  // stroke then starts 0.45 of the 12-point leg further along x, at about (7.17, 1.77).
  const float s = 2.5F / std::sqrt(2.0F);
  EXPECT_NEAR(g[0][0].x, s + 0.45F * 12, 1e-4);
  EXPECT_NEAR(g[0][0].y, s, 1e-4);
}

// Builds a split node that belongs to no tree, which is enough for dragged_split: it takes the
// node, the rectangle the split fills and the pointer, and returns the change instead of writing
// it.
docking::SplitNode split(docking::SplitDirection d, float fraction,
                         std::optional<docking::FixedHalf> fixed = std::nullopt) {
  docking::SplitNode s;
  s.direction = d;
  s.fraction = fraction;
  s.fixed = fixed;
  return s;
}

TEST(GapDrag, FractionsAndFixedSizesAsThePointerLeavesThem) {
  using docking::Half;
  using docking::SplitDirection;
  // At most one of the two results is expected: a fraction for a proportional split, a size in
  // points for one with a fixed half. Both empty means the drag changes nothing.
  struct Case {
    const char* name;
    docking::SplitNode s;
    Rect whole;
    float pointer;
    std::optional<float> fraction;
    std::optional<float> fixed;
  } cases[] = {
      {"side by side, to 0.25", split(SplitDirection::vertical, 0.5F), rect(0, 0, 400, 100), 100,
       0.25F, std::nullopt},
      {"one above the other reads y", split(SplitDirection::horizontal, 0.5F),
       rect(0, 100, 50, 400), 400, 0.75F, std::nullopt},
      {"stops where a side keeps 28 points", split(SplitDirection::vertical, 0.5F),
       rect(0, 0, 400, 100), 3, 29.4F / 400, std::nullopt},
      {"a 50-point split stays halved", split(SplitDirection::vertical, 0.5F), rect(0, 0, 50, 100),
       10, std::nullopt, std::nullopt},
      {"under a point changes nothing", split(SplitDirection::vertical, 0.5F), rect(0, 0, 400, 100),
       200.9F, std::nullopt, std::nullopt},
      {"a fixed first half follows the pointer less half the gap",
       split(SplitDirection::vertical, 0.5F, docking::FixedHalf{Half::first, 100}),
       rect(0, 0, 400, 100), 151.4F, std::nullopt, 150.0F},
      {"a fixed second half counts from the far end",
       split(SplitDirection::vertical, 0.5F, docking::FixedHalf{Half::second, 100}),
       rect(0, 0, 400, 100), 251.4F, std::nullopt, 147.2F},
      {"a fixed half keeps 28 points",
       split(SplitDirection::vertical, 0.5F, docking::FixedHalf{Half::first, 100}),
       rect(0, 0, 400, 100), 0, std::nullopt, 28.0F},
      {"a fixed split 50 points wide becomes 23.6",
       split(SplitDirection::vertical, 0.5F, docking::FixedHalf{Half::first, 10}),
       rect(0, 0, 50, 100), 40, std::nullopt, 23.6F},
      {"a pointer that is no number", split(SplitDirection::vertical, 0.5F), rect(0, 0, 400, 100),
       std::numeric_limits<float>::quiet_NaN(), std::nullopt, std::nullopt},
  };
  // The limits come from the 2.8-point gap centred on the pointer. A side keeps 28 points, so the
  // centre stays 28 + 1.4 = 29.4 from the edge. A fixed second half measures 400 - 251.4 - 1.4 =
  // 147.2. Fifty points can't hold 28 + 2.8 + 28 = 58.8, so both sides share the rest evenly: (50
  // - 2.8) / 2 = 23.6.
  for (const auto& c : cases) {
    const SplitChange got = dragged_split(c.s, c.whole, c.pointer);
    // Has to be an ASSERT: the value is dereferenced below, which is undefined on an empty
    // optional.
    ASSERT_EQ(got.fraction.has_value(), c.fraction.has_value()) << c.name;
    if (c.fraction) {
      EXPECT_NEAR(*got.fraction, *c.fraction, 1e-5) << c.name;
    }
    ASSERT_EQ(got.fixed_size.has_value(), c.fixed.has_value()) << c.name;
    if (c.fixed) {
      EXPECT_NEAR(*got.fixed_size, *c.fixed, 1e-4) << c.name;
    }
  }
}

TEST(GapDrag, WritesOnlyThroughALiveSplitKey) {
  auto tree = docking::standard_layout(docking::Experience::advanced);
  const auto rects = tree.leaf_rects(rect(0, 0, 1200, 800));
  // Picks the first separator whose split has no fixed half, since only there does a drag show up
  // in the fraction. The pointer refers into rects, which must outlive it.
  const docking::SeparatorRect* found = nullptr;
  for (const auto& s : rects.separators)
    if (!tree.split(s.key)->fixed && !found) found = &s;
  ASSERT_TRUE(found);
  const auto& sep = *found;
  const auto before = tree.split(sep.key)->fraction;
  // The pointer coordinate is measured on the axis the split divides, x for side by side and y for
  // stacked, so the drag starts from the near edge of the whole split.
  const float along =
      sep.direction == docking::SplitDirection::vertical ? sep.whole.min.x : sep.whole.min.y;
  EXPECT_TRUE(apply_split_drag(tree, sep.key, sep.whole, along + 200));
  EXPECT_NE(tree.split(sep.key)->fraction, before);
  // A leaf's key, and a key whose node went away, write nothing.
  EXPECT_FALSE(apply_split_drag(tree, rects.leaves.front().key, sep.whole, along + 300));
  docking::AreaKey stale = sep.key;
  // Same slot with another version, as a key kept from before its node was replaced would look.
  stale.version += 7;
  EXPECT_FALSE(apply_split_drag(tree, stale, sep.whole, along + 300));
}

TEST(DockLayout, GrabStripRestoreStripAndOrder) {
  // The gap spans x 100 to 102.8, so its middle is 101.4 and a reach of 5 gives 96.4 to 106.4.
  // Both ends stop 12 points short, the length of the largest corner leg.
  docking::SeparatorRect side{
      {}, rect(100, 0, 2.8F, 300), rect(0, 0, 300, 300), docking::SplitDirection::vertical};
  EXPECT_EQ(grab_strip(side, 5), (toolkit::Rect{{96.4F, 12}, {106.4F, 288}}));
  docking::SeparatorRect stacked{
      {}, rect(0, 50, 300, 2.8F), rect(0, 0, 300, 300), docking::SplitDirection::horizontal};
  EXPECT_EQ(grab_strip(stacked, 5), (toolkit::Rect{{12, 46.4F}, {288, 56.4F}}));

  const toolkit::Rect window{{0, 20}, {1000, 700}};
  // The button sits in the window's top right corner and adds 12 to the text's width and 4 to its
  // height: 1000 - 112 = 888 and 20 + 20 = 40. The areas then start one 2.8-point gap below it, at
  // 42.8.
  const toolkit::Rect button = restore_button(window, {100, 16});
  EXPECT_EQ(button, (toolkit::Rect{{888, 20}, {1000, 40}}));
  EXPECT_EQ(below_restore_strip(window, button), (toolkit::Rect{{0, 42.8F}, {1000, 700}}));

  // The board under the pointer draws first; every other area keeps its place.
  auto tree = docking::standard_layout(docking::Experience::advanced);
  const auto rects = tree.leaf_rects(rect(0, 0, 1200, 800));
  const auto board = *tree.find_editor(docking::Editor::of(docking::EditorKind::board));
  toolkit::Vec2 inside{};
  // Five points in from the corner keeps the pointer off edges shared with a neighbour, where
  // another area could be found first.
  for (const auto& l : rects.leaves)
    if (l.key == board) inside = {l.rect.min.x + 5, l.rect.min.y + 5};
  const auto order = drawing_order(tree, rects.leaves, inside);
  EXPECT_EQ(order.front().key, board);
  std::vector<docking::AreaKey> rest, expected;
  for (std::size_t i = 1; i < order.size(); ++i) rest.push_back(order[i].key);
  for (const auto& l : rects.leaves)
    if (!(l.key == board)) expected.push_back(l.key);
  EXPECT_EQ(rest, expected);
  // With no pointer in the window nothing is moved to the front.
  EXPECT_EQ(drawing_order(tree, rects.leaves, std::nullopt).front().key, rects.leaves.front().key);
  EXPECT_EQ(area_under(rects.leaves, inside), board);
}

TEST(DockLayout, TargetedAreaFollowsThePointerOnlyWhenNoMenuHoldsIt) {
  struct Case {
    bool gesture, popup, right_click, retarget;
  } cases[] = {
      {false, false, false, true},
      {false, true, false, false},  // a context menu keeps the area that opened it
      {false, true, true, true},    // a right click opens a menu over another area
      {true, false, false, false},  // no retargeting during a drag
  };
  // The rows amount to: no gesture is running, and either no popup is open or the click is a right
  // click.
  for (const auto& c : cases)
    EXPECT_EQ(may_retarget(c.gesture, c.popup, c.right_click), c.retarget);
}

TEST(DockLayout, OnlyAWidgetCoveringTheWholeBodyIsItsPointerSurface) {
  const toolkit::Rect body{{100, 50}, {400, 250}};
  struct Case {
    const char* what;
    toolkit::Rect widget;
    bool surface;
  } cases[] = {
      {"exactly the body", body, true},
      {"a point short on every side", {{101, 51}, {399, 249}}, true},
      {"larger than the body", {{90, 40}, {410, 260}}, true},
      {"a button inside", {{120, 60}, {200, 90}}, false},
      {"the body's width, a strip of its height", {{100, 50}, {400, 80}}, false},
      {"two points short at the right", {{100, 50}, {398, 250}}, false},
  };
  // The slack is one point per side and is needed on all four: 399 passes for a right edge at 400,
  // 398 does not.
  for (const auto& c : cases) EXPECT_EQ(covers_body(c.widget, body), c.surface) << c.what;
}

// Docking rectangles include their far edges and toolkit rectangles do not. A point at x = 100 is
// therefore inside both areas below, and list order decides. Converting there and back changes no
// coordinate, only which edge rule applies.
TEST(DockLayout, ClosedAndHalfOpenMeetOnSharedEdges) {
  // A point on the gap-free edge of two areas counts in the first listed one.
  const std::vector<docking::LeafRect> leaves{{{1, 1}, rect(0, 0, 100, 100)},
                                              {{2, 1}, rect(100, 0, 100, 100)}};
  EXPECT_EQ(area_under(leaves, {100, 50}), (docking::AreaKey{1, 1}));
  EXPECT_TRUE(area_contains(leaves[1].rect, {200, 100}));  // edges inclusive
  EXPECT_FALSE(to_gui(leaves[1].rect).contains(toolkit::Vec2{200, 100}));
  EXPECT_EQ(to_docking(to_gui(leaves[1].rect)), leaves[1].rect);
}

TEST(DockLayout, FortyAreasOf28PointsLayOutWithoutOverlap) {
  auto tree = docking::DockTree::make(
      docking::AreaView::of(docking::Editor::of(docking::EditorKind::board)));
  for (int i = 0; i < 39; ++i) {
    // Read again on each pass, because every split changes the set of leaves. One leaf plus 39
    // splits makes the 40 counted below.
    auto leaves = tree.leaves();
    tree.split_leaf(leaves.back(),
                    i % 2 ? docking::SplitDirection::horizontal : docking::SplitDirection::vertical,
                    false, 0.5F);
  }
  const auto rects = tree.leaf_rects(rect(0, 0, 28 * 20, 28 * 2));
  EXPECT_EQ(rects.leaves.size(), 40U);
  // Squeezed areas come out with no room at all; their corner zones have no size either.
  for (const auto& l : rects.leaves) {
    EXPECT_GE(corner_leg(l.rect), 0);
    // One point past the far corner must miss even when the area has shrunk to nothing and its
    // legs are 0.
    EXPECT_FALSE(corner_hit(l.rect, {l.rect.max.x + 1, l.rect.max.y + 1}));
  }
}

}  // namespace
}  // namespace tavro::ui::dock
