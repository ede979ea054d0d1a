#pragma once
// A small text form of dock trees for tests:
//   leaf:  an editor id, e.g. `board` or `graph_layered`
//   split: `(v 0.5 A B)` side by side, `(h 0.25 A B)` one above the other, with an optional fixed
//          half after the fraction: `(h 0.95 second:28 A B)`.
// Zoom is shown by a trailing `*` on the zoomed leaf (`board*`).

#include <string>
#include <string_view>

#include "docking/tree.h"

namespace tavro::docking::testing {

DockTree tree_from_text(std::string_view text);
std::string tree_to_text(const DockTree& tree);
// The text of the subtree under one key.
std::string node_text(const DockTree& tree, AreaKey key);
// The leaf at position `n` of collect_leaves order.
AreaKey nth_leaf(const DockTree& tree, std::size_t n);

}  // namespace tavro::docking::testing
