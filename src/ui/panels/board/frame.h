#pragma once
// ui/panels/board/frame.h: one frame of one board area.
//
// Not here: the board's arithmetic (logic.h), the painters (ui/board), what the pointer's commands
// do (app/board/board_input.h).
//
// The body of every area whose panel is the board: it lays the board out in the area, claims the
// keyboard when the pointer is over it (or when it is the first board drawn), routes the pointer
// to the tool in hand (the wheel steps through the game, clicks go to App::board_click, the pass
// notice takes the clicks on it), paints the position and draws the layer strip. What it asks of
// the layout (a flipped layer, the wheel's steps) goes into the area's outcome.
//
//   board_frame::BoardAreaCall call{ui,    app,  commands, board_state, pointer, hints, chart,
//                                   area,  id,   rect,     view,        outcome};
//   board_frame::board_area_ui(call);
#include <optional>
#include <string>
#include <vector>

#include "app/core/command.h"
#include "app/core/view.h"
#include "app/layout/area_outcome.h"
#include "docking/popout.h"
#include "game/geometry.h"
#include "ui/board/style.h"
#include "ui/board_area/analysis_view.h"
#include "ui/board_area/count_layers.h"
#include "ui/board_area/marked_candidates.h"
#include "ui/chart/chart_state.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/panels/board/pointer_state.h"
#include "ui/panels/kit/board_hints.h"
#include "ui/toolkit/context.h"
#include "ui/toolkit/ids.h"
#include "ui/toolkit/painter.h"

namespace tavro::ui::panels::board {

struct BoardAreaCall {
  toolkit::Context& ui;
  const app::core::View& app;
  app::core::CommandSink& commands;  // what the area asks of the App
  AnalysisBoardState& board_state;   // the board panels' own state (the dock keeps it)
  BoardPointerState& pointer;        // the key board, the wheel, the pass notice (the dock's)
  kit::BoardHints& hints;            // what the other panels ask the boards to show
  ui::chart::ChartState& chart;      // the chart panels' hover slots the boards show
  docking::AreaRef area;
  toolkit::Id id;                     // the area's GUI id
  toolkit::Rect rect;                 // the area's body on the screen
  const docking::BoardView& view;     // the area's saved view
  app::layout::AreaOutcome& outcome;  // what the frame asks of the layout and the App
  bool preview = false;               // drawn as an editor preview: painted, not interactive
};

void board_area_ui(BoardAreaCall& call);

// What one frame hands the painter.
struct FrameRecord {
  game::BoardGeometry geometry;
  game::NodeKey node;                      // the node the area shows (the current one)
  std::optional<std::string> pass_notice;  // the notice's text while it shows
  bool white_passed = false;
  std::uint64_t area_id = 0;  // the key of the area's overlay and halo memory
  std::vector<board_area::BoardCandidate> candidates;  // the node's candidates the area marks
  bool pointer_over = false;
  const board_area::CountLayers* count =
      nullptr;  // while the Count tool is in hand: its dead stones, points
};

// Paints the area: the line preview when one shows here, else the position with its layers: the
// base board with the overlay (ownership, policy, dead stones) or the count's dead stones and
// points, the candidates with the next move,
// halos and loss dots, markup, variation letters, drawings and the pass notice. Keeps the area's
// overlay and halo memory.
void paint_board_area(toolkit::Painter& painter, toolkit::Context& ui, const app::core::View& app,
                      AnalysisBoardState& board_state, const kit::BoardHints& hints,
                      const ui::chart::ChartState& chart, const docking::BoardView& view,
                      const FrameRecord& record);

// The pass notice's text for a node whose move is a pass ("Black passes"), none otherwise or
// while that node's notice is put away (`dismissed`).
std::optional<std::string> pass_notice_text(const app::core::View& app, game::NodeKey node,
                                            const std::optional<game::NodeKey>& dismissed,
                                            bool* white_passed = nullptr);

// Where a click of the Play tool at `at` would go: a ring over a candidate (`on_candidate`; its
// figures stay readable), a translucent stone of the side to play over another empty point;
// nothing over a stone or off the board.
void paint_hover_mark(toolkit::Painter& painter, const game::Game& game, game::NodeKey node,
                      const game::BoardGeometry& geometry, game::ScreenPos at,
                      const ui::board::BoardStyle& style, bool on_candidate);

}  // namespace tavro::ui::panels::board
