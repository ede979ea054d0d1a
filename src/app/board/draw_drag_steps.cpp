/*
 * Carries a pointer drag from press to release, for the drawing tools and for moving a text, and
 * merges the drags under way into the list the painters get. Each begin stores a drag in the board
 * states, and each follow updates it once a frame; only a follow with `stopped` set edits the
 * game, by one SetDrawings that holds the node's whole list. Both drags belong to the node they
 * began on and are dropped when another node is current. Before a release writes over an existing
 * drawing, the one at the kept index must still equal the copy taken at the press.
 */
#include "app/board/draw_drag_steps.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/board/board.h"
#include "app/board/text_box_steps.h"
#include "app/board/text_drag_steps.h"
#include "app/board/work.h"
#include "settings/settings.h"

namespace tavro::app::board::draw_drag {

namespace {

bool drawing_kind(board::Tool t) {
  return t == board::Tool::Pen || t == board::Tool::Line || t == board::Tool::Arrow ||
         t == board::Tool::Rect || t == board::Tool::Shade;
}

}  // namespace

game::Rgb color_in_force(const BoardStates& states, const settings::Settings& settings) {
  if (const auto& c = states.draw_color.color) return *c;
  const auto palette = settings::drawing_palette(settings.display);
  // front() on an empty palette would be undefined, so a default colour is returned instead.
  if (palette.empty()) return {};
  return {palette.front().r, palette.front().g, palette.front().b};
}

void begin(const Work& work, board::Tool kind, game::BoardPos press, bool shift) {
  if (!drawing_kind(kind)) return;
  const game::Game& g = work.game();
  const game::NodeKey node = work.current_node();
  DrawDrag drag;
  drag.node = node;
  drag.kind = kind;
  // Taken once, at the press: follow does not refresh it, so the colour in force may change during
  // the drag without touching this one.
  drag.color = color_in_force(work.states, work.settings());
  const auto drawings = g.node(node).drawings();
  // A press that grabs an existing drawing edits that one instead of starting another; the copy
  // kept beside the index lets the release notice a list that changed meanwhile.
  if (const auto hit = grab(drawings, kind, press)) {
    drag.edited = Edited{hit->first, drawings[hit->first], hit->second};
    drag.start = press;
    drag.snap = shift;
  } else {
    drag.snap = shift && kind != board::Tool::Pen;
    drag.start = drag.snap ? snapped(press, g.width(), g.height()) : press;
    // The path opens with the press, so the first follow has a point to measure its distance from.
    if (kind == board::Tool::Pen) drag.path.push_back(drag.start);
  }
  // Gives the drag both ends from the start, even if the next frames know no pointer position.
  drag.present = drag.start;
  work.states.draw_drag.drag = std::move(drag);
}

// Works on a copy of the stored drag and puts it back only while the drag goes on. A missing or
// non-finite pointer leaves the last good position in place, so a release outside the board still
// finishes from there.
void follow(const Work& work, std::optional<game::BoardPos> pointer, bool shift, bool stopped) {
  std::optional<DrawDrag> drag = work.states.draw_drag.drag;
  if (!drag) return;
  const game::NodeKey node = work.current_node();
  // Even a release writes nothing once another node is current.
  if (drag->node != node) {
    work.states.draw_drag.drag.reset();
    return;
  }
  const game::Game& g = work.game();
  const bool snap = shift && drag->kind != board::Tool::Pen;
  if (pointer && std::isfinite(pointer->x) && std::isfinite(pointer->y)) {
    if (drag->edited) {
      drag->present = *pointer;
    } else {
      drag->present = snap ? snapped(*pointer, g.width(), g.height()) : *pointer;
    }
    if (drag->kind == board::Tool::Pen) {
      // Thins the stroke: a point nearer than PEN_STEP to the last one kept is not added, so a
      // slow pointer does not add one every frame.
      const bool far =
          drag->path.empty() || std::hypot(drag->present.x - drag->path.back().x,
                                           drag->present.y - drag->path.back().y) >= PEN_STEP;
      if (far) drag->path.push_back(drag->present);
    }
  }
  // Follows the shift key on each frame, even one with no pointer position.
  drag->snap = snap;
  if (!stopped) {
    work.states.draw_drag.drag = std::move(drag);
    return;
  }
  // Cleared before the write, so none of the returns below can leave a finished drag behind.
  work.states.draw_drag.drag.reset();
  const auto item = finish(*drag);
  if (!item) return;
  auto drawings = g.node(node).drawings();
  if (drag->edited) {
    const Edited& e = *drag->edited;
    // A drawing changed or removed meanwhile is left as it is.
    if (e.index >= drawings.size() || !(drawings[e.index] == e.copy)) return;
    drawings[e.index] = *item;
    work.apply_edit(game::SetDrawings{node, std::move(drawings)});
    work.select_node(node);
    return;
  }
  drawings.push_back(*item);
  // Only a new drawing whose edit was accepted has its colour remembered; an edited one returned
  // above.
  if (!work.apply_edit(game::SetDrawings{node, std::move(drawings)})) return;
  work.select_node(node);
  const game::Rgb c = item->color();
  work.change_settings([&](settings::Settings& s) {
    settings::remember_drawing_color(s.display, settings::Color{c.r, c.g, c.b, 255});
  });
}

// Changes only its own copy of the list. The drag is built with the same finish() that the release
// uses, so the painters show what a release at this moment would write.
std::vector<game::Drawing> shown_drawings(const game::Game& game, const BoardStates& states,
                                          game::NodeKey node) {
  auto drawings = game.node(node).drawings();
  // A text the Move tool carries shows where it is carried.
  if (const auto& carried = states.text_drag.drag; carried && carried->node == node &&
                                                   carried->index < drawings.size() &&
                                                   drawings[carried->index] == carried->item) {
    drawings[carried->index] = board::text_drag::moved(carried->item, carried->at);
  }
  // The text box shows the text it edits in place of the drawing.
  const auto& box = states.text_box.box;
  if (box && box->node == node && text_box::edits_still_there(game, *box))
    drawings.erase(drawings.begin() + static_cast<std::ptrdiff_t>(box->edits->index));
  const auto& drag = states.draw_drag.drag;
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

}  // namespace tavro::app::board::draw_drag

namespace tavro::app::board::text_drag {

// Keeps the text's position relative to the press, so the text does not jump to the pointer. With
// the text at (3, 4) and the press at (3.5, 4.25) the grab is (-0.5, -0.25), and a pointer at
// (6.5, 4.25) then puts the text at (6, 4).
void begin(const Work& work, std::size_t index, game::BoardPos press) {
  const game::NodeKey node = work.current_node();
  const auto drawings = work.game().node(node).drawings();
  if (index >= drawings.size()) return;
  const auto* text = std::get_if<game::drawing::Text>(&drawings[index].shape);
  if (text == nullptr || !std::isfinite(press.x) || !std::isfinite(press.y)) return;
  {
    TextDragState& s = work.states.text_drag;
    s.drag = TextDrag{
        drawings[index], index, node, {text->at.x - press.x, text->at.y - press.y}, text->at};
  }
}

// Returns true while a text drag of the current node is under way, the releasing frame included,
// whether or not that release writes anything.
bool follow(const Work& work, std::optional<game::BoardPos> pointer, bool shift, bool stopped) {
  std::optional<TextDrag> drag = work.states.text_drag.drag;
  if (!drag) return false;
  const game::NodeKey node = work.current_node();
  if (drag->node != node) {
    work.states.text_drag.drag.reset();
    return false;
  }
  const game::Game& g = work.game();
  if (pointer && std::isfinite(pointer->x) && std::isfinite(pointer->y)) {
    const game::BoardPos p{pointer->x + drag->grab.x, pointer->y + drag->grab.y};
    // Shift snaps the text's own position, after the grab is added, and not the pointer's.
    drag->at = shift ? board::draw_drag::snapped(p, g.width(), g.height()) : p;
  }
  if (!stopped) {
    work.states.text_drag.drag = drag;
    return true;
  }
  work.states.text_drag.drag.reset();
  auto drawings = g.node(node).drawings();
  // Written only over the drawing it took up, and only when it moved.
  if (drag->index >= drawings.size() || !(drawings[drag->index] == drag->item)) return true;
  auto item = moved(drag->item, drag->at);
  // A click that leaves the text where it was applies no edit.
  if (item == drawings[drag->index]) return true;
  drawings[drag->index] = std::move(item);
  work.apply_edit(game::SetDrawings{node, std::move(drawings)});
  return true;
}

}  // namespace tavro::app::board::text_drag
