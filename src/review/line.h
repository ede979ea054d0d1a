#pragma once
// review/line.h: the moves of a line of the game tree as the review reads them.
// The review works on plain copies of what it needs from the tree (node, parent, played move,
// move number), so it can be computed from any game object and tested without one.
//   GameLine line = main_line_of(game);    // root first, then first children to the leaf

#include <cstdint>
#include <optional>
#include <vector>

#include "review/analysis.h"

namespace tavro::review {

struct PlayedMove {
  std::uint8_t colour = 0;  // 0 Black, 1 White
  Vertex vertex;            // a pass or a point
  friend bool operator==(const PlayedMove&, const PlayedMove&) = default;
};

struct LineNode {
  NodeKey node;
  std::optional<NodeKey> parent;
  std::optional<PlayedMove> move;
  std::uint32_t move_number = 0;
};

struct GameLine {
  std::uint8_t width = 19;
  std::uint8_t height = 19;
  std::vector<LineNode> nodes;
};

// One node of a game model (anything with parent(), node(key).move and node(key).move_number) as
// the review reads it.
template <class Game>
LineNode line_node(const Game& game, NodeKey key) {
  const auto& node = game.node(key);
  LineNode ln;
  ln.node = key;
  ln.parent = game.parent(key);
  ln.move_number = node.move_number;
  if (node.move) {
    PlayedMove m;
    m.colour = static_cast<std::uint8_t>(node.move->color);
    m.vertex =
        node.move->point ? Vertex::at(node.move->point->x, node.move->point->y) : Vertex::pass();
    ln.move = m;
  }
  return ln;
}

// The line through the given nodes of a game model (line_node's, and width() and height()).
template <class Game>
GameLine line_of(const Game& game, const std::vector<NodeKey>& keys) {
  GameLine line;
  line.width = game.width();
  line.height = game.height();
  line.nodes.reserve(keys.size());
  for (NodeKey key : keys) line.nodes.push_back(line_node(game, key));
  return line;
}

template <class Game>
GameLine main_line_of(const Game& game) {
  return line_of(game, game.main_line());
}

}  // namespace tavro::review
