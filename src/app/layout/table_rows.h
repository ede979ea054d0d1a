#pragma once
// app/layout/table_rows.h: the command table's rows the layout room carries out: the overlay
// switches and turns of a board's view (the key board's, which the Core hands in), the Layout
// menu's area commands with the gesture they arm, and the undo and redo of the layout's own
// changes (once the Core has decided that the newest change is the layout's).
//
//   if (auto asks = layout::change_view(view, keymap::Action::ToggleOwnership)) ...
//   layout::run_area_command(room, actions::AreaCommand::SplitLeftRight, needs);
#include <optional>

#include "app/actions/commands.h"
#include "app/layout/layout.h"
#include "docking/view_options.h"
#include "keymap/action.h"

namespace tavro::app::layout {

// An overlay switch or a turn of the board's view, made on `view`: whether the switch changes what
// the engine is asked for (ownership, policy, dead stones); none (the view untouched) for an
// action that is no view switch.
std::optional<bool> change_view(docking::BoardView& view, keymap::Action action);

// An area command of the Layout menu on the targeted area. The gesture it arms (or a Close or
// Reset disarms) is the dock's: it follows the pointer from the next frame on, and a frame is
// asked for when it changed.
void run_area_command(Layout& layout, actions::AreaCommand command, const Needs& needs);

// The layout's newest change undone or redone (the layout as it is now kept for the way back);
// nothing when its list is empty.
void undo_layout_change(Layout& layout);
void redo_layout_change(Layout& layout);

}  // namespace tavro::app::layout
