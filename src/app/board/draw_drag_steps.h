#pragma once
// app/board/draw_drag_steps.h: the board room's side of a drawing tool's drag (the drag itself
// and its rules: draw_drag.h): the press that starts it, each frame of it, the write on release,
// and the drawings the painters show while it goes on.
//
//   draw_drag::begin(work, Tool::Line, press, /*shift=*/false);
//   draw_drag::follow(work, pointer, shift, /*stopped=*/released);
#include <optional>
#include <vector>

#include "app/board/draw_drag.h"
#include "app/board/tool.h"
#include "game/drawing.h"
#include "game/game.h"
#include "game/node.h"
#include "settings/settings.h"

namespace tavro::app::board {
struct BoardStates;  // app/board/board.h
struct Work;         // app/board/work.h
}  // namespace tavro::app::board

namespace tavro::app::board::draw_drag {

// The colour a new drawing takes: the one in force, else the palette's first.
game::Rgb color_in_force(const BoardStates& states, const settings::Settings& settings);

// The press of a drawing tool at a fractional board position.
void begin(const Work& work, board::Tool kind, game::BoardPos press, bool shift);
// One frame of the drag: the pointer's board position when known; `stopped` ends it and writes.
void follow(const Work& work, std::optional<game::BoardPos> pointer, bool shift, bool stopped);
// The node's drawings with the drag under way shown in them (added, or in place of the edited
// one), for the painters; the node's own when no drag of it is under way.
std::vector<game::Drawing> shown_drawings(const game::Game& game, const BoardStates& states,
                                          game::NodeKey node);

}  // namespace tavro::app::board::draw_drag
