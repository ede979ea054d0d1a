/*
 * Turns clicks on a position into a list of dead stones and counts the score on demand. A click is
 * resolved by a flood fill from the clicked stone into the stones to add or remove; the dead list
 * is rebuilt from them and the kept score dropped, as a mode change also does. The next request
 * fetches the node's board, counts it with the current dead list and keeps the result. With no
 * game, clicks change nothing and the score is null.
 */
#include "app/files/counting_figure.h"

#include <algorithm>

#include "review/counting.h"

namespace tavro::app::files {

namespace dead_stones {

std::vector<game::Point> without(std::span<const game::Point> list,
                                 std::span<const game::Point> points) {
  std::vector<game::Point> out;
  for (const auto& p : list) {
    if (std::find(points.begin(), points.end(), p) == points.end()) out.push_back(p);
  }
  return out;
}

namespace {
// The stones of the point's colour reached from it through stones of that colour and, when asked,
// through empty points; in the order they were found, the point first.
std::vector<game::Point> reach(const game::Board& board, game::Point start, game::Color colour,
                               bool through_liberties) {
  const std::uint8_t w = board.width(), h = board.height();
  auto idx = [w](game::Point p) { return static_cast<std::size_t>(p.y) * w + p.x; };
  std::vector<bool> seen(static_cast<std::size_t>(w) * h, false);
  std::vector<game::Point> stones, stack{start};
  seen[idx(start)] = true;
  while (!stack.empty()) {
    game::Point p = stack.back();
    stack.pop_back();
    if (board.color_at(p) == colour) stones.push_back(p);
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      // Signed ints let a step left of column 0 become -1 and fail the range test, where an
      // unsigned byte would wrap.
      int x = p.x + dx[k], y = p.y + dy[k];
      if (x < 0 || y < 0 || x >= w || y >= h) continue;
      game::Point q{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      if (seen[idx(q)]) continue;
      const std::optional<game::Color> c = board.color_at(q);
      if (c == colour || (through_liberties && !c)) {
        // Marked when stacked, not when popped, so a point with several reached neighbours is
        // stacked once.
        seen[idx(q)] = true;
        stack.push_back(q);
      }
    }
  }
  return stones;
}
}  // namespace

std::optional<Toggle> chain_toggle(const game::Board& board, std::span<const game::Point> dead,
                                   game::Point at, bool through_liberties) {
  if (at.x >= board.width() || at.y >= board.height()) return std::nullopt;
  const std::optional<game::Color> on_point = board.color_at(at);
  if (!on_point) return std::nullopt;
  const game::Color colour = *on_point;
  auto is_dead = [&](game::Point p) {
    return std::find(dead.begin(), dead.end(), p) != dead.end();
  };
  Toggle t;
  t.add = !is_dead(at);
  for (const auto& p : reach(board, at, colour, through_liberties)) {
    // Picks the stones whose state must flip: when adding, those not dead; when removing, those
    // dead. The clicked stone differs from t.add by construction, so it is always in the result.
    if (is_dead(p) != t.add) t.stones.push_back(p);
  }
  return t;
}

}  // namespace dead_stones

double handicap_bonus(const game::RuleSet& rules, std::uint32_t handicap) {
  return static_cast<double>(rules.white_handicap_bonus(handicap));
}

const goscorer::Score* CountingFigure::score() {
  if (!game) return nullptr;
  // Returned before node, dead or mode is read, so a new count needs cached to be reset. The
  // pointer refers into cached and must not be kept across a toggle or mode change.
  if (cached) return &*cached;
  auto board = game->board_at(node);
  if (!board) return nullptr;
  if (mode == MODE_BY_RULES) {
    cached =
        review::score_with_handicap(*board, dead, game->rules(), game->handicap(), game->komi());
  } else {
    // A mode other than the two named ones counts as area, since the territory flag is then false.
    cached = review::score(*board, dead, mode == MODE_TERRITORY, game->komi(),
                           handicap_bonus(game->rules(), game->handicap()));
  }
  return &*cached;
}

void CountingFigure::toggle_dead(std::uint8_t column, std::uint8_t row, bool through_liberties) {
  if (!game) return;
  auto board = game->board_at(node);
  if (!board) return;
  auto t = dead_stones::chain_toggle(*board, dead, game::Point{column, row}, through_liberties);
  if (!t || t->stones.empty()) return;
  auto next = dead_stones::without(dead, t->stones);
  // Stones being added were not in the list, so appending them creates no duplicates.
  if (t->add) next.insert(next.end(), t->stones.begin(), t->stones.end());
  dead = std::move(next);
  cached.reset();
}

void CountingFigure::set_mode(std::uint8_t new_mode) {
  if (new_mode == mode) return;
  mode = new_mode;
  cached.reset();
}

}  // namespace tavro::app::files
