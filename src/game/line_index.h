#pragma once
// game/line_index.h: the place of each node of a line, looked up by the node's slot in the game.
// Eight bytes a slot up to the line's highest one, where a hash map and a set of a long line's
// keys took about seventy bytes a node (a line of a million moves: 8 MB rather than 70).
//   LineIndex index;
//   index.assign(line);                    // the keys of a line, root first
//   if (auto at = index.find(key)) ...     // the key's place on that line
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/node.h"

namespace tavro::game {

class LineIndex {
 public:
  // Indexes the line's keys (each at most once on a line; a later repeat is ignored).
  void assign(std::span<const NodeKey> line);
  void clear() { slots_.clear(); }
  // The key's place on the line, or none: another version of a slot on the line is not on it.
  [[nodiscard]] std::optional<std::size_t> find(NodeKey key) const {
    if (key.index >= slots_.size()) return std::nullopt;
    const Slot& s = slots_[key.index];
    if (s.place == 0 || s.version != key.version) return std::nullopt;
    return s.place - 1;
  }
  [[nodiscard]] bool contains(NodeKey key) const { return find(key).has_value(); }

 private:
  struct Slot {
    std::uint32_t place = 0;  // the place on the line plus one; 0 for a slot not on it
    std::uint32_t version = 0;
  };
  std::vector<Slot> slots_;
};

}  // namespace tavro::game
