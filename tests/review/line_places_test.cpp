// Where nodes are on a line, looked for from the place last found: whatever order they are asked
// for in, each is found at its own place, and a node off the line at none.
#include "review/line_places.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

using tavro::game::NodeKey;
using tavro::review::LineNode;
using tavro::review::LinePlaces;

namespace {
NodeKey n(std::uint32_t i) { return NodeKey{i, 1}; }

std::vector<LineNode> line_of(std::uint32_t length) {
  std::vector<LineNode> line;
  for (std::uint32_t i = 0; i < length; ++i) line.push_back(LineNode{n(10 + i), {}, {}, i});
  return line;
}
}  // namespace

TEST(LinePlaces, FindsEachNodeAtItsPlaceInAnyOrder) {
  const auto line = line_of(8);
  struct Case {
    const char* what;
    std::vector<std::uint32_t> asked;  // node indices, in the order asked for
    std::vector<std::optional<std::size_t>> places;
  };
  const Case cases[] = {
      {"in line order", {10, 11, 13, 17}, {0, 1, 3, 7}},
      {"backwards", {17, 15, 14, 10}, {7, 5, 4, 0}},
      {"an answer's position, then the one before it", {14, 13, 16, 15}, {4, 3, 6, 5}},
      {"the same node twice", {12, 12}, {2, 2}},
      {"off the line, then on it again", {16, 99, 11, 40}, {6, std::nullopt, 1, std::nullopt}},
      {"the ends", {17, 10, 17}, {7, 0, 7}},
  };
  std::vector<NodeKey> keys;
  for (const auto& node : line) keys.push_back(node.node);
  for (const auto& c : cases) {
    // Over the line's nodes and over its keys alike.
    LinePlaces places(line);
    LinePlaces key_places{std::span<const NodeKey>(keys)};
    std::vector<std::optional<std::size_t>> got, got_by_key;
    for (auto i : c.asked) {
      got.push_back(places.find(n(i)));
      got_by_key.push_back(key_places.find(n(i)));
    }
    EXPECT_EQ(got, c.places) << c.what;
    EXPECT_EQ(got_by_key, c.places) << c.what;
  }
  // Another version of a node on the line is not on it.
  LinePlaces places(line);
  EXPECT_EQ(places.find(NodeKey{12, 2}), std::nullopt);
}

TEST(LinePlaces, AnEmptyLineHoldsNothing) {
  const std::vector<LineNode> none;
  LinePlaces places(none);
  EXPECT_EQ(places.find(n(10)), std::nullopt);
  const auto one = line_of(1);
  LinePlaces single(one);
  EXPECT_EQ(single.find(n(10)), std::optional<std::size_t>(0));
  EXPECT_EQ(single.find(n(11)), std::nullopt);
}
