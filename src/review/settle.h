#pragma once
// review/settle.h: when an open-ended search of one position has settled: its win rate and
// score, and those of every shown candidate, held still over a window of time and visits; or
// when it has run past its time or visit limit.
//   SettleWindow window;
//   auto verdict = settle(window, config, sample, std::chrono::steady_clock::now());

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <tuple>
#include <vector>

#include "review/analysis.h"

namespace tavro::review {

using SettleClock = std::chrono::steady_clock;

struct SettleSample {
  std::vector<std::tuple<Vertex, double, double>> candidates;  // (move, win rate, score lead)
  NodeKey node;
  double winrate = 0;
  double score = 0;
  std::uint32_t visits = 0;
  SettleClock::time_point time{};  // set by settle()
};

struct SettleWindow {
  std::deque<SettleSample> samples;  // oldest first
  std::optional<SettleClock::time_point> start;
  void clear() {
    samples.clear();
    start.reset();
  }
};

struct SettleConfig {
  double winrate_tolerance = 0.001;
  double score_tolerance = 0.1;
  double window_seconds = 5.0;
  double max_seconds = 600.0;  // 0 or less: no time limit
  std::uint32_t window_visits = 3000;
  std::uint32_t max_visits = 500000;  // 0: no visit limit

  // From the settings' values; a negative or non-finite float falls back to its default.
  static SettleConfig from_settings(double winrate_percent, double score, double seconds,
                                    double max_seconds, std::uint32_t visits,
                                    std::uint32_t max_visits);
};

enum class SettleVerdict : std::uint8_t { Continue = 0, Settled = 1, Limit = 2 };

[[nodiscard]] SettleVerdict settle(SettleWindow& window, const SettleConfig& config,
                                   SettleSample sample, SettleClock::time_point now);

}  // namespace tavro::review
