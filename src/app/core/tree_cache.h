#pragma once
// app/core/tree_cache.h: the tree's layout as the App keeps it, and what acts on it: folding a
// node and the Next Branch / Previous Branch moves.
//
//   const auto& tree = app::tree_layout(app);          // before any Tree area is drawn
//   app::toggle_collapse(app, node);
#include "app/core/core.h"
#include "app/core/tree_state.h"

namespace tavro::app::core {

class Inside;  // app/core/core_access.h

// Brings the cache up to date (see TreeState) and returns it; a layout always exists after it.
const TreeState& tree_layout(Inside app);
// The same for a part that sees the App read-only and keeps the layout in the App's states.
const TreeState& tree_layout(const View& app, States& states);

// Takes a layout of the game just installed, made elsewhere with nothing folded (by the job that
// loaded it), as the rebuild would make it: the folds of the other game go, the lit line is found
// again.
void adopt_tree_layout(TreeState& tree, tree_layout::TreeLayout layout, std::uint64_t document,
                       std::uint64_t shapes);

// Folds or unfolds the node; when folding hides the current node the node itself is selected.
void toggle_collapse(Inside app, game::NodeKey node);

// Unfolds every collapsed node above the key, so that it is laid out (a find hit in a folded
// branch); true when something was unfolded.
bool reveal_node(Inside app, game::NodeKey key);

// Next Branch (Forward) and Previous Branch (Back) in the order the tree shows the variations;
// false when there is nowhere to go.
bool switch_branch(Inside app, tree_layout::Direction direction);

}  // namespace tavro::app::core
