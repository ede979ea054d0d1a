#pragma once
// app/files/matching.h: find matching over a given list of nodes, as the find bar and the
// manual's live tree figure use it: the nodes in the tree whose move or property texts match the
// query, in the order given.
//
//   auto hits = files::search::find_matches(game, game.all_nodes(), " e5 ");
#include <span>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace tavro::app::files::search {

// The keys, in the order given, of the nodes in the tree (never a deleted one, nor a stale key)
// that match the prepared query (search::prepare).
std::vector<game::NodeKey> collect_matches(std::span<const game::NodeKey> keys,
                                           const game::Game& game, std::string_view prepared);
// The same for a query as typed: trimmed and case-folded first (full Unicode folding, the same on
// both sides); an empty query finds nothing.
std::vector<game::NodeKey> find_matches(const game::Game& game, std::span<const game::NodeKey> keys,
                                        std::string_view query);

}  // namespace tavro::app::files::search
