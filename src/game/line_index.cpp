/*
 * Fills the table that find reads: one pass gets the highest slot index to size it, the next
 * writes each key's place and version.
 */
#include "game/line_index.h"

#include <algorithm>

namespace tavro::game {

void LineIndex::assign(std::span<const NodeKey> line) {
  std::uint32_t highest = 0;
  for (const NodeKey& k : line) highest = std::max(highest, k.index);
  // Resets every slot, so no place from an earlier line survives.
  slots_.assign(line.empty() ? 0 : std::size_t(highest) + 1, Slot{});
  for (std::size_t i = 0; i < line.size(); ++i) {
    Slot& s = slots_[line[i].index];
    if (s.place != 0) continue;
    s.place = static_cast<std::uint32_t>(i + 1);
    s.version = line[i].version;
  }
}

}  // namespace tavro::game
