/*
 * Hands each of the room's commands to the functions of the panel it concerns, with that panel's
 * part of the state. `Panels::apply` visits the variant with a `Steps` made for that one call, so
 * nothing is queued here. Some commands only store what the boxes hold; others pass `needs` on for
 * the panel's step to use.
 */
#include "app/panels/panels.h"

#include "app/panels/coach_panel.h"
#include "app/panels/find_bar.h"
#include "app/panels/tree_cache.h"

namespace tavro::app::panels {

namespace {
// One overload a command: each hands its panel's part of the state to that panel's steps.
struct Steps {
  Panels& room;
  const Needs& needs;

  void operator()(const SetCommentBoxes& c) const {
    room.comment_editor.name = c.name;
    // A note left in the node stays there until the box sends a text of its own.
    if (!c.note_in_node) {
      // `comment` is empty when the note is still in the node, so copying it then would wipe the
      // editor's text.
      room.comment_editor.note_in_node.reset();
      room.comment_editor.comment = c.comment;
    }
    room.comment_editor.title_focused = c.title_focused;
    room.comment_editor.note_focused = c.note_focused;
  }
  void operator()(const EndTyping& /*c*/) const { comment_editor::end_typing(room.comment_editor); }
  void operator()(const FollowPropsNode& c) const {
    // Buffers are keyed by property and value index, not by node, so the old node's would pass for
    // the new one's. Text worth keeping must be flushed before this.
    node_props::clear(room.props_panel);
    room.props_panel.node = c.node;
  }
  void operator()(const SetPropsPanel& c) const { room.props_panel = c.state; }
  void operator()(const SyncCommentEditor& /*c*/) const {
    comment_editor::sync(room.comment_editor, needs);
  }
  void operator()(const CommitNote& c) const {
    (void)comment_editor::commit_note(room.comment_editor, c.text, needs);
  }
  void operator()(const CommitTitle& c) const {
    (void)comment_editor::commit_title(room.comment_editor, c.text, needs);
  }
  void operator()(const FlushNodeProps& /*c*/) const { node_props::flush(room.props_panel, needs); }
  // The node comes from the command, not from `props_panel.node`, so the edit does not depend on
  // which node the panel follows now.
  void operator()(const ApplyPropEdit& c) const { (void)node_props::apply(c.node, c.edit, needs); }
  void operator()(const FindBarStart& /*c*/) const {
    room.find.reveal.reset();
    refresh_find(room.find, needs);
  }
  void operator()(const FindBarQuery& c) const {
    room.find.search.query = c.query;
    room.find.search.focus_request = false;
    room.find.box_active = c.box_active;
    refresh_find(room.find, needs);
  }
  void operator()(const FindBarAnswer& c) const {
    // Closing wins: a step sent in the same command is ignored and no reveal is handed on.
    if (c.close) {
      close_find(room.find);
      return;
    }
    if (c.step) find_step(room.find, room.tree, *c.step, needs);
    hand_on_reveal(room.find, room.tree, needs);
  }
  void operator()(const RefreshTreeLayout& /*c*/) const { (void)tree_layout(room.tree, needs); }
  void operator()(const ToggleCollapse& c) const { toggle_collapse(room.tree, c.node, needs); }
  void operator()(const PrepareCoach& /*c*/) const { coach::prepare_step(room.coach_panel, needs); }
  void operator()(const CoachAfterDraw& c) const {
    coach::after_draw(room.coach_panel, c.frame, c.ask_pressed, c.auto_ask, needs);
  }
};
}  // namespace

void Panels::apply(const Command& command, const Needs& needs) {
  std::visit(Steps{*this, needs}, command);
}

}  // namespace tavro::app::panels
