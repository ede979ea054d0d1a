#pragma once
// ui/panels/players/players_panel.h: the Players panel's rows: the side's stone, the player line,
// the clock where the record gives one and the captures; the side to play is outlined.
//
// Not here: the texts and rectangles (rules.h), the record's players (game/).
//
//   auto rows = players_panel::strip_rows(area);
//   players_panel::side_row(ui, rows.black, game::Color::Black, sides.black, !sides.white_to_play);
#include "ui/panels/players/rules.h"
#include "ui/toolkit/context.h"

namespace tavro::ui::panels::players {

void side_row(toolkit::Context& ui, const toolkit::Rect& rect, game::Color colour,
              const PlayerSide& side, bool to_play);

}  // namespace tavro::ui::panels::players
