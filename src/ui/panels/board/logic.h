#pragma once
// ui/panels/board/logic.h: the arithmetic of a board area's frame, without the toolkit: the view a
// frame draws with, the board's geometry in its rectangle, which area keys act on, the wheel's
// steps.
//
// Not here: the drawing (frame.h), the tool logic (app/board/board_input.h).
//
//   auto view = board_frame::frame_view(saved, count_tool);
//   auto geometry = board_frame::layout_board(board_rect, 19, 19, view);
//   int steps = board_frame::wheel_steps(events, remainder);   // > 0: the wheel turned up
#include <cstdint>
#include <optional>
#include <span>

#include "docking/view_options.h"
#include "game/geometry.h"

namespace tavro::ui::panels::board {

// The view a frame draws with: while the Count tool is in hand the engine's layers, the letters
// and the move numbers are off; the coordinates, the strip, the turns and the margin stay.
docking::BoardView frame_view(const docking::BoardView& saved, bool count_tool);

// A rectangle in screen units (min and max corners).
struct ScreenRect {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

// The board laid out in its rectangle: the coordinates band of one cell on each side when the
// view shows coordinates, the view's mirror and quarter turns (an odd number of turns lays the
// rows across). None for a board with a zero side or a rectangle without a positive finite size.
std::optional<game::BoardGeometry> layout_board(const ScreenRect& board_rect, std::uint8_t width,
                                                std::uint8_t height,
                                                const docking::BoardView& view);

// Whether an area becomes the key board: when the pointer is over it, or when no board area has
// claimed the keys yet this frame.
constexpr bool claims_key_board(bool pointer_over, bool board_drawn) {
  return pointer_over || !board_drawn;
}

// The keyboard's cursor on a board: the point the arrow keys moved it to, on a board of that size.
struct KeyboardCursor {
  game::Point at;
  std::uint8_t width = 0, height = 0;
};
enum class CursorStep : std::uint8_t { Left, Right, Up, Down };

// Where the cursor stands on a board of this size: where it was while the board keeps its size,
// else on the position's last move, else on the centre point.
game::Point cursor_point(const std::optional<KeyboardCursor>& kept, std::uint8_t width,
                         std::uint8_t height, std::optional<game::Point> last_move);

// The point one step from `at` in a direction of the screen, as the board is drawn (mirrored or
// turned): the neighbour that lies that way; `at` itself at the board's edge.
game::Point step_cursor(const game::BoardGeometry& geometry, game::Point at, CursorStep step);

// One wheel event of the frame as the board reads it.
enum class WheelUnit : std::uint8_t { Lines, Points, Pages };
struct WheelInput {
  WheelUnit unit = WheelUnit::Lines;
  float delta = 0;  // vertical; positive when the wheel turned up (away from the user)
  bool cancelled = false;
};
inline constexpr float WHEEL_POINTS_PER_STEP = 12.0F;
inline constexpr std::int32_t WHEEL_STEPS_MAX = 1000;

// The whole steps of the frame's wheel events, positive up; `remainder` keeps the fraction not
// yet taken between frames. A reversal, a step, a page-sized or a cancelled event drops it.
std::int32_t wheel_steps(std::span<const WheelInput> events, float& remainder);

}  // namespace tavro::ui::panels::board
