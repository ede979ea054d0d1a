#pragma once
// ui/help_examples/clock.h: the story clock of an animated figure, without the toolkit: how far
// into its story a figure is, which step that is and how much of the step has passed.
//
//   FigureClock c;                       // kept by the runner between frames
//   advance(c, now, running, steps);     // once a frame
//   StepPhase at = step_phase(c.time, steps);
//
// A story is `steps` steps of STEP seconds and loops. The clock moves only while it runs (the
// figure is on screen, not pointed at and not held) and by at most MAX_ADVANCE a frame, so a
// stalled window never skips steps. The walk figures of the navigation chapter reuse this
// arithmetic with their own drawing order.

#include <cstddef>
#include <optional>

namespace tavro::ui::help_examples {

// The length of one step, single precision; where it meets the double clock it is widened, so a
// dot click lands on the start of its step for every step.
inline constexpr float STEP = 3.2F;
inline constexpr double STEP_WIDE = static_cast<double>(STEP);
inline constexpr double MAX_ADVANCE = 0.1;

struct FigureClock {
  std::optional<double> last;  // the input time of the figure's previous frame
  double time = 0.0;           // seconds into the story: 0 <= time < steps * STEP_WIDE
  bool held = false;           // the player's button holds the figure still
  bool operator==(const FigureClock&) const = default;
};

struct StepPhase {
  std::size_t step = 0;  // 0 <= step < steps
  float phase = 0.0F;    // 0 <= phase < 1
  bool operator==(const StepPhase&) const = default;
};

// The number of steps of a figure with `captions` captions: at least one.
constexpr std::size_t step_count(std::size_t captions) { return captions == 0 ? 1 : captions; }

// One frame of the clock at input time `now`: moves the time on by the frame's gap (at most
// `longest`, MAX_ADVANCE unless the figure slept longer on purpose; nothing for a gap that is
// negative or not a number, or on the clock's first frame) when `running`, notes `now`, and
// wraps the time into the story.
void advance(FigureClock& clock, double now, bool running, std::size_t steps,
             double longest = MAX_ADVANCE);

// The step and the part of it that has passed at `time` (taken as 0 when not a number).
StepPhase step_phase(double time, std::size_t steps);

// The time a click on step dot `step` sets: the start of that step.
constexpr double dot_time(std::size_t step) { return static_cast<double>(step) * STEP_WIDE; }

// The seconds into a story at a step and its phase: the clock of a wash a figure draws, which
// moves with the story and stands with it.
constexpr double story_seconds(std::size_t step, float phase) {
  return (static_cast<double>(step) + static_cast<double>(phase)) * STEP_WIDE;
}

// u^2 (3 - 2u) with u clamped to 0..1 (NaN gives 0).
float smoothstep(float u);
// smoothstep of (x - a) / (b - a); a step at a when a == b.
float smoothstep(float a, float b, float x);

}  // namespace tavro::ui::help_examples
