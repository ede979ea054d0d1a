#pragma once
// app/modes/engine_move.h: the engine's side of a game against it (Play as White or Black). Each
// frame, when the engine's colour is to move at the current node, the node is searched once to
// the play budget and the engine's best move is played there; a node the engine has answered is
// not answered again, so undoing its move gives the user the turn back. The frame's step is the
// modes room's (`Modes::engine_tick`); this header holds the nodes it keeps and its decision.
//
//   if (engine_move::next_step(facts) == engine_move::Step::Play) ...
#include <cstdint>
#include <optional>
#include <vector>

#include "game/node.h"
#include "game/point.h"
#include "review/analysis.h"

namespace tavro::app::modes {

// The nodes of the game against the engine (kept in the modes room): those it was asked to
// search for its move, and those at which its move was played. They belong to one game: its
// colour and the node it started at; another game starts them afresh.
struct EngineMoves {
  std::optional<game::Color> colour;
  std::optional<game::NodeKey> start;
  std::vector<game::NodeKey> requested;
  std::vector<game::NodeKey> moved;

  [[nodiscard]] bool was_requested(game::NodeKey node) const;
  [[nodiscard]] bool has_moved(game::NodeKey node) const;
};

namespace engine_move {

// What the frame knows of the current node.
struct Facts {
  bool colour_set = false;      // a colour is played against the engine
  bool engine_to_move = false;  // the side to move is not the user's colour
  bool leaf_or_start = false;   // the node ends its line, or is where the game was started
  bool moved = false;           // the engine already played here
  bool play_tool = false;       // the Play tool is in hand
  std::uint32_t budget = 1;     // visits a position is read for; 0 counts as 1
  const review::NodeAnalysis* analysis = nullptr;  // the node's stored analysis, if any
  bool in_flight = false;                          // a query of the node is still out
};

enum class Step : std::uint8_t {
  Idle,  // not the engine's turn here
  Wait,  // its turn: the reading is not ready yet
  Play,  // its move is known
};

// Whether the engine is to move here at all (step one of the frame's turn).
[[nodiscard]] bool engine_turn(const Facts& facts);
// The frame's step: idle when not its turn; wait while the reading holds fewer visits than the
// budget and its search runs (or has finished but its query is still out), or has no best move;
// else play.
[[nodiscard]] Step next_step(const Facts& facts);
// The move to play: the analysis' best candidate (none for a pass).
[[nodiscard]] std::optional<game::Point> move_of(const review::NodeAnalysis& analysis);

}  // namespace engine_move
}  // namespace tavro::app::modes
