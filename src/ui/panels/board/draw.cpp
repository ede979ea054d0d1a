// The board: the position of the open record, what the pointer does on it, and its layer strip.
#include "ui/panels/board/draw.h"

#include "ui/panels/board/frame.h"

namespace tavro::ui::panels::board {

void board_body(kit::BodyContext& body, board::AnalysisBoardState& board,
                board::BoardPointerState& pointer, ui::chart::ChartState& chart) {
  board::BoardAreaCall call{body.ui,        body.app,     body.commands, board,   pointer,
                            body.hints,     chart,        body.area,     body.id, body.rect,
                            body.view.view, body.outcome, body.preview};
  board::board_area_ui(call);
}

}  // namespace tavro::ui::panels::board
