#pragma once
// app/session/line_reading.h: one reading of a line of the game (the root first, then down to the
// line's end) made once and shared: the session keeps it as the line through the board's node, and
// the areas that read a whole line (the chart, the findings, the Summary) take its review nodes
// from the session instead of each walking the game again. A record's reader makes the reading of
// its main line beside the game, so the frame that shows a line of a million moves only takes it.
//
//   auto reading = session::read_line(game, game.line_end(game.root()));   // on any thread
//   session.adopt_line(std::move(reading));                                  // no walk
//   const review::GameLine& line = session.line_reading();
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/game.h"
#include "game/line_index.h"
#include "review/line.h"

namespace tavro::app::session {

struct LineReading {
  std::uint64_t game_changes = ~0ULL;  // the game's change count it was read at
  std::vector<game::NodeKey> keys;     // the root first, the line's end last
  game::LineIndex index;               // the places of `keys`
  std::size_t branch = 0;              // from this place on each node is its parent's first child
  std::shared_ptr<const review::GameLine> review;  // the review's nodes of `keys`
};

// The reading of the line from the root to `end` (a node of the game).
[[nodiscard]] LineReading read_line(const game::Game& game, game::NodeKey end);
// Where the line starts to follow first children to its end: the place below which some node is
// not its parent's first child (0 when every node is).
[[nodiscard]] std::size_t first_children_from(const game::Game& game,
                                              const std::vector<game::NodeKey>& line);

}  // namespace tavro::app::session
