/*
 * Chooses the pointer's cursor over the board and finds the text drawing under a point. cursor_for
 * asks answer_for which tool responds, then leaves the choice to move_cursor or draw_cursor. The
 * Move tool's cursor and the start of its drag both rely on text_drawing_at, so the open hand
 * shows over the same drawing a press there would name.
 */
#include "ui/panels/board/board_actions.h"

#include "app/board/draw_drag_steps.h"
#include "app/board/text_drag_steps.h"
#include "app/core/view.h"
#include "ui/board/layers.h"

namespace tavro::ui::panels::board {
namespace {

game::BoardPos board_pos(const game::BoardGeometry& geometry, game::ScreenPos at) {
  const auto [x, y] = geometry.to_board_f(at);
  return {x, y};
}

// The drawing tools' cursor: the hand over a drawing the drag would move, the resize arrows over
// an edge it would pull.
BoardCursor draw_cursor(const app::core::View& app, app::board::Tool tool,
                        const game::BoardGeometry& geometry,
                        std::optional<game::ScreenPos> pointer) {
  if (!pointer || app.board().states().draw_drag.drag) return BoardCursor::Unchanged;
  const auto drawings = app.game().node(app.current_node()).drawings();
  const auto hit = app::board::draw_drag::grab(drawings, tool, board_pos(geometry, *pointer));
  if (!hit) return BoardCursor::Unchanged;
  const auto g = hit->second;
  if (g.all()) return BoardCursor::Grab;
  const bool across = g.left || g.right, down = g.top || g.bottom;
  // A corner: left and top are equal at the top-left (both set) and the bottom-right (both clear),
  // which lie on the falling diagonal; at the top-right only top is set, so the rising one is
  // chosen.
  if (across && down)
    return (g.left == g.top) ? BoardCursor::ResizeDiagonalDown : BoardCursor::ResizeDiagonalUp;
  return across ? BoardCursor::ResizeHorizontal : BoardCursor::ResizeVertical;
}

// The Move tool's cursor: the hand over a text drawing it can carry, closed while carrying one.
BoardCursor move_cursor(const app::core::View& app, const ui::board::paint::TextMeasure& measure,
                        const game::BoardGeometry& geometry,
                        std::optional<game::ScreenPos> pointer) {
  // Tested before the pointer, so the closed hand stays during a carry even when there is no
  // pointer position.
  if (app.board().states().text_drag.drag) return BoardCursor::Grabbing;
  if (!pointer || !measure || app.board().states().stone_drag.drag) return BoardCursor::Unchanged;
  return text_drawing_at(app, geometry, measure, *pointer) ? BoardCursor::Grab
                                                           : BoardCursor::Unchanged;
}

}  // namespace

std::optional<std::size_t> text_drawing_at(const app::core::View& app,
                                           const game::BoardGeometry& geometry,
                                           const ui::board::paint::TextMeasure& measure,
                                           game::ScreenPos at) {
  const auto drawings = app.game().node(app.current_node()).drawings();
  // Backwards, as later drawings lie on top. The test comes before the decrement: three drawings
  // give 2, 1, 0, and an empty list gives none.
  for (std::size_t i = drawings.size(); i-- > 0;) {
    // Other shapes are passed over but still counted: the index returned is into the node's whole
    // list of drawings.
    const auto* text = std::get_if<game::drawing::Text>(&drawings[i].shape);
    if (text == nullptr) continue;
    const std::string line = ui::board::paint::one_line(text->text);
    if (line.empty()) continue;
    const auto box = ui::board::text_rect(measure, geometry, line, text->at.x, text->at.y);
    if (at.x >= box.min.x && at.x <= box.max.x && at.y >= box.min.y && at.y <= box.max.y) return i;
  }
  return std::nullopt;
}

BoardCursor cursor_for(const app::core::View& app, const ui::board::paint::TextMeasure& measure,
                       const game::BoardGeometry& geometry, std::optional<game::ScreenPos> pointer,
                       app::board::board_input::HeldKeys held) {
  using app::board::board_input::Answerer;
  // Held keys can change which tool answers, so the cursor follows them before any press.
  const auto [answerer, tool] = app::board::board_input::answer_for(app.board(), held);
  if (answerer == Answerer::Move) return move_cursor(app, measure, geometry, pointer);
  if (answerer == Answerer::Draw) return draw_cursor(app, tool, geometry, pointer);
  return BoardCursor::Unchanged;
}

}  // namespace tavro::ui::panels::board
