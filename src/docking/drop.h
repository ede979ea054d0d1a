#pragma once
// docking/drop.h: where a dragged panel would land, and how large the new area would be.
// Pure functions over a tree and rectangles, run every frame of a drag. Sides of an area:
// 0 left, 1 right, 2 top, 3 bottom; arrow directions: 0 left, 1 right, 2 up, 3 down.

#include <optional>

#include "docking/tree.h"

namespace tavro::docking {

struct DockDrop {
  AreaKey key;  // a leaf or a split: the area or group the new area goes beside
  Rect rect;
  float fraction;
  float size;  // the docked area's extent across the split
  bool side_by_side;
  bool new_first;
};

// Docking beside the area under the pointer, or beside a larger group sharing its edge: the
// band next to the edge is sliced into one step per candidate group, the outermost slice
// choosing the largest. `source` is the dragged area when it comes from this tree.
std::optional<DockDrop> dock_drop_target(const DockTree& tree, Rect window,
                                         std::optional<AreaKey> source, Vec2 pointer,
                                         float source_width, float source_height);

enum class GestureMode { split_horizontal, split_vertical, free };

struct SplitAtPointer {
  float fraction;
  SplitDirection orientation;  // vertical: side by side
  bool new_first;
};
SplitAtPointer split_at_pointer(Rect target, GestureMode mode, Vec2 pointer);

// From the centre of the first rectangle to the centre of the second.
int arrow_direction(Rect from, Rect to);

struct JoinBand {
  Rect band;
  int arrow;
};
// The strip of the neighbour next to the edge it shares with the source.
JoinBand join_band(Rect source, Rect neighbour);

// The width (side by side) or height the new area will have.
float new_area_extent(Rect target, SplitDirection orientation, bool new_first, float fraction);

}  // namespace tavro::docking
