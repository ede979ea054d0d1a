#pragma once
// app/session/table_rows.h: the command table's rows the open game's room carries out: the moves
// through the tree (a step, ten steps, the start and the end, siblings, forks, comments, back to
// the main line) and the edits of the current node (its marks, drawings and dead stones, the
// game's regions, a pass, a deletion, a prune, a promotion). Each change goes through the room's
// own steps, so undo, the selection's followers and the refused edits' warnings work as for any
// other edit. The document's undo and redo are the room's too (`Session::undo`), once the Core
// has decided that the newest change is the document's.
//
//   if (session::run_table_row(room, keymap::Action::StepBack, needs)) return;
#include <optional>

#include "app/session/room.h"
#include "game/game.h"
#include "keymap/action.h"

namespace tavro::app::session {

// Where a move through the tree goes from `current`, `followed` being the end of the line the
// board last showed; none when there is no such node (the board stays) or the action is no move.
std::optional<game::NodeKey> navigation_target(const game::Game& game, game::NodeKey current,
                                               std::optional<game::NodeKey> followed,
                                               keymap::Action action);

// The board never stays on a node that left the tree: the root becomes current then.
void stay_in_tree(Session& room, const Needs& needs);

// One of the rows above, carried out on the current node now: true when the action is one of
// them, false (nothing changed) for a row of another room.
bool run_table_row(Session& room, keymap::Action action, const Needs& needs);

}  // namespace tavro::app::session
