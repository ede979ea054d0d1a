#pragma once
// base/saturating.h: unsigned 32-bit sums and products that stop at the largest value rather than
// wrap (visit budgets doubled, pass counters, search targets).
//
//   auto visits = base::saturating_mul(max_visits, multiplier);
#include <cstdint>
#include <limits>

namespace tavro::base {

inline std::uint32_t saturating_mul(std::uint32_t a, std::uint32_t b) {
  std::uint64_t r = static_cast<std::uint64_t>(a) * b;
  return r > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                       : static_cast<std::uint32_t>(r);
}

inline std::uint32_t saturating_add(std::uint32_t a, std::uint32_t b) {
  std::uint64_t r = static_cast<std::uint64_t>(a) + b;
  return r > std::numeric_limits<std::uint32_t>::max() ? std::numeric_limits<std::uint32_t>::max()
                                                       : static_cast<std::uint32_t>(r);
}

}  // namespace tavro::base
