#pragma once
// ui/graph/graph_tree.h: the map of the engine's lines from the position on the board.
//
// Not here: where the nodes go (arrange.h, motion.h), the drawing (ui/panels/graph).
//
// The map holds the engine's candidates for the position, the replies to each, the candidates
// after those (up to three branching levels), and the engine's expected line beyond the last
// level as line stones. It is grown afresh from the stored analysis every frame it is shown;
// moves that several lines reach (same colour, same point) are one node with extra links.
//
//   auto input = graph_tree::input_from(options, hidden);
//   input.root_analysis = ...; input.lookup = [&](const Path& p) { return find(p); };
//   ForesightGraph g = graph_tree::build(input);
//   for (const auto& path : g.requests) ask_engine(path);
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "docking/view_options.h"
#include "game/point.h"
#include "review/analysis.h"

namespace tavro::ui::graph {

// One move of a path: tag 0 for a pass (its column and row are always 0), else a point.
struct PathStep {
  std::uint8_t tag = 0;
  std::uint8_t column = 0;
  std::uint8_t row = 0;
  static PathStep of(review::Vertex v) { return v.is_pass() ? PathStep{} : PathStep{1, v.x, v.y}; }
  [[nodiscard]] review::Vertex vertex() const {
    return tag == 0 ? review::Vertex::pass() : review::Vertex::at(column, row);
  }
  friend auto operator<=>(const PathStep&, const PathStep&) = default;
};
using Path = std::vector<PathStep>;

enum class NodeKind : std::uint8_t { Position = 0, Candidate = 1, LineStone = 2 };

struct Move {
  std::optional<game::Color> colour;  // none for the position itself
  PathStep step;
  friend bool operator==(const Move&, const Move&) = default;
};

struct ForesightNode {
  std::optional<std::uint32_t> parent;
  std::optional<std::uint32_t> first_child;
  Path path;
  NodeKind kind = NodeKind::Position;
  bool first_choice = false;
  float share = 0;
  std::uint32_t move_class = 0;
  double loss = 0;
  Move move;
};

struct GraphLevel {
  std::uint8_t count = 0;
  float threshold = 0;  // points, not above 0
};

struct ForesightGraph {
  std::vector<ForesightNode> nodes;  // 0 is the root; by depth, then growth order
  std::vector<std::pair<std::uint32_t, std::uint32_t>> links;  // extra links of shared moves
  std::vector<Path> requests;  // positions the map needs analysed and has no analysis for
  std::map<Path, std::uint32_t> path_index;
  std::uint32_t depth = 0;
  bool waiting = false;
};

using Lookup = std::function<const review::NodeAnalysis*(const Path&)>;

struct GrowInput {
  std::vector<GraphLevel> levels;  // at most three
  std::uint32_t budget = 0;        // line stones after the last level
  std::optional<std::pair<game::Color, review::Vertex>> root_move;
  game::Color to_play = game::Color::Black;
  const review::NodeAnalysis* root_analysis = nullptr;
  Lookup lookup;
};

// The levels and line-stone budget of an area's options, each option clamped to its range
// first (a layout file may hold anything); none while the map is hidden.
GrowInput input_from(const docking::ForceView& options, bool hidden);
// Grows the map and merges its shared moves.
ForesightGraph build(const GrowInput& input);

// The growing list of one build.
struct Growing {
  std::vector<ForesightNode> nodes;
  std::vector<Path> requests;
  bool waiting = false;
};
void grow(Growing& out, const GrowInput& input, std::uint32_t node, game::Color side,
          const review::NodeAnalysis* analysis, std::span<const review::Vertex> line);
ForesightGraph merge_shared_moves(Growing grown, std::uint32_t depth);

// ---- queries ----
std::vector<std::uint32_t> line_to(const ForesightGraph& g, std::uint32_t node);
std::vector<std::uint32_t> best_line_from(const ForesightGraph& g, std::uint32_t start,
                                          std::uint32_t start_depth);
std::vector<std::uint32_t> hover_line(const ForesightGraph& g, std::uint32_t node);
std::vector<std::uint32_t> line_counts(const ForesightGraph& g);
// Per node, how many links above the start it lies along a line leading to the start.
std::vector<std::optional<std::uint32_t>> distances_from(const ForesightGraph& g,
                                                         std::uint32_t start);
// The moves from the root to a node, as the engine's vertices.
std::vector<review::Vertex> moves_to(const ForesightGraph& g, std::uint32_t node);

}  // namespace tavro::ui::graph
