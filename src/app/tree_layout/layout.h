#pragma once
// app/tree_layout/layout.h: where every visible node of a game goes on the tree's grid.
//
// The game's own moves run along lane 0; each variation takes the first lane below its fork that
// is free over all its columns, the variation that branches latest placed first so that the tree
// stays low. A collapsed node hides all its children off the main line and all but the first on
// it. Everything here is plain logic over the game tree, with no recursion.
//
//   auto layout = tree_panel::tree_view(game, collapsed);
//   auto lit = tree_panel::highlight_path(game, current, line_end);
//   auto to = tree_panel::branch_target(game, layout, current, tree_panel::Direction::Forward);
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/game.h"

namespace tavro::tree_panel {

using Collapsed = std::unordered_set<game::NodeKey>;

struct TreeLayoutNode {
  game::NodeKey key;
  std::uint32_t column = 0;  // the node's depth
  std::uint32_t row = 0;     // its lane
  bool collapsed = false;    // collapsed and hiding at least one child
  friend bool operator==(const TreeLayoutNode&, const TreeLayoutNode&) = default;
};

struct TreeEdge {
  game::NodeKey parent, child;
  friend bool operator==(const TreeEdge&, const TreeEdge&) = default;
};

struct TreeLayout {
  std::vector<TreeLayoutNode> nodes;  // in placement order
  std::vector<TreeEdge> edges;        // one per placed node with a parent, in placement order
  std::uint32_t columns = 0;
  std::uint32_t rows = 0;

  // The placed node of the key; none when it is hidden or no node of the game.
  [[nodiscard]] const TreeLayoutNode* find(game::NodeKey key) const;
  [[nodiscard]] bool contains(game::NodeKey key) const { return find(key) != nullptr; }
  // The node placed in the cell; none for an empty cell.
  [[nodiscard]] const TreeLayoutNode* at(std::uint32_t column, std::uint32_t row) const;

  // Lookups by slot index and by cell, built by tree_view.
  std::vector<std::uint32_t> by_index;  // slot index -> position in nodes + 1 (0: not placed)
  // Per column, (row, position in nodes) sorted by row.
  std::vector<std::vector<std::pair<std::uint32_t, std::uint32_t>>> by_cell;
};

// How many children the node hides when collapsed: all but the first on the main line, all of
// them elsewhere.
std::size_t hidden_when_collapsed(const game::Game& game, game::NodeKey node, bool on_main_line);

TreeLayout tree_view(const game::Game& game, const Collapsed& collapsed);

// The line from the root through the current node to the end Forward and End lead to.
std::unordered_set<game::NodeKey> highlight_path(const game::Game& game, game::NodeKey current,
                                                 std::optional<game::NodeKey> line_end);

enum class Direction : std::uint8_t { Forward, Back };
// Next Branch (Forward) and Previous Branch (Back): the nearest visible variation beside the
// current one at the deepest fork above it, as deep as the current node where it can.
std::optional<game::NodeKey> branch_target(const game::Game& game, const TreeLayout& layout,
                                           game::NodeKey current, Direction direction);

// Whether collapsing the node would hide the current node.
bool hides_current(const game::Game& game, game::NodeKey node, game::NodeKey current);

}  // namespace tavro::tree_panel
