#pragma once
// app/board/board_tools.h: what a click or a stroke of each board tool does to the open document.
//
// The board area turns its pointer into clicks and strokes (board_input.h) and hands them here
// through the room's one click handler and the stroke calls. Every change is one command of
// the game model with one undo step: a whole stroke joins its later points to its first step.
// The pure parts (the hit test of drawings, the dead-stone toggle, the tools' contents) are
// below the edits and take no game room.
//
//   board_tools::tool_click(work, Tool::Triangle, {3, 3}, /*shift=*/false);
//   board_tools::begin_stroke(work, geometry, Tool::SetupBlack, press, /*shift=*/true);
//   board_tools::continue_stroke(work, geometry, pointer, /*stopped=*/false);
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/board/tool.h"
#include "game/board.h"
#include "game/drawing.h"
#include "game/geometry.h"
#include "game/markup.h"
#include "game/point.h"

namespace tavro::app::board {
struct Work;  // app/board/work.h
}  // namespace tavro::app::board

namespace tavro::app::board::board_tools {

// ---- the tools ---------------------------------------------------------------------------------
bool is_setup_tool(board::Tool tool);    // Add Black, Add White, Erase
bool is_mark_tool(board::Tool tool);     // Triangle, Square, Circle, Cross, Label
bool is_drawing_tool(board::Tool tool);  // Pen .. Text
// The content a setup tool puts down (0 empty, 1 black, 2 white); Shift swaps the colours.
std::uint8_t setup_content(board::Tool tool, bool shift);
// The mark of a mark tool; Label's carries no text (the label box gives it).
std::optional<game::Mark> tool_mark(board::Tool tool);

// ---- pure decisions ----------------------------------------------------------------------------
// The distance from `p` to the drawing when it lies within `tolerance` (board units), else none.
// Rectangles are hit on their edges only, shades anywhere inside (edges included, no tolerance),
// texts within the larger of the tolerance and half a point of their anchor.
std::optional<float> drawing_hit(const game::Drawing& drawing, game::BoardPos p, float tolerance);
// The index of the drawing a click at `p` removes: the topmost hit among the drawings other than
// shades, else the topmost shade hit; none when nothing is.
std::optional<std::size_t> drawing_under(std::span<const game::Drawing> drawings, game::BoardPos p);
// The dead stones after a Count click: `stones` (the clicked group or chain) all marked dead, or,
// when the clicked point was dead, all brought back.
std::vector<game::Point> toggle_dead(std::span<const game::Point> dead,
                                     std::span<const game::Point> stones, game::Point clicked);
// The stones a Count click takes together: those of the point's colour reachable through stones
// of that colour and through empty points that touch no stone of the other colour (so one click
// does not run through the territory around a group); empty for an empty point.
std::vector<game::Point> count_group(const game::Board& board, game::Point point);
// The label texts of a node's markup.
std::vector<std::string> used_labels(const game::Markup& markup);

// ---- clicks ------------------------------------------------------------------------------------
// A click of a tool other than Play, on a board point (`point`) or, for the drawing tools, at a
// fractional board position (`at`); Shift held or not.
void tool_click(const Work& work, board::Tool tool, std::optional<game::Point> point,
                game::BoardPos at, bool shift);
// The setup edit of a point: `content` goes down, or the point empties when it already holds a
// stone of that colour; nothing when nothing would change.
void set_setup_stone(const Work& work, game::Point point, std::uint8_t content);
// Removes the same mark from the point, or sets it there (replacing another mark).
void toggle_mark(const Work& work, game::Point point, const game::Mark& mark);
// The Label tool's click: removes a label (its text goes back into the label box), or places the
// box's next free label and moves the box on.
void place_label(const Work& work, game::Point point);
// Marks the group (with Shift, the chain) dead, or alive again when the point is dead.
void toggle_dead_chain(const Work& work, game::Point point, bool shift);
// Removes the current node's drawing at the index; past the end changes nothing.
void remove_drawing(const Work& work, std::size_t index);

// ---- strokes -----------------------------------------------------------------------------------
// A primary drag of a setup or mark tool starts at the press origin; nothing starts off the
// board (or, for Label, with an empty label box unless the stroke removes).
void begin_stroke(const Work& work, const game::BoardGeometry& geometry, board::Tool tool,
                  game::ScreenPos press, bool shift);
// Each frame of the drag: every point from the last position to the pointer changes; `stopped`
// ends the stroke. A stroke whose node is no longer current is dropped.
void continue_stroke(const Work& work, const game::BoardGeometry& geometry,
                     std::optional<game::ScreenPos> pointer, bool stopped);

}  // namespace tavro::app::board::board_tools
