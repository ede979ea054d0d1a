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
#include <unordered_map>
#include <utility>

#include "game/game.h"
#include "ui/toolkit/geometry.h"

namespace tavro::ui::panels::players {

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
// The sides without their clocks.
Sides sides_without_clocks(const game::Game& game, game::NodeKey node);

// The clocks found on the way up from the nodes asked about, kept between frames for one state of
// the game: a node's clocks are its own, else those of the nearest node above it whose clocks are
// kept. The nodes asked about are kept, and every 1024th node of a longer walk, so that a step
// along a line reads one node and a jump reads up to the nearest kept node above it.
struct ClockMemo {
  std::uint64_t document = ~0ULL, changes = ~0ULL;
  using Both = std::pair<std::optional<game::TimeLeft>, std::optional<game::TimeLeft>>;
  std::unordered_map<game::NodeKey, Both> known;  // Black's, White's
  std::uint64_t nodes_read = 0;                   // nodes looked at, over the memo's life
};
// Both sides' clocks at the node, through the memo (made afresh when the document or the game
// changed).
ClockMemo::Both clocks_at(const game::Game& game, std::uint64_t document, game::NodeKey node,
                          ClockMemo& memo);
// Whether the memo holds the node's clocks for this state of the game (no walk needed).
bool clocks_kept(const game::Game& game, std::uint64_t document, game::NodeKey node,
                 const ClockMemo& memo);
// sides_of with the clocks through the memo.
Sides sides_of(const game::Game& game, game::NodeKey node, std::uint64_t document, ClockMemo& memo);

// The strip's rows: the area less a 4-point margin, stacked (Black on top) when narrower than 360
// and at least 56 high, else side by side (Black on the left), split at the middle with 4 points
// between.
struct StripRows {
  toolkit::Rect black, white;
  bool stacked = false;
};
StripRows strip_rows(const toolkit::Rect& area);

// "board-players-captures".
std::string captures_text(std::uint32_t captures);
// The clock: negative or not-a-number time counts as 0; with periods "board-players-clock-periods".
std::string clock_text(const Clock& clock);
// The name (and rank), else Black or White.
std::string player_line(const PlayerSide& side, bool white);

}  // namespace tavro::ui::panels::players
