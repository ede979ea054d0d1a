// The Players area: a row for each side, stacked in a narrow, tall enough area, else side by
// side; the side to play is outlined.
#include "ui/panels/players/draw.h"

#include "ui/panels/kit/line_builds.h"
#include "ui/panels/players/players_panel.h"
#include "ui/toolkit/imm.h"

namespace tavro::ui::panels::players {

void players_body(kit::BodyContext& body, players::ClockMemo& clocks) {
  const auto& g = body.app.game();
  const auto node = body.app.current_node();
  const auto document = body.app.document().id;
  // The walk up to the clocks of a node deep in a long line waits for a frame no other area's
  // long line takes; the names show meanwhile.
  const bool walk_now = players::clocks_kept(g, document, node, clocks) || !g.is_attached(node) ||
                        kit::may_build_line(body.ui, body.id, g.node(node).move_number);
  const auto sides = walk_now ? players::sides_of(g, node, document, clocks)
                              : players::sides_without_clocks(g, node);
  const auto rows = players::strip_rows(body.rect);
  toolkit::push_id("players_body");
  players::side_row(body.ui, rows.black, game::Color::Black, sides.black, !sides.white_to_play);
  players::side_row(body.ui, rows.white, game::Color::White, sides.white, sides.white_to_play);
  toolkit::pop_id();
}

}  // namespace tavro::ui::panels::players
