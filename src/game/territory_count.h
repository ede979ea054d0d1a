#pragma once
// game/territory_count.h: the count behind the SetTerritory edit: which points of a position,
// with some stones marked dead, belong to each side. The territory scorer installs itself
// here; until it does, a plain flood fill counts (an empty region touching only one colour,
// after the dead stones are taken off, is that colour's).

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "game/board.h"
#include "game/point.h"
#include "game/rules.h"

namespace tavro::game {

struct TerritoryCount {
  std::vector<Point> black_points;  // counted for Black, living black stones excluded
  std::vector<Point> white_points;
};

using TerritoryCounter =
    std::function<TerritoryCount(const Board& board, std::span<const Point> dead,
                                 const RuleSet& rules, double komi, std::uint32_t handicap)>;

// Replaces the process-wide counter; an empty function restores the flood fill.
void set_territory_counter(TerritoryCounter counter);
TerritoryCount count_territory(const Board& board, std::span<const Point> dead,
                               const RuleSet& rules, double komi, std::uint32_t handicap);
// The flood-fill count.
TerritoryCount flood_fill_count(const Board& board, std::span<const Point> dead);

}  // namespace tavro::game
