#pragma once
// app/board/work.h: what one of the board's steps works on while the room carries out a command:
// the room's state, the tool in hand and the board's interaction, and what the Core handed the
// room for the call (`Needs`): the open game's room, through which every change of the game goes
// as one undo step (joined to the gesture's first step while `EditJoin` says so), the notices and
// the settings.
//
// The room's private door for its steps (board_tools.h, board_input.h, region_edits.h, the drag
// and text box steps); the interface never sees it.
//
//   const Work work{states_, needs, interaction_, active_tool_};
//   if (work.apply_edit(game::SetStone{work.current_node(), p, game::StoneKind::Black})) ...
#include <optional>
#include <utility>

#include "app/board/board.h"
#include "game/command.h"
#include "game/game.h"
#include "game/node.h"
#include "notices/notices.h"
#include "settings/settings.h"

namespace tavro::app::board {

struct Work {
  BoardStates& states;
  const Needs& needs;
  BoardInteraction interaction = BoardInteraction::Plain;
  std::optional<Tool> active_tool;

  [[nodiscard]] const game::Game& game() const { return needs.session.game(); }
  [[nodiscard]] game::NodeKey current_node() const { return needs.session.current(); }
  [[nodiscard]] const settings::Settings& settings() const { return needs.settings; }

  // The edit through the open game's room, as one undo step (joined to the newest one while the
  // gesture's `EditJoin` says so); false when the game refused it.
  bool apply_edit(game::Command command) const {
    session::Needs session_needs = needs.session_needs;
    session_needs.joining_edit = states.edit_join.joining;
    return needs.session.apply_edit(std::move(command), session_needs);
  }
  void select_node(game::NodeKey node) const {
    needs.session.select_node(node, needs.session_needs);
  }
  void play_at(game::Point point) const { needs.session.play_at(point, needs.session_needs); }
  void post_notice(notices::NoticeKind kind, notices::NoticeText text) const {
    needs.notices.post(kind, std::move(text));
  }
  template <class Edit>
  void change_settings(Edit&& edit) const {
    std::forward<Edit>(edit)(needs.settings);
  }
};

}  // namespace tavro::app::board
