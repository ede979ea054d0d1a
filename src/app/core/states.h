#pragma once
// app/core/states.h: the state structs the App keeps between frames, one named member each, in
// groups by what they serve (the view hands out each group, never the whole). Each struct lives
// in a header of its own beside the part of the program it serves; this aggregate only names
// them. The parts read them through Core::states() and change them through Core::states_mut()
// (an area panel reads its group through the App's view and changes it only through its command
// sink).
//
// Not for the interface's own state (the dock's panel kinds, the menus, the status indicator):
// the shell keeps that beside the App.
//
//   if (app.states().board.text_box.box) ...
//   app.states_mut().board.count_tool.hover.reset();
#include "app/core/board_draw_theme.h"
#include "app/core/board_state.h"
#include "app/core/count_state.h"
#include "app/core/draw_drag.h"
#include "app/core/edit_join.h"
#include "app/core/engine_move.h"
#include "app/core/explore.h"
#include "app/core/file_dialogs_state.h"
#include "app/core/findings.h"
#include "app/core/findings_filter_state.h"
#include "app/core/input_state.h"
#include "app/core/label_text.h"
#include "app/core/line_requests_state.h"
#include "app/core/quiz_state.h"
#include "app/core/region_clip.h"
#include "app/core/region_drag_state.h"
#include "app/core/request_retry.h"
#include "app/core/settings_sync.h"
#include "app/core/stroke_state.h"
#include "app/core/text_box.h"
#include "app/core/text_drag.h"
#include "app/core/theme_preview_state.h"
#include "app/core/tool_hand.h"
#include "app/core/windows_registry.h"
#include "app/files/source_record.h"

namespace tavro::app::core {

// The document and its record.
struct DocumentStates {
  files::SourceRecord source_record;
  RequestRetry request_retry;
  EngineMoves engine_moves;
  explore::ExplorationSlot exploration;
  LineRequestsState line_requests;
  LineFindings line_findings;
  FindingsFilterState findings_filter;
  QuizState quiz;
};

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

// The auxiliary windows, dialogs and questions.
struct WindowStates {
  FileDialogsState file_dialogs;
  SettingsSyncState settings_sync;
  // The Settings window's theme choice the boards draw with while it is previewed.
  ThemePreviewState theme_preview;
};

struct States {
  DocumentStates document;
  BoardStates board;
  WindowStates windows;
};

}  // namespace tavro::app::core
