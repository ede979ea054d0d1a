#pragma once
// ui/chart/series.h: the score chart's record of the current line, one entry per position: the
// score lead, win rate, area count, the move's loss and class, and the findings mark under it.
// Every value is from Black's side; a position without a value leaves a gap, never a zero.
//
// Not here: painting the series (paint.h), keeping it between frames (chart_state.h).
//
//   ReviewContext context{.filter = filter, .classes = classes, .full_budget = 500};
//   ChartSeries s = chart_series::build(line, komi, store.analyses, context);
//
// Pure: no toolkit, no App. The App keeps one for the current line (chart_cache.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "review/findings_filter.h"
#include "review/line.h"
#include "review/report.h"
#include "ui/chart/line_data.h"

namespace tavro::ui::chart {

enum class Measure : std::uint8_t { Points = 0, Winrate = 1, Territory = 2 };

// What has_any, has_marks and index_of worked out over a series, kept for the next frames; a copy
// starts without it (a copy may be changed before it is read).
struct SeriesSummary {
  std::array<std::int8_t, 3> any{-1, -1, -1};  // by measure: -1 not yet known
  std::int8_t marks = -1;
  std::size_t last_found = 0;  // where index_of last found a node
  SeriesSummary() = default;
  SeriesSummary(const SeriesSummary& /*other*/) {}
  SeriesSummary& operator=(const SeriesSummary& /*other*/) {
    any = {-1, -1, -1};
    marks = -1;
    last_found = 0;
    return *this;
  }
  ~SeriesSummary() = default;
};

struct ChartSeries {
  std::vector<game::NodeKey> keys;
  std::vector<std::optional<float>> score;
  std::vector<std::optional<float>> winrate;
  std::vector<std::pair<bool, std::uint8_t>> loss_class;
  std::vector<review::Vertex> played;        // the move's point (a pass without one)
  std::vector<std::uint8_t> mover;           // 0 Black, 1 White, 2 no move
  std::vector<std::optional<float>> change;  // points the move lost (positive = lost)
  std::vector<std::optional<float>> score_stdev;
  std::vector<bool> hidden;                                  // the move guess mode asks about
  std::vector<std::optional<std::pair<float, float>>> area;  // Black's, White's with komi
  std::vector<StripMark> marks;
  std::vector<review::DecidedStretch> decided;
  std::uint32_t opening_end = 0;
  std::uint32_t endgame_start = 0;
  float komi = 0;
  float board_points = 0;
  std::uint8_t board_height = 19;

  [[nodiscard]] std::size_t size() const { return keys.size(); }
  [[nodiscard]] std::size_t last() const { return keys.empty() ? 0 : keys.size() - 1; }
  // The move's coordinate in the coordinates in force: none without a move, empty for a pass
  // (named when asked, not kept for every move of a long line).
  [[nodiscard]] std::optional<std::string> vertex(std::size_t i) const;
  // The position of the node on the line; none when it is not on it.
  [[nodiscard]] std::optional<std::size_t> index_of(game::NodeKey key) const;
  // The measure's value at a position: the lead, the win rate or Black's area count.
  [[nodiscard]] std::optional<float> value(Measure m, std::size_t i) const;
  // Whether any position holds a value of the measure (worked out once: a series is built whole,
  // then only read, every frame).
  [[nodiscard]] bool has_any(Measure m) const;
  // Whether any mark has a side (worked out once, as has_any).
  [[nodiscard]] bool has_marks() const;

  // What the reads above worked out, kept for the next frames (not for writing).
  mutable SeriesSummary summary_;
};

struct ReviewContext {
  review::FindingsFilter filter;
  review::MoveClasses classes = review::MoveClasses::defaults();
  review::FindingSettings findings;
  std::uint32_t full_budget = 0;  // visits of a full findings search
  float ownership_threshold = 0.12F;
  std::optional<game::NodeKey> question;  // guess mode's question node
};

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
// The series of the line, read from its LineData. The line's moves name their points with the
// interface's coordinates.
chart::ChartSeries build(const review::GameLine& line, double komi,
                         const review::Analyses& analyses, const chart::ReviewContext& context);
// The series of a line record already built; `played` holds each move's point (a pass for a node
// without a move), as many as the record's entries.
chart::ChartSeries from_line_data(chart::LineData data, std::vector<review::Vertex> played,
                                  std::uint8_t board_height);
}  // namespace tavro::ui::chart
