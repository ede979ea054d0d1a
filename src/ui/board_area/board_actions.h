#pragma once
// ui/board_area/board_actions.h: what a board area hands the tool in hand, without the toolkit.
//
// The board area frame turns the toolkit's pointer into four kinds of calls — a click, the steps
// of a drag, a secondary click, and the cursor the pointer should show — and makes them on the
// BoardActions of the tool in hand. Each tool answers them its own way; `actions_for` picks the
// implementation for the App's tool.
//
//   auto actions = board::actions_for(app);
//   actions->click(geometry, at, {.shift = true});
//   actions->drag(geometry, {board::DragPhase::Stopped, origin, at, {}});
#include <cstdint>
#include <memory>
#include <optional>

#include "game/geometry.h"
#include "ui/board/text.h"

namespace tavro::app {
class App;
class View;
}  // namespace tavro::app

namespace tavro::board {

struct ClickModifiers {
  bool shift = false;
  bool alt = false;
  bool command = false;  // Ctrl on Linux
};

enum class DragPhase : std::uint8_t { Started, Moved, Stopped };
struct DragEvent {
  DragPhase phase = DragPhase::Started;
  std::optional<game::ScreenPos> press_origin;  // where the press began
  std::optional<game::ScreenPos> position;      // where the pointer is now
  ClickModifiers modifiers;
};

// The cursor a tool asks for over the board.
enum class BoardCursor : std::uint8_t {
  Unchanged,
  PointingHand,
  Grab,
  Grabbing,
  Text,
  ResizeHorizontal,
  ResizeVertical,
  ResizeDiagonalDown,  // top-left to bottom-right
  ResizeDiagonalUp,    // bottom-left to top-right
};

class BoardActions {
 public:
  virtual ~BoardActions() = default;
  // A primary click (press and release without a drag, or a keyboard activation) at a screen
  // position of the board.
  virtual void click(const game::BoardGeometry& geometry, game::ScreenPos at,
                     ClickModifiers modifiers) = 0;
  // One step of a primary-button drag that began on the board.
  virtual void drag(const game::BoardGeometry& geometry, const DragEvent& event) = 0;
  // A secondary click (or a long touch) at a position, for the board's point menu; the geometry
  // is none when the area has no board to lay out.
  virtual void secondary_click(const game::BoardGeometry* geometry,
                               std::optional<game::ScreenPos> at) = 0;
  // The cursor over the board with the pointer there.
  [[nodiscard]] virtual BoardCursor cursor(const game::BoardGeometry& geometry,
                                           std::optional<game::ScreenPos> pointer) const = 0;
};

// The actions of the App's tool in hand. Every click ends in App::board_click; the Play tool's
// press and release on one point counts as a click. The Move tool finds the text drawings it
// takes up with the measure of the board's texts; without one it moves stones only.
std::unique_ptr<BoardActions> actions_for(app::App& app, board::paint::TextMeasure measure = {});
// The cursor the App's tool in hand asks for over the board, read without changing anything (the
// same answer as the cursor of `actions_for`).
BoardCursor cursor_for(const app::View& app, const board::paint::TextMeasure& measure,
                       const game::BoardGeometry& geometry, std::optional<game::ScreenPos> pointer);

}  // namespace tavro::board
