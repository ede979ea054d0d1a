#pragma once
// app/core/tree_state.h: the App's cache of the game tree's layout, shared by every Tree area, and
// the collapsed nodes. The layout is rebuilt only when the game tree or the collapsed set changed
// (or another game came in, which also empties the set); between rebuilds only the lit line is
// recomputed, and only when the current node or the remembered line end moved.
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/tree_layout/geometry.h"
#include "app/tree_layout/layout.h"

namespace tavro::app {

struct TreeEdgeCells {
  tree_panel::Cell parent, child;
  game::NodeKey child_key;
};

struct TreeState {
  tree_panel::Collapsed collapsed;
  std::uint64_t collapsed_changes = 0;  // advances with every change of the set

  std::optional<tree_panel::TreeLayout> layout;
  std::vector<TreeEdgeCells> edge_cells;
  std::unordered_set<game::NodeKey> highlight;

  // What the layout and the lit line were made for.
  std::uint64_t document = ~0ULL, changes = ~0ULL, collapsed_seen = ~0ULL;
  std::optional<game::NodeKey> lit_current, lit_line_end;
  std::uint64_t builds = 0, lit_builds = 0;  // how often each was computed
};

}  // namespace tavro::app
