#pragma once
// ui/panels/kit/line_builds.h: one area a frame makes its records of a long line afresh. Each of
// the areas that read a whole line (the chart, the Moves list, the Summary, the players' clocks)
// spends tens of milliseconds on a line of a million moves; the frame that first shows such a
// record would spend them all at once. The first area to ask in a frame makes its records; the
// others draw without them in that frame, and another frame is asked for, in which the next one
// makes its own. A line shorter than LONG_LINE is always made at once.
//
//   if (!kit::may_build_line(body.ui, body.id, line.size())) return;   // drawn in a later frame
#include <cstddef>

#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"

namespace tavro::ui::panels::kit {

inline constexpr std::size_t LONG_LINE = 100'000;

// Whether the area `who` may make its records of a line of `length` nodes in this frame: true for
// a short line, and for the first area asking for a long line in the frame (which keeps the frame
// for itself however often it asks in it). False asks for another frame.
[[nodiscard]] bool may_build_line(toolkit::Context& ui, toolkit::Id who, std::size_t length);

}  // namespace tavro::ui::panels::kit
