#pragma once
// review/lossmap.h: board overlays from the engine's ownership: where a move gave ground, summed
// over nine regions of the board, and which chains the engine expects to be captured.

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace tavro::review {

struct LossMap {
  std::vector<float> grid;                               // ownership lost per point, mover's side
  std::vector<std::pair<double, std::uint8_t>> regions;  // (sum, region 0..8), largest |sum| first
  double total = 0;
};

// Regions are 3 * row third + column third (0 top left ... 8 bottom right). None when either
// list is not width * height long.
[[nodiscard]] std::optional<LossMap> loss_by_thirds(std::span<const float> before,
                                                    std::span<const float> after,
                                                    std::uint8_t width, std::uint8_t height,
                                                    double threshold, bool mover_is_white);

struct DeadPoint {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const DeadPoint&, const DeadPoint&) = default;
};

// Chains (stones of one colour connected directly) whose mean ownership from their own side is
// below -threshold; their points in chain order, chains in the order their first point is met.
// cells: row-major, 0 empty, 1 black, 2 white. None when the ownership has the wrong length.
[[nodiscard]] std::optional<std::vector<DeadPoint>> dead_stones_from_ownership(
    std::span<const std::uint8_t> cells, std::uint8_t width, std::uint8_t height,
    std::span<const float> ownership, double threshold);

}  // namespace tavro::review
