#pragma once
// review/exploration.h: lines explored from a node: positions reached by playing a few moves from
// a node of the game tree, which the engine reads for the hover preview, the explored-lines graph
// and the coach, kept beside the per-node analysis (AnalysisStore::explored).
//
// The store keeps the answers; ExplorationState keeps what was asked: requests under way
// (`pending`), waiting behind others (`queued`), lines whose answer without ownership is accepted
// (`ownership_tried`) and requests the scheduler could not take yet (`waiting`).
//
//   review::ExplorationKey key{node, {Vertex::at(3, 3), Vertex::at(2, 2)}};
//   if (review::needs_request(state, store, key, /*needs_ownership=*/true)) ... send, then
//   state.pending.insert(key);
//   const NodeAnalysis* a = review::lookup(store, node, key.line);
#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

#include "game/game.h"
#include "review/analysis.h"

namespace tavro::review {

// A node and a line played from it. Equal when the nodes are and the lines are move by move (a
// pass equals a pass whatever coordinates it carries).
struct ExplorationKey {
  NodeKey node;
  std::vector<Vertex> line;
  friend bool operator==(const ExplorationKey&, const ExplorationKey&) = default;
};

struct ExplorationKeyHash {
  std::size_t operator()(const ExplorationKey& k) const noexcept;
};

using ExplorationKeys = std::unordered_set<ExplorationKey, ExplorationKeyHash>;

// Request priorities (the scheduler's classes): the coach's reading tree, the explored-lines
// graph, the board's hover preview.
inline constexpr int PRIORITY_COACH = 2;
inline constexpr int PRIORITY_GRAPH = 3;
inline constexpr int PRIORITY_PREVIEW = 4;

struct ExplorationState {
  ExplorationKeys pending;
  ExplorationKeys queued;
  ExplorationKeys ownership_tried;
  std::vector<ExplorationKey> waiting;

  // Forgets every key of the node (its explorations were removed).
  void forget_node(NodeKey node);
  void clear();
};

// The analysis stored for (node, line): for an empty line the entry kept for the empty line.
[[nodiscard]] const NodeAnalysis* lookup(const AnalysisStore& store, NodeKey node,
                                         const std::vector<Vertex>& line);

// Whether the line needs to be sent. Never for an empty line or a key pending or queued. Without
// the ownership need: unless a complete entry exists. With it: unless a complete entry has
// ownership, or a complete entry without ownership is accepted (`ownership_tried`).
[[nodiscard]] bool needs_request(const ExplorationState& state, const AnalysisStore& store,
                                 const ExplorationKey& key, bool needs_ownership);

// The analysis of the position after one move from `node`: the first child with that colour and
// move, when its own analysis has ownership; else the explored line of that one move.
[[nodiscard]] const NodeAnalysis* after_move(const game::Game& game, const AnalysisStore& store,
                                             NodeKey node, game::Color colour, Vertex move);

// The node reached by following the line through existing children (same colour, same move),
// with the number of moves followed.
struct LineWalk {
  NodeKey node;
  std::size_t followed = 0;
};
[[nodiscard]] LineWalk walk_line(const game::Game& game, NodeKey start,
                                 const std::vector<Vertex>& line);

// The analysis at the end of the line: the tree's node when every move exists as a child and its
// analysis has an answer; else the explored line's; none without either.
[[nodiscard]] const NodeAnalysis* line_end_analysis(const game::Game& game,
                                                    const AnalysisStore& store, NodeKey start,
                                                    const std::vector<Vertex>& line);

// The vertex of a game move (a pass, or its point).
[[nodiscard]] Vertex vertex_of(const game::Move& move);

}  // namespace tavro::review
