/*
 * Works out two overlays from ownership values: the ground a move lost, summed by thirds of the
 * board, and the points of chains whose ownership goes against them. The two calculations share no
 * state; both read their lists row by row, as y * width + x, and return none when a length does
 * not match the board.
 */
#include "review/lossmap.h"

#include <algorithm>
#include <cmath>

namespace tavro::review {

namespace {

// The remainder goes to the middle: size 19 splits into 0-5, 6-12 and 13-18, size 8 into 0-1, 2-5
// and 6-7. Below 3 everything is in the first third.
int third(int c, int size) {
  if (size < 3) return 0;
  int k = size / 3;
  if (c < k) return 0;
  if (c >= size - k) return 2;
  return 1;
}

}  // namespace

std::optional<LossMap> loss_by_thirds(std::span<const float> before, std::span<const float> after,
                                      std::uint8_t width, std::uint8_t height, double threshold,
                                      bool mover_is_white) {
  std::size_t n = std::size_t(width) * height;
  if (before.size() != n || after.size() != n) return std::nullopt;
  LossMap m;
  m.grid.resize(n);
  double sums[9] = {};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::size_t i = std::size_t(y) * width + x;
      // Positive means lost by the mover. For Black, 0.6 before and 0.1 after gives 0.5; for White
      // the same change gives -0.5.
      float v = mover_is_white ? after[i] - before[i] : before[i] - after[i];
      m.grid[i] = v;
      sums[3 * third(y, height) + third(x, width)] += v;
    }
  }
  for (int r = 0; r < 9; ++r) {
    m.total += sums[r];
    // The total takes in regions under the threshold too, and a large gain is listed as well as a
    // large loss.
    if (std::fabs(sums[r]) >= threshold) m.regions.emplace_back(sums[r], std::uint8_t(r));
  }
  std::stable_sort(m.regions.begin(), m.regions.end(), [](const auto& a, const auto& b) {
    return std::fabs(a.first) > std::fabs(b.first);
  });
  return m;
}

std::optional<std::vector<DeadPoint>> dead_stones_from_ownership(
    std::span<const std::uint8_t> cells, std::uint8_t width, std::uint8_t height,
    std::span<const float> ownership, double threshold) {
  std::size_t n = std::size_t(width) * height;
  if (ownership.size() != n || cells.size() != n) return std::nullopt;
  std::vector<DeadPoint> out;
  std::vector<std::uint8_t> counted(n, 0);
  std::vector<std::size_t> chain, stack;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint8_t colour = cells[i];
    if (colour == 0 || counted[i]) continue;
    chain.clear();
    stack.assign(1, i);
    counted[i] = 1;
    while (!stack.empty()) {
      std::size_t p = stack.back();
      stack.pop_back();
      chain.push_back(p);
      std::size_t y = p / width, x = p % width;
      std::size_t nb[4];
      int k = 0;
      if (y > 0) nb[k++] = p - width;
      if (y + 1 < height) nb[k++] = p + width;
      if (x > 0) nb[k++] = p - 1;
      if (x + 1 < width) nb[k++] = p + 1;
      for (int j = 0; j < k; ++j) {
        if (cells[nb[j]] == colour && !counted[nb[j]]) {
          // Marked when pushed, not when popped, so a point reached from two neighbours enters the
          // chain once.
          counted[nb[j]] = 1;
          stack.push_back(nb[j]);
        }
      }
    }
    double sum = 0;
    for (std::size_t p : chain) sum += ownership[p];
    double mean = sum / double(chain.size());
    // Ownership is positive for Black, so White's mean is turned round: 0.8 becomes -0.8, which is
    // below -0.5.
    if (colour == 2) mean = -mean;
    if (mean < -threshold) {
      for (std::size_t p : chain) out.push_back({std::uint8_t(p % width), std::uint8_t(p / width)});
    }
  }
  return out;
}

}  // namespace tavro::review
