#pragma once
// game/markup.h: the marks, labels, names, comments, moves left and setup stones a node's
// properties carry, read into typed values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/point.h"
#include "game/property.h"

namespace tavro::game {

enum class MarkKind : std::uint8_t { Triangle, Square, Circle, Cross, Label };

// A mark on a point: TR, SQ, CR, MA, or a label (LB) with its text.
struct Mark {
  MarkKind kind = MarkKind::Triangle;
  std::string text;  // the label's text; empty for the shapes

  static Mark triangle() { return {MarkKind::Triangle, {}}; }
  static Mark square() { return {MarkKind::Square, {}}; }
  static Mark circle() { return {MarkKind::Circle, {}}; }
  static Mark cross() { return {MarkKind::Cross, {}}; }
  static Mark label(std::string t) { return {MarkKind::Label, std::move(t)}; }
  friend bool operator==(const Mark&, const Mark&) = default;

  // The LB value "ab:text" of a label; none for the other marks.
  static std::optional<std::string> label_value(Point point, const Mark& mark);
};

struct MarkupEntry {
  Point point;  // 0..51 each; may lie beyond the board
  Mark mark;
  friend bool operator==(const MarkupEntry&, const MarkupEntry&) = default;
};
using Markup = std::vector<MarkupEntry>;

// AB, AW and AE as point lists for a board, and PL.
struct SetupLists {
  std::vector<Point> black;
  std::vector<Point> white;
  std::vector<Point> empty;
  std::optional<Color> player;
  friend bool operator==(const SetupLists&, const SetupLists&) = default;
};

namespace props {
// TR, SQ, CR, MA points (rectangles expanded), then LB labels, then old-style L letters.
Markup markup(const PropertyList& list);
// First value of N / C.
std::optional<std::string> name(const PropertyList& list);
std::optional<std::string> comment(const PropertyList& list);
// OB (for a black move) or OW (white) as a count; none without a move or a readable count.
std::optional<std::uint32_t> moves_left(const PropertyList& list, const std::optional<Move>& move);
SetupLists read_setup(const PropertyList& list, std::uint8_t width, std::uint8_t height);
// The move of B (or, without B, W) as a point on the board or a pass; none when the value is
// neither.
std::optional<Move> read_move(const PropertyList& list, std::uint8_t width, std::uint8_t height);
}  // namespace props

}  // namespace tavro::game
