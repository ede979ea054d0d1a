#pragma once
// app/board/board.h: the board room of the App: what the board areas and the board's tools keep
// between frames (`BoardStates`): the key board and the pointer's memories, the drawing looks,
// the keys' and the pointer's pending interactions, the strokes and drags under way (setup and
// mark strokes, drawings, texts, regions, stones), the text box, the tool in hand's companions,
// the Label tool's next label, the Count tool's memory, the stone clipboard and whether an edit
// joins the last undo step. One class owns it (`Board`); the Core keeps it.
//
// The steps that change the game through the tools (a click with the tool in hand, the strokes,
// the drags' writes, the region edits) are the Core's: they reach the room's state through
// `states_mut()`. The room's own steps touch nothing else. The interface reads the room through
// the view and changes it only through the App's commands.
//
//   if (const auto& box = view.board().states().text_box.box) ... draw the text box
//   board.drop_unseen_drag();   // a release no area saw: the press and the drags go
#include <optional>
#include <string>
#include <variant>

#include "app/board/board_draw_theme.h"
#include "app/board/board_state.h"
#include "app/board/count_state.h"
#include "app/board/draw_drag.h"
#include "app/board/edit_join.h"
#include "app/board/input_state.h"
#include "app/board/label_text.h"
#include "app/board/region_clip.h"
#include "app/board/region_drag_state.h"
#include "app/board/stroke_state.h"
#include "app/board/text_box.h"
#include "app/board/text_drag.h"
#include "app/board/tool_hand.h"
#include "docking/popout.h"
#include "game/drawing.h"

namespace tavro::app::board {

// ---- The room's commands --------------------------------------------------------------------
// The board area keyboard commands act on this frame (the one under the pointer, else the first
// drawn).
struct SetKeyBoard {
  docking::AreaRef area;
};
// The board's text box as the area's text field left it.
struct UpdateTextBox {
  text_box::TextBox box;
};
// The Label tool's next text, as typed in the shelf's box.
struct SetLabelText {
  std::string text;
};
// Where the main window's shelf drew the Count button (the Count window opens beside it).
struct SetCountButton {
  CountToolState::Box box;
};
// What the count says of the point under the key board's pointer; none off the board.
struct SetCountHover {
  std::optional<std::string> text;
};
// A transform of the drawn region, for the board to apply.
struct QueueRegionTransform {
  RegionOp transform = RegionOp::QuarterTurn;
};
// The drawing colour chosen on the shelf.
struct SetDrawColor {
  game::Rgb color;
};
// The counting the Count window chose.
struct SetCountChoice {
  CountChoice choice = CountChoice::ByRules;
};
using Command = std::variant<SetKeyBoard, UpdateTextBox, SetLabelText, SetCountButton,
                             SetCountHover, QueueRegionTransform, SetDrawColor, SetCountChoice>;

// ---- The room's state -----------------------------------------------------------------------
// The board and its tools.
struct BoardStates {
  BoardAreaState board_area;
  BoardDrawTheme board_draw_theme;
  BoardInputState board_input;
  BoardStrokeState board_stroke;
  InputState input;
  ToolHand tool_hand;
  LabelToolText label_tool_text;
  CountToolState count_tool;
  EditJoin edit_join;
  draw_drag::DrawDragState draw_drag;
  draw_drag::DrawColorState draw_color;
  text_box::TextBoxState text_box;
  text_drag::TextDragState text_drag;
  RegionDragState region_drag;
  StoneDragState stone_drag;
  StoneClipState stone_clip;
};

class Board {
 public:
  // Carries out one of the room's commands.
  void apply(const Command& command);

  // A drag whose release the area never saw ends without a click: the press, the key board's
  // drag, the strokes, the region being drawn and the stones or text being carried are dropped.
  void drop_unseen_drag();
  // Escape's share of the board: every pending pointer interaction is cancelled at once. True
  // when one was pending (the Escape is then taken).
  bool cancel_pending_interactions();
  // The Label tool starts again at `first` (a new label sequence, or the settings read at start).
  void restart_labels(const std::string& first);

  [[nodiscard]] const BoardStates& states() const { return states_; }
  [[nodiscard]] BoardStates& states_mut() { return states_; }

 private:
  BoardStates states_;
};

}  // namespace tavro::app::board
