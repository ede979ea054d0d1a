// The open game's room's side in the Core: what the room is handed at each call, and its commands
// routed to it. What follows a selection (the automatic steps, the guess quiz, the game against
// the engine) and an edit (the document's marks, the review, the board, the layout's undo) stays
// the Core's.
#include <cstdint>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/input_handler.h"
#include "app/panels/node_props.h"

namespace tavro::app::core {

session::Needs Core::session_needs() {
  return session::Needs{
      .notices = notice_board_.list(),
      .joining_edit = board_.states().edit_join.joining,
      .trim_layout_redo = [this](std::uint64_t stamp) { layout_.history_mut().trim_redo(stamp); },
      .selection_changed =
          [this](game::NodeKey key) {
            // A step the automatic steps did not choose ends them.
            modes_.selected(key);
            modes_.quiz_moved_on();
            if (modes_.vs_engine().color) repaint();
          },
      .game_changed =
          [this] {
            review_stale_ = true;
            board_.mark_board_changed();
          },
      .commit_edits = [this] { commit_pending_edits(); },
      .clear_props =
          [this] { panels::node_props::flush_and_clear(panels_.props_panel, panels_needs()); },
      .engine_takes_work = engine_room_.takes_work(),
      .keep_undo_linear = [this] { trim_layout_redo(history(), layout_.history_mut()); },
  };
}

void Core::apply_session(const session::Command& command) {
  session_room_.apply(command, session_needs());
}

}  // namespace tavro::app::core
