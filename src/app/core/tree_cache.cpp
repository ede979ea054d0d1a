#include "app/core/tree_cache.h"

#include <cstdlib>

#include "app/core/states.h"

namespace tavro::app {

const TreeState& tree_layout(const View& app, States& states) {
  const auto& g = app.view().game();
  const auto& kept = app.view().states().tree;
  const bool another_game = kept.document != app.view().document().id;
  const bool dirty = !kept.layout || another_game || kept.changes != g.change_count() ||
                     kept.collapsed_seen != kept.collapsed_changes;
  const auto current = app.view().current_node();
  const auto line_end = app.view().viewed_line_end();
  if (!dirty && kept.lit_current == current && kept.lit_line_end == line_end) return kept;
  {
    TreeState& s = states.tree;
    if (dirty) {
      if (another_game && s.layout) {
        // The folds were of the other game.
        s.collapsed.clear();
        ++s.collapsed_changes;
      }
      s.layout = tree_panel::tree_view(g, s.collapsed);
      s.edge_cells.clear();
      s.edge_cells.reserve(s.layout->edges.size());
      for (const auto& e : s.layout->edges) {
        const auto* p = s.layout->find(e.parent);
        const auto* c = s.layout->find(e.child);
        if (!p || !c) continue;
        s.edge_cells.push_back({{p->column, p->row}, {c->column, c->row}, e.child});
      }
      s.document = app.view().document().id;
      s.changes = g.change_count();
      s.collapsed_seen = s.collapsed_changes;
      ++s.builds;
    }
    if (dirty || s.lit_current != current || s.lit_line_end != line_end) {
      s.highlight = g.is_attached(current) ? tree_panel::highlight_path(g, current, line_end)
                                           : std::unordered_set<game::NodeKey>{};
      s.lit_current = current;
      s.lit_line_end = line_end;
      ++s.lit_builds;
    }
  }
  const auto& s = app.view().states().tree;
  if (!s.layout) std::abort();  // the rebuild above always leaves one
  return s;
}

const TreeState& tree_layout(Core& app) { return tree_layout(app.view(), app.states_mut()); }

void toggle_collapse(Core& app, game::NodeKey node) {
  const auto& g = app.view().game();
  if (!g.is_attached(node)) return;
  bool select = false;
  {
    TreeState& s = app.states_mut().tree;
    if (s.collapsed.erase(node) == 0) {
      s.collapsed.insert(node);
      select = tree_panel::hides_current(g, node, app.view().current_node());
    }
    ++s.collapsed_changes;
  }
  if (select) app.select_node(node);
}

bool reveal_node(Core& app, game::NodeKey key) {
  const auto& g = app.view().game();
  if (!g.is_attached(key)) return false;
  bool changed = false;
  {
    TreeState& s = app.states_mut().tree;
    for (auto up = g.parent(key); up; up = g.parent(*up)) {
      if (s.collapsed.erase(*up) > 0) changed = true;
    }
    if (changed) ++s.collapsed_changes;
  }
  return changed;
}

bool switch_branch(Core& app, tree_panel::Direction direction) {
  const auto& tree = tree_layout(app);
  const auto to = tree_panel::branch_target(app.view().game(), *tree.layout,
                                            app.view().current_node(), direction);
  if (!to) return false;
  app.select_node(*to);
  return true;
}

}  // namespace tavro::app
