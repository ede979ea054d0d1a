#pragma once
// game/history.h: the undo and redo lists of an open document.
// Every undoable edit goes through History::apply as a Command. Quick successive edits of one
// comment (less than 0.5 s apart) fold into one step, a gesture can be joined into the newest
// step, and at most 1000 steps are kept. Used from the interface thread only.
//   History h;
//   auto show = h.apply(game, current, SetComment{current, "hi"});
//   h.undo(game);

#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <optional>
#include <vector>

#include "game/command.h"
#include "game/game.h"
#include "game/node.h"

namespace tavro::game {

// A stamp from the process-wide sequence shared with the layout history: strictly increasing.
std::uint64_t next_sequence_stamp();

struct HistoryEntry {
  Command command;                // as given; a joined step holds a Batch of the joined commands
  std::vector<Command> inverses;  // in the order the commands were applied
  std::optional<std::chrono::steady_clock::time_point> time;  // none once moved by undo/redo
  NodeKey node;  // current node when the step was recorded
  std::uint64_t stamp = 0;
};

class History {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  static constexpr std::chrono::nanoseconds MERGE_WINDOW = std::chrono::milliseconds(500);
  static constexpr std::size_t MAX_STEPS = 1000;

  History();
  // A history reading time from `clock` (tests inject one).
  explicit History(Clock clock);

  // Applies and records the command; the node to select, or the refusal (nothing recorded).
  std::expected<NodeKey, CommandError> apply(Game& game, NodeKey current, Command command);
  // Applies the command and joins it to the newest step (one undo takes both back).
  std::expected<NodeKey, CommandError> apply_joined(Game& game, NodeKey current, Command command);
  // The node to select, or none when there was nothing to undo or the undo was refused (then
  // both lists are emptied).
  std::optional<NodeKey> undo(Game& game);
  std::optional<NodeKey> redo(Game& game);

  bool can_undo() const { return !undo_.empty(); }
  bool can_redo() const { return !redo_.empty(); }
  const std::deque<HistoryEntry>& undo_steps() const { return undo_; }
  const std::deque<HistoryEntry>& redo_steps() const { return redo_; }
  // The stamp of the newest step on either list, 0 when both are empty.
  std::uint64_t latest_stamp() const;
  void clear();
  // Empties the redo list only (a newer change elsewhere made its steps stale).
  void clear_redo() { redo_.clear(); }

 private:
  std::deque<HistoryEntry> undo_;
  std::deque<HistoryEntry> redo_;
  Clock clock_;
};

}  // namespace tavro::game
