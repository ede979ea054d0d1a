// The pointer moved off the window, for benches whose figures would hold still under it, and
// a wheel turned over a page to bring a figure lower down into view.
#pragma once

namespace tavro::bench_gui {

// Moves the pointer to the screen's top left corner (nothing when there is no display).
void pointer_to_corner();

// Moves the pointer to (fx, fy), fractions of the width and height of the largest window shown
// on the screen, and turns the wheel `notches` times down over the window under it, as a mouse's
// wheel does (nothing when there is no display or no window).
void wheel_over_window(double fx, double fy, int notches);

}  // namespace tavro::bench_gui
