// Fuzz target of the map of the engine's lines: any bytes become the area's options (out of range
// as a layout file may hold them), the position's move, and a small store of analyses whose
// candidates may be passes, points far off the board, repeated moves, not-a-number leads and
// lines that revisit their own points. The map is grown and merged, asked every query and
// arranged in its four ways. Nothing may crash or loop; every index stays inside the map, no
// position is asked for twice or asked for while it has an analysis, and every place is finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

#include "ui/graph/arrange.h"
#include "ui/graph/graph_tree.h"

using namespace tavro;

namespace {

class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  bool more() const { return at_ < size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void check(bool ok) {
  if (!ok) std::abort();
}

review::Vertex vertex(Bytes& in) {
  const std::uint8_t b = in.byte();
  if (b % 9 == 0) return review::Vertex::pass();
  // Mostly on a small board so that lines meet; now and then far beyond any board.
  if (b % 13 == 0) return review::Vertex::at(in.byte(), in.byte());
  return review::Vertex::at(in.byte() % 5, in.byte() % 5);
}

double lead(Bytes& in) {
  switch (in.byte() % 8) {
    case 0:
      return std::numeric_limits<double>::quiet_NaN();
    case 1:
      return std::numeric_limits<double>::infinity();
    case 2:
      return -1e300;
    default:
      return (static_cast<double>(in.byte()) - 128.0) / 8.0;
  }
}

review::NodeAnalysis analysis(Bytes& in) {
  review::NodeAnalysis a;
  a.completed = in.byte() % 4 != 0;
  if (in.byte() % 2 == 0) {
    a.root = review::RootInfo{};
    a.root->visits = in.byte();
    a.root->score_lead = lead(in);
  }
  const std::size_t count = in.byte() % 12;
  for (std::size_t i = 0; i < count && in.more(); ++i) {
    review::Candidate c;
    c.move = vertex(in);
    c.visits = static_cast<std::uint32_t>(in.byte()) << (in.byte() % 24);
    c.order = in.byte() % 3 == 0 ? review::UNRANKED : static_cast<std::uint32_t>(in.byte() % 16);
    c.score_lead = lead(in);
    if (in.byte() % 5 != 0) c.pv.push_back(c.move);
    const std::size_t pv = in.byte() % 8;
    for (std::size_t k = 0; k < pv; ++k) c.pv.push_back(vertex(in));
    a.candidates[c.move] = c;
  }
  return a;
}

std::size_t path_hash(const ui::graph::Path& path) {
  std::size_t h = 1469598103934665603ULL;
  for (const auto& s : path)
    h = (h ^ (s.tag * 65536U + s.column * 256U + s.row)) * 1099511628211ULL;
  return h;
}

bool finite(const std::vector<ui::graph::Point>& points, std::size_t size) {
  if (points.size() != size) return false;
  for (const auto& [x, y] : points)
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  docking::ForceView options;
  options.first = in.byte();
  options.second = in.byte();
  options.third = in.byte();
  options.line = in.byte();
  switch (in.byte() % 4) {
    case 0:
      options.loss = std::numeric_limits<float>::quiet_NaN();
      break;
    case 1:
      options.loss = static_cast<float>(in.byte());
      break;
    default:
      options.loss = -static_cast<float>(in.byte()) / 10.0F;
      break;
  }
  auto input = ui::graph::input_from(options, in.byte() % 16 == 0);
  check(input.levels.size() <= 3);
  input.to_play = in.byte() % 2 == 0 ? game::Color::Black : game::Color::White;
  if (in.byte() % 2 == 0) input.root_move = std::pair{game::Color::Black, vertex(in)};

  const review::NodeAnalysis root = analysis(in);
  std::vector<review::NodeAnalysis> store;
  const std::size_t stored = in.byte() % 6;
  for (std::size_t i = 0; i < stored; ++i) store.push_back(analysis(in));
  const std::size_t misses = in.byte() % 4 + 1;  // one position in `misses` has no analysis
  input.root_analysis = in.byte() % 8 == 0 ? nullptr : &root;
  input.lookup = [&](const ui::graph::Path& path) -> const review::NodeAnalysis* {
    if (store.empty()) return nullptr;
    const std::size_t h = path_hash(path);
    if (h % misses == 0) return nullptr;
    return &store[h % store.size()];
  };

  const auto g = ui::graph::build(input);
  const std::size_t n = g.nodes.size();
  check(n >= 1 && n <= 1 + 10 + 50 + 250 + 250 * 5);
  check(!g.nodes[0].parent);
  for (const auto& node : g.nodes) {
    if (node.parent) check(*node.parent < n);
    if (node.first_child) check(*node.first_child < n);
    check(std::isfinite(node.share) && node.share >= 0.0F && node.share <= 1.0F);
    check(node.loss >= 0.0);
  }
  for (const auto& [from, to] : g.links) check(from < n && to < n);
  for (const auto& [path, index] : g.path_index) check(index < n);
  std::set<ui::graph::Path> asked;
  for (const auto& path : g.requests) {
    check(asked.insert(path).second);
    check(input.lookup(path) == nullptr);
  }

  for (std::uint32_t k = 0; k < n && k < 48; ++k) {
    for (const auto i : ui::graph::line_to(g, k)) check(i < n);
    for (const auto i : ui::graph::best_line_from(g, k, 0)) check(i < n);
    for (const auto i : ui::graph::hover_line(g, k)) check(i < n);
    (void)ui::graph::moves_to(g, k);
  }
  check(ui::graph::line_counts(g).size() == n);
  check(ui::graph::distances_from(g, static_cast<std::uint32_t>(n - 1)).size() == n);

  const auto radii = ui::graph::radii(g);
  check(radii.size() == n);
  check(finite(ui::graph::layered(g, radii), n));
  check(finite(ui::graph::radial(g, radii), n));
  const std::uint32_t side = 2 + in.byte() % 24;
  check(finite(ui::graph::board_positions(g, side, side), n));
  return 0;
}
