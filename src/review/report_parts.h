#pragma once
// review/report_parts.h: the review of a line taken move by move, so that a view kept over a
// line can read again only the moves whose positions changed: one move's part of the report, the
// report added up from the parts, one move's highlight, and the selection among loss findings
// already found. build_report, highlights and select_findings are made of these.
//   std::vector<MoveTally> parts;
//   for (const auto& node : line.nodes) parts.push_back(move_tally(analyses, classes, node));
//   ReviewReport report = report_of(parts, classes);
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "review/report.h"

namespace tavro::review {

// One move's part in a review report, worked out from the move's own analysis and its parent's.
struct MoveTally {
  bool counted = false;     // a move whose loss is known (both root summaries)
  std::uint8_t colour = 0;  // 0 Black, 1 White
  MoveClass move_class = 0;
  double loss = 0;  // at least 0 (a NaN counts as 0)
  double weight = 0;
  double adjusted = 0;
  bool top = false;       // the engine's first choice, its search of the position done
  bool approved = false;  // the first choice, or among the first five and under half a point
};
[[nodiscard]] MoveTally move_tally(const Analyses& analyses, const MoveClasses& classes,
                                   const LineNode& node);
// The report of the moves' tallies, added up in their order.
[[nodiscard]] ReviewReport report_of(std::span<const MoveTally> tallies,
                                     const MoveClasses& classes);

// The move's highlight, as highlights() finds it: the engine's first choice that was the only
// good move or that its policy rated low; none without one.
[[nodiscard]] std::optional<Finding> move_highlight(const Analyses& analyses,
                                                    const MoveClasses& classes,
                                                    const FindingSettings& settings,
                                                    const LineNode& node, std::uint8_t width,
                                                    std::uint8_t height);
// select_findings over loss findings already found, in line order.
[[nodiscard]] SelectedFindings select_from(const std::vector<Finding>& candidates,
                                           const MoveClasses& classes,
                                           const FindingSettings& settings);

}  // namespace tavro::review
