#pragma once
// app/board/draw_drag.h: the drag of a drawing tool (Pen, Line, Arrow, Rectangle, Shade), kept in
// the board room (view.board().states().draw_drag), the drawing colour in force, and the drag's
// pure rules: the snap, the grab of a drawing and the drawing a finished drag makes.
//
// A press of a drawing tool starts a drag: a new drawing from the press, or, for Rectangle and
// Shade, the drawing under the press when it grabs one by an edge, a corner or (a shade) its
// inside. Nothing is written before the release, which adds or replaces the drawing as one undo
// step. Shift snaps to intersections (never for Pen). A drag whose node stops being current is
// dropped.
//
// The room carries the drag out (draw_drag_steps.h: begin, follow, the drawings shown).
//
//   auto drawing = board::draw_drag::finish(drag);   // none for a Line that ends where it began
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "app/board/tool.h"
#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::board::draw_drag {

// The edges of a rectangle a drag moves; all four move the whole of it.
struct Grips {
  bool left = false, right = false, top = false, bottom = false;
  [[nodiscard]] bool all() const { return left && right && top && bottom; }
  [[nodiscard]] bool any() const { return left || right || top || bottom; }
  friend bool operator==(const Grips&, const Grips&) = default;
};

struct Edited {
  std::size_t index = 0;  // in the node's drawings
  game::Drawing copy;     // the drawing as it was grabbed
  Grips grips;
  friend bool operator==(const Edited&, const Edited&) = default;
};

struct DrawDrag {
  std::vector<game::BoardPos> path;  // Pen only
  std::optional<Edited> edited;      // none for a new drawing
  game::NodeKey node;
  game::BoardPos start;
  game::BoardPos present;
  bool snap = false;
  Tool kind = Tool::Pen;
  game::Rgb color;
  friend bool operator==(const DrawDrag&, const DrawDrag&) = default;
};

struct DrawDragState {
  std::optional<DrawDrag> drag;
};

// The drawing colour in force; none until one is chosen, which means the palette's first.
struct DrawColorState {
  std::optional<game::Rgb> color;
};

// Pen strokes keep points at least this far apart; rectangles grab within this of an edge.
inline constexpr float PEN_STEP = 0.08F;
inline constexpr float GRIP_REACH = 0.25F;

// Each coordinate rounded (halves away from zero) and kept on the board.
game::BoardPos snapped(game::BoardPos p, std::uint8_t width, std::uint8_t height);
// The Rectangle or Shade (by `kind`) that a press at `p` grabs, topmost first: an edge or corner
// within the reach, or a shade from inside; none for the other kinds.
std::optional<std::pair<std::size_t, Grips>> grab(std::span<const game::Drawing> drawings,
                                                  Tool kind, game::BoardPos p);
// The drawing a finished drag makes: none for Text, for a Line, Arrow or Rectangle that ends
// where it began, or for an edited drawing of another kind.
std::optional<game::Drawing> finish(const DrawDrag& drag);

}  // namespace tavro::app::board::draw_drag
