// The Players area: a row for each side, stacked in a narrow, tall enough area, else side by
// side; the side to play is outlined.
#include "ui/panels/players/draw.h"

#include "ui/panels/players/players_panel.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::players {

void players_body(kit::BodyContext& body, players::ClockMemo& clocks) {
  const auto sides =
      players::sides_of(body.app.game(), body.app.current_node(), body.app.document().id, clocks);
  const auto rows = players::strip_rows(body.rect);
  toolkit::push_id("players_body");
  players::side_row(body.ui, rows.black, game::Color::Black, sides.black, !sides.white_to_play);
  players::side_row(body.ui, rows.white, game::Color::White, sides.white, sides.white_to_play);
  toolkit::pop_id();
}

}  // namespace tavro::ui::panels::players
