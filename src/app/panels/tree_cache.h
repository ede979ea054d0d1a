#pragma once
// app/panels/tree_cache.h: the tree's layout as the App keeps it, and what acts on it: folding a
// node and the Next Branch / Previous Branch moves.
//
//   const auto& tree = panels::tree_layout(room.tree, needs);   // before any Tree area is drawn
//   panels::toggle_collapse(room.tree, node, needs);
#include <cstdint>
#include <optional>

#include "app/panels/needs.h"
#include "app/panels/tree_state.h"

namespace tavro::app::panels {

// Brings the cache up to date (see TreeState) for the open game and returns it; a layout always
// exists after it.
const TreeState& tree_layout(TreeState& tree, const Needs& needs);

// Takes a layout of the game just installed, made elsewhere with nothing folded (by the job that
// loaded it), as the rebuild would make it: the folds of the other game go, the lit line is found
// again. `lit`, a line lit beside the layout, is taken when the current node's line is that one
// (checked without a walk, tree_layout::same_lit_line), else the line is lit afresh.
void adopt_tree_layout(TreeState& tree, tree_layout::TreeLayout layout, std::uint64_t document,
                       std::uint64_t shapes,
                       std::optional<tree_layout::LitLine> lit = std::nullopt);

// Folds or unfolds the node; when folding hides the current node the node itself is selected.
void toggle_collapse(TreeState& tree, game::NodeKey node, const Needs& needs);

// Unfolds every collapsed node above the key, so that it is laid out (a find hit in a folded
// branch); true when something was unfolded.
bool reveal_node(TreeState& tree, const game::Game& game, game::NodeKey key);

// Next Branch (Forward) and Previous Branch (Back) in the order the tree shows the variations;
// false when there is nowhere to go.
bool switch_branch(TreeState& tree, tree_layout::Direction direction, const Needs& needs);

}  // namespace tavro::app::panels
