#pragma once
// Internal parts of Game shared by its source files.

#include <mutex>
#include <unordered_set>
#include <vector>

#include "game/game.h"

namespace tavro::game {

struct Game::Caches {
  // line: the hashes of the positions along the line last replayed (only under rules that
  // refuse repeated positions). `sound` is false while a replay is writing it; a replay that
  // failed part-way leaves it false and the next user resets the set.
  std::mutex line_mutex;
  bool line_sound = true;
  PositionHashes line_set;
  std::optional<NodeKey> last;

  // positions: the shared board after each node, indexed by slot. Under rules with superko the
  // position of a node is only stored while those of all its parents are (the line's hashes are
  // read from them); otherwise a replay keeps the node asked for and every 32nd position on the
  // way, so a deep line costs a board per 32 moves, not per move.
  std::mutex positions_mutex;
  std::vector<std::shared_ptr<const Board>> positions;

  std::mutex illegal_mutex;
  std::unordered_set<NodeKey> illegal;
};

}  // namespace tavro::game
