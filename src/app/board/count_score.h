#pragma once
// app/board/count_score.h: the count of a position as the Count tool shows it: the node's
// dead-stone marks, the game's komi and handicap, and the counting the tool was told to use.
//   auto score = board::count_score(game, node, CountChoice::Area);   // none without a position
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "app/board/count_state.h"
#include "game/game.h"
#include "goscorer/count.h"

namespace tavro::app::board {

// The engine's guess at the dead stones: every group whose points the ownership gives, on
// average, at least `threshold` to the other side; with how many groups that makes.
struct DeadGuess {
  std::vector<game::Point> points;
  std::size_t groups = 0;
};
DeadGuess dead_guess(const game::Board& board, std::span<const float> ownership, float threshold);

std::optional<goscorer::Score> count_score(const game::Game& game, game::NodeKey node,
                                           CountChoice choice);

}  // namespace tavro::app::board
