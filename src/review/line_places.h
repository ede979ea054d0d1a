#pragma once
// review/line_places.h: where nodes are on a line, looked for outward from the place last found,
// so that nodes asked for near one another (findings in line order, the positions an answer
// changed and the ones before them) are found in a short walk along the line, without an index of
// every node built for the purpose.
//   LinePlaces places(line.nodes);
//   for (const Finding& f : selection) if (auto i = places.find(f.node)) ...
#include <cstddef>
#include <optional>
#include <span>

#include "review/line.h"

namespace tavro::review {

class LinePlaces {
 public:
  explicit LinePlaces(std::span<const LineNode> nodes) : nodes_(nodes) {}
  // The node's place on the line (a line passes each node once); none when it is not on it.
  std::optional<std::size_t> find(NodeKey key) {
    const std::size_t n = nodes_.size();
    for (std::size_t d = 0; d < n; ++d) {
      const bool after = last_ + d<n, before = d> 0 && d <= last_;
      if (!after && !before) break;
      if (after && nodes_[last_ + d].node == key) return last_ += d;
      if (before && nodes_[last_ - d].node == key) return last_ -= d;
    }
    return std::nullopt;
  }

 private:
  std::span<const LineNode> nodes_;
  std::size_t last_ = 0;  // the place last found, where the next look starts
};

}  // namespace tavro::review
