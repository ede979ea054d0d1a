#pragma once
// app/forms/reanalyze.h: the Re-analyze Game window's choices and the nodes they take, without
// the GUI and the engine.
//
// Every node of the tree is a candidate, variations and the root included, in depth-first order.
// The range keeps the nodes whose move number lies within it; only losses keeps the moves the
// review says lost at least the threshold. The requests go out in bounded batches, so a tree of
// thousands of nodes never holds up a frame.
//
//   auto keys = dialogs::reanalyze::targets(game, request, loss_of, threshold);
//   queue.assign(std::move(keys), request.visits);
//   for (auto key : queue.next_batch()) ... send it, frame by frame
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "game/game.h"

namespace tavro::app::forms::reanalyze {

inline constexpr std::uint32_t MAX_VISITS = 10'000'000;
// Requests sent per frame.
inline constexpr std::size_t BATCH = 64;

struct ReanalyzeState {
  bool range_on = false;
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::uint32_t visits = 1;
  bool only_losses = false;
};

struct ReanalyzeRequest {
  bool range_on = false;
  std::uint32_t first = 0;
  std::uint32_t last = 0;
  std::uint32_t visits = 1;
  bool only_losses = false;
  bool operator==(const ReanalyzeRequest&) const = default;
};

// The state the App starts with: the Max visits setting, within 1..10,000,000.
ReanalyzeState initial(std::uint32_t max_visits);
[[nodiscard]] std::uint32_t clamp_visits(std::int64_t visits);
// The range box switched (either way): it starts at 0 and ends at the main line's last move.
void range_switched(ReanalyzeState& s, std::uint32_t last_move);
// Before the boxes: both are held at the last move.
void hold_range(ReanalyzeState& s, std::uint32_t last_move);
// After the boxes: the last follows the first, never the other way.
void last_follows_first(ReanalyzeState& s);
ReanalyzeRequest request_of(const ReanalyzeState& s);

// The move number of the main line's last node.
std::uint32_t last_move(const game::Game& game);

// The points a node's move lost, when the review can tell.
using LossOf = std::function<std::optional<double>(game::NodeKey)>;
// The nodes the request takes, in depth-first preorder from the root. `threshold`: the loss a
// move needs under only losses (none: no move passes).
std::vector<game::NodeKey> targets(const game::Game& game, const ReanalyzeRequest& request,
                                   const LossOf& loss_of, std::optional<double> threshold);
// The loss threshold of only losses: the fourth class from the end; none with fewer than four.
std::optional<double> loss_threshold(std::span<const double> thresholds);

// The nodes still to send, handed out a batch at a time.
class Queue {
 public:
  void assign(std::vector<game::NodeKey> nodes, std::uint32_t visits);
  void clear();
  [[nodiscard]] bool empty() const { return next_ >= nodes_.size(); }
  [[nodiscard]] std::size_t left() const { return nodes_.size() - next_; }
  [[nodiscard]] std::uint32_t visits() const { return visits_; }
  // At most `limit` nodes, taken out of the queue.
  std::vector<game::NodeKey> next_batch(std::size_t limit = BATCH);

 private:
  std::vector<game::NodeKey> nodes_;
  std::size_t next_ = 0;
  std::uint32_t visits_ = 1;
};

}  // namespace tavro::app::forms::reanalyze
