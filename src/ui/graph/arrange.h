#pragma once
// ui/graph/arrange.h: fixed places for the map's nodes, in graph units with the root at the
// origin: in columns, one per move, with few crossings (layered); in rings around the position
// (radial); or every stone at its own point of the board.
//
// Not here: growing the map (graph_tree.h), moving the nodes between frames (motion.h), the drawing
// (ui/panels/graph).
//
//   auto radii = graph_arrange::radii(graph);
//   auto at = graph_arrange::layered(graph, radii);   // one (x, y) per node
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/graph/graph_tree.h"

namespace tavro::ui::graph {

using Point = std::pair<float, float>;

// The drawn radius of each node: 18 for the root, 10 + 8 √share for a candidate, 8 otherwise.
std::vector<float> radii(const graph::ForesightGraph& g);
// Each node's breadth-first distance from the root along parent and extra links.
std::vector<std::uint32_t> layers(const graph::ForesightGraph& g);
// Each node's place along its layer.
std::vector<float> arrange(const graph::ForesightGraph& g, const std::vector<float>& radii,
                           const std::vector<std::uint32_t>& layers);
// Foresight Graph: (80 × layer, coordinate).
std::vector<Point> layered(const graph::ForesightGraph& g, const std::vector<float>& radii);
// Foresight Ring: the layers as rings around the position.
std::vector<Point> radial(const graph::ForesightGraph& g, const std::vector<float>& radii);
// Foresight Board: each stone at its point (44 apart, the board's centre at the origin); a pass
// under its parent; stones at one spot fan out in a small spiral.
std::vector<Point> board_positions(const graph::ForesightGraph& g, std::uint32_t width,
                                   std::uint32_t height);

}  // namespace tavro::ui::graph
