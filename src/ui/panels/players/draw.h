#pragma once
// ui/panels/players/draw.h: the Players panel's body: the two sides of the game.
//
// Not here: the panel's drawing (ui/board_panels/players_panel.h).
//
//   players_body(body);
#include "ui/panels/kit/body_context.h"

namespace tavro::dock_view {

void players_body(BodyContext& body);

}  // namespace tavro::dock_view
