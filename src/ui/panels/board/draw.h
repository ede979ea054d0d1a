#pragma once
// ui/panels/board/draw.h: the board panel's body (the position, what the pointer does on it, its
// layer strip) and its rows of the area's right-click menu (the point menu).
//
// Not here: the board area's frame itself (ui/board_frame/frame.h).
//
//   board_body(body, states.board, states.board_pointer, states.chart);
#include "ui/chart/chart_state.h"
#include "ui/panels/board/analysis_state.h"
#include "ui/panels/board/pointer_state.h"
#include "ui/panels/kit/body_context.h"

namespace tavro::ui::panels::board {

void board_body(kit::BodyContext& body, board::AnalysisBoardState& board,
                board::BoardPointerState& pointer, ui::chart::ChartState& chart);
// The point menu's rows for the point of the last secondary click (point_menu_rows.h).
void board_menu_rows(kit::MenuCall& call);

}  // namespace tavro::ui::panels::board
