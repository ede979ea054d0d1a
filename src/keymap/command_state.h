#pragma once
// keymap/command_state.h: one frame's view of what the commands would act on, and the two
// judgements every view of a command makes from it: enabled, and checked.
//
//   keymap::CommandState state;            // filled once per frame before anything is drawn
//   state.mode.engine_ready = true;
//   if (keymap::enabled(state, Action::Deeper)) ...
//   std::optional<bool> check = keymap::checked(state, Action::ToggleGuessMode);  // none: no
//   toggle

#include <cstdint>
#include <optional>

#include "keymap/action.h"

namespace tavro::keymap {

enum class AnalysisMode : std::uint8_t { None, Deeper, Equalize, Sweep, Alternatives };
enum class PlayerColor : std::uint8_t { Black, White };

// The area the area commands act on.
struct TargetedArea {
  // True when it is the only area of a pop-out window.
  bool alone_in_popout = false;
  // Areas (leaves) in the window that holds it.
  std::uint64_t areas_in_window = 1;
  // Whether it shows a board.
  bool shows_board = false;
  // None when it fills its window alone (no parent split); true for the fixed-size half.
  std::optional<bool> fixed_size;
  bool maximized = false;
  // The maximize is Focus Mode's.
  bool focus = false;
};

struct AreaPart {
  // None until the pointer has been over an area.
  std::optional<TargetedArea> targeted;
  // The focused area shows a board, or the main window's layout holds a board area.
  bool board_to_focus = false;
};

struct ModePart {
  // An editing tool (tool_play … tool_score), or region / exclude_region while one is drawn.
  std::optional<Action> active_tool;
  AnalysisMode running = AnalysisMode::None;
  std::optional<PlayerColor> playing_as;
  bool can_undo = false;
  bool can_redo = false;
  bool region_mode = false;
  bool exclude_region_mode = false;
  bool autoplay_running = false;
  bool guessing = false;
  bool engine_ready = false;
};

struct DocumentPart {
  bool can_go_back = false;
  bool has_next_move = false;
  bool has_next_sibling = false;
  bool has_prev_sibling = false;
  bool can_go_prev_branch = false;
  bool can_go_next_branch = false;
  bool has_next_fork = false;
  bool has_prev_fork = false;
  bool has_next_comment = false;
  bool has_prev_comment = false;
  bool off_main_line = false;
  bool has_next_finding = false;
  bool has_prev_finding = false;
  bool has_findings_to_verify = false;
  bool search_has_matches = false;
  bool has_marks = false;
  bool has_drawings = false;
  bool has_dead_marks = false;
  bool dead_stones_guessable = false;
  bool has_regions = false;
  bool can_zoom_in = false;
  bool can_zoom_out = false;
  bool scale_not_100 = false;
  friend bool operator==(const DocumentPart&, const DocumentPart&) = default;
};

struct CommandState {
  AreaPart area;
  ModePart mode;
  // Absent when the frame did not fill it: the document rules then enable everything.
  std::optional<DocumentPart> document;
};

// Whether the command can run now.
bool enabled(const CommandState& state, Action action);

// None for a command that is no toggle, else whether it is on.
std::optional<bool> checked(const CommandState& state, Action action);

bool is_tool(Action action);

// The commands that need a ready engine unless they are on: a key or menu can end such a mode
// while the engine is not ready, but not start one.
bool engine_gated(Action action);

}  // namespace tavro::keymap
