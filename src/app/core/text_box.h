#pragma once
// app/core/text_box.h: the board's text box, in which the Text tool's text is typed, kept in the
// App's states (app.states().board.text_box; at most one box).
//
// A Text tool click opens it at the pointer (with Shift on the nearest point), or on a text
// drawing to edit that one. The first board area that shows it claims it. Closing it commits:
// a text goes in as one undo step (replacing the edited drawing when that is still as it was,
// else as a new drawing); an emptied text removes the edited drawing; an empty new box changes
// nothing.
//
//   text_box::open(app, {3.2F, 4.0F}, /*shift=*/false);
//   text_box::commit(app);
#include <cstdint>
#include <optional>
#include <string>

#include "app/core/draw_drag.h"
#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::text_box {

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

// Opens the box for a Text tool click at a fractional board position; an open box commits first.
void open(Inside app, game::BoardPos at, bool shift);
// Closes the box, if one is open, and writes its text into the node's drawings.
void commit(Inside app);
// Whether the edited drawing is still at its index as it was.
bool edits_still_there(const View& app, const TextBox& box);

}  // namespace tavro::app::core::text_box
