#pragma once
// review/line_places.h: where nodes are on a line, looked for outward from the place last found,
// so that nodes asked for near one another (findings in line order, the positions an answer
// changed and the ones before them) are found in a short walk along the line, without an index of
// every node built for the purpose.
//   LinePlaces places(line.nodes);   // or over the line's keys
//   for (const Finding& f : selection) if (auto i = places.find(f.node)) ...
#include <cstddef>
#include <optional>
#include <span>

#include "review/line.h"

namespace tavro::review {

// Over a line's nodes (LineNode) or over its keys (NodeKey).
template <class Entry>
class LinePlaces {
 public:
  explicit LinePlaces(std::span<const Entry> nodes) : nodes_(nodes) {}
  // The node's place on the line (a line passes each node once); none when it is not on it.
  std::optional<std::size_t> find(NodeKey key) {
    const std::size_t n = nodes_.size();
    for (std::size_t d = 0; d < n; ++d) {
      const bool after = (last_ + d) < n;
      const bool before = d > 0 && d <= last_;
      if (!after && !before) break;
      if (after && key_of(nodes_[last_ + d]) == key) return last_ += d;
      if (before && key_of(nodes_[last_ - d]) == key) return last_ -= d;
    }
    return std::nullopt;
  }

 private:
  static NodeKey key_of(const LineNode& n) { return n.node; }
  static NodeKey key_of(NodeKey k) { return k; }
  std::span<const Entry> nodes_;
  std::size_t last_ = 0;  // the place last found, where the next look starts
};
template <class Nodes>
LinePlaces(const Nodes&) -> LinePlaces<typename Nodes::value_type>;

}  // namespace tavro::review
