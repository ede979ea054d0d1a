/*
 * Moves a node's note and title between the game and the comment editor's text buffers. load fills
 * the buffers and records the document's revision; the commit functions compare text with the node
 * and send real changes through apply, which refreshes that revision. sync follows the current
 * node, committing pending text before it loads another.
 */
#include "app/core/comment_editor.h"

#include "app/board/edit_join.h"
#include "app/core/comment_text.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "base/text.h"

namespace tavro::app::core::comment_editor {
namespace {

// Null when no node is loaded or its key is no longer attached to the game; the commits then do
// nothing.
const game::Node* editor_node(const View& app) {
  const auto& s = app.panel_states().comment_editor;
  if (!s.node) return nullptr;
  return app.game().attached_node(*s.node);
}

// Applies one edit of the editor's node; with `join` it goes into the typing step when that is
// still the newest step.
bool apply(Inside app, game::Command command, bool join) {
  const auto& s = app.view().panel_states().comment_editor;
  const auto& steps = app.view().history().undo_steps();
  const bool joining =
      join && s.typing_step && !steps.empty() && steps.back().stamp == *s.typing_step;
  // The flag must cover just this edit, so it is cleared right after; left set, it would still be
  // on for a later, unrelated edit.
  app.board().states_mut().edit_join.joining = joining;
  const bool applied = app.apply_edit(std::move(command));
  app.board().states_mut().edit_join.joining = false;
  const auto revision = app.view().document().revision;
  const auto stamp = app.view().history().undo_steps().empty()
                         ? std::nullopt
                         : std::optional(app.view().history().undo_steps().back().stamp);
  {
    CommentEditorState& e = app.states_mut().panels.comment_editor;
    // Taking the new revision keeps sync from treating the editor's own edit as an outside change.
    e.revision = revision;
    // Title edits pass join as false and leave the stamp alone; a note edit after one finds
    // another newest step and starts its own.
    if (applied && join) e.typing_step = stamp;
  }
  return applied;
}

}  // namespace

void load(Inside app, game::NodeKey node) {
  const auto* n = app.view().game().attached_node(node);
  const auto revision = app.view().document().revision;
  {
    CommentEditorState& e = app.states_mut().panels.comment_editor;
    e.node = node;
    e.revision = revision;
    e.typing_step.reset();
    ++e.generation;
    e.comment = n ? comment_text::note(n->comment().value_or("")) : std::string();
    e.name = n ? n->name().value_or("") : std::string();
  }
}

bool commit_note(Inside app, std::string_view text) {
  const auto* n = editor_node(app.view());
  if (n == nullptr) return false;
  const std::string stored = n->comment().value_or("");
  auto merged = comment_text::merge(stored, text);
  if (!merged && stored.empty()) return false;
  // Unchanged text must not reach the history as an edit.
  if (merged && *merged == stored) return false;
  const auto node = *app.view().panel_states().comment_editor.node;
  return apply(app, game::SetComment{node, std::move(merged)}, true);
}

bool commit_title(Inside app, std::string_view text) {
  const auto* n = editor_node(app.view());
  if (n == nullptr) return false;
  const std::string title = std::string(tavro::base::text::trim(text, " \t\n\r"));
  if (title == n->name().value_or("")) return false;
  const auto node = *app.view().panel_states().comment_editor.node;
  // A title of blanks only is trimmed to nothing, and the property is removed rather than stored
  // empty.
  if (title.empty()) return apply(app, game::RemoveProperty{node, "N"}, false);
  return apply(app, game::SetProperty{node, "N", {title}}, false);
}

void commit_pending(Inside app) {
  const auto* n = editor_node(app.view());
  if (n == nullptr) return;
  // A copy, because commit_note writes to this same state before the title is committed.
  const auto s = app.view().panel_states().comment_editor;
  // Buffers loaded before a later change of the document are stale: writing them back would
  // undo that change.
  if (s.revision != app.view().document().revision) return;
  const std::string stored = n->comment().value_or("");
  // Both sides go through merge, so an untouched note is not written back merely because merge
  // would reshape the stored text.
  if (comment_text::merge(stored, s.comment) !=
      comment_text::merge(stored, comment_text::note(stored)))
    commit_note(app, s.comment);
  commit_title(app, s.name);
}

void sync(Inside app) {
  const auto current = app.view().current_node();
  const auto& s = app.view().panel_states().comment_editor;
  if (s.node && *s.node == current) {
    if (s.revision == app.view().document().revision) return;
    // Changed by other means (an undo, a paste, another area): a title being typed keeps its
    // change, the note comes back from the node.
    if (s.title_focused) commit_title(app, s.name);
    load(app, current);
    return;
  }
  // The commit has to come first, since load overwrites the buffers and the node they belong to.
  commit_pending(app);
  load(app, current);
}

// With no stamp to match, the next note edit opens a new undo step.
void end_typing(Inside app) { app.states_mut().panels.comment_editor.typing_step.reset(); }

}  // namespace tavro::app::core::comment_editor
