#pragma once
// review/counting.h: counting a position of the game model with the territory scorer.
//   auto score = review::score_with_handicap(board, dead, game.rules(), game.handicap(),
//   game.komi()); score.result_text();                         // "B+6.5"
//   review::install_territory_counter();         // the game's SetTerritory edit then counts this
//   way

#include <cstdint>
#include <span>
#include <vector>

#include "game/board.h"
#include "game/point.h"
#include "game/rules.h"
#include "goscorer/count.h"

namespace tavro::review {

// The board as the scorer's counting reads it: size, cells and each side's captures.
[[nodiscard]] goscorer::CountBoard count_board_of(const game::Board& board);

// Counts by territory or area, with komi and White's handicap bonus as given.
[[nodiscard]] goscorer::Score score(const game::Board& board, std::span<const game::Point> dead,
                                    bool territory, double komi, double handicap_bonus);
// Counts as the rule set says: its counting kind and its handicap bonus for that many stones.
[[nodiscard]] goscorer::Score score_with_handicap(const game::Board& board,
                                                  std::span<const game::Point> dead,
                                                  const game::RuleSet& rules,
                                                  std::uint32_t handicap_stones, double komi);
// The points to mark as that colour's territory after a count (see
// goscorer::Score::territory_marks).
[[nodiscard]] std::vector<game::Point> territory_marks(std::span<const game::Point> dead,
                                                       const game::Board& board,
                                                       const std::vector<goscorer::Point>& counted,
                                                       game::Color colour);

// Makes the game model's territory count (used by its SetTerritory edit) use this counting.
void install_territory_counter();

}  // namespace tavro::review
