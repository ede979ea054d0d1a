#pragma once
// app/panels/comment_editor.h: the comment box's buffers and their way into the document.
//
// The Comment panel edits the current node's title (SGF N) and the user's note in its comment
// (SGF C; the review's own sections stay behind it, app/panels/comment_text.h). The buffers live in
// the panels room; each frame `sync` keeps them on the current node. A note reaches the game
// as it is typed, and the edits of one stay in the box join into one undo step; a title is
// applied when its box loses the keyboard, and before a save, a quit or an undo.
//
//   comment_editor::sync(room.comment_editor, needs);                // before the panel draws
//   comment_editor::commit_note(room.comment_editor, text, needs);   // the note box changed
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/panels/needs.h"
#include "game/game.h"
#include "game/node.h"

namespace tavro::app::panels {

// A note this long that is one piece of the node's comment is not copied into the buffer.
inline constexpr std::size_t NOTE_KEPT_IN_NODE_BYTES = 256 * 1024;

struct CommentEditorState {
  std::string comment;  // the user's note (empty while note_in_node says where it is)
  // A long note left in the node's comment: its offset and length there. It holds while the
  // document's revision is `revision`; the box copies it into `comment` when it is typed into.
  std::optional<std::pair<std::size_t, std::size_t>> note_in_node;
  std::string name;  // the title
  std::optional<game::NodeKey> node;
  std::uint64_t revision = 0;  // the document's revision when loaded or last written here
  bool title_focused = false;
  bool note_focused = false;
  // The stamp of the undo step the note box's typing went into, while the box keeps the
  // keyboard: later keystrokes join it.
  std::optional<std::uint64_t> typing_step;
  // Advanced by every load: the boxes take it into their ids, so a box being typed in lets go
  // of its own copy of the text when the buffers are loaded afresh.
  std::uint32_t generation = 0;
};

namespace comment_editor {
// Loads the buffers from the node (both empty for a node not in the game).
void load(CommentEditorState& editor, game::NodeKey node, const Needs& needs);
// The note the buffers stand for: the buffer, or the part of the node's comment it is left in.
[[nodiscard]] std::string_view note_of(const CommentEditorState& editor, const game::Game& game);
// The frame's step before the panel draws: a change of node commits what differs for the old
// one and loads the new; a change of the document by other means reloads (a focused title keeps
// its pending change, committed first).
void sync(CommentEditorState& editor, const Needs& needs);
// Writes a typed note into the editor's node; true when the document changed.
bool commit_note(CommentEditorState& editor, std::string_view text, const Needs& needs);
// Applies the title (trimmed; empty removes it); true when the document changed.
bool commit_title(CommentEditorState& editor, std::string_view text, const Needs& needs);
// Commits whatever the buffers hold that differs from the node.
void commit_pending(CommentEditorState& editor, const Needs& needs);
// The note box lost the keyboard: the next keystroke starts a new undo step.
void end_typing(CommentEditorState& editor);
}  // namespace comment_editor

}  // namespace tavro::app::panels
