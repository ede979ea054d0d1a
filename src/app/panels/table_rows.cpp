/*
 * Turns the command table's find and variation rows into steps on the room's find bar and tree,
 * and tells the caller whether the row was one of them.
 */
#include "app/panels/table_rows.h"

#include "app/panels/find_bar.h"
#include "app/panels/tree_cache.h"
#include "app/tree_layout/layout.h"

namespace tavro::app::panels {

bool run_table_row(Panels& room, actions::PlainCommand row, const Needs& needs) {
  using P = actions::PlainCommand;
  switch (row) {
    case P::Search:
      open_find(room.find, needs);
      return true;
    case P::SearchNext:
      find_step(room.find, room.tree, 1, needs);
      return true;
    case P::SearchPrev:
      find_step(room.find, room.tree, -1, needs);
      return true;
    case P::TreeUp:
    case P::TreeDown:
      // The previous or next variation in the order the tree shows them.
      switch_branch(
          room.tree,
          row == P::TreeUp ? tree_layout::Direction::Back : tree_layout::Direction::Forward, needs);
      // True means the row was handled, even when `switch_branch` found no variation to go to.
      return true;
    default:
      return false;
  }
}

}  // namespace tavro::app::panels
