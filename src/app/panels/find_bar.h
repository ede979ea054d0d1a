#pragma once
// app/panels/find_bar.h: what the Find, Find Next and Find Previous commands and the find bar do
// to the find bar's state and the tree's folds.
//
//   panels::open_find(room.find, needs);                  // Edit > Find...
//   panels::find_step(room.find, room.tree, +1, needs);   // Find Next: opens the bar when closed
#include "app/panels/find_state.h"
#include "app/panels/needs.h"
#include "app/panels/tree_state.h"

namespace tavro::app::panels {

// Opens the bar and asks for its box's focus (the old query selected).
void open_find(FindState& find, const Needs& needs);
// Closes the bar: no matches, the query kept.
void close_find(FindState& find);
// Brings the matches up to date for the query and the tree (nothing when neither changed); a
// bar opened over another game closes.
void refresh_find(FindState& find, const Needs& needs);
// One step through the matches (+1 or -1), selecting the match and unfolding the branch it is
// in; opens the bar instead when it is closed.
void find_step(FindState& find, TreeState& tree, int direction, const Needs& needs);
// Makes the node current after unfolding what hides it.
void go_to_match(TreeState& tree, game::NodeKey node, const Needs& needs);
// Hands the search's reveal (the first match of a new query, or the match stepped to) to the
// Tree areas for the next frame, unfolding the branch it is in.
void hand_on_reveal(FindState& find, TreeState& tree, const Needs& needs);

}  // namespace tavro::app::panels
