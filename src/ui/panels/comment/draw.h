#pragma once
// ui/panels/comment/draw.h: the Comment panel's body: the title, the note and what a review wrote.
//
// Not here: the editor's state and its commits (app/core/comment_editor.h).
//
//   comment_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void comment_body(BodyContext& body);

}  // namespace tavro::dock_view
