#pragma once
// ui/panels/registry/panel_states.h: the area panel kinds' own states, one named member each, kept
// by the dock between frames and handed to each kind's body by the registry.
//
// A kind whose areas keep apart what they show (a board's overlays, a Foresight area's view) keys
// its state inside by the area's interface id, so that two areas of a kind and an editor preview
// each keep their own. Besides the kinds, the hints the panels give the boards.
//
// Not for what the App acts on (the tree's folds, the findings filter, the boards' input): that is
// in the App's states. Not for the dock's own memories (dock_states.h).
//
//   board_body(body, states.board, states.board_pointer, states.chart);
#include "ui/chart/chart_state.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/panels/board/pointer_state.h"
#include "ui/panels/candidates/state.h"
#include "ui/panels/graph/state.h"
#include "ui/panels/kit/board_hints.h"
#include "ui/panels/move_controls/state.h"
#include "ui/panels/moves/state.h"
#include "ui/panels/players/rules.h"
#include "ui/panels/summary/state.h"

namespace tavro::ui::panels::registry {

struct PanelStates {
  board::AnalysisBoardState board;         // by area: overlays and halos; the line preview
  board::BoardPointerState board_pointer;  // the key board, the wheel, the pass notice
  ui::chart::ChartState chart;             // the series, and the hover slots the boards read
  candidates::CandidateRowsState candidates;
  move_controls::MainLineEndState move_controls;
  moves::MovesRowsState moves;
  players::ClockMemo players;         // the clocks found along the tree
  graph::MotionState graph;           // by area: the view and the node positions
  summary::ReportCacheState summary;  // the main line's review report

  // What the panels ask the boards to show (hover slots, shape outline, candidate focus, lines).
  kit::BoardHints hints;
};

}  // namespace tavro::ui::panels::registry
