/*
 * Works out the geometry of dragging, splitting and joining areas, changing no tree it is given.
 * For docking, the pointer selects a leaf, its nearest edge selects a side, and the depth within a
 * band along that edge selects the leaf or a larger group around it. The result is a split
 * fraction together with the size the new area would get. The other functions work on plain
 * rectangles, and HALF_GAP is taken off wherever an area's size is measured from the split line.
 */
#include "docking/drop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavro::docking {

namespace {

float edge_of(const Rect& r, int side) {
  switch (side) {
    case 0:
      return r.min.x;
    case 1:
      return r.max.x;
    case 2:
      return r.min.y;
    default:
      return r.max.y;
  }
}
// Extent along the side (height for left/right, width for top/bottom).
float along(const Rect& r, int side) { return side < 2 ? r.height() : r.width(); }
// Extent across the edge (width for left/right, height for top/bottom).
float across(const Rect& r, int side) { return side < 2 ? r.width() : r.height(); }

std::optional<Rect> rect_of(const TreeRects& rects, AreaKey key) {
  for (const LeafRect& l : rects.leaves)
    if (l.key == key) return l.rect;
  for (const SeparatorRect& s : rects.separators)
    if (s.key == key) return s.whole;
  return std::nullopt;
}

}  // namespace

std::optional<DockDrop> dock_drop_target(const DockTree& tree, Rect window,
                                         std::optional<AreaKey> source, Vec2 pointer,
                                         float source_width, float source_height) {
  if (tree.zoomed()) return std::nullopt;
  const TreeRects original = tree.leaf_rects(window);
  const LeafRect* hit = nullptr;
  // A pointer over a gap between areas or outside the window hits no leaf, and there is then no
  // drop.
  for (const LeafRect& l : original.leaves)
    if (l.rect.contains(pointer)) {
      hit = &l;
      break;
    }
  if (!hit) return std::nullopt;
  const AreaKey h = hit->key;
  const Rect h_rect = hit->rect;

  std::optional<DockTree> without;
  if (source && *source == h) return std::nullopt;
  // The drop is planned on a copy without the dragged area, because its neighbours grow once it
  // leaves. A source that is not a leaf of this tree leaves the layout as it is.
  if (source && tree.is_leaf(*source)) {
    without = tree;
    if (!without->remove_area(*source)) return std::nullopt;
  }
  const DockTree& used = without ? *without : tree;
  const TreeRects rects = without ? used.leaf_rects(window) : original;

  const float w = std::max(h_rect.width(), 1.0f);
  const float hh = std::max(h_rect.height(), 1.0f);
  // Distances are shares of the area's size, so long and narrow areas behave alike. In a 400 by
  // 200 area with the pointer 100 from the left and 20 from the top, left is 0.25 and top is 0.1,
  // so the top side wins.
  const float left = (pointer.x - h_rect.min.x) / w, right = (h_rect.max.x - pointer.x) / w;
  const float top = (pointer.y - h_rect.min.y) / hh, bottom = (h_rect.max.y - pointer.y) / hh;
  const int horizontal = right < left ? 1 : 0;
  const int vertical = bottom < top ? 3 : 2;
  const int side = std::min(top, bottom) > std::min(left, right) ? horizontal : vertical;

  auto r0 = rect_of(rects, h);
  if (!r0) return std::nullopt;
  std::vector<std::pair<AreaKey, Rect>> candidates{{h, *r0}};
  // Larger groups are offered only if removing the source left this edge in place. Otherwise the
  // edge under the pointer is no longer the one a group would share.
  if (std::fabs(edge_of(*r0, side) - edge_of(h_rect, side)) <= 0.5f) {
    AreaKey current = h;
    // Climbs while each parent shares the edge within half a unit. A parent no longer along that
    // edge adds no real choice, so it is passed over, but the climb goes on from it.
    while (auto parent = used.parent_of(current)) {
      auto pr = rect_of(rects, parent->first);
      if (!pr) break;
      const Rect& last = candidates.back().second;
      if (std::fabs(edge_of(*pr, side) - edge_of(last, side)) > 0.5f) break;
      if (along(*pr, side) - along(last, side) > 0.5f) candidates.emplace_back(parent->first, *pr);
      current = parent->first;
    }
  }

  const std::size_t n = candidates.size();
  float d = 0;
  switch (side) {
    case 0:
      d = pointer.x - h_rect.min.x;
      break;
    case 1:
      d = h_rect.max.x - pointer.x;
      break;
    case 2:
      d = pointer.y - h_rect.min.y;
      break;
    default:
      d = h_rect.max.y - pointer.y;
      break;
  }
  const float band = std::min(0.3f * across(h_rect, side), 60.0f);
  std::size_t level = 0;
  // With three candidates and an area 400 across, band is 60 and step is 30. A distance of 10
  // gives level 2, the largest group; 40 gives level 1; 60 or more gives level 0, the area itself.
  if (n > 1 && d < band) {
    const float step = band / static_cast<float>(n - 1);
    auto i = static_cast<std::size_t>(std::max(d, 0.0f) / step);
    i = std::min(i, n - 2);
    level = n - 1 - i;
  }

  const auto& [key, r] = candidates[level];
  const float x = across(r, side);
  const float keep = side < 2 ? source_width : source_height;
  const float half = 0.5f * x;
  // Keeps the dragged area's size up to half the target, then raises it to MIN_AREA_SIZE, so the
  // minimum wins in a small target.
  float width = std::isnan(half) ? keep : std::min(keep, half);
  width = std::max(width, MIN_AREA_SIZE);
  const bool new_first = side == 0 || side == 2;
  float fraction = new_first ? (width + HALF_GAP) / x : (x - width - HALF_GAP) / x;
  fraction = split_fraction(x, std::clamp(fraction, 0.05f, 0.95f));
  const float lo = side < 2 ? r.min.x : r.min.y;
  const float hi = side < 2 ? r.max.x : r.max.y;
  const float line = lo + x * fraction;
  // Measured again from the final fraction, since the clamp and split_fraction may have moved the
  // line. A difference within half a unit is dropped to keep the wanted size.
  float size = new_first ? (line - HALF_GAP) - lo : hi - (line + HALF_GAP);
  if (std::fabs(size - width) <= 0.5f) size = width;
  return DockDrop{key, r, fraction, size, side < 2, new_first};
}

SplitAtPointer split_at_pointer(Rect target, GestureMode mode, Vec2 pointer) {
  const float w = target.width(), h = target.height();
  float rx = std::min(pointer.x - target.min.x, target.max.x - pointer.x) / std::max(w, 1.0f);
  float ry = std::min(pointer.y - target.min.y, target.max.y - pointer.y) / std::max(h, 1.0f);
  if (std::isnan(rx)) rx = (pointer.x - target.min.x) / std::max(w, 1.0f);
  if (std::isnan(ry)) ry = (pointer.y - target.min.y) / std::max(h, 1.0f);
  bool side_by_side = false;
  switch (mode) {
    case GestureMode::split_vertical:
      side_by_side = true;
      break;
    case GestureMode::split_horizontal:
      side_by_side = false;
      break;
    case GestureMode::free:
      // In free mode the split line runs towards the nearer edge. At 100, 100 in a 400 by 200 area
      // rx is 0.25 and ry is 0.5, so the halves stand side by side.
      side_by_side = ry > rx;
      break;
  }
  const float s = side_by_side ? w : h;
  const float o = side_by_side ? pointer.x - target.min.x : pointer.y - target.min.y;
  const float t = o / std::max(s, 1.0f);
  const float m = ROOM_LIMIT / s;
  // Leaves ROOM_LIMIT on both sides of the line. A target too small for that is halved, which also
  // keeps the clamp's lower bound below its upper one.
  const float fraction = m >= 0.5f ? 0.5f : std::clamp(t, m, 1.0f - m);
  return SplitAtPointer{
      fraction, side_by_side ? SplitDirection::vertical : SplitDirection::horizontal, t <= 0.5f};
}

int arrow_direction(Rect from, Rect to) {
  const float cx = (to.min.x + to.max.x - from.min.x - from.max.x) * 0.5f;
  const float cy = (to.min.y + to.max.y - from.min.y - from.max.y) * 0.5f;
  // On a tie the vertical direction is taken, and equal centres give 2, up.
  if (std::fabs(cx) > std::fabs(cy)) return cx > 0 ? 1 : 0;
  return cy > 0 ? 3 : 2;
}

JoinBand join_band(Rect source, Rect neighbour) {
  const int arrow = arrow_direction(source, neighbour);
  // A quarter of the neighbour, at most 40: a width of 100 gives a band of 25, and a width of 400
  // gives 40.
  const float dx = std::min(0.25f * neighbour.width(), 40.0f);
  const float dy = std::min(0.25f * neighbour.height(), 40.0f);
  Rect b = neighbour;
  switch (arrow) {
    case 1:
      b.max.x = neighbour.min.x + dx;
      break;
    case 0:
      b.min.x = neighbour.max.x - dx;
      break;
    case 3:
      b.max.y = neighbour.min.y + dy;
      break;
    default:
      b.min.y = neighbour.max.y - dy;
      break;
  }
  return JoinBand{b, arrow};
}

float new_area_extent(Rect target, SplitDirection orientation, bool new_first, float fraction) {
  const bool side = orientation == SplitDirection::vertical;
  const float lo = side ? target.min.x : target.min.y;
  const float hi = side ? target.max.x : target.max.y;
  // With a width of 400 and a fraction of 0.25 the line is at 100, so the first half gets 100 less
  // HALF_GAP and the second 300 less HALF_GAP.
  const float line = lo + fraction * (hi - lo);
  return new_first ? line - HALF_GAP - lo : hi - line - HALF_GAP;
}

}  // namespace tavro::docking
