#pragma once
// The texts of the Engine Stats panel and of the engine status popover's summary, row by row, in
// the interface language: each row's name, its figure ("—" when the figure is not known) and, for
// the rates, the points of its graph. The drawing takes these rows as they are.
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/analysis/engine_stats.h"

namespace tavro::app::analysis::engine_stats {

inline constexpr std::string_view UNKNOWN = "\u2014";  // an em dash: a figure that is not known

struct StatsRow {
  bool heading = false;
  std::string name;
  std::optional<std::string> figure;         // none: drawn as a dimmed "—"
  std::optional<std::vector<double>> graph;  // rate rows only
};

// What the panel shows beside the samples (gathered from the App each time it is drawn).
struct StatsView {
  std::string state;  // the State row's text
  std::optional<std::string> version;
  std::optional<std::string> build_hash;
  std::optional<std::string> model;
  double report_interval = 0.2;  // seconds
  std::uint32_t restarts = 0;
};

// "board-stats-ms" with the milliseconds as a whole number.
std::string ms_text(double milliseconds);
// Text of a figure or UNKNOWN, as the panel draws it.
std::string shown(const StatsRow& row);

std::vector<StatsRow> panel_rows(const std::deque<StatsSample>& history, const StatsView& view);
// The popover's summary; `analysed` is how many positions of the open game have been analysed.
std::vector<StatsRow> summary_rows(const std::deque<StatsSample>& history, const StatsView& view,
                                   std::uint64_t analysed);

}  // namespace tavro::app::analysis::engine_stats
