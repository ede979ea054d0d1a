#pragma once
// app/analysis/saturate.h: a computed floating-point figure as an integer without undefined
// behaviour: rounded or floored, then saturated to the integer type's range.
//   auto px = analysis::saturating_round<int>(x * scale);   // NaN gives 0, 1e30 the largest int
#include <cmath>
#include <concepts>
#include <limits>

namespace tavro::app::analysis {

// Rounds half away from zero and saturates to T's range; not-a-number gives 0. Every conversion
// of a computed floating-point figure to an integer goes through here: a plain cast of NaN or of
// a value outside T's range is undefined.
template <std::integral T>
constexpr T saturating_round(double value) {
  if (std::isnan(value)) return T{0};
  const double r = std::round(value);
  // The top of T converted to double may round up past the range (2^63 for int64), so compare
  // against that and saturate at or above it.
  constexpr double top = static_cast<double>(std::numeric_limits<T>::max());
  constexpr double bottom = static_cast<double>(std::numeric_limits<T>::min());
  if (r >= top) return std::numeric_limits<T>::max();
  if (r <= bottom) return std::numeric_limits<T>::min();
  return static_cast<T>(r);
}

// Like saturating_round but takes the whole part (toward minus infinity) first.
template <std::integral T>
constexpr T saturating_floor(double value) {
  if (std::isnan(value)) return T{0};
  return saturating_round<T>(std::floor(value));
}

}  // namespace tavro::app::analysis
