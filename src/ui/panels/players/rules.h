#pragma once
// ui/panels/players/rules.h: the Players panel without the toolkit: each side's name, rank,
// clock and captures read from the record and the position, the strip's two row rectangles, and
// the texts of a row.
//
// Not here: the drawing (players_panel.h), a player's line shared with other panels
// (ui/review_panels/labels.h).
//
//   auto sides = players_panel::sides_of(game, node);
//   auto rows = players_panel::strip_rows(area);      // stacked when narrow and tall enough
//   players_panel::clock_text(*sides.black.clock);    // "1:02:05 (3)"
#include <cstdint>
#include <optional>
#include <string>

#include "game/game.h"
#include "ui/toolkit/geometry.h"

namespace tavro::players_panel {

struct Clock {
  double seconds = 0;
  std::optional<std::uint32_t> periods;
};

struct PlayerSide {
  std::optional<std::string> name;
  std::optional<std::string> rank;
  std::optional<Clock> clock;
  std::uint32_t captures = 0;
};

struct Sides {
  PlayerSide black, white;
  bool white_to_play = false;
};
// The sides as the record and the position after `node` give them: the clock from each player's
// latest time-left properties on the way to the node.
Sides sides_of(const game::Game& game, game::NodeKey node);

// The strip's rows: the area less a 4-point margin, stacked (Black on top) when narrower than 360
// and at least 56 high, else side by side (Black on the left), split at the middle with 4 points
// between.
struct StripRows {
  gui::Rect black, white;
  bool stacked = false;
};
StripRows strip_rows(const gui::Rect& area);

// "board-players-captures".
std::string captures_text(std::uint32_t captures);
// The clock: negative or not-a-number time counts as 0; with periods "board-players-clock-periods".
std::string clock_text(const Clock& clock);
// The name (and rank), else Black or White.
std::string player_line(const PlayerSide& side, bool white);

}  // namespace tavro::players_panel
