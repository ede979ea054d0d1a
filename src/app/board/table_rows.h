#pragma once
// app/board/table_rows.h: the command table's rows about the count and the dead stones, which the
// board room carries out on the open game: Set Result writes the Count tool's score as the game's
// result, Auto-mark Dead marks the stones the engine's ownership gives to the other side. Both are
// edits of the open game's room (undo takes them back).
//
//   board::set_result_from_count(board, needs);   // the count's choice is the board room's
#include "app/board/board.h"

namespace tavro::app::board {

// The score of the current node by the Count tool's choice as the game's result (RE), with the
// node's dead-stone marks kept as they are (an empty set when none were marked), as one undo step;
// the board stays on the counted node and a notice says the result. Nothing without a position to
// count.
void set_result_from_count(const Board& board, const Needs& needs);

// The engine's guess at the dead stones of the current node as its dead-stone marks (one undo
// step); with fewer than 40 visits or without ownership for the whole board, a warning says there
// is too little to go on. Whether a guess was made (also one that changes no mark).
bool guess_dead_stones(const Needs& needs);

}  // namespace tavro::app::board
