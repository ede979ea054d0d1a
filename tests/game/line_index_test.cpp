#include "game/line_index.h"

#include <gtest/gtest.h>

namespace tavro::game {
namespace {

// A line's places by key: a slot's other version, a slot past the line's highest, a key seen
// twice (its first place), and a line assigned again forgetting the last one's keys.
TEST(LineIndex, FindsEachKeyOfTheLineAtItsPlaceOnly) {
  LineIndex index;
  EXPECT_FALSE(index.find({0, 0}));
  const std::vector<NodeKey> line{{0, 1}, {5, 1}, {2, 3}, {9, 1}, {5, 1}};
  index.assign(line);
  struct Case {
    NodeKey key;
    std::optional<std::size_t> place;
  };
  const Case cases[] = {
      {{0, 1}, 0},
      {{5, 1}, 1},
      {{2, 3}, 2},
      {{9, 1}, 3},
      {{2, 2}, std::nullopt},   // the slot's earlier version
      {{0, 0}, std::nullopt},   // a version never used
      {{3, 1}, std::nullopt},   // a slot between the line's
      {{10, 1}, std::nullopt},  // past the highest slot
      {{~0U, 1}, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(index.find(c.key), c.place) << c.key.index << "v" << c.key.version;
    EXPECT_EQ(index.contains(c.key), c.place.has_value());
  }
  index.assign(std::vector<NodeKey>{{2, 4}});
  EXPECT_EQ(index.find({2, 4}), 0U);
  EXPECT_FALSE(index.find({2, 3}));
  EXPECT_FALSE(index.find({0, 1}));
  EXPECT_FALSE(index.find({9, 1}));
  index.clear();
  EXPECT_FALSE(index.find({2, 4}));
}

}  // namespace
}  // namespace tavro::game
