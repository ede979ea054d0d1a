#pragma once
// game/zobrist.h: the position hash table. One 64-bit value per point of a 52x52 grid and
// colour, index (y * 52 + x) * 2 + colour (0 black, 1 white), filled once on first use with
// consecutive SplitMix64 outputs from a fixed seed, so every run hashes alike.

#include <array>
#include <cstddef>
#include <cstdint>

namespace tavro::game::zobrist {

inline constexpr std::size_t SIDE = 52;
inline constexpr std::size_t SIZE = SIDE * SIDE * 2;  // 5408
inline constexpr std::uint64_t SEED = 0x005EED0F5EED0F5EULL;

// The whole table; built at most once, safe from any thread.
const std::array<std::uint64_t, SIZE>& values();

// The value of a stone of colour index `color` (0 black, 1 white) at (x, y).
inline std::uint64_t value(std::uint8_t x, std::uint8_t y, std::uint8_t color) {
  return values()[(static_cast<std::size_t>(y) * SIDE + x) * 2 + color];
}

}  // namespace tavro::game::zobrist
