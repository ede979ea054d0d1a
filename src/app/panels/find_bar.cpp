/*
 * Ties the open find bar to one document and turns search matches into a selected, unfolded tree
 * node. A step refreshes the matches before it moves, and a reveal passes from the search to the
 * bar's state once its node is attached.
 */
#include "app/panels/find_bar.h"

#include <optional>

#include "app/panels/tree_cache.h"

namespace tavro::app::panels {

void open_find(FindState& s, const Needs& needs) {
  s.open = true;
  s.search.focus_request = true;
  s.document = needs.session.document().id;
}

void close_find(FindState& s) {
  s.open = false;
  s.search.close();
  s.reveal.reset();
  s.box_active = false;
}

void refresh_find(FindState& s, const Needs& needs) {
  if (!s.open) return;
  if (s.document != needs.session.document().id) {
    close_find(s);
    return;
  }
  const auto& g = needs.session.game();
  files::search::set_query(s.search, g, g.change_count());
}

void go_to_match(TreeState& tree, game::NodeKey node, const Needs& needs) {
  const auto& g = needs.session.game();
  if (!g.is_attached(node)) return;
  reveal_node(tree, g, node);
  needs.select_node(node);
}

void hand_on_reveal(FindState& s, TreeState& tree, const Needs& needs) {
  const auto reveal = s.search.reveal;
  const auto& g = needs.session.game();
  // A reveal whose node is not attached stays in the search and is tried again at the next call.
  if (!reveal || !g.is_attached(*reveal)) return;
  reveal_node(tree, g, *reveal);
  s.reveal = s.search.reveal;
  s.search.reveal.reset();
}

void find_step(FindState& s, TreeState& tree, int direction, const Needs& needs) {
  // On a closed bar the command only opens it and takes no step.
  if (!s.open) {
    open_find(s, needs);
    return;
  }
  refresh_find(s, needs);
  std::optional<game::NodeKey> to;
  to = files::search::step(s.search, direction);
  if (to) go_to_match(tree, *to, needs);
}

}  // namespace tavro::app::panels
