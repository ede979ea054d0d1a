/*
 * Decides what a click means by reading the game only: play at the point, or go to an existing
 * node. The ancestor walk in the first function serves just the Shift case of the second, which
 * falls back to playing when the walk finds nothing.
 */
#include "app/board/board_click.h"

namespace tavro::app::board {

std::optional<game::NodeKey> stone_move_node(const game::Game& game, game::NodeKey from,
                                             game::Point point) {
  if (!game.is_attached(from)) return std::nullopt;
  auto board = game.board_at(from);
  if (point.x >= board->width() || point.y >= board->height()) return std::nullopt;
  const std::optional<game::Color> on_point = board->color_at(point);
  if (!on_point) return std::nullopt;
  const game::Color stone = *on_point;
  for (std::optional<game::NodeKey> k = from; k; k = game.parent(*k)) {
    const auto& m = game.node_move(*k);
    if (m && m->point == point) {
      if (m->color == stone) return *k;
      // The nearest move here has the other colour, so it did not place the stone now lying there,
      // and older nodes are not tried.
      return std::nullopt;
    }
  }
  return std::nullopt;
}

PlayClick play_click(const game::Game& game, game::NodeKey current, game::Point point, bool shift) {
  if (shift) {
    if (auto placed = stone_move_node(game, current, point))
      return PlayClick{PlayClick::Kind::Select, point, *placed};
  }
  return PlayClick{PlayClick::Kind::Play, point, current};
}

}  // namespace tavro::app::board
