/*
 * Checks the conversion from floating point to integers, where a plain cast of NaN or of a value
 * outside the target's range would be undefined behaviour.
 */
#include "app/analysis/saturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace tavro::app::analysis {
namespace {

TEST(SaturatingRound, HandlesNanInfinitiesAndRangeEnds) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(saturating_round<std::int64_t>(nan), 0);
  EXPECT_EQ(saturating_round<std::int64_t>(inf), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(saturating_round<std::int64_t>(-inf), std::numeric_limits<std::int64_t>::min());
  // Just above 2^63, about 9.22e18, so it must stop at the maximum; 2e19 does the same for 2^64.
  EXPECT_EQ(saturating_round<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(saturating_round<std::uint64_t>(-3.0), 0u);
  EXPECT_EQ(saturating_round<std::uint64_t>(2e19), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(saturating_round<std::uint8_t>(300.0), 255);
  EXPECT_EQ(saturating_round<std::uint8_t>(nan), 0);
}

// Halves move away from zero, so 2.5 gives 3 and not the even 2. The floor goes towards negative
// infinity, which takes -0.1 to -1.
TEST(SaturatingRound, RoundsHalfAwayFromZero) {
  EXPECT_EQ(saturating_round<int>(0.5), 1);
  EXPECT_EQ(saturating_round<int>(0.4), 0);
  EXPECT_EQ(saturating_round<int>(-0.5), -1);
  EXPECT_EQ(saturating_round<int>(2.5), 3);
  EXPECT_EQ(saturating_floor<int>(2.9), 2);
  EXPECT_EQ(saturating_floor<int>(-0.1), -1);
}

}  // namespace
}  // namespace tavro::app::analysis
