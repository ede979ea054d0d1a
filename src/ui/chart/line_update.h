#pragma once
// ui/chart/line_update.h: the line record and the chart series taken position by position, so
// that a series kept over a line can read again only the positions whose analyses changed: what
// one position gives the record, the findings each move could make (the selection among them is
// the line's), and the series brought up to date after answers for some positions.
//
//   PlaceFindings found;
//   ChartSeries s = chart_series::build(line, komi, analyses, context, found);
//   ...answers for `changed` arrive...
//   if (!chart_series::update(s, found, line, analyses, context, changed)) s = build(...);
//
// Pure: no toolkit, no App.
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "review/findings_by_place.h"
#include "ui/chart/line_data.h"
#include "ui/chart/series.h"

namespace tavro::ui::chart {

// What one position's own analysis and its parent's give the record: its summary's figures, the
// loss of the move into it with its class, and the area counted from its ownership.
struct PlaceFigures {
  std::optional<float> score;
  std::optional<float> winrate;
  std::optional<float> spread;
  std::optional<float> loss;
  std::pair<bool, std::uint8_t> klass{false, 1};
  Territory territory;
};

// The findings each move of a line could make, by place: its loss finding, and its highlight
// when the filter asks for highlights.
using PlaceFindings = review::FindingsByPlace;

// The figures of the position at `place` on the line (komi: the record's, already finite).
[[nodiscard]] PlaceFigures place_figures(const review::GameLine& line, std::size_t place,
                                         const review::Analyses& analysis, const LineFilter& filter,
                                         float komi);
// The findings the move at `place` could make under the filter (classes: the filter's).
void find_at(PlaceFindings& found, const review::GameLine& line, std::size_t place,
             const review::Analyses& analysis, const LineFilter& filter,
             const review::MoveClasses& classes);
// The line's finding marks from the findings by place: the filter's selection, none where the
// next move is the question.
[[nodiscard]] std::vector<FindingMark> marks_of(const review::GameLine& line,
                                                const PlaceFindings& found,
                                                const LineFilter& filter,
                                                const std::vector<bool>& hidden_next);
// LineData::build, also handing back the findings by place. Without `whole` the labels and
// Black's areas stay empty: the chart series keeps neither (it names a move's point when asked,
// ChartSeries::vertex, and reads the areas from the territory), and for a long line naming every
// move is most of the record's cost.
[[nodiscard]] LineData build_line_data(const review::GameLine& line, double komi,
                                       const review::Analyses& analysis, const LineFilter& filter,
                                       PlaceFindings& found, bool whole = true);

}  // namespace tavro::ui::chart

namespace tavro::ui::chart {
// chart_series::build, also handing back the findings by place that update() reads.
chart::ChartSeries build(const review::GameLine& line, double komi,
                         const review::Analyses& analyses, const chart::ReviewContext& context,
                         chart::PlaceFindings& found);
// Brings a series built for the same line under the same context up to date after the analyses
// of the `changed` nodes changed: their positions and the moves played from them are read again,
// the marks and the decided stretches worked out again over the line. False (the series as it
// was) when the series is not of this line: build it afresh.
bool update(chart::ChartSeries& series, chart::PlaceFindings& found, const review::GameLine& line,
            const review::Analyses& analyses, const chart::ReviewContext& context,
            std::span<const game::NodeKey> changed);
}  // namespace tavro::ui::chart
