#pragma once
// ui/panels/tree/draw.h: the Tree panel's body: the game tree laid out by the App, its pointer and
// its menu.
//
// Not here: the layout (app/tree_layout).
//
//   tree_body(body);
#include "ui/panels/kit/body_context.h"
#include "ui/toolkit/color.h"

namespace tavro::ui::panels::tree {

// The dot on a disc whose position has a title or a note, and the frame around the position on
// the board.
inline constexpr toolkit::Color TREE_NOTE_DOT{120, 200, 255, 255};
inline constexpr toolkit::Color TREE_CURRENT_FRAME{240, 200, 60, 255};

void tree_body(kit::BodyContext& body);

}  // namespace tavro::ui::panels::tree
