#pragma once
// game/drawing.h: free drawings on the board, stored one per value in the program's own TVD
// property ("L #ff0000 1,2 3.5,4"), and the orientation of a board view.
// Coordinates are fractional board coordinates in the board's own frame: (0, 0) is the point
// SGF writes as "aa".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/property.h"

namespace tavro::game {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct BoardPos {
  float x = 0;
  float y = 0;
  friend bool operator==(const BoardPos&, const BoardPos&) = default;
};

namespace drawing {
struct Pen {  // F: a freehand stroke through one or more points
  Rgb color;
  std::vector<BoardPos> points;
  friend bool operator==(const Pen&, const Pen&) = default;
};
struct Line {  // L
  Rgb color;
  BoardPos from, to;
  friend bool operator==(const Line&, const Line&) = default;
};
struct Arrow {  // A: head at `to`
  Rgb color;
  BoardPos from, to;
  friend bool operator==(const Arrow&, const Arrow&) = default;
};
struct Rect {  // R: outline between two opposite corners
  Rgb color;
  BoardPos from, to;
  friend bool operator==(const Rect&, const Rect&) = default;
};
struct Shade {  // S: filled, drawn under the stones
  Rgb color;
  BoardPos from, to;
  friend bool operator==(const Shade&, const Shade&) = default;
};
struct Text {  // T
  Rgb color;
  BoardPos at;
  std::string text;
  friend bool operator==(const Text&, const Text&) = default;
};
}  // namespace drawing

struct Drawing {
  std::variant<drawing::Pen, drawing::Line, drawing::Arrow, drawing::Rect, drawing::Shade,
               drawing::Text>
      shape;

  Rgb color() const;
  // One TVD value; none when it does not follow the grammar.
  static std::optional<Drawing> parse(std::string_view value);
  // The TVD value; numbers with at most two decimals.
  std::string to_value() const;
  friend bool operator==(const Drawing&, const Drawing&) = default;
};

namespace props {
// Every TVD value that parses, in order.
std::vector<Drawing> drawings(const PropertyList& list);
}  // namespace props

// How a board view is turned: quarter turns clockwise (0..3) and whether it is mirrored
// (BoardGeometry applies the mirror first, then the turns).
struct Orientation {
  std::uint8_t turns = 0;
  bool mirrored = false;
  friend bool operator==(const Orientation&, const Orientation&) = default;
};

}  // namespace tavro::game
