// The board: the position of the open record, what the pointer does on it, and its layer strip.
#include "ui/panels/board/draw.h"

#include "ui/panels/board/frame.h"

namespace tavro::dock_view {

void board_body(BodyContext& body, board_frame::AnalysisBoardState& board,
                board_frame::BoardPointerState& pointer, chart::ChartState& chart) {
  board_frame::BoardAreaCall call{body.ui,        body.app,     body.commands, board,   pointer,
                                  body.hints,     chart,        body.area,     body.id, body.rect,
                                  body.view.view, body.outcome, body.preview};
  board_frame::board_area_ui(call);
}

}  // namespace tavro::dock_view
