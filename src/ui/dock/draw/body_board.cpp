// The board: the position of the open record, what the pointer does on it, and its layer strip.
#include "ui/board_frame/frame.h"
#include "ui/dock/draw/editor_bodies.h"

namespace tavro::dock_view {

void board_body(BodyContext& body) {
  board_frame::BoardAreaCall call{
      body.ui,         body.app,        body.commands, body.dock.board, body.dock.board_pointer,
      body.dock.hints, body.dock.chart, body.area,     body.id,         body.rect,
      body.view.view,  body.outcome,    body.preview};
  board_frame::board_area_ui(call);
}

}  // namespace tavro::dock_view
