#pragma once
// ui/chart/chart_state.h: the chart series of the current line with what it was built from,
// and the chart hover slots the boards read (the chart panels' state, kept by the dock:
// dock_view::DockStates::chart).
//
// Not here: building the series (ui/panels/chart/chart_data.h), the drawing (ui/panels/chart).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/chart/line_update.h"
#include "ui/chart/series.h"

namespace tavro::ui::chart {

// What the series depends on; a change of any member rebuilds it.
struct SeriesKey {
  // The line, known by its length and its end while the game is unchanged (it is the path from
  // the root to its end): a long line is not copied and compared each frame.
  std::size_t line_length = 0;
  game::NodeKey line_end;
  review::FindingsFilter filter;
  std::optional<game::NodeKey> question;
  std::uint64_t document = 0;
  std::uint64_t revision = 0;
  std::uint64_t analysis_revision = 0;
  std::uint64_t game_changes = 0;
  std::vector<double> thresholds;
  std::vector<std::string> names;
  std::uint32_t findings_target = 0, floor_class = 0, prior_rank = 0;
  double highlight_margin = 0;
  std::uint32_t full_budget = 0;
  float ownership_threshold = 0;
  std::string language;
  std::uint8_t coordinates = 0;
  bool operator==(const SeriesKey&) const = default;
};

struct ChartState {
  std::optional<SeriesKey> key;
  ChartSeries series;
  PlaceFindings findings;     // the series' findings by place, for its updates
  std::uint64_t builds = 0;   // how many times the series was built whole (tests, benchmarks)
  std::uint64_t updates = 0;  // how many times only the changed positions were read again
  // The move the pointer rests on in a chart, for the boards: its move drawn, or its position.
  std::optional<game::NodeKey> hover_move;
  std::optional<game::NodeKey> hover_position;
  // The slots as the frame before left them (a change asks for one more frame).
  std::optional<game::NodeKey> hover_before_move;
  std::optional<game::NodeKey> hover_before_position;
  std::uint64_t hover_frame = ~0ULL;  // the frame whose first chart emptied the slots
};

}  // namespace tavro::ui::chart
