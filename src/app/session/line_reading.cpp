/*
 * Walks from the root to a node once and derives the index, the branch place and the review nodes
 * from that path.
 */
#include "app/session/line_reading.h"

namespace tavro::app::session {

std::size_t first_children_from(const game::Game& game, const std::vector<game::NodeKey>& line) {
  std::size_t from = 0;
  // The last mismatch wins: if places 2 and 5 are not first children, the answer is 5.
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (game.node(line[i - 1]).children.front() != line[i]) from = i;
  }
  return from;
}

LineReading read_line(const game::Game& game, game::NodeKey end) {
  LineReading r;
  r.game_changes = game.change_count();
  r.keys = game.path_from_root(end);
  r.index.assign(r.keys);
  r.branch = first_children_from(game, r.keys);
  r.review = std::make_shared<const review::GameLine>(review::line_of(game, r.keys));
  return r;
}

}  // namespace tavro::app::session
