// The analysis modes room's side in the Core: what the room is handed at each call (the steps that
// select a node, play a move, put the budgets in force or touch the document stay the Core's, the
// findings the findings room's) and its commands.
#include "app/core/core.h"
#include "app/core/core_access.h"

namespace tavro::app::core {

modes::Needs Core::modes_needs() {
  const bool has_engine = engine_room_.has_engine();
  return modes::Needs{
      .session = session(),
      .notices = notice_board_.list(),
      .settings = settings(),
      .has_engine = has_engine,
      .engine_starting = has_engine && std::holds_alternative<engine::state::Starting>(
                                           engine_room_.engine()->state()),
      .now = now(),
      .viewed_line_end = session_room_.viewed_line_end(),
      .line_findings = [this] { return findings_.line_findings(session()); },
      .select_node =
          [this](game::NodeKey node) { session_room_.select_node(node, session_needs()); },
      .play_move =
          [this](const game::PlayMove& move) {
            return session_room_.apply_edit(move, session_needs());
          },
      .apply_budgets = [this] { apply_budgets(); },
      .drop_reanalysis = [this] { questions_.drop_reanalysis(); },
      .warn_request_not_sent = [this](const session::RequestError& e) { warn_request_not_sent(e); },
      .ask_repaint_at = [this](std::chrono::steady_clock::time_point at) { ask_repaint_at(at); },
      .repaint = [this] { repaint(); },
      .mark_review_stale = [this] { review_stale_ = true; },
      .bump_analysis_revision = [this] { ++document().analysis_revision; },
  };
}

void Core::apply_modes(const modes::Command& command) { modes_.apply(command, modes_needs()); }

}  // namespace tavro::app::core
