#pragma once
// app/core/draw_drag.h: the drag of a drawing tool (Pen, Line, Arrow, Rectangle, Shade), kept in
// the App's states (app.states().board.draw_drag), and the drawing colour in force.
//
// A press of a drawing tool starts a drag: a new drawing from the press, or, for Rectangle and
// Shade, the drawing under the press when it grabs one by an edge, a corner or (a shade) its
// inside. Nothing is written before the release, which adds or replaces the drawing as one undo
// step. Shift snaps to intersections (never for Pen). A drag whose node stops being current is
// dropped.
//
//   draw_drag::begin(app, Tool::Line, press, /*shift=*/false);
//   draw_drag::follow(app, pointer, shift, /*stopped=*/released);
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "app/core/commands.h"
#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::draw_drag {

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
// The colour a new drawing takes: the one in force, else the palette's first.
game::Rgb color_in_force(const View& app);

// The press of a drawing tool at a fractional board position.
void begin(Inside app, Tool kind, game::BoardPos press, bool shift);
// One frame of the drag: the pointer's board position when known; `stopped` ends it and writes.
void follow(Inside app, std::optional<game::BoardPos> pointer, bool shift, bool stopped);
// The node's drawings with the drag under way shown in them (added, or in place of the edited
// one), for the painters; the node's own when no drag of it is under way.
std::vector<game::Drawing> shown_drawings(const View& app, game::NodeKey node);

}  // namespace tavro::app::core::draw_drag
