#pragma once
// game/board.h: a Go position as an immutable value.
// Cells in row-major order (0 empty, 1 black, 2 white), a Zobrist hash of the stones, the
// captures of each side and the ko point left by the last single-stone capture. Boards are 1..52
// points on a side; the game refuses records larger than 25x25.
//   Board b = Board::empty(19, 19);
//   auto next = b.play(Color::Black, {3, 3}, RuleSet{RuleSetKind::Japanese}, {});
//   if (!next) { /* next.error() is an IllegalMove */ }

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/point.h"
#include "game/rules.h"

namespace tavro::game {

// Why Board::play refuses a move, in the order the checks run: OffBoard, Occupied, Ko, Suicide,
// Superko (the declaration order is the order of the error texts).
enum class IllegalMove : std::uint8_t { Occupied, Suicide, Ko, Superko, OffBoard };
// "occupied", "suicide", "ko", "superko", "off-board".
std::string_view to_string(IllegalMove reason);

// Zobrist values are uniformly random, so they hash as themselves.
struct PositionHashHasher {
  std::size_t operator()(std::uint64_t h) const noexcept {
    return static_cast<std::size_t>(h ^ (h >> 32));
  }
};
// The earlier positions of a line that superko compares against; empty switches it off.
using PositionHashes = std::unordered_set<std::uint64_t, PositionHashHasher>;

class Board {
 public:
  // An empty 19x19 board.
  Board() : Board(19, 19) {}
  // Every cell empty, hash 0, no captures, no ko point. Sides 1..52 (asserted).
  Board(std::uint8_t width, std::uint8_t height);
  static Board empty(std::uint8_t width, std::uint8_t height) { return Board(width, height); }

  std::uint8_t width() const { return width_; }
  std::uint8_t height() const { return height_; }
  std::uint64_t hash() const { return hash_; }
  std::optional<Point> ko() const { return ko_; }
  // Stones captured by that colour (its prisoners).
  std::uint32_t captures(Color c) const { return captures_[color_index(c)]; }
  const std::array<std::uint32_t, 2>& captures() const { return captures_; }
  std::span<const std::uint8_t> cells() const { return cells_; }

  bool contains(Point p) const { return p.x < width_ && p.y < height_; }
  // The cell value at a point on the board (0 empty, 1 black, 2 white).
  std::uint8_t at(Point p) const { return cells_[index(p)]; }
  std::optional<Color> color_at(Point p) const;
  // True when no cell holds a stone (also for a board without cells).
  bool is_empty() const;
  std::size_t stone_count(Color c) const;

  // The position after a pass: the ko point cleared.
  Board pass() const;
  // Plays a move under the rules. `earlier` are the positions superko compares with (empty: no
  // superko check). The receiver is unchanged.
  std::expected<Board, IllegalMove> play(Color color, Point point, const RuleSet& rules,
                                         const PositionHashes& earlier) const;
  // Places the stone whatever the rules say (for illegal record moves): captures around it, then
  // removes its own chain if it has no liberty. No capture counts, no ko point.
  Board play_forced(Color color, Point point) const;
  // The point set to a cell value (0, 1, 2), hash updated, captures kept, ko cleared. The point
  // must lie on the board.
  Board with_stone(std::uint8_t cell, Point point) const;

  // Setup stones as a record places them: first every `empty` point is emptied, then the
  // `black` and `white` points get their stones (a stone replaced, the hash updated). Ko cleared,
  // captures kept, no captures made. Points must lie on the board.
  Board with_setup(std::span<const Point> empty, std::span<const Point> black,
                   std::span<const Point> white) const;

  // The chain at the point, the start first; empty for an empty point (and, defensively, for a
  // point off the board, as are group_at and liberty_count).
  std::vector<Point> chain(Point point) const;
  // The stones of the point's colour reachable through that colour and empty points.
  std::vector<Point> group_at(Point point) const;
  // Distinct empty neighbours of the chain at the point; 0 for an empty point.
  std::uint32_t liberty_count(Point point) const;

  // The stones of `first` then `second` that lie on the board and hold a stone, each once.
  std::vector<Point> stones_among(std::span<const Point> first,
                                  std::span<const Point> second) const;

  // Builds a position from a diagram of the program's own: "X", "x", "#" black, "O", "o" white,
  // anything else empty; blank lines dropped, rows trimmed. A malformed diagram is fatal.
  static Board from_ascii(std::string_view text);
  // One row per line from the top: "." empty, "X" black, "O" white.
  std::vector<std::string> text_rows() const;

  friend bool operator==(const Board&, const Board&) = default;

 private:
  std::size_t index(Point p) const { return static_cast<std::size_t>(p.y) * width_ + p.x; }
  void put(std::size_t idx, std::uint8_t cell);
  std::uint32_t capture_around(std::size_t idx, std::uint8_t colour_cell);
  bool chain_has_liberty(std::size_t idx) const;
  std::uint32_t remove_chain(std::size_t idx);

  std::vector<std::uint8_t> cells_;
  std::uint64_t hash_ = 0;
  std::array<std::uint32_t, 2> captures_{0, 0};
  std::optional<Point> ko_;
  std::uint8_t width_ = 0;
  std::uint8_t height_ = 0;
};

}  // namespace tavro::game
