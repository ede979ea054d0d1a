#pragma once
// ui/help_examples/navigate/findings.h: the findings of the sample game's main line under the
// reader's classes and findings settings, kept in a figure's state and made again only when one
// of their inputs changes; the findings box the Move Controls row shows for a node; and the walk
// Next Finding makes from the start, with its captions.
//
//   const navigate::CachedFindings& f = navigate::cached_findings(state.findings, demo, context);
//   auto steps = navigate::finding_walk(navigate::finding_indices(f.findings));
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "help/figures_start.h"
#include "review/findings_filter.h"
#include "review/report.h"
#include "ui/chart/series.h"
#include "ui/help_examples/figure.h"
#include "ui/help_examples/kit/demo.h"

namespace tavro::ui::help_examples::navigate {

// Everything the findings are made from.
struct FindingsKey {
  std::vector<double> thresholds;
  tavro::review::FindingSettings settings;
  tavro::review::FindingsFilter filter;
  float ownership_threshold = 0;
  bool operator==(const FindingsKey& o) const;
};
struct CachedFindings {
  FindingsKey key;
  chart::ChartSeries series;                     // the chart's series with its findings marks
  std::vector<tavro::review::Finding> findings;  // what Next Finding walks, in line order
  bool known = false;  // every position of the line has the engine's figures
};
struct FindingsCache {
  std::optional<CachedFindings> entry;
  std::size_t builds = 0;  // how often the findings were made
};
// The key of the reader's settings (the findings filter is a new window's: every finding).
FindingsKey findings_key(const FigureContext& context);
// The cached findings, made again when the key differs from the one they were made for.
const CachedFindings& cached_findings(FindingsCache& cache, const Demo& demo,
                                      const FigureContext& context);

// The findings box for the node: which finding the board is on and how many there are.
struct FindingsBox {
  std::optional<std::uint32_t> at;  // 1-based
  std::uint32_t total = 0;
  bool known = false;
};
FindingsBox findings_box(const Demo& demo, const CachedFindings& findings, game::NodeKey node);

// The move numbers of the findings, rising, each once.
std::vector<std::size_t> finding_indices(const std::vector<tavro::review::Finding>& findings);
// The positions Next Finding stops at from the start: 0, then before each next finding (one that
// is the very next move is stepped over).
std::vector<std::size_t> finding_stops(const std::vector<std::size_t>& findings);
struct FindingStep {
  std::size_t from = 0;
  keymap::Action command = keymap::Action::NextMistake;
  std::size_t to = 0;
  bool operator==(const FindingStep&) const = default;
};
// The walk: Next Finding from stop to stop, then Previous Finding back once and Next Move onto
// that finding (when there is one above the start).
std::vector<FindingStep> finding_walk(const std::vector<std::size_t>& findings);
// The captions: the intro, "none" when the walk is empty, one per step.
std::vector<std::string> walk_captions(const std::vector<FindingStep>& steps,
                                       const std::vector<tavro::review::Finding>& findings,
                                       const tavro::review::MoveClasses& classes,
                                       const tavro::help::examples::navigate::KeyRule& key);

}  // namespace tavro::ui::help_examples::navigate
