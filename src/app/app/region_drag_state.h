#pragma once
// app/app/region_drag_state.h: a region being drawn on a board with the pointer, from the press
// to the release, in the App's state set: where the press was (the rectangle follows the
// pointer from it), and whether it adds to the regions or draws an exclusion.
#include <optional>

#include "game/geometry.h"

namespace tavro::app {

struct RegionDragState {
  std::optional<game::ScreenPos> origin;
  bool additive = false;
  bool exclude = false;
};

}  // namespace tavro::app
