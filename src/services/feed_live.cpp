// The feed's view of the training controller's live games.
#include "contribute/live_game.h"
#include "game/board.h"
#include "services/feed.h"

namespace tavro::services::feed {

LiveGameView view_of(const contribute::LiveGame& game) {
  LiveGameView v;
  v.id = game.id;
  v.width = game.game.width();
  v.height = game.game.height();
  // A line with no nodes yet shows the root position.
  const game::NodeKey last = game.line.empty() ? game.game.root() : game.line.back();
  const auto board = game.game.board_at(last);
  v.points.assign(board->cells().begin(), board->cells().end());
  // Both tests are needed: the node may hold no move, and a move may have no point.
  if (const auto& m = game.game.node(last).move; m && m->point)
    v.last_move = std::pair{m->point->x, m->point->y};
  // The line's first node is not counted, so 5 nodes mean 4 moves. The empty case is split off
  // because 0 - 1 would wrap in an unsigned size.
  v.moves_played = static_cast<std::uint32_t>(game.line.empty() ? 0 : game.line.size() - 1);
  if (!game.analyses.empty()) {
    const engine::AnalysisResponse& latest = game.analyses.rbegin()->second;
    // If the newest analysis has no root summary the rate stays empty; older ones are not tried.
    if (latest.root_info) v.latest_winrate = latest.root_info->winrate;
  }
  v.finished = game.sgf_path.has_value();
  v.stopped = game.stopped;
  v.result = game.result;
  return v;
}

FeedGame to_feed_game(const contribute::LiveGame& game) { return to_feed_game(view_of(game)); }

std::vector<FeedGame> feed_games(const std::vector<contribute::LiveGame>& games) {
  std::vector<FeedGame> out;
  out.reserve(games.size());
  for (const auto& g : games) out.push_back(to_feed_game(g));
  return out;
}

}  // namespace tavro::services::feed
