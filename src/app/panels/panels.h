#pragma once
// app/panels/panels.h: the panels room of the App: the state of the panels whose rules the App
// carries out (the game tree's layout and folds, the find bar, the Comment panel's boxes, the
// Properties panel's buffers, the coach's answers and plan) and the room's commands. The Core
// keeps one `Panels` and routes the room's commands to it with what the steps of each panel
// (tree_cache.h, find_bar.h, comment_editor.h, node_props.h, coach_panel.h) need of the rest
// (`Needs`).
//
//   sink.push(app::panels::SetCommentBoxes{name, note, title_focused, note_focused, false});
//   sink.push(app::panels::CommitNote{text});
//   if (view.panels().find.open) ...
#include <optional>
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
  // The note is still the one left in the node's comment: `comment` is empty and stands for it.
  bool note_in_node = false;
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
// The Comment panel's frame step: the editor follows the current node (comment_editor::sync).
struct SyncCommentEditor {};
// The note typed, written into the editor's node as it is typed.
struct CommitNote {
  std::string text;
};
// The title, applied when its box lets go of the keyboard.
struct CommitTitle {
  std::string text;
};
// Writes what the Properties panel's boxes hold and the node does not.
struct FlushNodeProps {};
// One edit of the Properties panel on the node.
struct ApplyPropEdit {
  game::NodeKey node;
  node_props::PropEdit edit;
};
// The find bar's frame: its start (the reveal the Tree areas drew is dropped, the matches brought
// up to date), the query typed and whether the box holds the keyboard, then the close or the step
// (the reveal handed on to the Tree areas unless the bar closed).
struct FindBarStart {};
struct FindBarQuery {
  std::string query;
  bool box_active = false;
};
struct FindBarAnswer {
  bool close = false;
  std::optional<int> step;
};
// The tree's layout brought up to date before an area panel reads it.
struct RefreshTreeLayout {};
// The game tree's fold of a node's children.
struct ToggleCollapse {
  game::NodeKey node;
};
// The frame's step before the coach is drawn: the answers that arrived, the plan, its lines asked.
struct PrepareCoach {};
// After the coach was drawn: whether Ask was pressed and Automatically changed.
struct CoachAfterDraw {
  coach::Frame frame;
  bool ask_pressed = false;
  std::optional<bool> auto_ask;
};
using Command =
    std::variant<SetCommentBoxes, EndTyping, FollowPropsNode, SetPropsPanel, SyncCommentEditor,
                 CommitNote, CommitTitle, FlushNodeProps, ApplyPropEdit, FindBarStart, FindBarQuery,
                 FindBarAnswer, RefreshTreeLayout, ToggleCollapse, PrepareCoach, CoachAfterDraw>;

class Panels {
 public:
  // Carries out one of the room's commands now, with what its steps need of the rest.
  void apply(const Command& command, const Needs& needs);

  // The panels' state: each panel's steps take their part of it.
  TreeState tree;
  FindState find;
  CommentEditorState comment_editor;
  PropsPanelState props_panel;
  coach::CoachPanelState coach_panel;
};

}  // namespace tavro::app::panels
