// The story clock without the toolkit: how it moves, wraps and stands still, and the step a dot
// click lands on.
#include "ui/help_examples/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tavro::ui::help_examples {
namespace {

// Each case feeds its frames to advance in order and looks at the time only at the end. The frames
// matter as pairs: the time moves by the gap between two readings, not by the reading itself.
TEST(FigureClock, FramesOfAStory) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  struct Frame {
    double now;
    bool running;
  };
  struct Case {
    const char* name;
    std::size_t steps;
    // Without a last reading the first frame has no gap to add, so cases that need to move on
    // their only frame set last themselves.
    FigureClock start;
    std::vector<Frame> frames;
    double time;  // after the frames
  };
  // In the resuming case the clock gains 0.05, stands at 70 while that reading is still taken in,
  // then gains 0.05 again, which makes 0.1 and not 60. The negative case with two steps gives 6.4
  // - 1 = 5.4.
  const Case cases[] = {
      {"the first frame stays at 0 whatever the clock says", 3, {}, {{1234.5, true}}, 0.0},
      {"a frame moves on by its gap", 3, {}, {{10, true}, {10.05, true}}, 0.05},
      {"a gap of 10 s moves on by 0.1 only", 3, {}, {{10, true}, {20, true}}, 0.1},
      {"a gap of 1e12 s moves on by 0.1 only", 3, {}, {{0, true}, {1e12, true}}, 0.1},
      {"standing still: pointed at, held or scrolled away", 3, {}, {{10, true}, {11, false}}, 0.0},
      {"resumes without a jump after standing",
       3,
       {},
       {{10, true}, {10.05, true}, {70, false}, {70.05, true}},
       0.1},
      {"time going backwards does not move it", 3, {}, {{10, true}, {5, true}, {5.05, true}}, 0.05},
      {"a NaN input time is passed over", 3, {}, {{10, true}, {NaN, true}, {10.05, true}}, 0.05},
      {"three steps wrap from just under 9.6 to 0",
       3,
       {.last = 0, .time = 9.55},
       {{0.06, true}},
       9.61 - 3 * STEP_WIDE},
      {"a NaN time starts again", 3, {.last = 0, .time = NaN}, {{0.05, true}}, 0.05},
      {"no captions: one step of 3.2 s",
       0,
       {.last = 0, .time = 3.15},
       {{0.1, true}},
       3.25 - STEP_WIDE},
      {"a negative time comes back into the story",
       2,
       {.last = std::nullopt, .time = -1.0},
       {{0, true}},
       2 * STEP_WIDE - 1},
  };
  for (const Case& c : cases) {
    FigureClock clock = c.start;
    for (const Frame& f : c.frames) advance(clock, f.now, f.running, c.steps);
    EXPECT_NEAR(clock.time, c.time, 1e-9) << c.name;
    EXPECT_GE(clock.time, 0.0) << c.name;
    // The end itself is excluded. With no captions step_count still has to give at least one step,
    // or no time could pass.
    EXPECT_LT(clock.time, static_cast<double>(step_count(c.steps)) * STEP_WIDE) << c.name;
  }
}

TEST(FigureClock, StepAndPhase) {
  struct Case {
    double time;
    std::size_t steps;
    std::size_t step;
    float phase;
  };
  // At 3.3 s one step of 3.2 is over and 0.1 / 3.2 = 0.03125 of the next has gone. Negative and
  // NaN times give the very start.
  const Case cases[] = {
      {0.0, 3, 0, 0.0F},   {1.6, 3, 0, 0.5F},  {3.3, 3, 1, 0.03125F}, {9.5, 3, 2, 0.96875F},
      {2.0, 0, 0, 0.625F}, {-1.0, 3, 0, 0.0F}, {100.0, 3, 2, 0.0F},   {std::nan(""), 3, 0, 0.0F},
  };
  for (const Case& c : cases) {
    const StepPhase at = step_phase(c.time, c.steps);
    EXPECT_EQ(at.step, c.step) << c.time;
    // For 100 s only the last step and the phase's range are checked; the 0.0F in its row is not
    // compared.
    if (c.time < 50) {
      EXPECT_NEAR(at.phase, c.phase, 1e-4) << c.time;
    }
    EXPECT_GE(at.phase, 0.0F) << c.time;
    EXPECT_LT(at.phase, 1.0F) << c.time;
  }
}

TEST(FigureClock, ADotClickLandsOnTheStartOfItsStep) {
  for (std::size_t i = 0; i < 64; ++i) {
    // Going there and back must be exact for every index, as a rounding error downwards would pick
    // the step before.
    const StepPhase at = step_phase(dot_time(i), 64);
    EXPECT_EQ(at.step, i) << i;
    EXPECT_LT(at.phase, 1e-5F) << i;
  }
  // With the narrow 3.2 the same clicks land on the step before, nearly at its end.
  const StepPhase narrow = step_phase(13 * 3.2, 64);
  EXPECT_EQ(narrow.step, 12u);
}

TEST(FigureClock, TheLastMomentOfTheStoryStaysOnItsLastStep) {
  // Just under the end, the single-precision time rounds up to the end itself.
  const double end = 3 * STEP_WIDE;
  // The largest double below the end of three steps; the answer must be step 2, never a step 3
  // that has no caption.
  const StepPhase at = step_phase(std::nextafter(end, 0.0), 3);
  EXPECT_EQ(at.step, 2u);
  EXPECT_LT(at.phase, 1.0F);
}

TEST(FigureClock, Smoothstep) {
  EXPECT_EQ(smoothstep(-1.0F), 0.0F);
  EXPECT_EQ(smoothstep(0.5F), 0.5F);
  EXPECT_EQ(smoothstep(2.0F), 1.0F);
  EXPECT_EQ(smoothstep(std::nanf("")), 0.0F);
  // 0.3 lies a quarter of the way from 0.2 to 0.6, and 0.25 * 0.25 * (3 - 2 * 0.25) = 0.15625.
  EXPECT_NEAR(smoothstep(0.2F, 0.6F, 0.3F), 0.15625F, 1e-6);
  // Equal edges would divide by zero; the result is a hard switch instead, 0 below the edge and 1
  // from the edge on.
  EXPECT_EQ(smoothstep(0.4F, 0.4F, 0.39F), 0.0F);
  EXPECT_EQ(smoothstep(0.4F, 0.4F, 0.4F), 1.0F);
}

}  // namespace
}  // namespace tavro::ui::help_examples
