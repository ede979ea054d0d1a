#pragma once
// app/board/board_click.h: what a click on a board point does with the Play tool, decided from the
// game alone (the room's click handler, board_input.h, carries it out).
//
//   auto d = board::play_click(game, current, {3, 15}, /*shift=*/false);
//   if (d.kind == board::PlayClick::Kind::Play) app.play_at(d.point);
#include "game/game.h"

namespace tavro::app::board {

struct PlayClick {
  enum class Kind : std::uint8_t {
    Play,    // play the point for the side to move (the open game's room reuses an existing child)
    Select,  // go to the node that placed the stone (Shift on a stone)
  };
  Kind kind = Kind::Play;
  game::Point point;
  game::NodeKey node;
};

// The node that placed the stone on the point: from `from` up through its ancestors, the first
// node whose move is on the point, when its colour is the stone's; none otherwise (an empty
// point, or a stone set up rather than played).
std::optional<game::NodeKey> stone_move_node(const game::Game& game, game::NodeKey from,
                                             game::Point point);

// With Shift held on a played stone: go to its move; otherwise play there.
PlayClick play_click(const game::Game& game, game::NodeKey current, game::Point point, bool shift);

}  // namespace tavro::app::board
