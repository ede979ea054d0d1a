#pragma once
// review/analysis_changes.h: which positions' analyses changed at which analysis revision, so that
// what is worked out from the analyses of a whole line (the chart's record, the review report,
// the moves list) reads again only the positions an answer changed.
//
// The revision itself is the document's counter; a change that names its nodes is recorded here
// with the revision it was given. A revision the log was not told of (any other change: analysis
// cleared, a store replaced) stands for a change of everything, so a caller that forgets to name
// its nodes costs a full rebuild, never a stale figure.
//
//   ++revision;
//   changes.record(revision, updated);                 // an answer for these nodes
//   if (auto nodes = changes.since(seen, revision)) ... // read only *nodes again
//   else ...                                           // build from scratch
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/node.h"

namespace tavro::review {

class AnalysisChanges {
 public:
  // The nodes' analyses changed, and the counter now stands at `revision` (above every revision
  // recorded before; a smaller one starts the log over).
  void record(std::uint64_t revision, std::span<const game::NodeKey> nodes);
  // The nodes whose analyses changed after `seen` up to `now`, each once, in the order they first
  // changed; none when that is not known (a revision between them was not recorded, or the log no
  // longer reaches back to `seen`), when every node must be read again.
  [[nodiscard]] std::optional<std::vector<game::NodeKey>> since(std::uint64_t seen,
                                                                std::uint64_t now) const;
  // A revision that changes whenever the node's analysis may have changed up to `now`.
  [[nodiscard]] std::uint64_t of(game::NodeKey node, std::uint64_t now) const;
  // Forgets everything (a new document).
  void clear();

  // How many entries the log keeps at most; older ones are dropped, and a caller that last
  // looked before them builds from scratch.
  static constexpr std::size_t MOST_KEPT = 8192;

 private:
  // (revision, node), revisions ascending.
  std::vector<std::pair<std::uint64_t, game::NodeKey>> log_;
  std::unordered_map<game::NodeKey, std::uint64_t> last_;  // the node's last recorded revision
  std::uint64_t recorded_ = 0;                             // the last revision recorded
  // Every revision after this one up to `recorded_` is in the log (this one may have been a
  // change of everything).
  std::uint64_t known_from_ = 0;
};

}  // namespace tavro::review
