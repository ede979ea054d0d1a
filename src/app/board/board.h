#pragma once
// app/board/board.h: the board room of the App: what the board areas and the board's tools keep
// between frames (`BoardStates`): the key board and the pointer's memories, the drawing looks,
// the keys' and the pointer's pending interactions, the strokes and drags under way (setup and
// mark strokes, drawings, texts, regions, stones), the text box, the tool in hand's companions,
// the Label tool's next label, the Count tool's memory, the stone clipboard and whether an edit
// joins the last undo step; the tool in hand, the tool kept aside and the board's interaction.
// One class owns it (`Board`); the Core keeps it.
//
// The room's steps change the game through the tools (a click with the tool in hand, the
// strokes, the drags' writes, the region edits, the text box) through the open game's room the
// Core hands it (`Needs`), each change one undo step. The interface reads the room through the
// view and changes it only through the App's commands.
//
//   if (const auto& box = view.board().states().text_box.box) ... draw the text box
//   board.apply(board::BoardClick{geometry, at, {}, {}, false}, needs);   // the tool in hand acts
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "app/board/board_draw_theme.h"
#include "app/board/board_input.h"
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
#include "app/board/tool.h"
#include "app/board/tool_hand.h"
#include "app/session/room.h"
#include "docking/popout.h"
#include "game/drawing.h"
#include "game/geometry.h"
#include "game/point.h"
#include "notices/notices.h"
#include "settings/settings.h"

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
// What a board area's pointer does with the tool in hand (board_input.h): the keys held, the
// double click and the text drawing under the press are read by the area as the event came.
struct BoardClick {
  game::BoardGeometry geometry;
  game::ScreenPos at;
  board_input::ClickModifiers modifiers;
  board_input::HeldKeys held;
  bool double_click = false;
};
struct BoardDrag {
  game::BoardGeometry geometry;
  board_input::DragEvent event;
  board_input::HeldKeys held;
  std::optional<std::size_t> text_at_press;  // the Move tool's text drawing under the press
};
struct BoardSecondaryClick {
  std::optional<game::BoardGeometry> geometry;  // none when the area has no board to lay out
  std::optional<game::ScreenPos> at;
};
// A drag whose release no area saw ends without a click.
struct EndUnseenBoardDrag {};
// The board's text box: what it holds becomes the text drawing.
struct CommitTextBox {};
// (SelectTool, the command table's too: tool.h.)
using Command =
    std::variant<SetKeyBoard, UpdateTextBox, SetLabelText, SetCountButton, SetCountHover,
                 QueueRegionTransform, SetDrawColor, SetCountChoice, BoardClick, BoardDrag,
                 BoardSecondaryClick, EndUnseenBoardDrag, CommitTextBox, SelectTool>;

// What the room's steps touch of the rest of the program, built by the Core for one call.
struct Needs {
  // The open game's room, through which every change of the game goes, and what it is handed
  // (its `joining_edit` the room sets from `EditJoin` at each edit).
  session::Session& session;
  session::Needs session_needs;
  // The tools' warnings and the stone clipboard's notes.
  notices::Notices& notices;
  // The drawing palette read, the colour of a new drawing remembered.
  settings::Settings& settings;
  // A Play click on a point, offered to the guess quiz first: true when the quiz took it as its
  // guess.
  std::function<bool(game::Point point)> take_guess;
  // The colour the engine plays in a game against it (the user's clicks wait for its move).
  std::optional<game::Color> engine_color;
  // Whether an analysis mode runs (the position's fresh request says so).
  bool mode_running = false;
};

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
  void apply(const Command& command, const Needs& needs);

  // A drag whose release the area never saw ends without a click: the press, the key board's
  // drag, the strokes, the region being drawn and the stones or text being carried are dropped.
  void drop_unseen_drag();
  // Escape's share of the board: every pending pointer interaction is cancelled at once. True
  // when one was pending (the Escape is then taken).
  bool cancel_pending_interactions();
  // The Label tool starts again at `first` (a new label sequence, or the settings read at start).
  void restart_labels(const std::string& first);
  // The board areas' late frame step, after the areas were drawn: the region operations queued
  // this frame, the Count tool's own guess at the dead stones, the board-changed mark and the
  // position handed to the analysis.
  void bookkeeping(const Needs& needs);

  // ---- The tool in hand and the board's interaction ----------------------------------------
  // Takes the tool up (Count keeps the tool it replaces, a second Count goes back to it); none
  // puts the tool in hand aside, or takes the one put aside up again.
  void select_tool(std::optional<Tool> tool);
  // Region or Exclude Region: on, or off when it is the one on already.
  void toggle_interaction(BoardInteraction interaction);
  // Back to the tool alone (a game against the engine starts).
  void end_interaction() { interaction_ = BoardInteraction::Plain; }
  // The guess quiz starts: the Play tool, no interaction.
  void take_play_tool();
  // Escape's share of the tools: the Count tool gives back the tool it was taken up from, another
  // tool but Play goes (Label's typed text with it). False with Play (or nothing) in hand.
  bool leave_tool();

  // ---- What the rest of the App tells the room ------------------------------------------------
  // The game changed under the board (an edit): the painters' generation moves on at the late
  // step.
  void mark_board_changed() { states_.board_area.board_changed = true; }
  // Whether the edit being applied joins the gesture's first undo step (a paragraph typed).
  void set_edit_joining(bool joining) { states_.edit_join.joining = joining; }
  // The drawing looks the settings give.
  void set_draw_theme(const BoardDrawTheme& theme) { states_.board_draw_theme = theme; }
  // The frame's keys: whether the last key was taken as a shortcut, the text typed for the Label
  // tool, the region operations the keys asked for.
  void set_shortcut_taken(bool taken) { states_.input.shortcut_taken = taken; }
  void set_pending_label(std::string text) { states_.input.pending_label = std::move(text); }
  void queue_region_ops(std::span<const QueuedRegionOp> ops) {
    states_.board_input.region_ops.insert(states_.board_input.region_ops.end(), ops.begin(),
                                          ops.end());
  }
  // Paste Branch's request for the clipboard's text (idle again once answered or expired).
  void set_paste_request(PasteRequest request) { states_.input.paste = request; }

  [[nodiscard]] const BoardStates& states() const { return states_; }
  // For tests that set the room's state up.
  [[nodiscard]] BoardStates& states_mut() { return states_; }
  [[nodiscard]] BoardInteraction interaction() const { return interaction_; }
  [[nodiscard]] std::optional<Tool> active_tool() const { return active_tool_; }
  [[nodiscard]] std::optional<Tool> kept_tool() const { return kept_tool_; }

 private:
  BoardStates states_;
  BoardInteraction interaction_ = BoardInteraction::Plain;
  std::optional<Tool> active_tool_;
  std::optional<Tool> kept_tool_;
  // Restarted with every change of the tool or the interaction.
  std::uint32_t drag_counter_ = 0;
};

}  // namespace tavro::app::board
