#pragma once
// app/core/find_bar.h: what the Find, Find Next and Find Previous commands and the find bar do to
// the App.
//
//   app::open_find(app);               // Edit > Find...
//   app::find_step(app, +1);           // Find Next: opens the bar when it is closed
#include "app/core/core.h"
#include "app/core/find_state.h"

namespace tavro::app::core {

class Inside;  // app/core/core_access.h

// Opens the bar and asks for its box's focus (the old query selected).
void open_find(Inside app);
// Closes the bar: no matches, the query kept.
void close_find(Inside app);
// Brings the matches up to date for the query and the tree (nothing when neither changed); a
// bar opened over another game closes.
void refresh_find(Inside app);
// One step through the matches (+1 or -1), selecting the match and unfolding the branch it is
// in; opens the bar instead when it is closed.
void find_step(Inside app, int direction);
// Makes the node current after unfolding what hides it.
void go_to_match(Inside app, game::NodeKey node);
// Hands the search's reveal (the first match of a new query, or the match stepped to) to the
// Tree areas for the next frame, unfolding the branch it is in.
void hand_on_reveal(Inside app);

}  // namespace tavro::app::core
