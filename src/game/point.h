#pragma once
// game/point.h: colours, points, moves and rectangles of points, and their written forms:
// engine vertex names ("D4", "pass"), SGF point letters and values, board sizes, star points and
// komi texts.
//
// Coordinates are zero-based: x is the column from the left, y the row from the top.
//   auto p = Move::from_gtp("D4", 19, 19);   // p.kind == VertexKind::Point, p.point == {3, 15}
//   Point::gtp_name(3, 15, 19);              // "D4"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavro::game {

// Black or White. Index 0 is black, 1 white; a board cell holding a colour has the value index + 1.
enum class Color : std::uint8_t { Black = 0, White = 1 };

constexpr Color opponent(Color c) { return c == Color::Black ? Color::White : Color::Black; }
constexpr std::uint8_t color_index(Color c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t cell_value(Color c) {
  return static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) + 1);
}
// "black" or "white", for logs.
std::string_view to_string(Color c);
// The SGF colour letter: "B" or "W".
std::string_view sgf_letter(Color c);
// Reads an SGF colour: trimmed; "B"/"b" black, "W"/"w" white; anything else none.
std::optional<Color> color_from_sgf(std::string_view text);

// The 25 column letters of engine vertex names (no I).
inline constexpr std::string_view GTP_COLUMNS = "ABCDEFGHJKLMNOPQRSTUVWXYZ";

// A board point; it belongs to a board when x < width and y < height.
struct Point {
  std::uint8_t x = 0;
  std::uint8_t y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;

  // Engine vertex name: column letter then the row counted from 1 at the bottom. x must be at
  // most 24 (a larger column is a programming error).
  static std::string gtp_name(std::uint8_t x, std::uint8_t y, std::uint8_t board_height);
  std::string gtp_name(std::uint8_t board_height) const { return gtp_name(x, y, board_height); }
  // gtp_name of the point, or "pass" when there is none.
  static std::string gtp_name_opt(std::optional<Point> point, std::uint8_t board_height);

  // Two SGF letters (a..z, A..Z): (3, 3) is "dd". Coordinates must be below 52.
  static std::string to_sgf(std::uint8_t x, std::uint8_t y);
  std::string to_sgf() const { return to_sgf(x, y); }

  // The points of SGF point lists (single points and "ab:cd" rectangles, expanded row by row);
  // malformed values and points off the board contribute nothing; duplicates stay.
  static std::vector<Point> list_from_sgf(std::span<const std::string> values, std::uint8_t width,
                                          std::uint8_t height);
  // An LB value "ab:text": the point (may lie off the board) and the text after the first colon.
  static std::optional<std::pair<Point, std::string>> label_from_sgf(std::string_view value);
};

// Orders points by row, then column (reading order), as sorted point lists are written.
constexpr bool reading_order_less(const Point& a, const Point& b) {
  return a.y != b.y ? a.y < b.y : a.x < b.x;
}

// What a written vertex or SGF move value names.
enum class VertexKind : std::uint8_t { Pass, Point, Invalid };
struct Vertex {
  VertexKind kind = VertexKind::Invalid;
  Point point{};  // meaningful for VertexKind::Point

  static constexpr Vertex pass() { return {VertexKind::Pass, {}}; }
  static constexpr Vertex at(Point p) { return {VertexKind::Point, p}; }
  static constexpr Vertex invalid() { return {VertexKind::Invalid, {}}; }
  constexpr bool is_pass() const { return kind == VertexKind::Pass; }
  constexpr bool is_point() const { return kind == VertexKind::Point; }
  constexpr bool is_invalid() const { return kind == VertexKind::Invalid; }
  friend constexpr bool operator==(const Vertex&, const Vertex&) = default;
};

// A move: a colour and an optional point (no point is a pass).
struct Move {
  Color color = Color::Black;
  std::optional<Point> point;

  static constexpr Move play(Color c, Point p) { return {c, p}; }
  static constexpr Move pass(Color c) { return {c, std::nullopt}; }
  constexpr bool is_pass() const { return !point.has_value(); }
  friend constexpr bool operator==(const Move&, const Move&) = default;

  // Point::to_sgf of the point, or "" for a pass.
  static std::string to_sgf_value(std::optional<Point> point);
  // "" is a pass; "tt" is a pass when both sides are at most 19; two letters naming a point on
  // the board are that point; anything else is invalid. Not trimmed.
  static Vertex from_sgf_value(std::string_view value, std::uint8_t width, std::uint8_t height);
  // Reads an engine vertex ("D4", "d4", " pass "): pass, a point on the board, or invalid.
  static Vertex from_gtp(std::string_view text, std::uint8_t width, std::uint8_t height);
};

// A rectangle of points, corners included, x0 <= x1 and y0 <= y1.
struct PointRect {
  std::uint8_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  // The rectangle spanned by two corner points, in any order.
  static constexpr PointRect spanning(Point a, Point b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x,
            a.y < b.y ? b.y : a.y};
  }
  constexpr bool contains(Point p) const {
    return x0 <= p.x && p.x <= x1 && y0 <= p.y && p.y <= y1;
  }
  // In at least one include rectangle (or the include list is empty) and in no exclude rectangle.
  static bool any_contains(std::span<const PointRect> include, std::span<const PointRect> exclude,
                           Point p);
  friend constexpr bool operator==(const PointRect&, const PointRect&) = default;
};

// SZ value: "19", " 9 ", "19:13", "+19"; each side 2..52, else none.
std::optional<std::pair<std::uint8_t, std::uint8_t>> parse_board_size(std::string_view text);
// Trimmed optional sign and decimal digits that fit a signed 64-bit integer, else none.
std::optional<std::int64_t> parse_sgf_integer(std::string_view text);
// A finite real in decimal notation (optional sign, fraction, exponent); trimmed. No inf/nan.
std::optional<double> parse_sgf_real(std::string_view text);

// The star points of a square 9, 13 or 19 board in placement order, the first `count` (2..9);
// empty for any other board or count. Also the fixed handicap stones.
std::vector<Point> hoshi_points(std::uint8_t width, std::uint8_t height, std::uint32_t count);

// A whole komi without a fraction ("7", "-3"), any other in its shortest exact form ("6.5").
std::string format_komi(double komi);

}  // namespace tavro::game

template <>
struct std::hash<tavro::game::Point> {
  std::size_t operator()(const tavro::game::Point& p) const noexcept {
    return (static_cast<std::size_t>(p.y) << 8) | p.x;
  }
};
