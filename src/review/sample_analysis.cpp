/*
 * Builds a complete analysis for a position from arithmetic and one generator seeded by the move
 * number. The figures are drawn in a fixed order: root, ownership, policy, then candidates.
 * Adding, removing or moving a draw therefore changes all the figures after it. The list of empty
 * points made for the policy is reused and reordered to pick the candidates, whose priors are read
 * back from that policy.
 */
#include "review/sample_analysis.h"

#include <algorithm>
#include <vector>

namespace tavro::review {
namespace {

// A small fixed-sequence generator (the same numbers on every run and platform).
class Numbers {
 public:
  explicit Numbers(std::uint64_t seed)
      : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}
  std::uint32_t next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    // Keeps the top 31 bits, because the low bits of such a generator repeat with short periods.
    // unit() divides by 2^31 to match, so it never reaches 1.
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Uniform in [0, 1).
  double unit() { return static_cast<double>(next()) / 2147483648.0; }

 private:
  std::uint64_t state_;
};

}  // namespace

NodeAnalysis sample_analysis(std::span<const std::uint8_t> cells, std::uint8_t width,
                             std::uint8_t height, std::size_t move, std::size_t moves,
                             std::size_t candidates, std::size_t line_length, bool mover_view) {
  const double side = mover_view && move % 2 == 1 ? -1.0 : 1.0;
  const std::size_t points = std::size_t(width) * height;
  Numbers n(move + 1);
  NodeAnalysis a;
  // The floor of 1 avoids dividing by zero when moves is 0.
  const double drift =
      static_cast<double>(move) / static_cast<double>(std::max<std::size_t>(moves, 1));
  RootInfo root;
  root.visits = 1000 + n.next() % 500;
  root.winrate = std::clamp(0.45 + 0.3 * drift + (n.unit() - 0.5) * 0.1, 0.01, 0.99);
  root.score_lead = -2.0 + 12.0 * drift + (n.unit() - 0.5) * 3.0;
  root.score_stdev = 8.0 + n.unit() * 4.0;
  a.root = root;
  // Points past the end of a short span read as empty.
  auto cell = [&](std::size_t i) -> std::uint8_t { return i < cells.size() ? cells[i] : 0; };
  std::vector<float> ownership(points);
  for (std::size_t i = 0; i < points; ++i) {
    const float side = cell(i) == 1 ? 0.8F : cell(i) == 2 ? -0.8F : 0.0F;
    ownership[i] = std::clamp(side + static_cast<float>(n.unit() - 0.5) * 0.4F, -1.0F, 1.0F);
  }
  a.ownership = std::move(ownership);
  // The policy: spread over the empty points, illegal (negative) on the stones, a little on pass.
  std::vector<float> policy(points + 1, -1.0F);
  std::vector<std::uint32_t> empty;
  for (std::size_t i = 0; i < points; ++i) {
    if (cell(i) == 0) empty.push_back(static_cast<std::uint32_t>(i));
  }
  double total = 0;
  for (auto i : empty) {
    policy[i] = static_cast<float>(n.unit() * n.unit());
    total += policy[i];
  }
  policy[points] = 0.001F;
  // The 0.001 given to pass is counted in the divisor, so the legal entries sum to about 1.
  for (auto i : empty) policy[i] = static_cast<float>(policy[i] / (total + 0.001));
  a.policy = std::move(policy);
  // Candidates on distinct empty points, best first, each with a line from it.
  const std::size_t count = std::min(candidates, empty.size());
  std::uint32_t visits = root.visits / 2;
  for (std::size_t c = 0; c < count; ++c) {
    // One step of a partial shuffle: the pick comes from places c onward and is swapped into place
    // c, so no point is chosen twice. As count is at most empty.size(), the divisor is at least 1.
    const std::size_t pick = c + n.next() % (empty.size() - c);
    std::swap(empty[c], empty[pick]);
    const auto at = empty[c];
    Candidate cand;
    cand.move =
        Vertex::at(static_cast<std::uint8_t>(at % width), static_cast<std::uint8_t>(at / width));
    cand.visits = visits;
    // Each candidate gets three quarters of the visits before it, rounded down: 600, 450, 337,
    // 252, and never below 1.
    visits = std::max<std::uint32_t>(1, visits * 3 / 4);
    // With side at -1, later candidates rise above the root figure: c = 2 gives the root's win
    // rate plus 0.008, which is worse for White.
    cand.winrate = std::clamp(root.winrate - side * 0.004 * static_cast<double>(c), 0.0, 1.0);
    cand.score_lead = root.score_lead - side * 0.3 * static_cast<double>(c);
    cand.prior = (*a.policy)[at];
    cand.order = static_cast<std::uint32_t>(c);
    cand.pv.push_back(cand.move);
    for (std::size_t m = 1; m < line_length; ++m) {
      // Later moves of the line are drawn with replacement, so a point may appear in it more than
      // once.
      const auto p = empty[n.next() % empty.size()];
      cand.pv.push_back(
          Vertex::at(static_cast<std::uint8_t>(p % width), static_cast<std::uint8_t>(p / width)));
    }
    a.candidates.emplace(cand.move, std::move(cand));
  }
  a.visits_requested = 1000;
  a.completed = true;
  a.origin = AnalysisOrigin::Engine;
  return a;
}

}  // namespace tavro::review
