#pragma once
// app/panels/tree_state.h: the App's cache of the game tree's layout, shared by every Tree area,
// and the collapsed nodes. The layout is rebuilt only when the game tree's shape or the collapsed
// set changed (or another game came in, which also empties the set), and a move added at the end of
// a line is put in place without a rebuild; between rebuilds only the lit line is recomputed, and
// only when the current node or the remembered line end moved off it.
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "app/tree_layout/geometry.h"
#include "app/tree_layout/layout.h"

namespace tavro::app::panels {

struct TreeState {
  tree_layout::Collapsed collapsed;
  std::uint64_t collapsed_changes = 0;  // advances with every change of the set

  std::optional<tree_layout::TreeLayout> layout;
  tree_layout::LitLine highlight;

  // What the layout and the lit line were made for.
  std::uint64_t document = ~0ULL, changes = ~0ULL, shapes = ~0ULL, collapsed_seen = ~0ULL;
  std::optional<game::NodeKey> lit_current, lit_line_end;
  std::uint64_t builds = 0, lit_builds = 0;  // how often each was computed (the lit line: walked)
  std::uint64_t extensions = 0;              // moves added to the layout without laying it out
  std::uint64_t adopted = 0;                 // layouts taken as the job loading the game made them
};

}  // namespace tavro::app::panels
