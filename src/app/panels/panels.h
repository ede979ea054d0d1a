#pragma once
// app/panels/panels.h: the panels room of the App: the state of the panels whose rules the App
// carries out (the game tree's layout and folds, the find bar, the Comment panel's boxes, the
// Properties panel's buffers, the coach's answers and plan) and the commands that only change it.
// The Core keeps one `Panels`, routes the room's commands to it and hands the steps of each panel
// (tree_cache.h, find_bar.h, comment_editor.h, node_props.h) what they need of the rest (`Needs`).
//
//   sink.push(app::panels::SetCommentBoxes{name, note, title_focused, note_focused});
//   if (view.panels().find.open) ...
#include <string>
#include <variant>

#include "app/panels/coach_panel_state.h"
#include "app/panels/comment_editor.h"
#include "app/panels/find_state.h"
#include "app/panels/needs.h"
#include "app/panels/node_props.h"
#include "app/panels/tree_state.h"
#include "game/node.h"

namespace tavro::app::panels {

// ---- The room's commands --------------------------------------------------------------------
// The Comment panel's title and note boxes as typed, and which holds the keyboard.
struct SetCommentBoxes {
  std::string name;
  std::string comment;
  bool title_focused = false;
  bool note_focused = false;
};
// The note box lost the keyboard: the next keystroke starts a new undo step.
struct EndTyping {};
// The Properties panel's editor follows another node: its buffers are emptied first.
struct FollowPropsNode {
  game::NodeKey node;
};
// The Properties panel's buffers and entries as a frame left them.
struct SetPropsPanel {
  PropsPanelState state;
};
using Command = std::variant<SetCommentBoxes, EndTyping, FollowPropsNode, SetPropsPanel>;

class Panels {
 public:
  // Carries out one of the room's commands now.
  void apply(const Command& command);

  // The panels' state: each panel's steps take their part of it.
  TreeState tree;
  FindState find;
  CommentEditorState comment_editor;
  PropsPanelState props_panel;
  coach::CoachPanelState coach_panel;
};

}  // namespace tavro::app::panels
