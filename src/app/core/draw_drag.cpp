/*
 * Turns a press, the pointer moves after it and the release into edits of the drawings on the
 * current node. In both namespaces begin stores a drag in the board state and follow updates it on
 * later calls; when stopped, follow clears the drag and sends at most one SetDrawings edit with
 * the node's whole list. Until then the game is untouched, and shown_drawings lays the unfinished
 * drag over the node's drawings for display. A drag belongs to the node it began on and is dropped
 * once another node is current.
 */
#include "app/core/draw_drag.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/states.h"
#include "app/core/text_box.h"
#include "app/core/text_drag.h"
#include "settings/settings.h"

namespace tavro::app::core::draw_drag {

namespace {

struct Box {
  float left, top, right, bottom;
};

// Sorts two corners given in either order: (5,2) and (3,7) give left 3, top 2, right 5, bottom 7.
Box box_of(game::BoardPos a, game::BoardPos b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The two corners of a Rectangle or Shade; none for the other shapes.
std::optional<std::pair<game::BoardPos, game::BoardPos>> corners(const game::Drawing& d) {
  if (const auto* r = std::get_if<game::drawing::Rect>(&d.shape)) return std::pair{r->from, r->to};
  if (const auto* s = std::get_if<game::drawing::Shade>(&d.shape)) return std::pair{s->from, s->to};
  return std::nullopt;
}

// True only for a Rect or Shade matching its tool, which is what lets grab read corners() without
// testing for an empty result.
bool is_kind(const game::Drawing& d, Tool kind) {
  return (kind == Tool::Rect && std::holds_alternative<game::drawing::Rect>(d.shape)) ||
         (kind == Tool::Shade && std::holds_alternative<game::drawing::Shade>(d.shape));
}

float round_half_away(float v) { return std::round(v); }

bool drawing_kind(Tool t) {
  return t == Tool::Pen || t == Tool::Line || t == Tool::Arrow || t == Tool::Rect ||
         t == Tool::Shade;
}

}  // namespace

// Nearest whole point on the board. With width 19 the range is 0 to 18, so 18.7 rounds to 19 and
// is clamped to 18. A NaN or infinity becomes 0 before it can reach the clamp, and a size of 0
// gives 0, not an upper bound of -1.
game::BoardPos snapped(game::BoardPos p, std::uint8_t width, std::uint8_t height) {
  auto one = [](float v, std::uint8_t size) {
    if (!std::isfinite(v)) return 0.0F;
    const float top = size > 0 ? static_cast<float>(size - 1) : 0.0F;
    return std::clamp(round_half_away(v), 0.0F, top);
  };
  return {one(p.x, width), one(p.y, height)};
}

// Finds the drawing of this kind under p, searching from the last one back, and returns its index
// in the span with the edges taken hold of.
std::optional<std::pair<std::size_t, Grips>> grab(std::span<const game::Drawing> drawings,
                                                  Tool kind, game::BoardPos p) {
  if (kind != Tool::Rect && kind != Tool::Shade) return std::nullopt;
  for (std::size_t i = drawings.size(); i-- > 0;) {
    const game::Drawing& d = drawings[i];
    if (!is_kind(d, kind)) continue;
    const auto c = corners(d);
    const Box b = box_of(c->first, c->second);
    if (p.x < b.left - GRIP_REACH || p.x > b.right + GRIP_REACH || p.y < b.top - GRIP_REACH ||
        p.y > b.bottom + GRIP_REACH)
      continue;
    Grips g;
    const float dl = std::abs(p.x - b.left), dr = std::abs(p.x - b.right);
    const float dt = std::abs(p.y - b.top), db = std::abs(p.y - b.bottom);
    // The nearer of two opposite edges wins and a tie goes to left or top, so a very thin box
    // never has both sides gripped. A press near a corner grips one edge on each axis.
    g.left = dl <= dr && dl <= GRIP_REACH;
    g.right = !g.left && dr <= GRIP_REACH;
    g.top = dt <= db && dt <= GRIP_REACH;
    g.bottom = !g.top && db <= GRIP_REACH;
    if (g.any()) return std::pair{i, g};
    // Inside a Shade, away from its edges, all four grips mean the whole box moves. The inside of
    // a Rect takes no hold, so the search goes on to earlier drawings.
    if (kind == Tool::Shade && p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom)
      return std::pair{i, Grips{true, true, true, true}};
  }
  return std::nullopt;
}

// Builds the resulting drawing from the drag alone and changes no state, so the preview and the
// release get the same shape. Empty means nothing to draw: a Pen without points, or a Line, Arrow
// or Rect that ends where it began. A Shade of a single point is kept.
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
        return game::Drawing{game::drawing::Shade{color, a, b}};
      default:
        return std::nullopt;
    }
  }
  const Edited& e = *drag.edited;
  const auto c = corners(e.copy);
  if (!c) return std::nullopt;
  Box b = box_of(c->first, c->second);
  // Measured from the press and added to the untouched copy, so repeated calls don't accumulate
  // movement.
  float dx = drag.present.x - drag.start.x;
  float dy = drag.present.y - drag.start.y;
  if (e.grips.all()) {
    // Moving rounds the distance, not the edges, so the box keeps its size and its offset from the
    // grid: edges 2.25 and 5.25 moved by 1.4 become 3.25 and 6.25.
    if (drag.snap) {
      dx = round_half_away(dx);
      dy = round_half_away(dy);
    }
    b = {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
  } else {
    // Resizing rounds the edge itself: 2.25 moved by 1.5 is 3.75 and lands on 4. Edges without a
    // grip stay unrounded.
    auto moved = [&](float edge, float delta) {
      return drag.snap ? round_half_away(edge + delta) : edge + delta;
    };
    if (e.grips.left) b.left = moved(b.left, dx);
    if (e.grips.right) b.right = moved(b.right, dx);
    if (e.grips.top) b.top = moved(b.top, dy);
    if (e.grips.bottom) b.bottom = moved(b.bottom, dy);
  }
  // An edge dragged past its opposite leaves the corners swapped; box_of sorts them when the
  // drawing is next grabbed.
  const game::BoardPos from{b.left, b.top}, to{b.right, b.bottom};
  const game::Rgb kept = e.copy.color();
  if (std::holds_alternative<game::drawing::Rect>(e.copy.shape))
    return game::Drawing{game::drawing::Rect{kept, from, to}};
  return game::Drawing{game::drawing::Shade{kept, from, to}};
}

// The chosen colour if there is one, else the first of the palette, else a default Rgb.
game::Rgb color_in_force(const View& app) {
  if (const auto& c = app.board_states().draw_color.color) return *c;
  const auto palette = settings::drawing_palette(app.settings().display);
  if (palette.empty()) return {};
  return {palette.front().r, palette.front().g, palette.front().b};
}

void begin(Inside app, Tool kind, game::BoardPos press, bool shift) {
  if (!drawing_kind(kind)) return;
  const game::Game& g = app.view().game();
  const game::NodeKey node = app.view().current_node();
  DrawDrag drag;
  drag.node = node;
  drag.kind = kind;
  drag.color = color_in_force(app.view());
  const auto drawings = g.node(node).drawings();
  if (const auto hit = grab(drawings, kind, press)) {
    drag.edited = Edited{hit->first, drawings[hit->first], hit->second};
    // The raw press is kept because only its distance to the pointer counts; finish does the
    // snapping for an edited drawing.
    drag.start = press;
    drag.snap = shift;
  } else {
    drag.snap = shift && kind != Tool::Pen;
    drag.start = drag.snap ? snapped(press, g.width(), g.height()) : press;
    if (kind == Tool::Pen) drag.path.push_back(drag.start);
  }
  drag.present = drag.start;
  app.states_mut().board.draw_drag.drag = std::move(drag);
}

// Works on a copy of the drag, then stores it back or clears the stored one. A missing or
// non-finite pointer keeps the last position, and a stop still finishes from there.
void follow(Inside app, std::optional<game::BoardPos> pointer, bool shift, bool stopped) {
  std::optional<DrawDrag> drag = app.view().board_states().draw_drag.drag;
  if (!drag) return;
  const game::NodeKey node = app.view().current_node();
  if (drag->node != node) {
    app.states_mut().board.draw_drag.drag.reset();
    return;
  }
  const game::Game& g = app.view().game();
  const bool snap = shift && drag->kind != Tool::Pen;
  if (pointer && std::isfinite(pointer->x) && std::isfinite(pointer->y)) {
    if (drag->edited) {
      drag->present = *pointer;
    } else {
      drag->present = snap ? snapped(*pointer, g.width(), g.height()) : *pointer;
    }
    if (drag->kind == Tool::Pen) {
      // Thins the stroke: a point is added only at least PEN_STEP away from the last one kept.
      const bool far =
          drag->path.empty() || std::hypot(drag->present.x - drag->path.back().x,
                                           drag->present.y - drag->path.back().y) >= PEN_STEP;
      if (far) drag->path.push_back(drag->present);
    }
  }
  drag->snap = snap;
  if (!stopped) {
    app.states_mut().board.draw_drag.drag = std::move(drag);
    return;
  }
  // Cleared before anything is applied, so each return below leaves no drag behind.
  app.states_mut().board.draw_drag.drag.reset();
  const auto item = finish(*drag);
  if (!item) return;
  auto drawings = g.node(node).drawings();
  if (drag->edited) {
    const Edited& e = *drag->edited;
    // A drawing changed or removed meanwhile is left as it is.
    if (e.index >= drawings.size() || !(drawings[e.index] == e.copy)) return;
    drawings[e.index] = *item;
    app.apply_edit(game::SetDrawings{node, std::move(drawings)});
    app.select_node(node);
    return;
  }
  drawings.push_back(*item);
  // The colour is remembered only after a new drawing's edit is accepted; reshaping an existing
  // drawing keeps its own colour and returns earlier.
  if (!app.apply_edit(game::SetDrawings{node, std::move(drawings)})) return;
  app.select_node(node);
  const game::Rgb c = item->color();
  app.change_settings([&](settings::Settings& s) {
    settings::remember_drawing_color(s.display, settings::Color{c.r, c.g, c.b, 255});
  });
}

std::vector<game::Drawing> shown_drawings(const View& app, game::NodeKey node) {
  auto drawings = app.game().node(node).drawings();
  // A text the Move tool carries shows where it is carried.
  if (const auto& carried = app.board_states().text_drag.drag;
      carried && carried->node == node && carried->index < drawings.size() &&
      drawings[carried->index] == carried->item) {
    drawings[carried->index] = text_drag::moved(carried->item, carried->at);
  }
  // The text box shows the text it edits in place of the drawing.
  const auto& box = app.board_states().text_box.box;
  if (box && box->node == node && text_box::edits_still_there(app, *box))
    drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(box->edits->index));
  const auto& drag = app.board_states().draw_drag.drag;
  if (!drag || drag->node != node) return drawings;
  const auto item = finish(*drag);
  if (!item) return drawings;
  if (drag->edited) {
    if (drag->edited->index < drawings.size()) drawings[drag->edited->index] = *item;
  } else {
    drawings.push_back(*item);
  }
  return drawings;
}

}  // namespace tavro::app::core::draw_drag

namespace tavro::app::core::text_drag {

// A drawing that isn't Text comes back unchanged.
game::Drawing moved(const game::Drawing& item, game::BoardPos at) {
  game::Drawing out = item;
  if (auto* text = std::get_if<game::drawing::Text>(&out.shape)) text->at = at;
  return out;
}

void begin(Inside app, std::size_t index, game::BoardPos press) {
  const game::NodeKey node = app.view().current_node();
  const auto drawings = app.view().game().node(node).drawings();
  if (index >= drawings.size()) return;
  const auto* text = std::get_if<game::drawing::Text>(&drawings[index].shape);
  if (text == nullptr || !std::isfinite(press.x) || !std::isfinite(press.y)) return;
  {
    TextDragState& s = app.states_mut().board.text_drag;
    // Stores the offset from press to text so the text doesn't jump to the pointer. Text at (4,4)
    // pressed at (4.5,4.25) gives (-0.5,-0.25); a pointer at (6.5,5.25) then puts it at (6,5).
    s.drag = TextDrag{
        drawings[index], index, node, {text->at.x - press.x, text->at.y - press.y}, text->at};
  }
}

// Returns true when a text was being carried on the current node, including the call that ends the
// drag, even if no edit results.
bool follow(Inside app, std::optional<game::BoardPos> pointer, bool shift, bool stopped) {
  std::optional<TextDrag> drag = app.view().board_states().text_drag.drag;
  if (!drag) return false;
  const game::NodeKey node = app.view().current_node();
  if (drag->node != node) {
    app.states_mut().board.text_drag.drag.reset();
    return false;
  }
  const game::Game& g = app.view().game();
  if (pointer && std::isfinite(pointer->x) && std::isfinite(pointer->y)) {
    const game::BoardPos p{pointer->x + drag->grab.x, pointer->y + drag->grab.y};
    // Shift snaps the text's own position, after the offset is added, not the pointer.
    drag->at = shift ? draw_drag::snapped(p, g.width(), g.height()) : p;
  }
  if (!stopped) {
    app.states_mut().board.text_drag.drag = drag;
    return true;
  }
  app.states_mut().board.text_drag.drag.reset();
  auto drawings = g.node(node).drawings();
  // Written only over the drawing it took up, and only when it moved.
  if (drag->index >= drawings.size() || !(drawings[drag->index] == drag->item)) return true;
  auto item = moved(drag->item, drag->at);
  if (item == drawings[drag->index]) return true;
  drawings[drag->index] = std::move(item);
  app.apply_edit(game::SetDrawings{node, std::move(drawings)});
  return true;
}

}  // namespace tavro::app::core::text_drag
