/*
 * Finds analyses for positions a few moves beyond a node and decides whether a line still has to
 * be requested. Such a position may exist twice, as a real child in the game tree or as an
 * explored line in the store. The searches that know the game try the tree first and fall back to
 * the store. None of them inserts anything, and the pointers they return belong to the store.
 */
#include "review/exploration.h"

#include <algorithm>

namespace tavro::review {

std::size_t ExplorationKeyHash::operator()(const ExplorationKey& k) const noexcept {
  std::size_t h = std::hash<NodeKey>{}(k.node);
  auto mix = [&h](std::size_t v) { h = (h ^ v) * 1099511628211ULL; };
  mix(k.line.size());
  for (const Vertex& v : k.line) {
    mix(v.present);
    // Coordinates of a pass are left out because equality ignores them; hashing them would let
    // equal keys land in different buckets and be missed.
    if (v.present) {
      mix(v.x);
      mix(v.y);
    }
  }
  return h;
}

void ExplorationState::forget_node(NodeKey node) {
  auto drop = [node](ExplorationKeys& keys) {
    std::erase_if(keys, [node](const ExplorationKey& k) { return k.node == node; });
  };
  drop(pending);
  drop(queued);
  drop(ownership_tried);
  std::erase_if(waiting, [node](const ExplorationKey& k) { return k.node == node; });
}

void ExplorationState::clear() {
  pending.clear();
  queued.clear();
  ownership_tried.clear();
  waiting.clear();
}

const NodeAnalysis* lookup(const AnalysisStore& store, NodeKey node,
                           const std::vector<Vertex>& line) {
  auto lines = store.explored.find(node);
  if (lines == store.explored.end()) return nullptr;
  auto it = lines->second.find(line);
  return it == lines->second.end() ? nullptr : &it->second;
}

bool needs_request(const ExplorationState& state, const AnalysisStore& store,
                   const ExplorationKey& key, bool needs_ownership) {
  if (key.line.empty()) return false;
  if (state.pending.contains(key) || state.queued.contains(key)) return false;
  const NodeAnalysis* entry = lookup(store, key.node, key.line);
  // An entry that isn't completed counts as missing, so a partial answer doesn't stop a new
  // request once the key has left pending and queued.
  if (entry == nullptr || !entry->completed) return true;
  if (!needs_ownership) return false;
  if (entry->ownership) return false;
  // Without this check a line whose answer came back without ownership would be requested again
  // and again.
  return !state.ownership_tried.contains(key);
}

Vertex vertex_of(const game::Move& move) {
  if (!move.point) return Vertex::pass();
  return Vertex::at(move.point->x, move.point->y);
}

const NodeAnalysis* after_move(const game::Game& game, const AnalysisStore& store, NodeKey node,
                               game::Color colour, Vertex move) {
  if (game.is_attached(node)) {
    for (NodeKey child : game.node(node).children) {
      const auto& m = game.node(child).move;
      if (!m || m->color != colour || !(vertex_of(*m) == move)) continue;
      if (auto it = store.analyses.find(child);
          it != store.analyses.end() && it->second.ownership) {
        return &it->second;
      }
      // Only the first matching child is tried. If it has no ownership, the explored line is used,
      // even when a later sibling plays the same move. A detached node skips the tree altogether.
      break;
    }
  }
  return lookup(store, node, {move});
}

LineWalk walk_line(const game::Game& game, NodeKey start, const std::vector<Vertex>& line) {
  LineWalk walk{start, 0};
  if (!game.is_attached(start)) return walk;
  for (const Vertex& v : line) {
    // The colour is asked of the node at each step, not simply alternated, so the walk follows the
    // tree's own turn order. For a three-move line whose first two moves exist, it returns the
    // second move's node and followed 2.
    const game::Color colour = game.to_play(walk.node);
    std::optional<NodeKey> next;
    for (NodeKey child : game.node(walk.node).children) {
      const auto& m = game.node(child).move;
      if (m && m->color == colour && vertex_of(*m) == v) {
        next = child;
        break;
      }
    }
    if (!next) break;
    walk.node = *next;
    ++walk.followed;
  }
  return walk;
}

const NodeAnalysis* line_end_analysis(const game::Game& game, const AnalysisStore& store,
                                      NodeKey start, const std::vector<Vertex>& line) {
  const LineWalk walk = walk_line(game, start, line);
  // An empty line counts as fully followed, so the start node's own analysis is returned if it has
  // a root summary.
  if (walk.followed == line.size()) {
    if (auto it = store.analyses.find(walk.node); it != store.analyses.end() && it->second.root) {
      return &it->second;
    }
  }
  // After a partial walk the whole line is still looked up from start, because explored lines are
  // keyed by their starting node.
  return lookup(store, start, line);
}

}  // namespace tavro::review
