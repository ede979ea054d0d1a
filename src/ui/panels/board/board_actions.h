#pragma once
// ui/panels/board/board_actions.h: what a board area reads of the tool in hand for its pointer,
// without changing anything: the cursor the tool asks for over the board, and the text drawing
// under a point (the Move tool carries it; its box is measured as the board paints it).
//
// Not here: what the pointer does (app/board/board_input.h, carried out by the App).
//
// What the pointer does is the App's (app/board/board_input.h): the area hands it the click, the
// drag's steps and the secondary click as commands.
//
//   gui::set_cursor_of(board::cursor_for(app, measure, geometry, pointer, held));
//   command.text_at_press = board::text_drawing_at(app, geometry, measure, press);
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/board/board_input.h"
#include "game/geometry.h"
#include "ui/board/text.h"

namespace tavro::app::core {
class View;
}  // namespace tavro::app::core

namespace tavro::ui::panels::board {

// The cursor a tool asks for over the board.
enum class BoardCursor : std::uint8_t {
  Unchanged,
  PointingHand,
  Grab,
  Grabbing,
  Text,
  ResizeHorizontal,
  ResizeVertical,
  ResizeDiagonalDown,  // top-left to bottom-right
  ResizeDiagonalUp,    // bottom-left to top-right
};

// The cursor the App's tool in hand asks for over the board with the pointer there and those keys
// held: the Move tool's hand over a text drawing it can carry, the drawing tools' hand or resize
// arrows over a drawing a drag would move or pull.
BoardCursor cursor_for(const app::core::View& app, const ui::board::paint::TextMeasure& measure,
                       const game::BoardGeometry& geometry, std::optional<game::ScreenPos> pointer,
                       app::board::board_input::HeldKeys held);

// The topmost text drawing of the current node whose box on the screen holds the point, edges
// included.
std::optional<std::size_t> text_drawing_at(const app::core::View& app,
                                           const game::BoardGeometry& geometry,
                                           const ui::board::paint::TextMeasure& measure,
                                           game::ScreenPos at);

}  // namespace tavro::ui::panels::board
