/*
 * Builds a filled-in SelfplayMove from the few values a test cares about.
 */
#pragma once
// Self-play reports for tests: a 9x9 game whose listed moves alternate from Black.
#include <string>
#include <vector>

#include "contribute/lines.h"

namespace tavro::contribute::testing {

inline SelfplayMove report(const std::string& id, std::uint32_t turn,
                           const std::vector<std::string>& moves, const std::string& move,
                           std::uint8_t size = 9) {
  SelfplayMove r;
  r.game_id = id;
  r.black_player = "p";
  r.white_player = "p";
  r.board_x_size = size;
  r.board_y_size = size;
  r.rules.komi = 7.5;
  r.initial_player = "B";
  for (std::size_t i = 0; i < moves.size(); ++i)
    r.moves.push_back({i % 2 == 0 ? "B" : "W", moves[i]});
  // Taken as given, not derived from the list: pass moves.size() to keep the colours alternating,
  // so two listed moves and turn 2 make Black choose next.
  r.turn_number = turn;
  r.move = {turn % 2 == 0 ? "B" : "W", move};
  r.root_info.visits = 100 + turn;
  r.root_info.winrate = 0.5;
  return r;
}

}  // namespace tavro::contribute::testing
