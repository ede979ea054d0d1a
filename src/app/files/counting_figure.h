#pragma once
// app/files/counting_figure.h: the state the manual's live counting figure counts with: a game,
// the node whose position is counted, the stones marked dead, the counting mode and the score,
// kept until the dead stones or the mode change.
//   files::CountingFigure fig{game, node};
//   fig.toggle_dead(3, 3, true);          // the group at D16 (and its neighbours through empties)
//   auto score = fig.score();             // counted once, then kept
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/point.h"
#include "goscorer/count.h"

namespace tavro::app::files {

namespace dead_stones {
// The points of the list that are not among the given ones, in list order.
std::vector<game::Point> without(std::span<const game::Point> list,
                                 std::span<const game::Point> points);
// The stones to toggle for a click at `at`: none for an empty point; otherwise the chain's stones
// not yet dead when the point is alive (adding), or its dead stones when it is dead (removing).
// With `through_liberties` the chain also reaches stones of its colour across empty points.
struct Toggle {
  std::vector<game::Point> stones;
  bool add = false;
};
std::optional<Toggle> chain_toggle(const game::Board& board, std::span<const game::Point> dead,
                                   game::Point at, bool through_liberties);
}  // namespace dead_stones

// White's handicap bonus for a record's handicap under its rule set (0 below two stones).
double handicap_bonus(const game::RuleSet& rules, std::uint32_t handicap);

struct CountingFigure {
  // Counting by area (0), by territory (1), or as the record's rules say (2).
  static constexpr std::uint8_t MODE_AREA = 0, MODE_TERRITORY = 1, MODE_BY_RULES = 2;

  std::shared_ptr<const game::Game> game;  // without one every operation does nothing
  game::NodeKey node{};
  std::vector<game::Point> dead{};  // in the order they were marked
  std::uint8_t mode = MODE_BY_RULES;
  std::optional<goscorer::Score> cached{};
  std::optional<std::string> result_text{};

  // The score of the position after the node, computed once until something changes.
  const goscorer::Score* score();
  // Toggles the chain at the point dead or alive; an empty point changes nothing.
  void toggle_dead(std::uint8_t column, std::uint8_t row, bool through_liberties);
  // Another counting mode: the score is counted again on the next request.
  void set_mode(std::uint8_t new_mode);
};

}  // namespace tavro::app::files
