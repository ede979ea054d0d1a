#pragma once
// ui/panels/kit/shape_outline_state.h: the stones of the shape whose name the pointer rests on in
// the Candidates or Moves table, outlined by the boards (interface state, among the hints the
// panels give the boards: board_hints.h). Set by the table's area body every frame the pointer is
// on a name; it counts for that frame and the next (the boards may be drawn before the table).
//
// Not here: the outline's tracing and painting (ui/board/outline.h), the shape help
// (ui/review_panels/shape_help.h).
#include <cstdint>
#include <vector>

#include "game/point.h"

namespace tavro::ui::panels::kit {

struct ShapeOutlineState {
  std::vector<game::Point> points;
  std::uint64_t frame = 0;

  void show(std::vector<game::Point> stones, std::uint64_t now) {
    points = std::move(stones);
    frame = now;
  }
  // The points to outline in a frame; empty when no name was pointed at lately.
  [[nodiscard]] const std::vector<game::Point>& current(std::uint64_t now) const {
    static const std::vector<game::Point> NONE;
    return frame + 1 >= now ? points : NONE;
  }
};

}  // namespace tavro::ui::panels::kit
