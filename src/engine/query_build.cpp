/*
 * Builds the engine query for one node of a game. The path from the root is split in two: a
 * starting position, written as initial stones, and the moves after it, written as a move list.
 * The start is the root, the last later node with setup, or the last move the engine would refuse,
 * whichever comes latest. Moves to try are then appended, and the turn to analyse and the move
 * limits are derived from the finished list, so that order matters.
 */
#include "engine/query_build.h"

#include <optional>
#include <utility>

namespace tavro::engine {

namespace {

std::string letter(game::Color c) { return c == game::Color::Black ? "B" : "W"; }

// Most rule sets go out by name; Ing is spelled out as a rules object, and Custom passes on the
// game's own.
RulesValue rules_value(const game::RuleSet& rules) {
  using K = game::RuleSetKind;
  switch (rules.kind) {
    case K::Japanese:
      return std::string("japanese");
    case K::Chinese:
      return std::string("chinese");
    case K::Korean:
      return std::string("korean");
    case K::Aga:
      return std::string("aga");
    case K::TrompTaylor:
      return std::string("tromp-taylor");
    case K::NewZealand:
      return std::string("new-zealand");
    case K::StoneScoring:
      return std::string("stone-scoring");
    case K::Ing: {
      game::KataRules r;
      r.ko = game::KoRule::Situational;
      r.scoring = game::Scoring::Area;
      r.tax = game::Tax::None;
      r.suicide = true;
      r.has_button = false;
      r.white_handicap_bonus = game::HandicapBonus::N;
      r.friendly_pass_ok = true;
      return r;
    }
    case K::Custom:
      return rules.custom;
  }
  return std::string("japanese");
}

// Cleared points or a bare change of the player to move count as setup too, since a move list can
// express neither.
bool has_setup(const game::SetupLists& s) {
  return !s.black.empty() || !s.white.empty() || !s.empty.empty() || s.player.has_value();
}

// Whether KataGo refuses a recorded move inside a query's "moves", whatever the rules: a stone on
// an occupied point, or a lone stone that takes no prisoner and is left without a liberty. It
// replays the other moves the rules may forbid (a ko taken back at once, a repeated position, a
// suicide of several stones). `after` is the position the record's move leaves (forced).
bool engine_refuses(const game::Board& before, const game::Board& after, game::Color color,
                    game::Point point) {
  if (before.color_at(point)) return true;
  // The stone is still there after captures, so it has a liberty. Past this line the move was a
  // suicide, and the neighbours tell a lone stone from a chain.
  if (after.color_at(point)) return false;
  const int x = point.x, y = point.y;
  const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& d : steps) {
    const int nx = x + d[0], ny = y + d[1];
    if (nx < 0 || ny < 0 || nx >= before.width() || ny >= before.height()) continue;
    const game::Point n{static_cast<std::uint8_t>(nx), static_cast<std::uint8_t>(ny)};
    if (before.color_at(n) == color) return false;  // a chain of several stones gave itself up
  }
  return true;
}

}  // namespace

// The largest side accepted is 25, as GTP column letters skip I: 25x25 passes, 26x19 is refused.
std::optional<QueryError> query_refusal(const game::Game& g, game::NodeKey node) {
  if (!g.is_attached(node)) return NodeNotInGame{};
  const std::uint8_t w = g.width(), h = g.height();
  if (w >= 26 || h >= 26) return BoardTooLarge{w, h};
  return std::nullopt;
}

std::expected<Query, QueryError> build_query(const game::Game& g, game::NodeKey node,
                                             std::string id, const QueryOptions& options) {
  // Has to come first: the code below uses path[0] and dereferences board_at without checking.
  if (auto refused = query_refusal(g, node)) return std::unexpected(*refused);
  const std::uint8_t w = g.width(), h = g.height();

  Query q;
  q.id = std::move(id);
  const auto path = g.path_from_root(node);

  // The last node after the root that carries setup starts the position.
  std::optional<std::size_t> setup_at;
  // Walks from the node back to index 1 and never looks at the root: a path of 4 nodes is tried at
  // 3, 2, 1, and a path of 1 not at all.
  for (std::size_t i = path.size(); i-- > 1;) {
    if (has_setup(g.setup_stones(path[i]))) {
      setup_at = i;
      break;
    }
  }
  game::Board start(w, h);
  std::size_t first_move_node = 0;
  if (setup_at) {
    // This position already includes the setup node itself, so the moves start one node later.
    start = *g.board_at(path[*setup_at]);
    q.initial_player = letter(g.to_play(path[*setup_at]));
    first_move_node = *setup_at + 1;
  } else {
    auto root = g.setup_stones(path[0]);
    for (auto p : root.black) start = start.with_stone(game::cell_value(game::Color::Black), p);
    for (auto p : root.white) start = start.with_stone(game::cell_value(game::Color::White), p);
    // On a plain empty start the player is left unset; stones, a handicap above 1 or a player
    // named by the root make it explicit.
    if (!start.is_empty() || g.handicap() > 1 || root.player)
      q.initial_player = letter(g.to_play(path[0]));
    first_move_node = 0;
  }
  // After a recorded move the engine would refuse, the position it leaves starts the query, as
  // a setup does: the moves before it are folded into the initial stones, so the positions after
  // it are still analysed.
  {
    game::Board replayed = start;
    std::optional<std::size_t> refused_at;
    for (std::size_t i = first_move_node; i < path.size(); ++i) {
      const auto& mv = g.node_move(path[i]);
      if (!mv) continue;
      if (!mv->point) {
        replayed = replayed.pass();
        continue;
      }
      game::Board after = replayed.play_forced(mv->color, *mv->point);
      // Later hits overwrite earlier ones, because the position after the last refused move
      // contains all before it. With refusals at 3 and 7, the query starts from 7 and its moves
      // from 8.
      if (engine_refuses(replayed, after, mv->color, *mv->point)) refused_at = i;
      replayed = std::move(after);
    }
    if (refused_at) {
      start = *g.board_at(path[*refused_at]);
      q.initial_player = letter(g.to_play(path[*refused_at]));
      first_move_node = *refused_at + 1;
    }
  }
  for (std::uint8_t y = 0; y < h; ++y) {
    for (std::uint8_t x = 0; x < w; ++x) {
      game::Point p{x, y};
      auto c = start.color_at(p);
      // Stones of a chain without liberties are left out of the initial stones.
      if (c && start.liberty_count(p) > 0)
        q.initial_stones.push_back(Stone{letter(*c), game::Point::gtp_name(x, y, h)});
    }
  }
  q.moves.reserve(path.size() - first_move_node + (options.first_move ? 1 : 0) +
                  options.continuation.size());
  for (std::size_t i = first_move_node; i < path.size(); ++i) {
    const auto& mv = g.node_move(path[i]);
    if (mv) q.moves.push_back(Stone{letter(mv->color), game::Point::gtp_name_opt(mv->point, h)});
  }
  // Taken from the node and flipped by each append, so after the appends it is the player to move
  // in the analysed position.
  game::Color side = g.to_play(node);
  auto append = [&](std::optional<game::Point> p) {
    q.moves.push_back(Stone{letter(side), game::Point::gtp_name_opt(p, h)});
    side = game::opponent(side);
  };
  if (options.first_move) append(*options.first_move);
  for (const auto& p : options.continuation) append(p);
  // Turn n is the position after n moves, so the list must be complete: 10 recorded moves, a first
  // move and 2 more give turn 13.
  q.analyze_turns = {static_cast<std::uint32_t>(q.moves.size())};
  q.rules = rules_value(g.rules());
  q.komi = g.komi();
  q.board_x_size = w;
  q.board_y_size = h;

  if (const auto* avoid = std::get_if<move_limit::Avoid>(&options.limit)) {
    // Uses the flipped side: if Black is to play at the node and one move was appended, the
    // restriction is White's.
    MoveRestriction r{letter(side), {}, 1};
    for (const auto& p : avoid->points) r.moves.push_back(game::Point::gtp_name_opt(p, h));
    q.avoid_moves.push_back(std::move(r));
  } else if (const auto* region = std::get_if<move_limit::Region>(&options.limit)) {
    // A region with neither list sets no limit. Otherwise its complement is avoided: keeping 100
    // points of a 19x19 board lists the other 261. Pass is not listed.
    if (!region->include.empty() || !region->exclude.empty()) {
      std::vector<std::string> outside;
      for (std::uint8_t y = 0; y < h; ++y) {
        for (std::uint8_t x = 0; x < w; ++x) {
          if (!game::PointRect::any_contains(region->include, region->exclude, game::Point{x, y})) {
            outside.push_back(game::Point::gtp_name(x, y, h));
          }
        }
      }
      // This entry copies the list and the next one moves it, so their order matters.
      q.avoid_moves.push_back(MoveRestriction{"B", outside, 1});
      q.avoid_moves.push_back(MoveRestriction{"W", std::move(outside), 1});
    }
  }
  q.max_visits = options.max_visits;
  q.report_during_search_every = options.report_during_search_every;
  // With a first move to try, both ownership flags are set to false, and so written as false
  // rather than left out.
  const bool forced_off = options.first_move.has_value();
  q.include_ownership = options.include_ownership && !forced_off;
  q.include_moves_ownership = options.include_moves_ownership && !forced_off;
  q.include_policy = options.include_policy;
  q.include_pv_visits = options.include_pv_visits;
  OverrideSettings o;
  // The answer records in protocol.h hold values from Black's point of view, which rests on this
  // setting.
  o.report_analysis_winrates_as = "BLACK";
  o.max_time = options.max_time;
  o.wide_root_noise = options.wide_root_noise;
  q.override_settings = std::move(o);
  return q;
}

}  // namespace tavro::engine
