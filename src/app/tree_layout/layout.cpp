#include "app/tree_layout/layout.h"

#include <algorithm>
#include <limits>
#include <span>

namespace tavro::app::tree_layout {
namespace {

enum class CellKind : std::uint8_t { Node, Connector };

// The scratch grid: per column, the occupied runs of rows, sorted and apart; a row in no run is
// free. Runs keep the search for a free lane and the connectors' long vertical runs cheap on
// tall trees.
struct Run {
  std::uint32_t first = 0, last = 0;  // rows, inclusive
  CellKind kind = CellKind::Node;
  game::NodeKey parent;  // of a connector
};

class Grid {
 public:
  [[nodiscard]] const Run* at(std::uint32_t column, std::uint32_t row) const {
    if (column >= columns_.size()) return nullptr;
    const auto& runs = columns_[column];
    auto it = std::upper_bound(runs.begin(), runs.end(), row,
                               [](std::uint32_t r, const Run& run) { return r < run.first; });
    if (it == runs.begin()) return nullptr;
    --it;
    return row <= it->last ? &*it : nullptr;
  }
  // The first free row of the column at or below the row.
  [[nodiscard]] std::uint32_t first_free(std::uint32_t column, std::uint32_t row) const {
    while (const Run* run = at(column, row)) row = run->last + 1;
    return row;
  }
  void put_node(std::uint32_t column, std::uint32_t row) {
    insert(column, Run{row, row, CellKind::Node, {}});
  }
  // Connector cells from `from` to `to`, where the column is free.
  void fill_connector(std::uint32_t column, std::uint32_t from, std::uint32_t to,
                      game::NodeKey parent) {
    std::uint32_t row = from;
    while (row <= to) {
      if (const Run* run = at(column, row)) {
        row = run->last + 1;
        continue;
      }
      std::uint32_t end = to;
      if (column < columns_.size()) {
        const auto& runs = columns_[column];
        auto next = std::upper_bound(runs.begin(), runs.end(), row,
                                     [](std::uint32_t r, const Run& run) { return r < run.first; });
        if (next != runs.end() && next->first <= end) end = next->first - 1;
      }
      insert(column, Run{row, end, CellKind::Connector, parent});
      row = end + 1;
    }
  }

 private:
  static bool joins(const Run& a, const Run& b) {
    return a.kind == b.kind && (a.kind == CellKind::Node || a.parent == b.parent);
  }
  // Adds the run, joined with the runs it touches of the same kind (and parent).
  void insert(std::uint32_t column, Run run) {
    if (column >= columns_.size()) columns_.resize(std::size_t{column} + 1);
    auto& runs = columns_[column];
    auto it = std::upper_bound(runs.begin(), runs.end(), run.first,
                               [](std::uint32_t r, const Run& x) { return r < x.first; });
    if (it != runs.begin()) {
      auto before = it - 1;
      if (before->last + 1 == run.first && joins(*before, run)) {
        before->last = run.last;
        if (it != runs.end() && run.last + 1 == it->first && joins(*it, run)) {
          before->last = it->last;
          runs.erase(it);
        }
        return;
      }
    }
    if (it != runs.end() && run.last + 1 == it->first && joins(*it, run)) {
      it->first = run.first;
      return;
    }
    runs.insert(it, run);
  }
  std::vector<std::vector<Run>> columns_;
};

// Membership of slot indices, grown on demand (the game's slots are dense).
class KeyFlags {
 public:
  void set(game::NodeKey key) {
    if (key.index >= versions_.size()) versions_.resize(std::size_t{key.index} + 1, 0);
    versions_[key.index] = key.version + 1;
  }
  [[nodiscard]] bool has(game::NodeKey key) const {
    return key.index < versions_.size() && versions_[key.index] == key.version + 1;
  }

 private:
  std::vector<std::uint64_t> versions_;
};

struct Pending {
  game::NodeKey start;
  std::uint32_t column = 0;
  std::optional<game::NodeKey> parent;
  std::uint32_t parent_row = 0;
};

// How many of its children a collapsed node hides: all but the first on the main line, all of
// them elsewhere.
std::size_t hidden(std::size_t children, bool on_main_line) {
  return on_main_line ? (children == 0 ? 0 : children - 1) : children;
}

std::uint32_t saturating_add(std::uint32_t a, std::size_t b) {
  constexpr auto MAX = std::numeric_limits<std::uint32_t>::max();
  return b >= MAX - a ? MAX : a + static_cast<std::uint32_t>(b);
}

}  // namespace

std::size_t hidden_when_collapsed(const game::Game& game, game::NodeKey node, bool on_main_line) {
  return hidden(game.node(node).children.size(), on_main_line);
}

void NodeSet::insert(game::NodeKey key, std::uint32_t position) {
  if (key.index >= slots_.size()) slots_.resize(std::size_t{key.index} + 1);
  auto& slot = slots_[key.index];
  if (slot.version != key.version) ++count_;
  slot = Slot{key.version, position};
}

const TreeLayoutNode* TreeLayout::find(game::NodeKey key) const {
  if (key.index >= by_index.size() || by_index[key.index] == 0) return nullptr;
  const auto& n = nodes[by_index[key.index] - 1];
  return n.key == key ? &n : nullptr;
}

namespace {
using CellIt = std::vector<std::pair<std::uint32_t, std::uint32_t>>::const_iterator;
// The cells of the column from the first at or below the row.
std::pair<CellIt, CellIt> column_from(const TreeLayout& l, std::uint32_t column,
                                      std::uint32_t row) {
  const auto begin = l.cells.begin() + l.column_start[column];
  const auto end = l.cells.begin() + l.column_start[std::size_t{column} + 1];
  return {std::lower_bound(begin, end, row,
                           [](const auto& cell, std::uint32_t r) { return cell.first < r; }),
          end};
}
}  // namespace

const TreeLayoutNode* TreeLayout::at(std::uint32_t column, std::uint32_t row) const {
  if (column >= columns || column_start.size() != std::size_t{columns} + 1) return nullptr;
  const auto [it, end] = column_from(*this, column, row);
  return it != end && it->first == row ? &nodes[it->second] : nullptr;
}

void TreeLayout::nodes_in(std::uint32_t first_column, std::uint32_t last_column,
                          std::uint32_t first_row, std::uint32_t last_row,
                          std::vector<std::uint32_t>& out) const {
  out.clear();
  if (columns == 0 || column_start.size() != std::size_t{columns} + 1) return;
  last_column = std::min(last_column, columns - 1);
  for (std::uint32_t c = first_column; c <= last_column; ++c) {
    for (auto [it, end] = column_from(*this, c, first_row); it != end && it->first <= last_row;
         ++it)
      out.push_back(it->second);
    if (c == std::numeric_limits<std::uint32_t>::max()) break;
  }
  std::sort(out.begin(), out.end());
}

void TreeLayout::runs_in(std::uint32_t first_column, std::uint32_t last_column,
                         std::uint32_t first_row, std::uint32_t last_row,
                         std::vector<const TreeRun*>& out) const {
  out.clear();
  if (columns == 0 || run_start.size() != std::size_t{columns} + 1) return;
  last_column = std::min(last_column, columns - 1);
  for (std::uint32_t c = first_column; c <= last_column; ++c) {
    const std::size_t begin = run_start[c], end = run_start[std::size_t{c} + 1];
    // The runs that start at or above the last row, walked up while one further up still
    // reaches the first row.
    std::size_t i = static_cast<std::size_t>(
        std::upper_bound(runs.begin() + static_cast<std::ptrdiff_t>(begin),
                         runs.begin() + static_cast<std::ptrdiff_t>(end), last_row,
                         [](std::uint32_t r, const TreeRun& run) { return r < run.first; }) -
        runs.begin());
    while (i > begin && run_reach[i - 1] >= first_row) {
      --i;
      if (runs[i].last >= first_row) out.push_back(&runs[i]);
    }
    if (c == std::numeric_limits<std::uint32_t>::max()) break;
  }
}

namespace {
// The shape of a game: a node's children and parent.
struct GameShape {
  const game::Game& game;
  [[nodiscard]] game::NodeKey root() const { return game.root(); }
  [[nodiscard]] std::span<const game::NodeKey> children(game::NodeKey key) const {
    const auto& c = game.node(key).children;
    return {c.data(), c.size()};
  }
  [[nodiscard]] std::optional<game::NodeKey> parent(game::NodeKey key) const {
    return game.node(key).parent;
  }
};

// The shape of a record's tree with its nodes numbered in the record's order (the root 0), as
// the slots of the game built from it: flat lists made in one walk.
class RecordShape {
 public:
  explicit RecordShape(const game::SgfNode& root) {
    struct Visit {
      const game::SgfNode* node;
      std::uint32_t parent;
      std::size_t at;  // its place among its parent's children in `children_`
    };
    constexpr auto NONE = std::numeric_limits<std::uint32_t>::max();
    std::vector<Visit> stack{Visit{&root, NONE, 0}};
    while (!stack.empty()) {
      const Visit v = stack.back();
      stack.pop_back();
      const auto index = static_cast<std::uint32_t>(parent_.size());
      parent_.push_back(v.parent);
      if (v.parent != NONE) children_[v.at] = game::NodeKey{index, 0};
      start_.push_back(static_cast<std::uint32_t>(children_.size()));
      const std::size_t first = children_.size();
      const auto& c = v.node->children;
      children_.resize(first + c.size());
      for (std::size_t i = c.size(); i-- > 0;) stack.push_back(Visit{&c[i], index, first + i});
    }
    start_.push_back(static_cast<std::uint32_t>(children_.size()));
  }
  [[nodiscard]] game::NodeKey root() const { return {0, 0}; }
  [[nodiscard]] std::span<const game::NodeKey> children(game::NodeKey key) const {
    return {children_.data() + start_[key.index], start_[key.index + 1] - start_[key.index]};
  }
  [[nodiscard]] std::optional<game::NodeKey> parent(game::NodeKey key) const {
    const auto p = parent_[key.index];
    if (p == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return game::NodeKey{p, 0};
  }
  [[nodiscard]] std::size_t size() const { return parent_.size(); }

 private:
  std::vector<std::uint32_t> parent_;  // by node; NONE at the root
  std::vector<std::uint32_t> start_;   // by node, where its children start in children_
  std::vector<game::NodeKey> children_;
};

template <class Shape>
TreeLayout lay_out(const Shape& game, const Collapsed& collapsed) {
  TreeLayout out;
  // A shape that knows its size (a record's) has its lists made at that size, not grown to it.
  if constexpr (requires { game.size(); }) {
    out.nodes.reserve(game.size());
    out.edges.reserve(game.size());
  }
  KeyFlags main_line;
  for (auto key = game.root();;) {
    main_line.set(key);
    const auto c = game.children(key);
    if (c.empty()) break;
    key = c.front();
  }

  Grid grid;
  std::vector<Pending> stack{Pending{game.root(), 0, std::nullopt, 0}};
  std::vector<game::NodeKey> line;
  std::vector<Pending> found;
  std::uint32_t largest_column = 0, largest_row = 0;
  while (!stack.empty()) {
    const Pending entry = stack.back();
    stack.pop_back();
    line.clear();
    line.push_back(entry.start);
    while (true) {
      const auto last = game.children(line.back());
      if (last.empty()) break;
      // Off the main line a collapsed node hides its first child too.
      if (collapsed.contains(line.back()) && !main_line.has(line.back())) break;
      line.push_back(last.front());
    }
    const std::uint32_t first = entry.column;
    const std::uint32_t last = saturating_add(first, line.size() - 1);
    std::uint32_t row = 0;
    if (entry.parent) {
      const std::uint32_t pc = first == 0 ? 0 : first - 1;
      const std::uint32_t r0 = entry.parent_row + 1;
      std::uint32_t r = r0;
      // Past the runs of earlier siblings.
      while (const Run* run = grid.at(pc, r)) {
        if (run->kind != CellKind::Connector || !(run->parent == *entry.parent)) break;
        r = run->last + 1;
      }
      // The first row free over every column of the line.
      for (bool moved = true; moved;) {
        moved = false;
        for (std::uint32_t col = first; col <= last; ++col) {
          const std::uint32_t f = grid.first_free(col, r);
          if (f != r) {
            r = f;
            moved = true;
            break;
          }
          if (col == std::numeric_limits<std::uint32_t>::max()) break;
        }
      }
      grid.fill_connector(pc, r0, r, *entry.parent);
      row = r;
    }
    found.clear();
    for (std::size_t i = 0; i < line.size(); ++i) {
      const auto key = line[i];
      const std::uint32_t column = saturating_add(first, i);
      grid.put_node(column, row);
      const bool on_main = main_line.has(key);
      const auto children = game.children(key);
      const bool flag = collapsed.contains(key) && hidden(children.size(), on_main) > 0;
      out.nodes.push_back(TreeLayoutNode{key, column, row, flag});
      if (const auto parent = game.parent(key)) out.edges.push_back(TreeEdge{*parent, key});
      largest_column = std::max(largest_column, column);
      largest_row = std::max(largest_row, row);
      if (!flag) {
        for (std::size_t c = children.size(); c > 1; --c)
          found.push_back(Pending{children[c - 1], saturating_add(column, 1), key, row});
      }
    }
    stack.insert(stack.end(), found.begin(), found.end());
  }
  out.columns = out.nodes.empty() ? 0 : largest_column + 1;
  out.rows = out.nodes.empty() ? 0 : largest_row + 1;

  // The lookups: by slot, by cell (counted per column, then filled), and the runs.
  const std::size_t n = out.nodes.size();
  out.column_start.assign(std::size_t{out.columns} + 1, 0);
  std::size_t slots = 0;
  for (const auto& node : out.nodes) {
    ++out.column_start[std::size_t{node.column} + 1];
    slots = std::max(slots, std::size_t{node.key.index} + 1);
  }
  for (std::size_t c = 1; c < out.column_start.size(); ++c)
    out.column_start[c] += out.column_start[c - 1];
  out.by_index.assign(slots, 0);
  out.cells.resize(n);
  {
    std::vector<std::uint32_t> fill(out.column_start.begin(), out.column_start.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
      const auto& node = out.nodes[i];
      out.by_index[node.key.index] = static_cast<std::uint32_t>(i + 1);
      out.cells[fill[node.column]++] = {node.row, static_cast<std::uint32_t>(i)};
    }
  }
  for (std::uint32_t c = 0; c < out.columns; ++c) {
    const auto begin = out.cells.begin() + out.column_start[c];
    const auto end = out.cells.begin() + out.column_start[std::size_t{c} + 1];
    if (!std::is_sorted(begin, end)) std::sort(begin, end);
  }
  // A node's run goes down to its last laid-out child (children lie ever lower by their order).
  std::vector<TreeRun> runs;
  for (std::size_t i = 0; i < n; ++i) {
    const auto& node = out.nodes[i];
    const auto children = game.children(node.key);
    for (std::size_t c = children.size(); c-- > 1;) {
      if (const auto* child = out.find(children[c])) {
        if (child->row > node.row)
          runs.push_back(TreeRun{node.row, child->row, static_cast<std::uint32_t>(i)});
        break;
      }
    }
  }
  out.run_start.assign(std::size_t{out.columns} + 1, 0);
  for (const auto& run : runs) ++out.run_start[std::size_t{out.nodes[run.node].column} + 1];
  for (std::size_t c = 1; c < out.run_start.size(); ++c) out.run_start[c] += out.run_start[c - 1];
  out.runs.resize(runs.size());
  {
    std::vector<std::uint32_t> fill(out.run_start.begin(), out.run_start.end() - 1);
    for (const auto& run : runs) out.runs[fill[out.nodes[run.node].column]++] = run;
  }
  out.run_reach.resize(out.runs.size());
  for (std::uint32_t c = 0; c < out.columns; ++c) {
    const auto begin = out.runs.begin() + out.run_start[c];
    const auto end = out.runs.begin() + out.run_start[std::size_t{c} + 1];
    std::sort(begin, end, [](const TreeRun& a, const TreeRun& b) { return a.first < b.first; });
    std::uint32_t reach = 0;
    for (auto i = static_cast<std::size_t>(begin - out.runs.begin());
         i < static_cast<std::size_t>(end - out.runs.begin()); ++i) {
      reach = std::max(reach, out.runs[i].last);
      out.run_reach[i] = reach;
    }
  }
  return out;
}
}  // namespace

TreeLayout tree_view(const game::Game& game, const Collapsed& collapsed) {
  return lay_out(GameShape{game}, collapsed);
}

RecordLayout::RecordLayout(const game::SgfNode& record) {
  const RecordShape shape(record);
  layout_ = lay_out(shape, {});
  if (const auto last =
          shape.parent(game::NodeKey{static_cast<std::uint32_t>(shape.size() - 1), 0}))
    last_parent_ = last->index;
}

TreeLayout RecordLayout::for_game(const game::Game& game) && {
  // The game numbers its nodes as the record lists them only when it holds them all, the root
  // in the first slot: else (a game built otherwise) it is laid out itself.
  const auto& nodes = layout_.nodes;
  const bool numbered = !nodes.empty() && game.root().index == 0 &&
                        game.node_count() == nodes.size() && last_node_matches(game);
  if (!numbered) return tree_view(game, {});
  const auto version = game.root().version;
  for (auto& n : layout_.nodes) n.key.version = version;
  for (auto& e : layout_.edges) {
    e.parent.version = version;
    e.child.version = version;
  }
  return std::move(layout_);
}

bool RecordLayout::last_node_matches(const game::Game& game) const {
  // The record's last node (the game's highest slot) has the parent it has in the game.
  const game::NodeKey key{static_cast<std::uint32_t>(layout_.nodes.size() - 1),
                          game.root().version};
  if (!game.is_live(key)) return false;
  const auto parent = game.parent(key);
  if (!last_parent_) return !parent;
  return parent && parent->index == *last_parent_;
}

bool extend_layout(TreeLayout& l, const game::Game& game, const Collapsed& collapsed,
                   game::NodeKey added) {
  if (!game.is_attached(added) || l.find(added) || !game.node(added).children.empty()) return false;
  const auto parent = game.parent(added);
  if (!parent || collapsed.contains(*parent) || game.node(*parent).children.size() != 1)
    return false;
  const auto* p = l.find(*parent);
  if (!p || p->column == std::numeric_limits<std::uint32_t>::max() - 1) return false;
  const std::uint32_t column = p->column + 1, row = p->row;
  // The cell must be free in the finished grid: no node, and no variation's run through it. No
  // line placed later used it then, so taking it changes no other placement.
  if (l.at(column, row)) return false;
  std::vector<const TreeRun*> runs;
  l.runs_in(column, column, row, row, runs);
  for (const auto* r : runs)
    if (r->first < row) return false;
  // In placement order the node follows its parent, the last of its line.
  const auto at = static_cast<std::uint32_t>(p - l.nodes.data()) + 1;
  l.nodes.insert(l.nodes.begin() + at, TreeLayoutNode{added, column, row, false});
  l.edges.insert(l.edges.begin() + (at - 1), TreeEdge{*parent, added});  // the root has none
  for (auto& b : l.by_index)
    if (b > at) ++b;
  if (added.index >= l.by_index.size()) l.by_index.resize(std::size_t{added.index} + 1, 0);
  l.by_index[added.index] = at + 1;
  for (auto& cell : l.cells)
    if (cell.second >= at) ++cell.second;
  for (auto& r : l.runs)
    if (r.node >= at) ++r.node;
  if (column == l.columns) {
    ++l.columns;
    l.column_start.push_back(l.column_start.back());
    l.run_start.push_back(l.run_start.back());
  }
  const auto begin = l.cells.begin() + l.column_start[column];
  const auto end = l.cells.begin() + l.column_start[std::size_t{column} + 1];
  const auto place = std::lower_bound(
      begin, end, row, [](const auto& cell, std::uint32_t r) { return cell.first < r; });
  l.cells.insert(place, {row, at});
  for (std::size_t c = std::size_t{column} + 1; c < l.column_start.size(); ++c) ++l.column_start[c];
  return true;
}

LitLine highlight_path(const game::Game& game, game::NodeKey current,
                       std::optional<game::NodeKey> line_end) {
  LitLine lit;
  const auto path = game.path_from_root(game.line_end_via(current, line_end));
  for (std::size_t i = 0; i < path.size(); ++i)
    lit.nodes.insert(path[i], static_cast<std::uint32_t>(i));
  std::size_t from = path.size() - 1;
  while (from > 0 && game.first_child(path[from - 1]) == std::optional<game::NodeKey>(path[from]))
    --from;
  lit.chain_from = static_cast<std::uint32_t>(from);
  return lit;
}

bool same_lit_line(const LitLine& lit, const game::Game& game, game::NodeKey current,
                   std::optional<game::NodeKey> line_end) {
  const auto at = lit.nodes.position(current);
  if (!at || !game.is_attached(current)) return false;
  // The end is that of the remembered end when the current node lies above it (or is it), else
  // that of the current node; on the lit line either ends where the line does when it lies where
  // the line follows first children.
  std::optional<std::uint32_t> followed;
  if (line_end && game.is_attached(*line_end)) {
    followed = lit.nodes.position(*line_end);
    if (!followed) {
      // Off the line: it is below the current node only when its branch leaves the line there or
      // further down, and then the end is another.
      std::optional<game::NodeKey> up = *line_end;
      while (up && !lit.nodes.contains(*up)) up = game.parent(*up);
      if (!up) return false;
      if (*lit.nodes.position(*up) >= *at) return false;
    }
  }
  const std::uint32_t from = followed && *followed >= *at ? *followed : *at;
  return from >= lit.chain_from;
}

std::optional<game::NodeKey> branch_target(const game::Game& game, const TreeLayout& layout,
                                           game::NodeKey current, Direction direction) {
  if (!game.is_attached(current)) return std::nullopt;
  const auto path = game.path_from_root(current);
  for (std::size_t i = path.size(); i-- > 1;) {
    const auto& siblings = game.node(path[i - 1]).children;
    if (siblings.size() < 2) continue;
    const auto at = static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), path[i]) -
                                             siblings.begin());
    std::optional<game::NodeKey> pick;
    if (direction == Direction::Forward) {
      for (std::size_t s = at + 1; s < siblings.size() && !pick; ++s)
        if (layout.contains(siblings[s])) pick = siblings[s];
    } else {
      for (std::size_t s = at; s-- > 0 && !pick;)
        if (layout.contains(siblings[s])) pick = siblings[s];
    }
    if (!pick) continue;
    auto target = *pick;
    for (std::size_t depth = path.size() - 1 - i; depth > 0; --depth) {
      const auto next = game.first_child(target);
      if (!next || !layout.contains(*next)) break;
      target = *next;
    }
    return target;
  }
  return std::nullopt;
}

bool hides_current(const game::Game& game, game::NodeKey node, game::NodeKey current) {
  if (node == current || !game.is_attached(current) || !game.is_descendant(current, node))
    return false;
  const auto path = game.path_from_root(current);
  const auto at = std::find(path.begin(), path.end(), node);
  if (at == path.end() || at + 1 == path.end()) return false;
  const auto next = *(at + 1);
  // Off the main line every child is hidden; on it all but the first.
  if (!game.is_main_line(node)) return true;
  return game.first_child(node) != std::optional<game::NodeKey>(next);
}

}  // namespace tavro::app::tree_layout
