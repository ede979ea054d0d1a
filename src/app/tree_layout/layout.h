#pragma once
// app/tree_layout/layout.h: where every visible node of a game goes on the tree's grid.
//
// The game's own moves run along lane 0; each variation takes the first lane below its fork that
// is free over all its columns, the variation that branches latest placed first so that the tree
// stays low. A collapsed node hides all its children off the main line and all but the first on
// it. Everything here is plain logic over the game tree, with no recursion. The layout keeps what
// drawing a window of it needs (the nodes by cell, the variations' vertical runs by column), so
// that a frame looks only at what is in view.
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

namespace tavro::app::tree_layout {

using Collapsed = std::unordered_set<game::NodeKey>;

// A set of the game's nodes by slot, each with a position (its place along a line): membership and
// position in constant time, eight bytes a slot of the game.
class NodeSet {
 public:
  void insert(game::NodeKey key, std::uint32_t position = 0);
  [[nodiscard]] bool contains(game::NodeKey key) const {
    return key.index < slots_.size() && slots_[key.index].version == key.version;
  }
  // The position it was inserted with; none when it is not in the set.
  [[nodiscard]] std::optional<std::uint32_t> position(game::NodeKey key) const {
    if (!contains(key)) return std::nullopt;
    return slots_[key.index].position;
  }
  [[nodiscard]] std::size_t size() const { return count_; }
  [[nodiscard]] bool empty() const { return count_ == 0; }

 private:
  struct Slot {
    std::uint32_t version = 0;  // 0: not in the set (a live key's version is never 0)
    std::uint32_t position = 0;
  };
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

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

// The vertical run of a node's variations in its own column: from its row down to the row of its
// last laid-out child.
struct TreeRun {
  std::uint32_t first = 0, last = 0;  // rows, inclusive
  std::uint32_t node = 0;             // position of the node in TreeLayout::nodes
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

  // What lies in a window of the grid (columns and rows inclusive), found without a walk over the
  // whole tree: the positions in `nodes` of the nodes placed there, in placement order.
  void nodes_in(std::uint32_t first_column, std::uint32_t last_column, std::uint32_t first_row,
                std::uint32_t last_row, std::vector<std::uint32_t>& out) const;
  // The runs of those columns that reach into those rows.
  void runs_in(std::uint32_t first_column, std::uint32_t last_column, std::uint32_t first_row,
               std::uint32_t last_row, std::vector<const TreeRun*>& out) const;

  // Lookups, built by tree_view.
  std::vector<std::uint32_t> by_index;  // slot index -> position in nodes + 1 (0: not placed)
  // Per column c, cells[column_start[c] .. column_start[c + 1]) holds (row, position in nodes)
  // sorted by row.
  std::vector<std::uint32_t> column_start;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> cells;
  // Per column c, runs[run_start[c] .. run_start[c + 1]) sorted by first row; run_reach holds for
  // each the largest last row of the column's runs up to it.
  std::vector<std::uint32_t> run_start;
  std::vector<TreeRun> runs;
  std::vector<std::uint32_t> run_reach;
};

// How many children the node hides when collapsed: all but the first on the main line, all of
// them elsewhere.
std::size_t hidden_when_collapsed(const game::Game& game, game::NodeKey node, bool on_main_line);

TreeLayout tree_view(const game::Game& game, const Collapsed& collapsed);

// The layout with nothing folded of the game a record's tree is read into
// (sgf::game_from_record), made from the record's tree itself: a large record is laid out on
// another thread while its game is built. The build moves only the nodes' properties out and
// gives the nodes slots in the record's order, so the tree's shape can be read meanwhile.
//   tree_panel::RecordLayout laid(parsed_root);            // beside the build
//   auto layout = std::move(laid).for_game(built_game);     // == tree_view(built_game, {})
class RecordLayout {
 public:
  explicit RecordLayout(const game::SgfNode& record);
  // The layout with the keys of the game built from the record. Should the game number its
  // nodes otherwise, which its count of nodes or the parent of its last node tells, the game is
  // laid out itself.
  [[nodiscard]] TreeLayout for_game(const game::Game& game) &&;

 private:
  [[nodiscard]] bool last_node_matches(const game::Game& game) const;
  TreeLayout layout_;  // with the record's node numbers as slots, of version 0
  std::optional<std::uint32_t> last_parent_;  // of the record's last node
};

// The layout after one change of the tree's shape, `added` attached as the only child of a node
// that had none, without laying the tree out again: true when the result is the one tree_view
// would give (the cell after its parent is free, nothing folds it away), false when the tree must
// be laid out afresh (the layout is then unchanged).
bool extend_layout(TreeLayout& layout, const game::Game& game, const Collapsed& collapsed,
                   game::NodeKey added);

// The line from the root through the current node to the end Forward and End lead to: each node
// with its position along the line, and where the line starts to follow first children to its end.
struct LitLine {
  NodeSet nodes;
  std::uint32_t chain_from = 0;  // from this position on each node is its parent's first child
  [[nodiscard]] bool contains(game::NodeKey key) const { return nodes.contains(key); }
  [[nodiscard]] std::size_t size() const { return nodes.size(); }
};
LitLine highlight_path(const game::Game& game, game::NodeKey current,
                       std::optional<game::NodeKey> line_end);
// Whether the line of (current, line_end) is `lit` again, told without a walk along the line when
// the current node moved along it (the common step forward or back). The game must be the one
// `lit` was made from, unchanged.
bool same_lit_line(const LitLine& lit, const game::Game& game, game::NodeKey current,
                   std::optional<game::NodeKey> line_end);

enum class Direction : std::uint8_t { Forward, Back };
// Next Branch (Forward) and Previous Branch (Back): the nearest visible variation beside the
// current one at the deepest fork above it, as deep as the current node where it can.
std::optional<game::NodeKey> branch_target(const game::Game& game, const TreeLayout& layout,
                                           game::NodeKey current, Direction direction);

// Whether collapsing the node would hide the current node.
bool hides_current(const game::Game& game, game::NodeKey node, game::NodeKey current);

}  // namespace tavro::app::tree_layout
