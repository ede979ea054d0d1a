// The Players area: a row for each side, stacked in a narrow, tall enough area, else side by
// side; the side to play is outlined.
#include "ui/panels/players/draw.h"

#include "ui/panels/players/players_panel.h"
#include "ui/toolkit/imm.h"

namespace tavro::dock_view {

void players_body(BodyContext& body, players_panel::ClockMemo& clocks) {
  const auto sides = players_panel::sides_of(body.app.game(), body.app.current_node(),
                                             body.app.document().id, clocks);
  const auto rows = players_panel::strip_rows(body.rect);
  gui::push_id("players_body");
  players_panel::side_row(body.ui, rows.black, game::Color::Black, sides.black,
                          !sides.white_to_play);
  players_panel::side_row(body.ui, rows.white, game::Color::White, sides.white,
                          sides.white_to_play);
  gui::pop_id();
}

}  // namespace tavro::dock_view
