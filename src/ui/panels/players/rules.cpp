#include "ui/panels/players/rules.h"

#include <cmath>

#include "i18n/localizer.h"
#include "i18n/units.h"
#include "ui/review_panels/labels.h"

namespace tavro::players_panel {

Sides sides_of(const game::Game& game, game::NodeKey node) {
  Sides out;
  const game::GameInfo info = game.info();
  out.black.name = info.black;
  out.black.rank = info.black_rank;
  out.white.name = info.white;
  out.white.rank = info.white_rank;
  if (!game.is_attached(node)) return out;
  for (auto [colour, side] :
       {std::pair{game::Color::Black, &out.black}, std::pair{game::Color::White, &out.white}}) {
    if (auto t = game.time_left(node, colour)) side->clock = Clock{t->seconds, t->moves};
  }
  if (auto board = game.board_at(node)) {
    out.black.captures = board->captures(game::Color::Black);
    out.white.captures = board->captures(game::Color::White);
  }
  out.white_to_play = game.to_play(node) == game::Color::White;
  return out;
}

StripRows strip_rows(const gui::Rect& area) {
  const gui::Rect r{{area.min.x + 4, area.min.y + 4}, {area.max.x - 4, area.max.y - 4}};
  StripRows out;
  out.stacked = r.width() < 360.0F && r.height() >= 56.0F;
  if (out.stacked) {
    const float mid = (r.min.y + r.max.y) / 2;
    out.black = {r.min, {r.max.x, mid - 2}};
    out.white = {{r.min.x, mid + 2}, r.max};
  } else {
    const float mid = (r.min.x + r.max.x) / 2;
    out.black = {r.min, {mid - 2, r.max.y}};
    out.white = {{mid + 2, r.min.y}, r.max};
  }
  return out;
}

std::string captures_text(std::uint32_t captures) {
  return i18n::tr("board-players-captures", {{"count", captures}});
}

std::string clock_text(const Clock& clock) {
  const double seconds = std::isnan(clock.seconds) || clock.seconds < 0 ? 0.0 : clock.seconds;
  const std::string time = i18n::units::clock(seconds);
  if (!clock.periods) return time;
  return i18n::tr("board-players-clock-periods", {{"time", time}, {"periods", *clock.periods}});
}

std::string player_line(const PlayerSide& side, bool white) {
  return review_panel::player_line({side.name, side.rank, white});
}

}  // namespace tavro::players_panel
