#pragma once
// app/board/board_input.h: a board area's pointer as the tool in hand answers it, carried out by
// the board room: a click (a press and release without a drag, or a screen reader's activation),
// the steps of a primary-button drag and a secondary click for the board's point menu. Every
// click ends in `board_click`; the Play tool's press and release on one point counts as a click.
//
// What only the toolkit knows travels in the commands (board.h), read by the board area as the
// pointer event came: the keys held (Alt or Ctrl held draws regions with any tool), whether the
// click was a double click, and which text drawing lies under a press (its box is measured as the
// board paints it). `answer_for` says which tool answers: the board area asks it for the cursor
// the tool wants, which it reads from the view.
//
// Not here: the toolkit's pointer and the cursors (ui/board_area), what each tool does to the game
// (board_tools.h, region_edits.h, draw_drag_steps.h, text_drag_steps.h).
//
//   app.apply(board::BoardClick{geometry, at, {.shift = true}, held, /*double_click=*/false});
#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/board/tool.h"
#include "game/geometry.h"

namespace tavro::app::board {
class Board;  // app/board/board.h
struct Work;  // app/board/work.h
}  // namespace tavro::app::board

namespace tavro::app::board::board_input {

struct ClickModifiers {
  bool shift = false;
  bool alt = false;
  bool command = false;  // Ctrl on Linux
  friend bool operator==(const ClickModifiers&, const ClickModifiers&) = default;
};

enum class DragPhase : std::uint8_t { Started, Moved, Stopped };
struct DragEvent {
  DragPhase phase = DragPhase::Started;
  std::optional<game::ScreenPos> press_origin;  // where the press began
  std::optional<game::ScreenPos> position;      // where the pointer is now
  ClickModifiers modifiers;
};

// The keys held down as the pointer event came (not those of the event itself: a screen reader's
// click has none).
struct HeldKeys {
  bool alt = false;
  bool ctrl = false;
  friend bool operator==(const HeldKeys&, const HeldKeys&) = default;
};

// Who answers the pointer: a region interaction, else Alt or Ctrl held (regions too), else the
// tool in hand by its family.
enum class Answerer : std::uint8_t { Region, Exclude, PressRelease, Move, Stroke, Draw, Click };
struct Answer {
  Answerer answerer = Answerer::Click;
  board::Tool tool = board::Tool::Play;
};
Answer answer_for(const Board& board, HeldKeys held);

// A click on a board with the tool in hand, at a screen position of the board's geometry; Shift
// held or not. The one handler of every board click: the Play tool plays (or, with Shift on a
// played stone, goes to its move; the guess quiz takes it as the guess; while the engine plays
// the side to move, nothing), the other tools act on the point or the fractional position.
void board_click(const Work& work, const game::BoardGeometry& geometry, bool shift,
                 game::ScreenPos at);

// A primary click at a screen position of the board. A double click in region mode clears the
// regions.
void click(const Work& work, const game::BoardGeometry& geometry, game::ScreenPos at,
           ClickModifiers modifiers, HeldKeys held, bool double_click);
// One step of a primary-button drag that began on the board; `text_at_press` is the topmost text
// drawing of the current node whose box holds the press (the Move tool carries it). The key
// board's drag is under way until a step stops it.
void drag(const Work& work, const game::BoardGeometry& geometry, const DragEvent& event,
          HeldKeys held, std::optional<std::size_t> text_at_press);
// A secondary click: its board point (none off the board, or when the area has no board to lay
// out) is kept for the point menu.
void secondary_click(const Work& work, const std::optional<game::BoardGeometry>& geometry,
                     std::optional<game::ScreenPos> at);

}  // namespace tavro::app::board::board_input
