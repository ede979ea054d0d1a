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
//   if (app.states().panels.find.open) ...
//   app.states_mut().panels.find.search.reveal.reset();
#include "app/core/board_draw_theme.h"
#include "app/core/board_state.h"
#include "app/core/coach_panel_state.h"
#include "app/core/comment_editor.h"
#include "app/core/count_state.h"
#include "app/core/draw_drag.h"
#include "app/core/edit_join.h"
#include "app/core/engine_setup_state.h"
#include "app/core/explore.h"
#include "app/core/file_dialogs_state.h"
#include "app/core/find_state.h"
#include "app/core/input_state.h"
#include "app/core/install_flow_state.h"
#include "app/core/install_report.h"
#include "app/core/label_text.h"
#include "app/core/line_requests_state.h"
#include "app/core/node_props.h"
#include "app/core/region_clip.h"
#include "app/core/region_drag_state.h"
#include "app/core/request_retry.h"
#include "app/core/settings_sync.h"
#include "app/core/stroke_state.h"
#include "app/core/text_box.h"
#include "app/core/text_drag.h"
#include "app/core/theme_preview_state.h"
#include "app/core/tool_hand.h"
#include "app/core/tree_state.h"
#include "app/core/windows_registry.h"
#include "app/files/source_record.h"

namespace tavro::app::core {

// The document and its record.
struct DocumentStates {
  files::SourceRecord source_record;
  RequestRetry request_retry;
  explore::ExplorationSlot exploration;
  LineRequestsState line_requests;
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

// The panels whose rules the App carries out.
struct PanelStates {
  TreeState tree;
  FindState find;
  CommentEditorState comment_editor;
  PropsPanelState props_panel;
  coach::CoachPanelState coach_panel;
};

// The auxiliary windows, dialogs and questions.
struct WindowStates {
  FileDialogsState file_dialogs;
  SettingsSyncState settings_sync;
  // The Settings window's theme choice the boards draw with while it is previewed.
  ThemePreviewState theme_preview;
};

// The engine's set-up and its install (the catalogues and the offers: the updates room).
struct SetupStates {
  EngineSetupWindowState engine_setup_window;
  InstallFlowState install_flow;
  InstallReport install_report;
};

struct States {
  DocumentStates document;
  BoardStates board;
  PanelStates panels;
  WindowStates windows;
  SetupStates setup;
};

}  // namespace tavro::app::core
