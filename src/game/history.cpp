/*
 * Records edits made through Game::apply as steps that can be undone and redone. Each step keeps
 * the inverses the game returned; undo and redo apply them, store the new inverse in their place
 * and move the step to the other stack. Inverses fit only the state they were made for, so a new
 * change empties the redo stack and a refused undo or redo clears both.
 */
#include "game/history.h"

#include <atomic>

namespace tavro::game {

// The counter is shared by all histories in the process and starts at 1, which leaves 0 to mean no
// steps in latest_stamp.
std::uint64_t next_sequence_stamp() {
  static std::atomic<std::uint64_t> counter{0};
  return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

History::History() : History([] { return std::chrono::steady_clock::now(); }) {}
History::History(Clock clock) : clock_(std::move(clock)) {}

namespace {

// Inverses are stored in the order of the edits and must run newest first: after edits A and B, B
// is taken back before A.
Batch reversed_batch(const std::vector<Command>& inverses) {
  Batch b;
  b.commands.assign(inverses.rbegin(), inverses.rend());
  return b;
}

}  // namespace

std::expected<NodeKey, CommandError> History::apply(Game& game, NodeKey current, Command command) {
  // The command is moved into the game below, so the step needs its own copy.
  Command kept = command;
  const std::uint64_t failures = game.rollback_failures();
  auto result = game.apply(std::move(command));
  if (!result) {
    // A refused edit whose roll-back also failed has left the game changed: the recorded steps
    // may no longer fit it, so none of them may be applied again.
    if (game.rollback_failures() != failures) clear();
    return std::unexpected(result.error());
  }
  // An edit with nothing to take back adds no step and leaves the redo steps usable.
  if (result->inverse.is<Nothing>()) return result->show;
  redo_.clear();
  const auto now = clock_();
  if (!undo_.empty()) {
    HistoryEntry& newest = undo_.back();
    const auto* next_comment = kept.get_if<SetComment>();
    const auto* old_comment = newest.command.get_if<SetComment>();
    // Quick edits of one node's comment share a step. The first inverse is kept, so one undo
    // returns to the text before the whole series. The time is renewed on each merge, so the
    // window runs from the latest edit, not the first.
    if (next_comment && old_comment && next_comment->node == old_comment->node && newest.time &&
        now - *newest.time < MERGE_WINDOW) {
      newest.command = std::move(kept);
      newest.time = now;
      newest.stamp = next_sequence_stamp();
      return result->show;
    }
  }
  HistoryEntry entry;
  entry.command = std::move(kept);
  entry.inverses.push_back(std::move(result->inverse));
  entry.time = now;
  entry.node = current;
  entry.stamp = next_sequence_stamp();
  undo_.push_back(std::move(entry));
  if (undo_.size() > MAX_STEPS) undo_.pop_front();
  return result->show;
}

std::expected<NodeKey, CommandError> History::apply_joined(Game& game, NodeKey current,
                                                           Command command) {
  if (undo_.empty()) return apply(game, current, std::move(command));
  Command kept = command;
  const std::uint64_t failures = game.rollback_failures();
  auto result = game.apply(std::move(command));
  if (!result) {
    if (game.rollback_failures() != failures) clear();
    return std::unexpected(result.error());
  }
  if (result->inverse.is<Nothing>()) return result->show;
  redo_.clear();
  HistoryEntry& newest = undo_.back();
  newest.inverses.push_back(std::move(result->inverse));
  if (auto* batch = newest.command.get_if<Batch>()) {
    batch->commands.push_back(std::move(kept));
  } else {
    Batch joined;
    // The old command must be moved into the batch before newest.command is overwritten.
    joined.commands.push_back(std::move(newest.command));
    joined.commands.push_back(std::move(kept));
    newest.command = std::move(joined);
  }
  newest.time = clock_();
  newest.stamp = next_sequence_stamp();
  return result->show;
}

std::optional<NodeKey> History::undo(Game& game) {
  if (undo_.empty()) return std::nullopt;
  HistoryEntry entry = std::move(undo_.back());
  undo_.pop_back();
  auto result = game.apply(reversed_batch(entry.inverses));
  if (!result) {
    clear();
    return std::nullopt;
  }
  // Without this, a comment typed soon after an undo could merge into the older step now on top.
  if (!undo_.empty()) undo_.back().time.reset();
  // Undoing may itself detach the node recorded with the step; the game's own choice is shown
  // then.
  NodeKey show = game.is_attached(entry.node) ? entry.node : result->show;
  entry.time.reset();
  entry.inverses.clear();
  // Redo applies this inverse of the undo, not the stored command.
  entry.inverses.push_back(std::move(result->inverse));
  redo_.push_back(std::move(entry));
  return show;
}

std::optional<NodeKey> History::redo(Game& game) {
  if (redo_.empty()) return std::nullopt;
  HistoryEntry entry = std::move(redo_.back());
  redo_.pop_back();
  auto result = game.apply(reversed_batch(entry.inverses));
  if (!result) {
    clear();
    return std::nullopt;
  }
  entry.time.reset();
  entry.inverses.clear();
  entry.inverses.push_back(std::move(result->inverse));
  undo_.push_back(std::move(entry));
  return result->show;
}

// Only the two top steps are compared, and undo keeps stamps unchanged: with steps 1, 2 and 3 the
// result is still 3 after one undo and 2 after two.
std::uint64_t History::latest_stamp() const {
  std::uint64_t s = 0;
  if (!undo_.empty()) s = std::max(s, undo_.back().stamp);
  if (!redo_.empty()) s = std::max(s, redo_.back().stamp);
  return s;
}

void History::clear() {
  undo_.clear();
  redo_.clear();
}

}  // namespace tavro::game
