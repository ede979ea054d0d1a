#pragma once
// app/panels/table_rows.h: the command table's rows the panels room carries out: Find, Find Next
// and Find Previous (the find bar's steps) and the moves to the previous or next variation in the
// order the tree shows them.
//
//   if (panels::run_table_row(room, actions::PlainCommand::SearchNext, needs)) return;
#include "app/actions/commands.h"
#include "app/panels/needs.h"
#include "app/panels/panels.h"

namespace tavro::app::panels {

// One of the rows above, carried out now: true when the row is one of them, false (nothing
// changed) for a row of another room.
bool run_table_row(Panels& room, actions::PlainCommand row, const Needs& needs);

}  // namespace tavro::app::panels
