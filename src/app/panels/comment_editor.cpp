#include "app/panels/comment_editor.h"

#include <utility>

#include "app/panels/comment_text.h"
#include "base/text.h"

namespace tavro::app::panels::comment_editor {
namespace {

const game::Node* editor_node(const CommentEditorState& s, const Needs& needs) {
  if (!s.node) return nullptr;
  return needs.session.game().attached_node(*s.node);
}

// Applies one edit of the editor's node; with `join` it goes into the typing step when that is
// still the newest step.
bool apply(CommentEditorState& e, game::Command command, bool join, const Needs& needs) {
  const auto& steps = needs.session.history().undo_steps();
  const bool joining =
      join && e.typing_step && !steps.empty() && steps.back().stamp == *e.typing_step;
  const bool applied = needs.apply_edit(std::move(command), joining);
  const auto& after = needs.session.history().undo_steps();
  const auto stamp = after.empty() ? std::nullopt : std::optional(after.back().stamp);
  e.revision = needs.session.document().revision;
  if (applied && join) e.typing_step = stamp;
  return applied;
}

}  // namespace

void load(CommentEditorState& e, game::NodeKey node, const Needs& needs) {
  const auto* n = needs.session.game().attached_node(node);
  e.node = node;
  e.revision = needs.session.document().revision;
  e.typing_step.reset();
  ++e.generation;
  const std::string_view stored = n ? n->first_value("C").value_or("") : std::string_view();
  e.note_in_node.reset();
  e.comment.clear();
  if (stored.size() >= NOTE_KEPT_IN_NODE_BYTES) e.note_in_node = comment_text::note_span(stored);
  if (!e.note_in_node) e.comment = comment_text::note(stored);
  e.name = n ? n->name().value_or("") : std::string();
}

std::string_view note_of(const CommentEditorState& e, const game::Game& game) {
  if (!e.note_in_node || !e.node) return e.comment;
  const auto* n = game.attached_node(*e.node);
  const std::string_view stored = n ? n->first_value("C").value_or("") : std::string_view();
  const auto [at, size] = *e.note_in_node;
  if (at > stored.size() || size > stored.size() - at) return {};
  return stored.substr(at, size);
}

bool commit_note(CommentEditorState& e, std::string_view text, const Needs& needs) {
  const auto* n = editor_node(e, needs);
  if (n == nullptr) return false;
  const std::string_view stored = n->first_value("C").value_or("");
  auto merged = comment_text::merge(stored, text);
  if (!merged && stored.empty()) return false;
  if (merged && *merged == stored) return false;
  const auto node = *e.node;
  return apply(e, game::SetComment{node, std::move(merged)}, true, needs);
}

bool commit_title(CommentEditorState& e, std::string_view text, const Needs& needs) {
  const auto* n = editor_node(e, needs);
  if (n == nullptr) return false;
  const std::string title = std::string(tavro::base::text::trim(text, " \t\n\r"));
  if (title == n->name().value_or("")) return false;
  const auto node = *e.node;
  if (title.empty()) return apply(e, game::RemoveProperty{node, "N"}, false, needs);
  return apply(e, game::SetProperty{node, "N", {title}}, false, needs);
}

void commit_pending(CommentEditorState& e, const Needs& needs) {
  const auto* n = editor_node(e, needs);
  if (n == nullptr) return;
  // Buffers loaded before a later change of the document are stale: writing them back would
  // undo that change.
  if (e.revision != needs.session.document().revision) return;
  // Copies of what is written (the commits below change the state), made only when it differs
  // from the node: leaving a node with a long comment untouched copies none of it.
  const std::string name = e.name;
  const std::string_view stored = n->first_value("C").value_or("");
  // A note left in the node is the node's own: nothing of it to write back.
  if (!e.note_in_node && !comment_text::is_note(stored, e.comment) &&
      comment_text::merge(stored, e.comment) !=
          comment_text::merge(stored, comment_text::note(stored))) {
    const std::string comment = e.comment;
    commit_note(e, comment, needs);
  }
  commit_title(e, name, needs);
}

void sync(CommentEditorState& e, const Needs& needs) {
  const auto current = needs.session.current();
  if (e.node && *e.node == current) {
    if (e.revision == needs.session.document().revision) return;
    // Changed by other means (an undo, a paste, another area): a title being typed keeps its
    // change, the note comes back from the node.
    if (e.title_focused) commit_title(e, e.name, needs);
    load(e, current, needs);
    return;
  }
  commit_pending(e, needs);
  load(e, current, needs);
}

void end_typing(CommentEditorState& e) { e.typing_step.reset(); }

}  // namespace tavro::app::panels::comment_editor
