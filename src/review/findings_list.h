#pragma once
// review/findings_list.h: the findings of a line under the findings filter, and the walk over
// them. Every count, box and step of the interface reads the same list, so they agree.
//   auto kept = filtered_findings(line, analyses, classes, settings, filter);
//   auto nodes = finding_nodes(kept);
//   auto to = finding_target(keys, index, nodes, true);   // the position before the next one
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "review/findings_filter.h"
#include "review/report.h"

namespace tavro::review {

// The findings the filter keeps on the line, in line order (by move number; a loss before a
// highlight of the same move). Under All a move that is both a loss and a highlight is listed
// once, as the highlight (the chart marks it so), so counts and steps see one finding per move.
[[nodiscard]] std::vector<Finding> filtered_findings(const GameLine& line, const Analyses& analyses,
                                                     const MoveClasses& classes,
                                                     const FindingSettings& settings,
                                                     const FindingsFilter& filter);

[[nodiscard]] std::vector<NodeKey> finding_nodes(const std::vector<Finding>& findings);

// The index into `line` of the position to go to for the next (forward) or previous finding
// from line[current]: always the position before a finding's move. Forward takes the first
// finding after the current node, or the one after it when the board already stands before it;
// backward takes the current move's own position when it is a finding, else the last finding
// before the current node. None at the ends (no wrap-around) or when current is off the line.
[[nodiscard]] std::optional<std::size_t> finding_target(std::span<const NodeKey> line,
                                                        std::size_t current,
                                                        std::span<const NodeKey> findings,
                                                        bool forward);

struct FindingsStatus {
  std::optional<std::size_t> at;  // 1-based; none when the board is on no finding
  std::size_t total = 0;
};
// Where the board is among the findings: on finding k when the next move on the line is
// finding k (the board stands before it), else when the current move itself is finding k.
[[nodiscard]] FindingsStatus findings_status(std::span<const NodeKey> line,
                                             std::optional<std::size_t> current,
                                             std::span<const NodeKey> findings);

// The index into `line` of the position before the n-th finding (1-based); none past the end or
// for a finding at the root.
[[nodiscard]] std::optional<std::size_t> before_finding(std::span<const NodeKey> line,
                                                        std::span<const NodeKey> findings,
                                                        std::size_t n);

}  // namespace tavro::review
