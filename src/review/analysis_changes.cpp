/*
 * Logs (revision, node) pairs in ascending order, so that a binary search finds what changed after
 * a given revision. Queries pass the current counter, and when it differs from the last recorded
 * revision everything counts as changed. known_from_ marks how far back the log can answer.
 */
#include "review/analysis_changes.h"

#include <algorithm>
#include <unordered_set>

namespace tavro::review {

void AnalysisChanges::record(std::uint64_t revision, std::span<const game::NodeKey> nodes) {
  if (revision <= recorded_) clear();
  // Revision 0 is the empty state that clear leaves behind, so it is never logged.
  if (revision == 0) return;
  // A gap: the revisions between were changes the log was not told of.
  if (revision != recorded_ + 1) known_from_ = revision - 1;
  for (const game::NodeKey& n : nodes) {
    log_.emplace_back(revision, n);
    last_[n] = revision;
  }
  recorded_ = revision;
  if (log_.size() > MOST_KEPT) {
    // Drop the older half, whole revisions at a time.
    std::uint64_t dropped = log_[log_.size() / 2].first;
    // The cut falls after the last entry of the middle revision, so no revision is kept in part.
    // One revision that fills the log is dropped whole, and callers from before it rebuild.
    const auto keep =
        std::upper_bound(log_.begin(), log_.end(), dropped,
                         [](std::uint64_t r, const std::pair<std::uint64_t, game::NodeKey>& e) {
                           return r < e.first;
                         });
    log_.erase(log_.begin(), keep);
    known_from_ = std::max(known_from_, dropped);
  }
}

std::optional<std::vector<game::NodeKey>> AnalysisChanges::since(std::uint64_t seen,
                                                                 std::uint64_t now) const {
  if (seen == now) return std::vector<game::NodeKey>{};
  // After revisions 7 and then 10, known_from_ is 9: since(7, 10) gives none, since(9, 10) gives
  // the nodes of 10.
  if (seen > now || now != recorded_ || seen < known_from_) return std::nullopt;
  const auto from =
      std::upper_bound(log_.begin(), log_.end(), seen,
                       [](std::uint64_t r, const std::pair<std::uint64_t, game::NodeKey>& e) {
                         return r < e.first;
                       });
  std::vector<game::NodeKey> out;
  std::unordered_set<game::NodeKey> seen_nodes;
  for (auto it = from; it != log_.end(); ++it) {
    if (seen_nodes.insert(it->second).second) out.push_back(it->second);
  }
  return out;
}

std::uint64_t AnalysisChanges::of(game::NodeKey node, std::uint64_t now) const {
  if (now != recorded_) return now;
  const auto it = last_.find(node);
  // known_from_ is the floor because a node may have changed in a gap or in dropped entries.
  return std::max(known_from_, it == last_.end() ? 0 : it->second);
}

void AnalysisChanges::clear() {
  log_.clear();
  last_.clear();
  recorded_ = 0;
  known_from_ = 0;
}

}  // namespace tavro::review
