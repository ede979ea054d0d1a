#include "app/tree_layout/layout.h"

#include <algorithm>
#include <limits>

namespace tavro::tree_panel {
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

std::uint32_t saturating_add(std::uint32_t a, std::size_t b) {
  constexpr auto MAX = std::numeric_limits<std::uint32_t>::max();
  return b >= MAX - a ? MAX : a + static_cast<std::uint32_t>(b);
}

}  // namespace

std::size_t hidden_when_collapsed(const game::Game& game, game::NodeKey node, bool on_main_line) {
  const auto n = game.node(node).children.size();
  return on_main_line ? (n == 0 ? 0 : n - 1) : n;
}

const TreeLayoutNode* TreeLayout::find(game::NodeKey key) const {
  if (key.index >= by_index.size() || by_index[key.index] == 0) return nullptr;
  const auto& n = nodes[by_index[key.index] - 1];
  return n.key == key ? &n : nullptr;
}

const TreeLayoutNode* TreeLayout::at(std::uint32_t column, std::uint32_t row) const {
  if (column >= by_cell.size()) return nullptr;
  const auto& rows = by_cell[column];
  auto it = std::lower_bound(rows.begin(), rows.end(), row,
                             [](const auto& cell, std::uint32_t r) { return cell.first < r; });
  return it != rows.end() && it->first == row ? &nodes[it->second] : nullptr;
}

TreeLayout tree_view(const game::Game& game, const Collapsed& collapsed) {
  TreeLayout out;
  KeyFlags main_line;
  for (auto key = std::optional<game::NodeKey>(game.root()); key; key = game.first_child(*key))
    main_line.set(*key);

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
      const auto& last = game.node(line.back());
      if (last.children.empty()) break;
      // Off the main line a collapsed node hides its first child too.
      if (collapsed.contains(line.back()) && !main_line.has(line.back())) break;
      line.push_back(last.children.front());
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
      const bool flag = collapsed.contains(key) && hidden_when_collapsed(game, key, on_main) > 0;
      out.nodes.push_back(TreeLayoutNode{key, column, row, flag});
      const auto& node = game.node(key);
      if (node.parent) out.edges.push_back(TreeEdge{*node.parent, key});
      largest_column = std::max(largest_column, column);
      largest_row = std::max(largest_row, row);
      if (!flag) {
        for (std::size_t c = node.children.size(); c > 1; --c)
          found.push_back(Pending{node.children[c - 1], saturating_add(column, 1), key, row});
      }
    }
    stack.insert(stack.end(), found.begin(), found.end());
  }
  out.columns = out.nodes.empty() ? 0 : largest_column + 1;
  out.rows = out.nodes.empty() ? 0 : largest_row + 1;

  out.by_cell.resize(out.columns);
  for (std::size_t i = 0; i < out.nodes.size(); ++i) {
    const auto& n = out.nodes[i];
    if (n.key.index >= out.by_index.size()) out.by_index.resize(std::size_t{n.key.index} + 1, 0);
    out.by_index[n.key.index] = static_cast<std::uint32_t>(i + 1);
    out.by_cell[n.column].emplace_back(n.row, static_cast<std::uint32_t>(i));
  }
  for (auto& col : out.by_cell) {
    if (!std::is_sorted(col.begin(), col.end())) std::sort(col.begin(), col.end());
  }
  return out;
}

std::unordered_set<game::NodeKey> highlight_path(const game::Game& game, game::NodeKey current,
                                                 std::optional<game::NodeKey> line_end) {
  const auto path = game.path_from_root(game.line_end_via(current, line_end));
  return {path.begin(), path.end()};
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

}  // namespace tavro::tree_panel
