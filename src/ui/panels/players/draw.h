#pragma once
// ui/panels/players/draw.h: the Players panel's body: the two sides of the game.
//
// Not here: the panel's drawing (ui/board_panels/players_panel.h).
//
//   players_body(body, states.players);
#include "ui/panels/kit/body_context.h"
#include "ui/panels/players/rules.h"

namespace tavro::ui::panels::players {

// The clocks come through the memo, kept between frames.
void players_body(kit::BodyContext& body, players::ClockMemo& clocks);

}  // namespace tavro::ui::panels::players
