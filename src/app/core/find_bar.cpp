/*
 * Runs the find bar over the panel's find state: opening, closing, refreshing matches and stepping
 * through them. The state remembers the document it was opened on, and a refresh under another
 * document closes the bar. Unfolding a branch always comes before selecting or handing on its
 * node.
 */
#include "app/core/find_bar.h"

#include "app/core/core_access.h"
#include "app/core/states.h"
#include "app/core/tree_cache.h"

namespace tavro::app::core {

void open_find(Inside app) {
  {
    FindState& s = app.states_mut().panels.find;
    s.open = true;
    s.search.focus_request = true;
    s.document = app.view().document().id;
  }
}

void close_find(Inside app) {
  {
    FindState& s = app.states_mut().panels.find;
    s.open = false;
    s.search.close();
    s.reveal.reset();
    s.box_active = false;
  }
}

void refresh_find(Inside app) {
  const auto& kept = app.view().panel_states().find;
  if (!kept.open) return;
  if (kept.document != app.view().document().id) {
    close_find(app);
    return;
  }
  const auto& g = app.view().game();
  files::search::set_query(app.states_mut().panels.find.search, g, g.change_count());
}

void go_to_match(Inside app, game::NodeKey node) {
  if (!app.view().game().is_attached(node)) return;
  reveal_node(app, node);
  app.select_node(node);
}

void hand_on_reveal(Inside app) {
  // Taken as a copy, so it does not depend on the state while the branch is unfolded.
  const auto reveal = app.view().panel_states().find.search.reveal;
  if (!reveal || !app.view().game().is_attached(*reveal)) return;
  reveal_node(app, *reveal);
  {
    FindState& s = app.states_mut().panels.find;
    s.reveal = s.search.reveal;
    // Cleared once passed on, so the same reveal is not handed over again next frame.
    s.search.reveal.reset();
  }
}

void find_step(Inside app, int direction) {
  if (!app.view().panel_states().find.open) {
    open_find(app);
    return;
  }
  // The query or the tree may have changed since the last refresh, and the step must go through
  // current matches.
  refresh_find(app);
  std::optional<game::NodeKey> to;
  to = files::search::step(app.states_mut().panels.find.search, direction);
  if (to) go_to_match(app, *to);
}

}  // namespace tavro::app::core
