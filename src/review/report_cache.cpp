#include "review/report_cache.h"

#include <algorithm>
#include <cmath>

#include "review/line_places.h"

namespace tavro::review {

namespace {
const NodeAnalysis* find_analysis(const Analyses& analyses, const std::optional<NodeKey>& key) {
  if (!key) return nullptr;
  auto it = analyses.find(*key);
  return it == analyses.end() ? nullptr : &it->second;
}

// A move's tally as the whole game's report counts it (build_report over 0 .. 1e9 of the points).
MoveTally whole_game_tally(const GameLine& line, const Analyses& analyses,
                           const MoveClasses& classes, const LineNode& node) {
  const double upper =
      std::min(std::ceil(1e9 * double(line.width) * double(line.height)), 4294967295.0);
  if (!(upper > 0) || double(node.move_number) >= upper) return {};
  return move_tally(analyses, classes, node);
}

bool same_line(const ReportCache& cache, const GameLine& line, const MoveClasses& classes) {
  if (cache.line.size() != line.nodes.size()) return false;
  for (std::size_t i = 0; i < line.nodes.size(); ++i) {
    if (!(cache.line[i] == line.nodes[i].node)) return false;
  }
  if (cache.thresholds.size() != classes.thresholds.size()) return false;
  for (std::size_t i = 0; i < classes.thresholds.size(); ++i) {
    if (!(cache.thresholds[i] == classes.thresholds[i])) return false;  // NaN never equals
  }
  return cache.names == classes.names;
}

bool same_key(const ReportCache& cache, const GameLine& line, const MoveClasses& classes,
              ReportRevision revision) {
  return cache.built && cache.revision == revision && same_line(cache, line, classes);
}

// Reads again the moves of the changed positions and of the moves played from them; false when
// the cache cannot be brought up to date that way.
bool update_changed(ReportCache& cache, const GameLine& line, const Analyses& analyses,
                    const MoveClasses& classes, ReportRevision revision,
                    const AnalysisChanges& changes) {
  if (!cache.built || cache.revision.document != revision.document ||
      cache.revision.record != revision.record || cache.tallies.size() != line.nodes.size() ||
      !same_line(cache, line, classes))
    return false;
  const auto changed = changes.since(cache.revision.analysis, revision.analysis);
  if (!changed) return false;
  if (!changed->empty()) {
    LinePlaces places(line.nodes);
    // A move is read once however many of the changed positions it is played from or into (an
    // answer names its position and the one before it).
    std::vector<bool> read(line.nodes.size(), false);
    for (const NodeKey& key : *changed) {
      const auto at = places.find(key);
      if (!at) continue;
      for (std::size_t i = *at; i < line.nodes.size() && i <= *at + 1; ++i) {
        if (read[i]) continue;
        read[i] = true;
        cache.tallies[i] = whole_game_tally(line, analyses, classes, line.nodes[i]);
      }
    }
    cache.report = report_of(cache.tallies, classes);
  }
  cache.revision = revision;
  ++cache.updates;
  return true;
}
}  // namespace

std::optional<double> winrate_drop(const Analyses& analyses, const LineNode& node) {
  if (!node.move) return std::nullopt;
  const NodeAnalysis* own = find_analysis(analyses, node.node);
  const NodeAnalysis* parent = find_analysis(analyses, node.parent);
  if (!own || !parent || !own->root || !parent->root) return std::nullopt;
  double d = parent->root->winrate - own->root->winrate;
  return node.move->colour == COLOUR_WHITE ? -d : d;
}

std::vector<MoveRow> move_rows(const GameLine& line, const Analyses& analyses,
                               const MoveClasses& classes) {
  std::vector<MoveRow> out;
  out.reserve(line.nodes.size());
  for (const LineNode& node : line.nodes) {
    if (!node.move) continue;
    MoveRow row;
    row.node = node.node;
    row.move_number = node.move_number;
    row.played = *node.move;
    const NodeAnalysis* own = find_analysis(analyses, node.node);
    const NodeAnalysis* parent = find_analysis(analyses, node.parent);
    if (own && own->root) {
      row.lead = own->root->score_lead;
      row.winrate = own->root->winrate;
      row.lead_stdev = own->root->score_stdev;
      row.visits = own->root->visits;
    }
    if (own && own->root && parent && parent->root) {
      double d = parent->root->score_lead - own->root->score_lead;
      row.loss = node.move->colour == COLOUR_WHITE ? -d : d;
      row.winrate_drop = winrate_drop(analyses, node);
      row.move_class = classes.class_of(std::isnan(*row.loss) ? 0.0 : *row.loss);
    }
    if (parent) {
      if (const Candidate* best = best_candidate(*parent)) row.best = best->move;
    }
    out.push_back(row);
  }
  return out;
}

bool refresh_cache(ReportCache& cache, const GameLine& line, const Analyses& analyses,
                   const MoveClasses& classes, ReportRevision revision,
                   const AnalysisChanges* changes) {
  if (same_key(cache, line, classes, revision)) return false;
  if (changes && update_changed(cache, line, analyses, classes, revision, *changes)) return true;
  // The line is read once: each move's tally and its key in the same pass.
  cache.tallies.clear();
  cache.tallies.reserve(line.nodes.size());
  cache.line.clear();
  cache.line.reserve(line.nodes.size());
  // Without analyses no move is counted: the tallies are all empty, not looked up move by move.
  if (analyses.empty()) {
    cache.tallies.resize(line.nodes.size());
    for (const LineNode& node : line.nodes) cache.line.push_back(node.node);
  } else {
    for (const LineNode& node : line.nodes) {
      cache.tallies.push_back(whole_game_tally(line, analyses, classes, node));
      cache.line.push_back(node.node);
    }
  }
  cache.report = report_of(cache.tallies, classes);
  cache.revision = revision;
  cache.thresholds = classes.thresholds;
  cache.names = classes.names;
  cache.built = true;
  ++cache.builds;
  return true;
}

}  // namespace tavro::review
