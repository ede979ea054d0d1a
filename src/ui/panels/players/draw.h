#pragma once
// ui/panels/players/draw.h: the Players panel's body: the two sides of the game.
//
// Not here: the panel's drawing (ui/board_panels/players_panel.h).
//
//   players_body(body, states.players);
#include "ui/panels/kit/body_context.h"
#include "ui/panels/players/rules.h"

namespace tavro::dock_view {

// The clocks come through the memo, kept between frames.
void players_body(BodyContext& body, players_panel::ClockMemo& clocks);

}  // namespace tavro::dock_view
