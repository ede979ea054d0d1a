#pragma once
// ui/dock/draw/dock_states.h: what the dock keeps between frames beside the App's states.
//
// Each area panel kind that keeps state of its own has one member here, a named struct in the
// kind's own folder; a kind whose areas keep apart what they show (a board's overlays, a Foresight
// area's view) keys it inside by the area's interface id, so that two areas of a kind and an
// editor preview each keep their own. Besides the kinds, two things the areas share with the rest
// of the interface: the command state's document part (read by the menu bar too) and the picture
// dialog's answers (asked for by the Settings window too).
//
// Not for what the App acts on (the tree's folds, the findings filter, the boards' input): that
// is in the App's states (app/core/states.h). The shell owns one DockStates for all its windows.
//
//   dock_view::draw_dock(ui, app, dock, docking::WindowRef::main());
#include "app/core/report_cache_state.h"
#include "ui/board_area/analysis_state.h"
#include "ui/board_area/pointer_state.h"
#include "ui/chart/app/chart_state.h"
#include "ui/dock/areas_frame_state.h"
#include "ui/dock/board_hints.h"
#include "ui/dock/image_dialog.h"
#include "ui/dock/window_geometry_state.h"
#include "ui/graph/motion_state.h"
#include "ui/menus/document_part_cache.h"
#include "ui/review_panels/candidates_rows_state.h"
#include "ui/review_panels/moves_rows_state.h"

namespace tavro::dock_view {

struct DockStates {
  // The dock's own: its areas' frame memories, and where each window's areas lie.
  AreasFrameState frame;
  WindowGeometryState window_geometry;

  // The panel kinds.
  board_frame::AnalysisBoardState board;         // by area: overlays and halos; the line preview
  board_frame::BoardPointerState board_pointer;  // the key board, the wheel, the pass notice
  chart::ChartState chart;                       // the series, and the hover slots the boards read
  move_info::CandidateRowsState candidates;
  moves_panel::MovesRowsState moves;
  graph_motion::MotionState graph;  // by area: the view and the node positions
  app::ReportCacheState summary;    // the main line's review report

  // What the panels ask the boards to show (hover slots, shape outline, candidate focus, lines).
  BoardHints hints;

  // Shared with the rest of the interface.
  menus::DocumentPartCache document_part;
  ImageDialogState image_dialog;
};

}  // namespace tavro::dock_view
