/*
 * Turns the window's choices into a clamped request, picks the tree nodes that pass its filters,
 * and hands their keys out in batches. The box helpers change the state in place around the
 * drawing of the boxes, and request_of then takes a snapshot of it. Queue keeps its keys and a
 * read position, so a batch costs no shifting of the rest.
 */
#include "app/forms/reanalyze.h"

#include <algorithm>

namespace tavro::app::forms::reanalyze {

std::uint32_t clamp_visits(std::int64_t visits) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(visits, 1, MAX_VISITS));
}

ReanalyzeState initial(std::uint32_t max_visits) {
  ReanalyzeState s;
  s.visits = clamp_visits(max_visits);
  return s;
}

void range_switched(ReanalyzeState& s, std::uint32_t last_move) {
  s.first = 0;
  s.last = last_move;
}

void hold_range(ReanalyzeState& s, std::uint32_t last_move) {
  // With a last move of 80, a range of 100 to 120 becomes 80 to 80.
  s.first = std::min(s.first, last_move);
  s.last = std::min(s.last, last_move);
}

void last_follows_first(ReanalyzeState& s) { s.last = std::max(s.last, s.first); }

ReanalyzeRequest request_of(const ReanalyzeState& s) {
  return {s.range_on, s.first, s.last, clamp_visits(s.visits), s.only_losses};
}

std::uint32_t last_move(const game::Game& game) {
  return game.node(game.line_end(game.root())).move_number;
}

std::optional<double> loss_threshold(std::span<const double> thresholds) {
  if (thresholds.size() < 4) return std::nullopt;
  // Six thresholds give index 2; exactly four give the first.
  return thresholds[thresholds.size() - 4];
}

std::vector<game::NodeKey> targets(const game::Game& game, const ReanalyzeRequest& request,
                                   const LossOf& loss_of, std::optional<double> threshold) {
  std::vector<game::NodeKey> out;
  if (request.only_losses && !threshold) return out;
  for (const game::NodeKey key : game.all_nodes()) {
    const game::Node& node = game.node(key);
    // Both ends are inclusive, and a variation's node is judged by its own move number.
    if (request.range_on && (node.move_number < request.first || node.move_number > request.last)) {
      continue;
    }
    if (request.only_losses) {
      if (!node.move || !loss_of) continue;
      const auto loss = loss_of(key);
      // A loss equal to the threshold passes.
      if (!loss || *loss < *threshold) continue;
    }
    out.push_back(key);
  }
  return out;
}

void Queue::assign(std::vector<game::NodeKey> nodes, std::uint32_t visits) {
  nodes_ = std::move(nodes);
  next_ = 0;
  visits_ = clamp_visits(visits);
}

void Queue::clear() {
  nodes_.clear();
  next_ = 0;
}

std::vector<game::NodeKey> Queue::next_batch(std::size_t limit) {
  const std::size_t n = std::min(limit, left());
  const auto from = nodes_.begin() + static_cast<std::ptrdiff_t>(next_);
  std::vector<game::NodeKey> batch(from, from + static_cast<std::ptrdiff_t>(n));
  next_ += n;
  // The batch already holds copies, so the list can be emptied; 150 keys go out as 64, 64 and 22,
  // and the third call clears.
  if (empty()) clear();
  return batch;
}

}  // namespace tavro::app::forms::reanalyze
