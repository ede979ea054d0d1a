/*
 * Grows a tree of foreseen moves from engine analyses, folds it into a graph and answers queries
 * on the result. build seeds the root and calls grow, which recurses through the candidate levels
 * and then follows the engine's expected line; merge_shared_moves joins nodes that put the same
 * colour on the same point. Nodes refer to each other by index, and merging renumbers them.
 * Afterwards a node's parent has a smaller index than the node itself, while extra links can point
 * either way and form loops, which the queries must allow for.
 */
#include "ui/graph/graph_tree.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace tavro::ui::graph {
namespace {

game::Color other(game::Color c) {
  return c == game::Color::Black ? game::Color::White : game::Color::Black;
}

// The loss of each candidate for the side to move, in points: how much less it leads than the
// position's own lead (the first candidate's when the analysis has no root figures).
struct Ranked {
  const review::Candidate* candidate;
  double loss;
};

std::vector<Ranked> candidates_of(const review::NodeAnalysis& a, game::Color side) {
  std::vector<Ranked> out;
  const auto ranked = review::ranked_candidates(a);
  if (ranked.empty()) return out;
  // Leads count in Black's favour, so the sign flips for White: from a lead of 3, a move that
  // leads by 5 costs White 2. A move better than the position's lead counts as 0.
  const double sign = side == game::Color::Black ? 1.0 : -1.0;
  const double lead = a.root ? a.root->score_lead : ranked.front()->score_lead;
  for (const auto* c : ranked) out.push_back({c, std::max(0.0, sign * (lead - c->score_lead))});
  return out;
}

template <class T>
T clamp_to(T v, T lo, T hi) {
  return std::min(std::max(v, lo), hi);
}

}  // namespace

GrowInput input_from(const docking::ForceView& options, bool hidden) {
  GrowInput in;
  if (hidden) return in;
  const std::uint8_t counts[3] = {
      clamp_to(options.first, docking::FORCE_FIRST_MIN, docking::FORCE_FIRST_MAX),
      clamp_to(options.second, std::uint8_t{0}, docking::FORCE_LEVEL_MAX),
      clamp_to(options.third, std::uint8_t{0}, docking::FORCE_LEVEL_MAX)};
  float threshold = options.loss;
  if (!(threshold <= 0.0F)) threshold = 0.0F;  // also a NaN
  threshold = std::max(threshold, -10.0F);
  for (const auto count : counts) {
    // A zero ends the list, so counts of 5, 0 and 3 give one level.
    if (count == 0) break;
    in.levels.push_back({count, threshold});
  }
  const int line = clamp_to(options.line, docking::FORCE_LINE_MIN, docking::FORCE_LINE_MAX);
  // The levels use up part of the line length: a line of 10 with 2 levels leaves 8 expected
  // stones.
  in.budget = static_cast<std::uint32_t>(std::max(0, line - static_cast<int>(in.levels.size())));
  return in;
}

// Adds the children of node and recurses, with the path length as depth. Nodes are addressed by
// index because push_back can move the vector's storage and leave references dangling.
void grow(Growing& out, const GrowInput& input, std::uint32_t node, game::Color side,
          const review::NodeAnalysis* analysis, std::span<const review::Vertex> line) {
  const std::size_t levels = input.levels.size();
  const std::size_t depth = out.nodes[node].path.size();
  // An unfinished analysis still grows its candidates below.
  if (depth < levels && (analysis == nullptr || !analysis->completed)) out.waiting = true;
  if (depth < levels && analysis != nullptr) {
    const auto all = candidates_of(*analysis, side);
    const std::uint64_t total = review::search_total(*analysis);
    const auto& level = input.levels[depth];
    std::vector<const Ranked*> kept;
    // The first candidate stays whatever it loses; later ones must keep within the threshold, so
    // -2 admits losses up to 2 points.
    for (std::size_t i = 0; i < all.size() && kept.size() < level.count; ++i)
      if (i == 0 || all[i].loss <= -static_cast<double>(level.threshold)) kept.push_back(&all[i]);
    for (const Ranked* r : kept) {
      const auto& c = *r->candidate;
      ForesightNode n;
      n.parent = node;
      n.path = out.nodes[node].path;
      n.path.push_back(PathStep::of(c.move));
      n.kind = NodeKind::Candidate;
      n.first_choice = c.order == 0;
      // Of the position's own search; a move it did not name may hold an older search's more.
      n.share = total == 0
                    ? 0.0F
                    : static_cast<float>(std::min(1.0, static_cast<double>(review::own_visits(c)) /
                                                           static_cast<double>(total)));
      n.loss = r->loss;
      n.move = {side, PathStep::of(c.move)};
      const review::NodeAnalysis* next = nullptr;
      // The last level needs no further analysis. A position the lookup lacks is requested, and
      // its candidate grows the expected line meanwhile.
      if (depth + 1 < levels && input.lookup) {
        next = input.lookup(n.path);
        if (next == nullptr) out.requests.push_back(n.path);
      }
      const auto index = static_cast<std::uint32_t>(out.nodes.size());
      if (!out.nodes[node].first_child) out.nodes[node].first_child = index;
      out.nodes.push_back(std::move(n));
      std::span<const review::Vertex> rest = c.pv;
      // The line starts with the candidate's own move, which is already a node.
      if (!rest.empty()) rest = rest.subspan(1);
      grow(out, input, index, other(side), next, rest);
    }
    // With an analysis at hand the expected line is not drawn, even when no candidate was kept.
    return;
  }
  // Past the levels, or no analysis yet: the line the engine expected.
  std::uint32_t previous = node;
  for (std::size_t i = 0; i < line.size() && i < input.budget; ++i) {
    ForesightNode n;
    n.parent = previous;
    n.path = out.nodes[previous].path;
    n.path.push_back(PathStep::of(line[i]));
    n.kind = NodeKind::LineStone;
    n.move = {side, PathStep::of(line[i])};
    const auto index = static_cast<std::uint32_t>(out.nodes.size());
    if (!out.nodes[previous].first_child) out.nodes[previous].first_child = index;
    out.nodes.push_back(std::move(n));
    previous = index;
    side = other(side);
  }
}

ForesightGraph merge_shared_moves(Growing grown, std::uint32_t depth) {
  ForesightGraph g;
  g.requests = std::move(grown.requests);
  g.waiting = grown.waiting;
  g.depth = depth;
  const auto& nodes = grown.nodes;
  std::vector<std::uint32_t> order(nodes.size());
  std::iota(order.begin(), order.end(), 0U);
  // Shorter paths go first, so a parent has its new index before its children ask for it, and a
  // shared move keeps the parent from its shortest path.
  std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    return nodes[a].path.size() < nodes[b].path.size();
  });
  std::vector<std::uint32_t> new_of(nodes.size(), 0);
  std::unordered_map<std::uint32_t, std::uint32_t> by_point;  // colour, column, row
  for (const auto old : order) {
    const auto& n = nodes[old];
    std::optional<std::uint32_t> parent;
    if (n.parent) parent = new_of[*n.parent];
    const bool placed = n.move.colour && n.move.step.tag != 0;
    const std::uint32_t colour = placed ? game::color_index(*n.move.colour) : 0;
    // Column and row take 8 bits each below the colour: colour 1, column 3, row 15 gives 65536 +
    // 768 + 15 = 66319.
    const std::uint32_t point_key =
        colour << 16 | static_cast<std::uint32_t>(n.move.step.column) << 8 | n.move.step.row;
    const auto found = placed ? by_point.find(point_key) : by_point.end();
    if (found != by_point.end()) {
      const auto e = found->second;
      auto& into = g.nodes[e];
      // A candidate's figures replace those of a line stone; between two candidates the earlier
      // one's stay. Path and parent are left as they are.
      if (into.kind == NodeKind::LineStone && n.kind == NodeKind::Candidate) {
        into.kind = n.kind;
        into.first_choice = n.first_choice;
        into.share = n.share;
        into.move_class = n.move_class;
        into.loss = n.loss;
      }
      // A further parent becomes an extra link, unless it is the node itself, the main parent or
      // already linked. With the lines A B C and C B, B gains a link from C and C one from B,
      // which makes a loop.
      if (parent && *parent != e && (!into.parent || *parent != *into.parent)) {
        const std::pair link{*parent, e};
        if (std::find(g.links.begin(), g.links.end(), link) == g.links.end())
          g.links.push_back(link);
      }
      new_of[old] = e;
    } else {
      ForesightNode copy = n;
      copy.parent = parent;
      // Holds a grown index, so it is cleared here and set in the loop below, once the new indices
      // are known.
      copy.first_child.reset();
      const auto index = static_cast<std::uint32_t>(g.nodes.size());
      g.nodes.push_back(std::move(copy));
      if (placed) by_point.emplace(point_key, index);
      new_of[old] = index;
    }
    // Paths whose node was merged into another stay findable too.
    g.path_index[n.path] = new_of[old];
  }
  for (std::size_t old = 0; old < nodes.size(); ++old) {
    if (!nodes[old].first_child) continue;
    auto& into = g.nodes[new_of[old]];
    // The earliest grown node with a child decides; a child that was merged into its own parent is
    // passed over.
    if (!into.first_child && new_of[*nodes[old].first_child] != new_of[old])
      into.first_child = new_of[*nodes[old].first_child];
  }
  return g;
}

ForesightGraph build(const GrowInput& input) {
  Growing grown;
  ForesightNode root;
  root.kind = NodeKind::Position;
  if (input.root_move) root.move = {input.root_move->first, PathStep::of(input.root_move->second)};
  grown.nodes.push_back(std::move(root));
  grow(grown, input, 0, input.to_play, input.root_analysis, {});
  return merge_shared_moves(std::move(grown),
                            static_cast<std::uint32_t>(input.levels.size()) + input.budget);
}

// ---- queries ----

std::vector<std::uint32_t> line_to(const ForesightGraph& g, std::uint32_t node) {
  std::vector<std::uint32_t> out;
  if (node >= g.nodes.size()) return out;
  // Looks up the prefixes of the node's path, from the empty one for the root to the full path, so
  // 3 moves give 4 nodes. If a prefix is missing, the partial result is dropped and the parent
  // chain is followed instead.
  if (!g.path_index.empty()) {
    const auto& path = g.nodes[node].path;
    bool ok = true;
    for (std::size_t k = 0; k <= path.size() && ok; ++k) {
      const auto it = g.path_index.find(Path(path.begin(), path.begin() + static_cast<long>(k)));
      if (it == g.path_index.end()) {
        ok = false;
      } else {
        out.push_back(it->second);
      }
    }
    if (ok) return out;
    out.clear();
  }
  for (std::optional<std::uint32_t> at = node; at && out.size() <= g.nodes.size();
       at = g.nodes[*at].parent)
    out.push_back(*at);
  std::reverse(out.begin(), out.end());
  return out;
}

std::vector<std::uint32_t> best_line_from(const ForesightGraph& g, std::uint32_t start,
                                          std::uint32_t start_depth) {
  std::vector<std::uint32_t> out;
  if (start >= g.nodes.size()) return out;
  out.push_back(start);
  const std::uint32_t more = g.depth > start_depth ? g.depth - start_depth : 0;
  for (std::uint32_t i = 0; i < more; ++i) {
    const auto next = g.nodes[out.back()].first_child;
    // Merging can make first children loop, so the line ends before a node it already holds.
    if (!next || std::find(out.begin(), out.end(), *next) != out.end()) break;
    out.push_back(*next);
  }
  return out;
}

std::vector<std::uint32_t> hover_line(const ForesightGraph& g, std::uint32_t node) {
  auto out = line_to(g, node);
  if (node >= g.nodes.size()) return out;
  const auto rest = best_line_from(g, node, static_cast<std::uint32_t>(g.nodes[node].path.size()));
  // Both parts contain node, so its second copy is skipped.
  out.insert(out.end(), rest.begin() + (rest.empty() ? 0 : 1), rest.end());
  return out;
}

// Counts the ways from the root to each node: parents with 1 and 2 ways give 3. A node without
// usable parents counts 1, and sums stop at the 32-bit maximum.
std::vector<std::uint32_t> line_counts(const ForesightGraph& g) {
  std::vector<std::vector<std::uint32_t>> parents(g.nodes.size());
  for (std::uint32_t i = 0; i < g.nodes.size(); ++i)
    if (g.nodes[i].parent && *g.nodes[i].parent < i) parents[i].push_back(*g.nodes[i].parent);
  // Links from a larger index are left out, so the parents' counts are final before they are
  // summed and loops add nothing.
  for (const auto& [p, c] : g.links)
    if (c < g.nodes.size() && p < c) parents[c].push_back(p);
  std::vector<std::uint32_t> counts(g.nodes.size(), 1);
  for (std::uint32_t i = 1; i < g.nodes.size(); ++i) {
    if (parents[i].empty()) continue;
    std::uint64_t sum = 0;
    for (const auto p : parents[i]) sum += counts[p];
    counts[i] = static_cast<std::uint32_t>(
        std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
  }
  return counts;
}

// Walks upward along parents and links, so a value is the number of steps from start back to an
// ancestor. Other nodes, and ancestors more than g.depth steps away, stay empty.
std::vector<std::optional<std::uint32_t>> distances_from(const ForesightGraph& g,
                                                         std::uint32_t start) {
  std::vector<std::optional<std::uint32_t>> out(g.nodes.size());
  if (start >= g.nodes.size()) return out;
  std::vector<std::vector<std::uint32_t>> parents(g.nodes.size());
  for (std::uint32_t i = 0; i < g.nodes.size(); ++i)
    if (g.nodes[i].parent) parents[i].push_back(*g.nodes[i].parent);
  for (const auto& [p, c] : g.links)
    if (c < g.nodes.size() && p < g.nodes.size()) parents[c].push_back(p);
  out[start] = 0;
  std::vector<std::uint32_t> frontier{start};
  for (std::uint32_t k = 1; k <= g.depth && !frontier.empty(); ++k) {
    std::vector<std::uint32_t> next;
    for (const auto n : frontier)
      for (const auto p : parents[n])
        if (!out[p]) {
          out[p] = k;
          next.push_back(p);
        }
    frontier = std::move(next);
  }
  return out;
}

// A merged node keeps the path it was first stored with, so these are the moves of one shortest
// grown path to it.
std::vector<review::Vertex> moves_to(const ForesightGraph& g, std::uint32_t node) {
  std::vector<review::Vertex> out;
  if (node >= g.nodes.size()) return out;
  for (const auto& s : g.nodes[node].path) out.push_back(s.vertex());
  return out;
}

}  // namespace tavro::ui::graph
