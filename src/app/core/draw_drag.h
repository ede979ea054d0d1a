#pragma once
// app/core/draw_drag.h: the App's side of a drawing tool's drag (the drag itself and its rules:
// app/board/draw_drag.h): the press that starts it, each frame of it, the write on release, and
// the drawings the painters show while it goes on.
//
//   draw_drag::begin(app, board::Tool::Line, press, /*shift=*/false);
//   draw_drag::follow(app, pointer, shift, /*stopped=*/released);
#include <optional>
#include <vector>

#include "app/board/draw_drag.h"
#include "app/board/tool.h"
#include "game/drawing.h"
#include "game/node.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::draw_drag {

// The colour a new drawing takes: the one in force, else the palette's first.
game::Rgb color_in_force(const View& app);

// The press of a drawing tool at a fractional board position.
void begin(Inside app, board::Tool kind, game::BoardPos press, bool shift);
// One frame of the drag: the pointer's board position when known; `stopped` ends it and writes.
void follow(Inside app, std::optional<game::BoardPos> pointer, bool shift, bool stopped);
// The node's drawings with the drag under way shown in them (added, or in place of the edited
// one), for the painters; the node's own when no drag of it is under way.
std::vector<game::Drawing> shown_drawings(const View& app, game::NodeKey node);

}  // namespace tavro::app::core::draw_drag
