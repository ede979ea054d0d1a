#pragma once
// engine/query_build.h: one node of the game tree as an analysis query: the starting position
// as initial stones, the moves from it to the node (and any moves to play after it), rules, komi
// and size, the turn to analyse and the caller's limits. The position starts after the line's
// last setup, or after its last recorded move that KataGo refuses to replay (a stone on an
// occupied point, a lone stone without liberties), whichever comes later.
//   auto q = engine::build_query(game, node, "", QueryOptions{.max_visits = 25});
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/query.h"
#include "game/game.h"

namespace tavro::engine {

namespace move_limit {
struct Unlimited {
  bool operator==(const Unlimited&) const = default;
};
// First moves the side to move may not consider (no point is a pass).
struct Avoid {
  std::vector<std::optional<game::Point>> points;
  bool operator==(const Avoid&) const = default;
};
// Only points inside some include rectangle (anywhere without one) and inside no exclusion.
struct Region {
  std::vector<game::PointRect> include;
  std::vector<game::PointRect> exclude;
  bool operator==(const Region&) const = default;
};
}  // namespace move_limit
using MoveLimit = std::variant<move_limit::Unlimited, move_limit::Avoid, move_limit::Region>;

struct QueryOptions {
  std::optional<double> max_time;
  std::optional<double> wide_root_noise;
  std::optional<double> report_during_search_every;
  std::vector<std::optional<game::Point>> continuation;  // played after the node (after first_move)
  MoveLimit limit = move_limit::Unlimited{};
  std::optional<std::uint32_t> max_visits;
  bool include_ownership = false;
  bool include_moves_ownership = false;
  bool include_policy = false;
  bool include_pv_visits = false;
  std::optional<std::optional<game::Point>> first_move;  // set: played first (no point is a pass)
};

// Why build_query would refuse the node, found without building anything.
std::optional<QueryError> query_refusal(const game::Game& game, game::NodeKey node);

std::expected<Query, QueryError> build_query(const game::Game& game, game::NodeKey node,
                                             std::string id, const QueryOptions& options);

}  // namespace tavro::engine
