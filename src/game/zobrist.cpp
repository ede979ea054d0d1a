/*
 * Builds the hash table on the first call to values() and returns the same array by reference
 * afterwards.
 */
#include "game/zobrist.h"

namespace tavro::game::zobrist {

namespace {

std::array<std::uint64_t, SIZE> build() {
  std::array<std::uint64_t, SIZE> table{};
  std::uint64_t state = SEED;
  for (auto& v : table) {
    // The state advances before mixing, so the raw seed is never mixed itself; unsigned overflow
    // wraps by design.
    state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    v = z ^ (z >> 31);
  }
  return table;
}

}  // namespace

const std::array<std::uint64_t, SIZE>& values() {
  // A function-local static: built once, thread-safe.
  static const std::array<std::uint64_t, SIZE> table = build();
  return table;
}

}  // namespace tavro::game::zobrist
