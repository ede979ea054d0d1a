/*
 * Turns a board area's saved view, rectangle and input into what one frame needs: the view to draw
 * with, the geometry, the keyboard cursor's point and the wheel's steps. Nothing is stored here;
 * the caller keeps the cursor and the wheel remainder and passes them back. step_cursor works on
 * the geometry that layout_board builds, so keys follow the board as drawn.
 */
#include "ui/panels/board/logic.h"

#include <algorithm>
#include <cmath>

namespace tavro::ui::panels::board {

docking::BoardView frame_view(const docking::BoardView& saved, bool count_tool) {
  // Works on a copy, so the saved layers come back once the tool is put down.
  docking::BoardView v = saved;
  if (!count_tool) return v;
  v.next_move = false;
  v.hover_pv = false;
  v.candidates = false;
  v.eval_dots = false;
  v.ownership = false;
  v.policy = false;
  v.death_marks = false;
  v.variation_letters = false;
  v.numbers = docking::MoveNumbers::Off;
  return v;
}

game::Point cursor_point(const std::optional<KeyboardCursor>& kept, std::uint8_t width,
                         std::uint8_t height, std::optional<game::Point> last_move) {
  // The size must match as well as the bounds: a cursor at (3, 3) from a 9×9 board would fit a
  // 19×19 one but means another place.
  if (kept && kept->width == width && kept->height == height && kept->at.x < width &&
      kept->at.y < height)
    return kept->at;
  if (last_move && last_move->x < width && last_move->y < height) return *last_move;
  // Points count from 0, so 19 / 2 = 9 is the middle line.
  return {static_cast<std::uint8_t>(width / 2), static_cast<std::uint8_t>(height / 2)};
}

game::Point step_cursor(const game::BoardGeometry& geometry, game::Point at, CursorStep step) {
  // Stepping one cell on the screen and converting back lets the geometry resolve mirroring and
  // turns, with no case for each orientation here.
  const auto from = geometry.to_screen(at.x, at.y);
  game::ScreenPos to = from;
  switch (step) {
    case CursorStep::Left:
      to.x -= geometry.cell;
      break;
    case CursorStep::Right:
      to.x += geometry.cell;
      break;
    case CursorStep::Up:
      to.y -= geometry.cell;
      break;
    case CursorStep::Down:
      to.y += geometry.cell;
      break;
  }
  const auto p = geometry.to_point(to);
  if (!p || p->x >= geometry.columns || p->y >= geometry.rows) return at;
  return *p;
}

std::optional<game::BoardGeometry> layout_board(const ScreenRect& r, std::uint8_t width,
                                                std::uint8_t height,
                                                const docking::BoardView& view) {
  // The mask wraps whole turns: 5 quarter turns become 1.
  return game::BoardGeometry::create(r.min_x, r.min_y, r.max_x, r.max_y, width, height,
                                     view.coordinates, view.orientation.mirrored,
                                     static_cast<std::uint8_t>(view.orientation.turns & 3));
}

std::int32_t wheel_steps(std::span<const WheelInput> events, float& remainder) {
  std::int32_t steps = 0;
  float r = std::isfinite(remainder) ? remainder : 0.0F;
  for (const WheelInput& e : events) {
    if (e.unit == WheelUnit::Pages || e.cancelled) {
      r = 0;
      continue;
    }
    float d = e.delta;
    if (e.unit == WheelUnit::Points) d /= WHEEL_POINTS_PER_STEP;
    if (d == 0 || !std::isfinite(d)) continue;
    // Without this a leftover of 0.9 up would swallow most of a first turn down.
    if (r != 0 && std::signbit(r) != std::signbit(d)) r = 0;
    // For example, two events of 8 points give 0.67, which is kept, then 1.33, which yields one
    // step and drops the 0.33.
    const float sum = d + r;
    const float whole = std::trunc(sum);
    if (whole == 0) {
      r = sum;
      continue;
    }
    r = 0;
    // Clamped while still a float, because converting a value outside the integer's range is
    // undefined; the second clamp bounds the frame's total.
    const float bounded = std::clamp(whole, static_cast<float>(-WHEEL_STEPS_MAX),
                                     static_cast<float>(WHEEL_STEPS_MAX));
    steps =
        std::clamp(steps + static_cast<std::int32_t>(bounded), -WHEEL_STEPS_MAX, WHEEL_STEPS_MAX);
  }
  remainder = r;
  return steps;
}

}  // namespace tavro::ui::panels::board
