#pragma once
// review/report_cache.h: the last review report of the main line, rebuilt only when what it was
// built from changed (the document's revisions, the classes' thresholds and names, the line's
// nodes), and the rows of figures per move made on demand (a cache keeps no row per move of a long
// line). The Summary redraws from it every frame.
//   ReportCache cache;
//   refresh_cache(cache, main_line_of(game), store.analyses, classes, {edits, analysis});
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "review/analysis_changes.h"
#include "review/report.h"
#include "review/report_parts.h"

namespace tavro::review {

// One move of the main line with its figures (losses from the mover's side).
struct MoveRow {
  std::optional<double> loss;
  std::optional<double> winrate_drop;
  std::optional<double> lead;
  std::optional<double> winrate;
  std::optional<double> lead_stdev;
  std::optional<MoveClass> move_class;  // present exactly when loss is
  NodeKey node;
  std::uint32_t move_number = 0;
  std::uint32_t visits = 0;
  PlayedMove played;
  std::optional<Vertex> best;  // the engine's first choice before the move
};

// What a cached report was built from: the document's edit and analysis revisions (and which
// document: another game may start its counts over).
struct ReportRevision {
  std::uint64_t document = 0;
  std::uint64_t analysis = 0;
  std::uint64_t record = 0;
  friend bool operator==(const ReportRevision&, const ReportRevision&) = default;
};

struct ReportCache {
  bool built = false;
  ReviewReport report;
  ReportRevision revision;
  std::vector<double> thresholds;
  std::vector<std::string> names;
  std::vector<NodeKey> line;
  std::vector<MoveTally> tallies;  // by place on the line
  std::uint64_t builds = 0;   // how many times it was built whole (for the tests and the benchmark)
  std::uint64_t updates = 0;  // how many times only the changed positions were read again

  void clear() { built = false; }
};

// The figures of each move of the line (nodes without a move get none).
[[nodiscard]] std::vector<MoveRow> move_rows(const GameLine& line, const Analyses& analyses,
                                             const MoveClasses& classes);
// The win rate the node's move lost for its player; none without both analyses.
[[nodiscard]] std::optional<double> winrate_drop(const Analyses& analyses, const LineNode& node);

// Brings the cache up to date; true when it was rebuilt or updated. Thresholds compare as numbers
// (a NaN never equals, so a scheme holding one rebuilds every time rather than showing stale
// figures). With the document's analysis changes, a cache that differs only in its analysis
// revision reads again only the moves of the positions changed since (and the moves after them).
bool refresh_cache(ReportCache& cache, const GameLine& line, const Analyses& analyses,
                   const MoveClasses& classes, ReportRevision revision,
                   const AnalysisChanges* changes = nullptr);

}  // namespace tavro::review
