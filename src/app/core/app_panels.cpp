// The panels room's side in the Core: what the panels' steps are handed (the open game's room, the
// Core's steps that select a node, apply an edit, warn and explore a line for the coach, whether
// the coach is shown and where its requests go) and the room's commands.
#include <span>
#include <string>
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/panels/coach_panel.h"

namespace tavro::app::core {

panels::Needs Core::panels_needs() {
  return panels::Needs{
      .session = session_room_,
      .select_node =
          [this](game::NodeKey node) { session_room_.select_node(node, session_needs()); },
      .apply_edit =
          [this](game::Command command, bool join) {
            // The board's edit bookkeeping reads whether the edit joins the newest step.
            board_.set_edit_joining(join);
            const bool applied = session_room_.apply_edit(std::move(command), session_needs());
            board_.set_edit_joining(false);
            return applied;
          },
      .apply_structure_edit =
          [this](game::Command command) {
            return session_room_.apply_structure_edit(std::move(command), session_needs());
          },
      .warn =
          [this](std::string words) {
            notice_board_.list().post(notices::NoticeKind::Warning,
                                      notices::words(std::move(words)));
          },
      .coach_visibility =
          panels::coach::visibility(modes_.vs_engine().color.has_value(), modes_.guess_mode()),
      .runtime = runtime(),
      .coach_url = settings().coach.url,
      .explore_for_coach =
          [this](game::NodeKey node, std::span<const review::Vertex> line) {
            (void)session_room_.request_line(node, line, review::PRIORITY_COACH, false,
                                             session_needs());
          },
  };
}

void Core::apply_panels(const panels::Command& command) { panels_.apply(command, panels_needs()); }

}  // namespace tavro::app::core
