#include "app/panels/tree_cache.h"

#include <cstdlib>
#include <utility>

namespace tavro::app::panels {

const TreeState& tree_layout(TreeState& tree, const Needs& needs) {
  const auto& g = needs.session.game();
  const std::uint64_t document = needs.session.document().id;
  const TreeState& kept = tree;
  const bool another_game = kept.document != document;
  // An edit of a node's properties leaves the layout as it is (it follows the tree's shape); an
  // edit of the shape that only added a move at the end of a line where the grid has room puts
  // the move in place (extend_layout).
  const bool dirty = !kept.layout || another_game || kept.shapes != g.shape_count() ||
                     kept.collapsed_seen != kept.collapsed_changes;
  const auto current = needs.session.current();
  const auto line_end = needs.session.viewed_line_end();
  if (!dirty && kept.changes == g.change_count() && kept.lit_current == current &&
      kept.lit_line_end == line_end)
    return kept;
  {
    TreeState& s = tree;
    s.changes = g.change_count();
    bool rebuild = dirty;
    bool relight = false;
    if (dirty && s.layout && !another_game && s.collapsed_seen == s.collapsed_changes &&
        s.shapes + 1 == g.shape_count() &&
        tree_layout::extend_layout(*s.layout, g, s.collapsed, current)) {
      rebuild = false;
      s.shapes = g.shape_count();
      ++s.extensions;
      // The lit line ran to the new node's parent: it runs on to the node now.
      const auto parent = g.parent(current);
      const auto at = parent ? s.highlight.nodes.position(*parent) : std::nullopt;
      if (at && *at + 1 == s.highlight.size()) {
        s.highlight.nodes.insert(current, *at + 1);
      } else {
        relight = true;
      }
    }
    if (rebuild) {
      if (another_game && s.layout) {
        // The folds were of the other game.
        s.collapsed.clear();
        ++s.collapsed_changes;
      }
      s.layout.reset();  // not two of a huge tree at once
      s.layout = tree_layout::tree_view(g, s.collapsed);
      s.document = document;
      s.shapes = g.shape_count();
      s.collapsed_seen = s.collapsed_changes;
      ++s.builds;
    }
    if (rebuild || relight || s.lit_current != current || s.lit_line_end != line_end) {
      // A step along the lit line leaves it as it is: only a move onto another line walks the
      // tree.
      if (rebuild || relight || !tree_layout::same_lit_line(s.highlight, g, current, line_end)) {
        s.highlight = g.is_attached(current) ? tree_layout::highlight_path(g, current, line_end)
                                             : tree_layout::LitLine{};
        ++s.lit_builds;
      }
      s.lit_current = current;
      s.lit_line_end = line_end;
    }
  }
  if (!kept.layout) std::abort();  // the rebuild above always leaves one
  return kept;
}

void adopt_tree_layout(TreeState& s, tree_layout::TreeLayout layout, std::uint64_t document,
                       std::uint64_t shapes, std::optional<tree_layout::LitLine> lit) {
  s.collapsed.clear();
  ++s.collapsed_changes;
  s.layout.reset();  // not two of a huge tree at once
  s.layout = std::move(layout);
  s.document = document;
  s.shapes = shapes;
  s.collapsed_seen = s.collapsed_changes;
  s.changes = ~0ULL;
  s.highlight = lit ? std::move(*lit) : tree_layout::LitLine{};
  s.lit_current.reset();
  s.lit_line_end.reset();
  ++s.adopted;
}

void toggle_collapse(TreeState& s, game::NodeKey node, const Needs& needs) {
  const auto& g = needs.session.game();
  if (!g.is_attached(node)) return;
  bool select = false;
  if (s.collapsed.erase(node) == 0) {
    s.collapsed.insert(node);
    select = tree_layout::hides_current(g, node, needs.session.current());
  }
  ++s.collapsed_changes;
  if (select) needs.select_node(node);
}

bool reveal_node(TreeState& s, const game::Game& g, game::NodeKey key) {
  if (!g.is_attached(key)) return false;
  bool changed = false;
  for (auto up = g.parent(key); up; up = g.parent(*up)) {
    if (s.collapsed.erase(*up) > 0) changed = true;
  }
  if (changed) ++s.collapsed_changes;
  return changed;
}

bool switch_branch(TreeState& s, tree_layout::Direction direction, const Needs& needs) {
  const auto& tree = tree_layout(s, needs);
  const auto to = tree_layout::branch_target(needs.session.game(), *tree.layout,
                                             needs.session.current(), direction);
  if (!to) return false;
  needs.select_node(*to);
  return true;
}

}  // namespace tavro::app::panels
