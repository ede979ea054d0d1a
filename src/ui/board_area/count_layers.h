#pragma once
// ui/board_area/count_layers.h: what the Count tool draws on a board: the stones marked dead, the
// points each side counts, and what the count makes of the point under the pointer.
//
// Not here: the painting of those layers (ui/board/paint.h), the count's figures (goscorer), the
// Count window (ui/board_panels/count_window.h).
//
//   auto layers = board_frame::count_layers(game, node, CountChoice::ByRules);
//   in.marked_dead = layers->dead; in.territory = &layers->territory;
//   auto hover = board_frame::count_hover(*board, *layers, point, shift);
#include <cstdint>
#include <optional>
#include <vector>

#include "app/board/count_state.h"
#include "game/board.h"
#include "game/game.h"
#include "game/point.h"
#include "ui/board/paint.h"
#include "ui/board_area/hover_text.h"

namespace tavro::ui::board_area {

struct CountLayers {
  std::vector<game::Point> dead;     // the stones marked dead, in reading order
  board::TerritoryPoints territory;  // each side's counted points (dead stones' too)
  std::vector<game::Point> seki;     // empty points of a seki (territory counting)
  std::vector<game::Point> dame;     // empty points neither side counts
  bool territory_scoring = true;
};

// The layers of the node's count as the Count tool counts it; none without a position.
std::optional<CountLayers> count_layers(const game::Game& game, game::NodeKey node,
                                        app::board::CountChoice choice);

// What the count says of a point, and what a click there would do (`shift`: one chain).
CountHover count_hover(const game::Board& board, const CountLayers& layers, game::Point point,
                       bool shift);

// A count kept while its node, the game's edits and the counting stay the same.
struct CountCache {
  std::uint64_t document = 0;
  game::NodeKey node{};
  std::uint64_t changes = ~0ULL;
  app::board::CountChoice choice = app::board::CountChoice::ByRules;
  std::optional<CountLayers> layers;
  std::uint64_t built = 0;  // how many times it was worked out (tests and benchmarks read it)

  const CountLayers* get(const game::Game& game, std::uint64_t doc, game::NodeKey at,
                         app::board::CountChoice counting);
};

}  // namespace tavro::ui::board_area
