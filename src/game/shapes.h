#pragma once
// game/shapes.h: names moves by their shape ("Atari", "One-Point Jump", "3-4 Point", ...) on
// the position before the move, with the key of a wiki page that explains the shape.
//   auto n = shapes::name_move(board, Color::Black, Point{16, 3});   // "3-4 Point", "Komoku"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/board.h"
#include "game/point.h"

namespace tavro::game::shapes {

// The board as the namer reads it: +1 black, -1 white, 0 empty, row-major.
struct ShapeGrid {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::int8_t> cells;

  static ShapeGrid from_board(const Board& board);
  bool contains(std::int32_t x, std::int32_t y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
  }
  std::int8_t at(std::int32_t x, std::int32_t y) const {
    return cells[static_cast<std::size_t>(y * width + x)];
  }
};

struct PatternCell {
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int8_t value = 0;  // 0 empty, +1 a stone of the anchor's colour, -1 the other colour
};

struct ShapePattern {
  std::string_view name;
  std::optional<std::string_view> page;
  std::optional<std::int32_t> board_size;  // applies only to a square board of this side
  bool absolute = false;                   // anchors are board positions (corner/opening patterns)
  std::vector<PatternCell> anchors;        // stones the move may be (value = colour)
  std::vector<PatternCell> cells;          // every cell, anchors included
};

struct ShapeName {
  std::string name;
  std::optional<std::string> page;
  std::vector<Point> stones;  // where the pattern's anchors lie
  std::vector<Point> cells;   // where all its cells lie
  friend bool operator==(const ShapeName&, const ShapeName&) = default;
};

struct PatternMatch {
  std::vector<Point> stones;
  std::vector<Point> cells;
};

// The 58 patterns, in the order they are tried.
const std::vector<ShapePattern>& patterns();

// The front end: shape_of, then a "n-m Point" fallback near the edges.
std::optional<ShapeName> name_move(const Board& board, Color player, std::optional<Point> move);
std::optional<ShapeName> shape_of(const ShapeGrid& grid, Color player, std::optional<Point> move);
// Every match of the pattern with the move's stone (already placed) at the point.
std::vector<PatternMatch> match_pattern(const ShapeGrid& grid, Point point,
                                        const ShapePattern& pattern);
// Liberties of the chain at the point, counted up to 3.
std::int32_t liberty_count(const ShapeGrid& grid, Point point);
std::vector<Point> side_star_points(std::int32_t width, std::int32_t height);

}  // namespace tavro::game::shapes
