/*
 * Turns frame times into a place in a looping story: advance moves the time kept in a FigureClock,
 * step_phase reads that time as a step and a fraction below 1, and smoothstep eases a fraction for
 * drawing.
 */
#include "ui/help_examples/clock.h"

#include <cmath>

namespace tavro::ui::help_examples {

void advance(FigureClock& clock, double now, bool running, std::size_t steps, double longest) {
  if (!(longest > MAX_ADVANCE)) longest = MAX_ADVANCE;
  if (!std::isfinite(clock.time)) clock.time = 0.0;
  if (std::isfinite(now)) {
    if (clock.last && running) {
      const double gap = now - *clock.last;
      if (gap > 0.0) clock.time += std::min(gap, longest);
    }
    // Noted while paused too, so the first running frame after a pause adds one frame's gap
    // instead of the whole pause.
    clock.last = now;
  }
  const double period = static_cast<double>(step_count(steps)) * STEP_WIDE;
  clock.time = std::fmod(clock.time, period);
  if (clock.time < 0.0) clock.time += period;
  if (!(clock.time < period)) clock.time = 0.0;
}

StepPhase step_phase(double time, std::size_t steps) {
  const std::size_t n = step_count(steps);
  const float t = std::isfinite(time) ? static_cast<float>(time) : 0.0F;
  const float x = t / STEP;
  if (!(x > 0.0F)) return {0, 0.0F};
  const float whole = std::floor(x);
  const std::size_t last = n - 1;
  const std::size_t step =
      whole >= static_cast<float>(last) ? last : static_cast<std::size_t>(whole);
  // At 7 s of a three-step story x is 2.1875: step 2, phase 0.1875.
  float phase = x - static_cast<float>(step);
  if (phase < 0.0F) phase = 0.0F;
  if (!(phase < 1.0F)) phase = std::nextafter(1.0F, 0.0F);
  return {step, phase};
}

float smoothstep(float u) {
  if (!(u > 0.0F)) return 0.0F;
  if (u >= 1.0F) return 1.0F;
  return u * u * (3.0F - 2.0F * u);
}

float smoothstep(float a, float b, float x) {
  if (a == b) return x < a ? 0.0F : 1.0F;
  return smoothstep((x - a) / (b - a));
}

}  // namespace tavro::ui::help_examples
