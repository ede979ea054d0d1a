#pragma once
// docking/popout_size.h: the size a pop-out window opens with, from its record (whose size may
// come from a file edited by hand).
//   const Vec2 size = popout_shown_size(popout);
#include "docking/popout.h"

namespace tavro::docking {

// The largest side a pop-out opens with, in points.
inline constexpr float POPOUT_MAX_EXTENT = 16384.0f;
// The size a pop-out is shown at: its record's sides where finite and positive, else the
// defaults, each at most POPOUT_MAX_EXTENT.
Vec2 popout_shown_size(const PopoutWindow& p);

}  // namespace tavro::docking
