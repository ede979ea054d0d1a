#pragma once
// ui/panels/comment/draw.h: the Comment panel's body: the title, the note and what a review wrote.
//
// Not here: the editor's state and its commits (app/panels/comment_editor.h).
//
//   comment_body(body);
#include <functional>
#include <string>
#include <string_view>

#include "app/panels/comment_editor.h"
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::comment {

// What the reader did in the boxes this frame.
struct CommentBoxesAnswer {
  bool note_changed = false;  // the note's text changed
  bool title_left = false;    // the title box let go of the keyboard
  bool title_focused = false;
  bool note_focused = false;
  bool note_left = false;  // the note box let go of the keyboard
};
// The title box, the note box and the review's words in the rectangle, over the buffers given
// (the App's copy, or a figure's own); `over` runs inside the child region after the boxes (the
// area's menu). A long note left in the node's comment is `outside` while the note buffer is
// empty: shown from there, and copied into the buffer once the box takes it. The caller writes
// what changed.
CommentBoxesAnswer comment_boxes(toolkit::Context& ui, app::panels::CommentEditorState& editor,
                                 const std::string& words, const toolkit::Rect& rect,
                                 const std::function<void()>& over = {},
                                 std::string_view outside = {});

void comment_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::comment
