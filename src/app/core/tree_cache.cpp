#include "app/core/tree_cache.h"

#include <cstdlib>

#include "app/core/core_access.h"
#include "app/core/states.h"

namespace tavro::app::core {

const TreeState& tree_layout(const View& app, States& states) {
  const auto& g = app.game();
  const auto& kept = app.panel_states().tree;
  const bool another_game = kept.document != app.document().id;
  // An edit of a node's properties leaves the layout as it is (it follows the tree's shape); an
  // edit of the shape that only added a move at the end of a line where the grid has room puts
  // the move in place (extend_layout).
  const bool dirty = !kept.layout || another_game || kept.shapes != g.shape_count() ||
                     kept.collapsed_seen != kept.collapsed_changes;
  const auto current = app.current_node();
  const auto line_end = app.modes().viewed_line_end;
  if (!dirty && kept.changes == g.change_count() && kept.lit_current == current &&
      kept.lit_line_end == line_end)
    return kept;
  {
    TreeState& s = states.panels.tree;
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
      s.document = app.document().id;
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
  const auto& s = app.panel_states().tree;
  if (!s.layout) std::abort();  // the rebuild above always leaves one
  return s;
}

void adopt_tree_layout(TreeState& s, tree_layout::TreeLayout layout, std::uint64_t document,
                       std::uint64_t shapes) {
  s.collapsed.clear();
  ++s.collapsed_changes;
  s.layout.reset();  // not two of a huge tree at once
  s.layout = std::move(layout);
  s.document = document;
  s.shapes = shapes;
  s.collapsed_seen = s.collapsed_changes;
  s.changes = ~0ULL;
  s.highlight = tree_layout::LitLine{};
  s.lit_current.reset();
  s.lit_line_end.reset();
  ++s.adopted;
}

const TreeState& tree_layout(Inside app) { return tree_layout(app.view(), app.states_mut()); }

void toggle_collapse(Inside app, game::NodeKey node) {
  const auto& g = app.view().game();
  if (!g.is_attached(node)) return;
  bool select = false;
  {
    TreeState& s = app.states_mut().panels.tree;
    if (s.collapsed.erase(node) == 0) {
      s.collapsed.insert(node);
      select = tree_layout::hides_current(g, node, app.view().current_node());
    }
    ++s.collapsed_changes;
  }
  if (select) app.select_node(node);
}

bool reveal_node(Inside app, game::NodeKey key) {
  const auto& g = app.view().game();
  if (!g.is_attached(key)) return false;
  bool changed = false;
  {
    TreeState& s = app.states_mut().panels.tree;
    for (auto up = g.parent(key); up; up = g.parent(*up)) {
      if (s.collapsed.erase(*up) > 0) changed = true;
    }
    if (changed) ++s.collapsed_changes;
  }
  return changed;
}

bool switch_branch(Inside app, tree_layout::Direction direction) {
  const auto& tree = tree_layout(app);
  const auto to = tree_layout::branch_target(app.view().game(), *tree.layout,
                                             app.view().current_node(), direction);
  if (!to) return false;
  app.select_node(*to);
  return true;
}

}  // namespace tavro::app::core
