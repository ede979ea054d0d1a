// The tree's lines, cells and rings.
#include "app/tree_layout/geometry.h"

#include <gtest/gtest.h>

namespace tavro::app::tree_layout {
namespace {

TEST(TreeGeometry, TheFourLineStylesAsPointLists) {
  const Pt parent = node_centre(1, 0, Orientation::Horizontal);  // (24, 8)
  const Pt child = node_centre(2, 3, Orientation::Horizontal);   // (40, 56)
  struct Case {
    LineStyle style;
    EdgeShape shape;
  };
  const Case cases[] = {
      {LineStyle::Curved, {{{24, 13}, {24, 34.5F}, {29.5F, 56}, {35, 56}}, true}},
      {LineStyle::Manhattan, {{{24, 8}, {24, 56}, {40, 56}}, false}},
      {LineStyle::Straight, {{{24, 13}, {35, 56}}, false}},
      {LineStyle::Angled, {{{24, 8}, {24, 40}, {40, 56}}, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    EXPECT_EQ(edge_shape(c.style, parent, child, Orientation::Horizontal), c.shape);
    // In the vertical tree the same shape, turned.
    auto turned = c.shape;
    for (auto& p : turned.points) p = {p.y, p.x};
    EXPECT_EQ(edge_shape(c.style, {parent.y, parent.x}, {child.y, child.x}, Orientation::Vertical),
              turned);
    // One lane: the straight segment whatever the style.
    EXPECT_EQ(edge_shape(c.style, {8, 8}, {24, 8}, Orientation::Horizontal),
              (EdgeShape{{{8, 8}, {24, 8}}, false}));
  }
  // Angled with the lanes one apart: the segment between the centres.
  EXPECT_EQ(edge_shape(LineStyle::Angled, {24, 8}, {40, 24}, Orientation::Horizontal),
            (EdgeShape{{{24, 8}, {40, 24}}, false}));
}

TEST(TreeGeometry, CellsSizesAndOrientation) {
  EXPECT_EQ(content_size(6, 3, Orientation::Horizontal), (Pt{104, 56}));
  EXPECT_EQ(content_size(6, 3, Orientation::Vertical), (Pt{56, 104}));
  EXPECT_EQ(node_centre(2, 1, Orientation::Vertical), (Pt{24, 40}));
  EXPECT_EQ(hit_cell({33, 17}, Orientation::Horizontal), (Cell{2, 1}));
  EXPECT_EQ(hit_cell({33, 17}, Orientation::Vertical), (Cell{1, 2}));
  EXPECT_FALSE(hit_cell({-0.5F, 3}, Orientation::Horizontal));
  EXPECT_EQ(effective(Orientation::Auto, 300, 300), Orientation::Horizontal);  // square: across
  EXPECT_EQ(effective(Orientation::Auto, 300, 301), Orientation::Vertical);
  EXPECT_EQ(effective(Orientation::Vertical, 900, 100), Orientation::Vertical);
}

TEST(TreeGeometry, TheRingBoundaryIsTheFourthThresholdFromTheEnd) {
  const std::vector<double> six{12, 6, 3, 1.5, 0.5, 0};  // worst first; the boundary is 3
  struct Case {
    std::optional<double> loss;
    bool good, mistakes;
    std::optional<std::size_t> ring;
  };
  const Case cases[] = {
      {3.0, false, true, 2},   // at the boundary: a loss
      {2.9, false, true, {}},  // below it, good colours off
      {2.9, true, false, 3},   // below it, good colours on
      {20, false, true, 0},   {20, true, false, {}},
      {-1, true, true, 5},  // better than every threshold: the last class
      {{}, true, true, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ring_class(c.loss, six, c.good, c.mistakes), c.ring) << c.loss.value_or(-99);
  // Fewer than four classes: everything counts as below the boundary.
  const std::vector<double> three{6, 3, 0};
  EXPECT_EQ(ring_class(10.0, three, false, true), std::nullopt);
  EXPECT_EQ(ring_class(10.0, three, true, false), 0U);
}

}  // namespace
}  // namespace tavro::app::tree_layout
