#pragma once
// app/panels/needs.h: what the panels room is handed at each call: the open game's room read-only
// (the game, the current node, the document's id and revision, the undo steps, the viewed line's
// end), the steps of the rest it asks for (a node selected, an edit applied, a warning shown, a
// line explored for the coach), whether the coach is shown and where its requests go.
//
//   find_step(panels.find, panels.tree, +1, needs);   // selects the match through the Needs
#include <functional>
#include <span>
#include <string>

#include "app/session/room.h"
#include "game/command.h"
#include "game/node.h"
#include "review/analysis.h"
#include "runtime/runtime.h"
#include "services/coach.h"

namespace tavro::app::panels {

struct Needs {
  const session::Session& session;
  // Makes the node current (as a click on it does).
  std::function<void(game::NodeKey node)> select_node;
  // Applies an edit of the current game as one undo step; with `join` it goes into the newest
  // step instead (the note box's typing). True when the game changed.
  std::function<bool(game::Command command, bool join)> apply_edit;
  // Applies an edit that leaves the board where it is (also for a node just left).
  std::function<bool(game::Command command)> apply_structure_edit;
  // A warning notice with the words given.
  std::function<void(std::string words)> warn;
  // Whether the coach is shown (coach_panel.h: a game against the engine and the guess quiz hide
  // it).
  services::coach::Visibility coach_visibility;
  // Where the coach's requests run, and the address they go to (the settings').
  runtime::BackgroundRuntime& runtime;
  const std::string& coach_url;
  // Asks the engine to read a line from the node for the coach's plan, unless that is done or
  // under way.
  std::function<void(game::NodeKey node, std::span<const review::Vertex> line)> explore_for_coach;
};

}  // namespace tavro::app::panels
