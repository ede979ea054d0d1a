/*
 * Turns a foresight graph into one point per node. The column and ring layouts share their first
 * steps: breadth-first layers, then a coordinate along each layer that keeps nodes apart and
 * crossings few. They differ in mapping these to columns or to angles and radii, while the board
 * layout works from the moves themselves. Results are indexed like g.nodes and node 0 is taken as
 * the root, so radii and layers must come from the same graph.
 */
#include "ui/graph/arrange.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace tavro::ui::graph {
namespace {

struct Links {
  std::vector<std::vector<std::uint32_t>> children, parents;
};

Links links_of(const graph::ForesightGraph& g) {
  Links l;
  l.children.resize(g.nodes.size());
  l.parents.resize(g.nodes.size());
  for (std::uint32_t i = 0; i < g.nodes.size(); ++i) {
    if (!g.nodes[i].parent || *g.nodes[i].parent >= g.nodes.size()) continue;
    l.children[*g.nodes[i].parent].push_back(i);
    l.parents[i].push_back(*g.nodes[i].parent);
  }
  for (const auto& [p, c] : g.links) {
    if (p >= g.nodes.size() || c >= g.nodes.size()) continue;
    l.children[p].push_back(c);
    l.parents[c].push_back(p);
  }
  return l;
}

}  // namespace

std::vector<float> radii(const graph::ForesightGraph& g) {
  std::vector<float> out;
  out.reserve(g.nodes.size());
  for (const auto& n : g.nodes) {
    switch (n.kind) {
      case graph::NodeKind::Position:
        out.push_back(18.0F);
        break;
      case graph::NodeKind::Candidate:
        // A share of 0.25 gives 10 + 8 × 0.5 = 14; a full share gives 18, as large as the
        // position.
        out.push_back(10.0F + 8.0F * std::sqrt(std::clamp(n.share, 0.0F, 1.0F)));
        break;
      case graph::NodeKind::LineStone:
        out.push_back(8.0F);
        break;
    }
  }
  return out;
}

std::vector<std::uint32_t> layers(const graph::ForesightGraph& g) {
  std::vector<std::uint32_t> out(g.nodes.size());
  if (g.nodes.empty()) return out;
  std::vector<bool> reached(g.nodes.size(), false);
  const auto l = links_of(g);
  reached[0] = true;
  std::vector<std::uint32_t> frontier{0};
  for (std::uint32_t d = 1; !frontier.empty(); ++d) {
    std::vector<std::uint32_t> next;
    for (const auto n : frontier)
      for (const auto c : l.children[n])
        if (!reached[c]) {
          // Marked on first reach, so a node keeps its shortest distance and loops in the links
          // come to an end.
          reached[c] = true;
          out[c] = d;
          next.push_back(c);
        }
    frontier = std::move(next);
  }
  // Nodes the root does not reach fall back to the length of their path.
  for (std::size_t i = 0; i < out.size(); ++i)
    if (!reached[i]) out[i] = static_cast<std::uint32_t>(g.nodes[i].path.size());
  return out;
}

// Rows start in node order; four sweeps reorder them, five more assign coordinates, and a last
// shift puts the root at 0.
std::vector<float> arrange(const graph::ForesightGraph& g, const std::vector<float>& radii,
                           const std::vector<std::uint32_t>& layer) {
  const std::size_t n = g.nodes.size();
  std::vector<float> coord(n, 0.0F);
  if (n == 0) return coord;
  const std::uint32_t t = *std::max_element(layer.begin(), layer.end());
  std::vector<std::vector<std::uint32_t>> rows(t + 1);
  for (std::uint32_t i = 0; i < n; ++i) rows[layer[i]].push_back(i);
  std::vector<float> position(n, 0.0F);
  for (const auto& row : rows)
    for (std::size_t k = 0; k < row.size(); ++k) position[row[k]] = static_cast<float>(k);
  std::vector<std::vector<std::uint32_t>> upper(n), lower(n);
  const auto add = [&](std::uint32_t p, std::uint32_t c) {
    // Links within a layer or back towards the root are dropped, so upper and lower hold
    // neighbours from strictly smaller and larger layers.
    if (layer[p] < layer[c]) {
      upper[c].push_back(p);
      lower[p].push_back(c);
    }
  };
  for (std::uint32_t i = 0; i < n; ++i)
    if (g.nodes[i].parent && *g.nodes[i].parent < n) add(*g.nodes[i].parent, i);
  for (const auto& [p, c] : g.links)
    if (p < n && c < n) add(p, c);
  const auto mean_of = [&](const std::vector<std::uint32_t>& of, const std::vector<float>& v,
                           float& out) {
    if (of.empty()) return false;
    double sum = 0;
    for (const auto o : of) sum += v[o];
    out = static_cast<float>(sum / static_cast<double>(of.size()));
    return true;
  };
  // A downward sweep starts at layer 1 and an upward one at t - 1, because the outermost row
  // serves as the fixed reference.
  const auto visit = [&](bool down, const auto& each) {
    if (down) {
      for (std::uint32_t k = 1; k <= t; ++k) each(k);
    } else if (t >= 1) {
      for (std::uint32_t k = t; k-- > 0;) each(k);
    }
  };
  // Crossing reduction.
  for (const bool down : {true, false, true, false}) {
    visit(down, [&](std::uint32_t k) {
      auto& row = rows[k];
      std::vector<float> key(n);
      for (const auto i : row) {
        float m = 0;
        // A node without neighbours on that side keeps its present place as its key, and the
        // stable sort leaves ties in order.
        key[i] = mean_of(down ? upper[i] : lower[i], position, m) ? m : position[i];
      }
      std::stable_sort(row.begin(), row.end(), [&](std::uint32_t a, std::uint32_t b) {
        return std::strong_order(key[a], key[b]) < 0;
      });
      for (std::size_t j = 0; j < row.size(); ++j) position[row[j]] = static_cast<float>(j);
    });
  }
  // Coordinates.
  for (const bool down : {true, false, true, false, true}) {
    // Each node goes to its neighbours' mean, or further along if that is nearer to the previous
    // node than both radii plus 8. The whole row then moves back by the average push, which keeps
    // the gaps. Two nodes of radius 10 that both aim at 0 land at 0 and 28, and the shift by 14
    // leaves them at -14 and 14.
    visit(down, [&](std::uint32_t k) {
      const auto& row = rows[k];
      if (row.empty()) return;
      std::vector<float> push(row.size(), 0.0F);
      for (std::size_t j = 0; j < row.size(); ++j) {
        const auto i = row[j];
        float target = 0;
        const bool has = mean_of(down ? upper[i] : lower[i], coord, target);
        if (j == 0) {
          coord[i] = has ? target : 0.0F;
          continue;
        }
        const auto prev = row[j - 1];
        const float least = coord[prev] + radii[prev] + radii[i] + 8.0F;
        coord[i] = has && target >= least ? target : least;
        push[j] = has ? coord[i] - target : 0.0F;
      }
      double sum = 0;
      for (const float p : push) sum += p;
      const auto mean = static_cast<float>(sum / static_cast<double>(row.size()));
      for (const auto i : row) coord[i] -= mean;
    });
  }
  const float root = coord[0];
  for (auto& c : coord) c -= root;
  return coord;
}

std::vector<Point> layered(const graph::ForesightGraph& g, const std::vector<float>& radii) {
  const auto layer = layers(g);
  const auto coord = arrange(g, radii, layer);
  std::vector<Point> out(g.nodes.size());
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = {80.0F * static_cast<float>(layer[i]), coord[i]};
  return out;
}

std::vector<Point> radial(const graph::ForesightGraph& g, const std::vector<float>& radii) {
  std::vector<Point> out(g.nodes.size(), Point{0.0F, 0.0F});
  if (g.nodes.size() <= 1) return out;
  const auto layer = layers(g);
  const auto coord = arrange(g, radii, layer);
  const float r_max = radii.empty() ? 0.0F : *std::max_element(radii.begin(), radii.end());
  const float s = 2.0F * r_max + 8.0F;
  const auto [lo, hi] = std::minmax_element(coord.begin(), coord.end());
  // The extra s keeps the last node off the first where the circle closes. Coordinates -14 and 14
  // with s = 44 give a span of 72, hence angles of 0 and 140 degrees.
  const float span = *hi - *lo + s;
  constexpr float TAU = 2.0F * std::numbers::pi_v<float>;
  std::vector<float> angle(g.nodes.size());
  for (std::size_t i = 0; i < angle.size(); ++i) angle[i] = (coord[i] - *lo) / span * TAU;
  const std::uint32_t t = *std::max_element(layer.begin(), layer.end());
  std::vector<float> ring(t + 1, 0.0F);
  for (std::uint32_t k = 1; k <= t; ++k) {
    std::vector<float> a;
    for (std::size_t i = 0; i < angle.size(); ++i)
      if (layer[i] == k) a.push_back(angle[i]);
    std::sort(a.begin(), a.end());
    float gap = TAU;
    if (a.size() >= 2) {
      // Starts with the gap across the closing point; the floor of 0.001 keeps the division below
      // finite when angles coincide.
      gap = a.front() - a.back() + TAU;
      for (std::size_t j = 1; j < a.size(); ++j) gap = std::min(gap, a[j] - a[j - 1]);
      gap = std::max(gap, 0.001F);
    }
    // At radius s / gap the arc between the closest two nodes is s long. The clamp keeps
    // successive rings 60 to 360 apart: 44 over 140 degrees asks for 18, so the first ring gets
    // 60.
    ring[k] = std::clamp(s / gap, ring[k - 1] + 60.0F, ring[k - 1] + 360.0F);
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (layer[i] == 0) continue;
    const float a = angle[i] - std::numbers::pi_v<float> / 2.0F;
    out[i] = {ring[layer[i]] * std::cos(a), ring[layer[i]] * std::sin(a)};
  }
  return out;
}

std::vector<Point> board_positions(const graph::ForesightGraph& g, std::uint32_t width,
                                   std::uint32_t height) {
  std::vector<Point> out(g.nodes.size(), Point{0.0F, 0.0F});
  std::map<std::pair<long, long>, int> seen;
  const float cx = (static_cast<float>(width) - 1.0F) / 2.0F;
  const float cy = (static_cast<float>(height) - 1.0F) / 2.0F;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto& n = g.nodes[i];
    Point base{0.0F, 0.0F};
    if (n.move.step.tag != 0) {
      // On a board 19 wide cx is 9, so column 3 lands at (3 - 9) × 44 = -264.
      base = {(static_cast<float>(n.move.step.column) - cx) * 44.0F,
              (static_cast<float>(n.move.step.row) - cy) * 44.0F};
    } else if (n.parent && *n.parent < i) {
      // Reads the parent's finished point, fan-out included, which is why the parent must come
      // earlier in the array.
      base = {out[*n.parent].first, out[*n.parent].second + 22.0F};
    }
    const std::pair<long, long> spot{std::lround(base.first), std::lround(base.second)};
    // The first node at a spot has k = 0 and stays put; the second moves 9.68 away, the fifth
    // 19.36.
    const int k = seen[spot]++;
    const auto r = std::sqrt(static_cast<float>(k)) * 9.68F;
    out[i] = {base.first + r * std::cos(2.4F * static_cast<float>(k)),
              base.second + r * std::sin(2.4F * static_cast<float>(k))};
  }
  return out;
}

}  // namespace tavro::ui::graph
