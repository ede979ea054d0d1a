// The pointer moved off the window, for benches whose figures would hold still under it.
#pragma once

namespace tavro::bench_gui {

// Moves the pointer to the screen's top left corner (nothing when there is no display).
void pointer_to_corner();

}  // namespace tavro::bench_gui
