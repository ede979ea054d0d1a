/*
 * Checks how many eyes the scorer grants to an enclosed shape, left empty or filled with dead
 * white stones. Each case is a set of points; a board is drawn round it, loaded into a fresh
 * detail::State and put through the passes, and the value is read back through the eye's id. load
 * must come before run_passes, since the passes work on the state it fills.
 */
#include <gtest/gtest.h>

#include <set>

#include "goscorer/internal.h"
#include "grid.h"

namespace tavro::goscorer {
namespace {

// Draws an eye of the given shape (points as (y, x)) inside a black group that White surrounds
// in the middle of an 11 x 11 board, runs the passes and returns the value of the eye.
std::uint32_t eye_value_of(const std::set<std::pair<int, int>>& shape, char inside = '.') {
  const int size = 11;
  std::vector<std::string> rows(size, std::string(size, '.'));
  auto ring = [&](char stone, auto&& occupied) {
    std::vector<std::pair<int, int>> add;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (rows[y][x] != '.' || occupied(y, x)) continue;
        bool touches = false;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int ny = y + dy, nx = x + dx;
            if (ny < 0 || nx < 0 || ny >= size || nx >= size) continue;
            if (occupied(ny, nx)) touches = true;
          }
        }
        if (touches) add.emplace_back(y, x);
      }
    }
    // Written only after the scan, so occupied sees the board as it was before this ring.
    for (auto [y, x] : add) rows[y][x] = stone;
  };
  auto in_shape = [&](int y, int x) { return shape.contains({y, x}); };
  ring('X', in_shape);
  ring('O', [&](int y, int x) { return rows[y][x] == 'X'; });
  // The white ring also lands on the shape's own points, as they are blank and touch black stones.
  // This line puts the wanted content back, so it must follow both rings.
  for (auto [y, x] : shape) rows[y][x] = inside;
  auto g = test::grids(rows);
  detail::State s;
  detail::load(s, g.stones, g.dead);
  detail::run_passes(s);
  auto [y, x] = *shape.begin();
  int e = s.eye_id[y * size + x];
  EXPECT_NE(e, detail::NONE);
  // EXPECT_NE does not end the function, so 99, which no case expects, is returned rather than
  // indexing eyes with NONE.
  return e == detail::NONE ? 99 : s.eyes[e].value;
}

struct EyeCase {
  const char* name;
  std::set<std::pair<int, int>> shape;
  std::uint32_t value;
  friend std::ostream& operator<<(std::ostream& os, const EyeCase& c) { return os << c.name; }
};

class EyeValues : public ::testing::TestWithParam<EyeCase> {};

TEST_P(EyeValues, ValueOfShape) { EXPECT_EQ(eye_value_of(GetParam().shape), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Scorer, EyeValues,
    ::testing::Values(EyeCase{"one_point", {{5, 5}}, 1}, EyeCase{"two_points", {{5, 5}, {5, 6}}, 1},
                      EyeCase{"three_in_a_line", {{5, 4}, {5, 5}, {5, 6}}, 2},
                      EyeCase{"bent_three", {{5, 5}, {5, 6}, {6, 5}}, 2},
                      EyeCase{"square_four", {{5, 5}, {5, 6}, {6, 5}, {6, 6}}, 1},
                      EyeCase{
                          "rectangle_six", {{4, 4}, {4, 5}, {4, 6}, {5, 4}, {5, 5}, {5, 6}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EyeValues, EightDeadStonesMakeTwoEyes) {
  std::set<std::pair<int, int>> line;
  // Columns 1 to 8 leave 0 and 9 for Black and 10, the last of the board, for White.
  for (int x = 1; x <= 8; ++x) line.insert({5, x});
  EXPECT_EQ(eye_value_of(line, 'o'), 2u);
}

TEST(EyeValues, SingleDeadStoneInOnePointEyeIsStillOneEye) {
  EXPECT_EQ(eye_value_of({{5, 5}}, 'o'), 1u);
}

}  // namespace
}  // namespace tavro::goscorer
