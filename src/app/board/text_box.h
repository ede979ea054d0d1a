#pragma once
// app/board/text_box.h: the board's text box, in which the Text tool's text is typed, kept in the
// board room (view.board().states().text_box; at most one box).
//
// A Text tool click opens it at the pointer (with Shift on the nearest point), or on a text
// drawing to edit that one. The first board area that shows it claims it. Closing it commits:
// a text goes in as one undo step (replacing the edited drawing when that is still as it was,
// else as a new drawing); an emptied text removes the edited drawing; an empty new box changes
// nothing.
//
// The room opens and commits it (text_box_steps.h).
//
//   if (const auto& box = view.board().states().text_box.box) ... draw the field at box->anchor
#include <cstdint>
#include <optional>
#include <string>

#include "app/board/draw_drag.h"
#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::board::text_box {

struct TextBox {
  std::string text;
  game::NodeKey node;
  std::optional<std::uint64_t> area;  // the area that shows it; none until one claims it
  game::BoardPos anchor;
  game::Rgb color;
  bool focused = false;                    // the field has had the keyboard focus
  std::optional<draw_drag::Edited> edits;  // the Text drawing it edits
};

struct TextBoxState {
  std::optional<TextBox> box;
};

// The longest text the box keeps, in bytes.
inline constexpr std::size_t MAX_TEXT = 2000;

}  // namespace tavro::app::board::text_box
