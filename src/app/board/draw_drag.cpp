/*
 * Turns a press and a release into a drawing without changing the node's list. The grab picks an
 * existing rectangle or shade and the edges to move; the finish step later reads those grips from
 * the drag and builds either a new shape or a changed copy. Both reduce the two stored corners to
 * a sorted box first, so the direction in which a shape was drawn does not matter.
 */
#include "app/board/draw_drag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/board/text_drag.h"

namespace tavro::app::board::draw_drag {

namespace {

struct Box {
  float left, top, right, bottom;
};

Box box_of(game::BoardPos a, game::BoardPos b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The two corners of a Rectangle or Shade; none for the other shapes.
std::optional<std::pair<game::BoardPos, game::BoardPos>> corners(const game::Drawing& d) {
  if (const auto* r = std::get_if<game::drawing::Rect>(&d.shape)) return std::pair{r->from, r->to};
  if (const auto* s = std::get_if<game::drawing::Shade>(&d.shape)) return std::pair{s->from, s->to};
  return std::nullopt;
}

bool is_kind(const game::Drawing& d, Tool kind) {
  return (kind == Tool::Rect && std::holds_alternative<game::drawing::Rect>(d.shape)) ||
         (kind == Tool::Shade && std::holds_alternative<game::drawing::Shade>(d.shape));
}

float round_half_away(float v) { return std::round(v); }

}  // namespace

game::BoardPos snapped(game::BoardPos p, std::uint8_t width, std::uint8_t height) {
  auto one = [](float v, std::uint8_t size) {
    // Clamping would let a NaN through, so a non-finite coordinate becomes 0.
    if (!std::isfinite(v)) return 0.0F;
    const float top = size > 0 ? static_cast<float>(size - 1) : 0.0F;
    return std::clamp(round_half_away(v), 0.0F, top);
  };
  return {one(p.x, width), one(p.y, height)};
}

std::optional<std::pair<std::size_t, Grips>> grab(std::span<const game::Drawing> drawings,
                                                  Tool kind, game::BoardPos p) {
  if (kind != Tool::Rect && kind != Tool::Shade) return std::nullopt;
  // Runs from the back because later drawings lie on top; the index returned counts drawings of
  // every kind.
  for (std::size_t i = drawings.size(); i-- > 0;) {
    const game::Drawing& d = drawings[i];
    if (!is_kind(d, kind)) continue;
    const auto c = corners(d);
    const Box b = box_of(c->first, c->second);
    // The edge distances below ignore the other axis, so without this test a press far above a box
    // but in line with its left edge would grab it.
    if (p.x < b.left - GRIP_REACH || p.x > b.right + GRIP_REACH || p.y < b.top - GRIP_REACH ||
        p.y > b.bottom + GRIP_REACH)
      continue;
    Grips g;
    const float dl = std::abs(p.x - b.left), dr = std::abs(p.x - b.right);
    const float dt = std::abs(p.y - b.top), db = std::abs(p.y - b.bottom);
    // The nearer edge wins and a tie goes to left, so opposite edges are not gripped together
    // here. In a box from 2 to 2.2, a press at 2.15 is within reach of both and takes the right
    // one.
    g.left = dl <= dr && dl <= GRIP_REACH;
    g.right = !g.left && dr <= GRIP_REACH;
    g.top = dt <= db && dt <= GRIP_REACH;
    g.bottom = !g.top && db <= GRIP_REACH;
    if (g.any()) return std::pair{i, g};
    if (kind == Tool::Shade && p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom)
      return std::pair{i, Grips{true, true, true, true}};
  }
  return std::nullopt;
}

std::optional<game::Drawing> finish(const DrawDrag& drag) {
  const game::Rgb color = drag.color;
  if (!drag.edited) {
    const game::BoardPos a = drag.start, b = drag.present;
    switch (drag.kind) {
      case Tool::Pen:
        if (drag.path.empty()) return std::nullopt;
        return game::Drawing{game::drawing::Pen{color, drag.path}};
      case Tool::Line:
        if (a == b) return std::nullopt;
        return game::Drawing{game::drawing::Line{color, a, b}};
      case Tool::Arrow:
        if (a == b) return std::nullopt;
        return game::Drawing{game::drawing::Arrow{color, a, b}};
      case Tool::Rect:
        if (a == b) return std::nullopt;
        return game::Drawing{game::drawing::Rect{color, a, b}};
      case Tool::Shade:
        // A shade may start and end on one point, unlike the shapes above.
        return game::Drawing{game::drawing::Shade{color, a, b}};
      default:
        return std::nullopt;
    }
  }
  const Edited& e = *drag.edited;
  const auto c = corners(e.copy);
  if (!c) return std::nullopt;
  Box b = box_of(c->first, c->second);
  float dx = drag.present.x - drag.start.x;
  float dy = drag.present.y - drag.start.y;
  if (e.grips.all()) {
    // Snapping rounds the offset, not the edges, so the size survives: a left edge at 1.3 dragged
    // by 1.6 moves by 2 to 3.3.
    if (drag.snap) {
      dx = round_half_away(dx);
      dy = round_half_away(dy);
    }
    b = {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
  } else {
    // Here the edge itself lands on a line: 1.3 dragged by 1.6 gives 2.9, which snaps to 3.
    auto moved = [&](float edge, float delta) {
      return drag.snap ? round_half_away(edge + delta) : edge + delta;
    };
    if (e.grips.left) b.left = moved(b.left, dx);
    if (e.grips.right) b.right = moved(b.right, dx);
    if (e.grips.top) b.top = moved(b.top, dy);
    if (e.grips.bottom) b.bottom = moved(b.bottom, dy);
  }
  // An edge dragged past its opposite leaves these corners unsorted; the next grab sorts them
  // again.
  const game::BoardPos from{b.left, b.top}, to{b.right, b.bottom};
  // An edited drawing keeps its own colour, whatever the drag carries.
  const game::Rgb kept = e.copy.color();
  if (std::holds_alternative<game::drawing::Rect>(e.copy.shape))
    return game::Drawing{game::drawing::Rect{kept, from, to}};
  return game::Drawing{game::drawing::Shade{kept, from, to}};
}

}  // namespace tavro::app::board::draw_drag

namespace tavro::app::board::text_drag {

game::Drawing moved(const game::Drawing& item, game::BoardPos at) {
  game::Drawing out = item;
  if (auto* text = std::get_if<game::drawing::Text>(&out.shape)) text->at = at;
  return out;
}

}  // namespace tavro::app::board::text_drag
