/*
 * Implements Go positions as values: the operations that change a position copy the board, edit
 * the copy and return it, so the receiver stays as it was. After construction cells are written
 * only through put, which keeps the hash in step with the stones. A move passes the cheap refusals
 * first, then places its stone, captures, settles the ko point, tests for suicide and last
 * compares the resulting hash for superko. The walks over chains share one scratch area per
 * thread, so one walk must be finished before the next one starts.
 */
#include "game/board.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>

#include "base/log.h"
#include "base/text.h"
#include "game/text_util.h"
#include "game/zobrist.h"

namespace tavro::game {

std::string_view to_string(IllegalMove reason) {
  switch (reason) {
    case IllegalMove::Occupied:
      return "occupied";
    case IllegalMove::Suicide:
      return "suicide";
    case IllegalMove::Ko:
      return "ko";
    case IllegalMove::Superko:
      return "superko";
    case IllegalMove::OffBoard:
      return "off-board";
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, so
  // compilers can warn when a new enumerator is left out.
  return "occupied";
}

namespace {

// With sides of 52 this is 2704 cells, so a cell index fits the 16-bit entries of the walk stack.
constexpr std::size_t MAX_CELLS = zobrist::SIDE * zobrist::SIDE;

// Scratch space for the walks: a visit stamp per cell (a new stamp per walk, so nothing needs
// clearing) and an explicit stack. One per thread, so boards can be played from any thread.
struct Scratch {
  std::array<std::uint32_t, MAX_CELLS> mark{};
  std::array<std::uint16_t, MAX_CELLS> stack{};
  std::uint32_t stamp = 0;

  std::uint32_t next() {
    // A mark of 0 means "never visited". When the counter wraps, the old marks are cleared and
    // counting restarts at 1; otherwise a mark left by a walk long ago could equal the new stamp
    // and its cell would be skipped.
    if (++stamp == 0) {
      mark.fill(0);
      stamp = 1;
    }
    return stamp;
  }
};

// Callers get a reference to the same object each time. chain_has_liberty returns before
// remove_chain starts in capture_around, so the two never use the stack at once; a walk that
// called another from inside its loop would have its stack overwritten.
Scratch& scratch() {
  thread_local Scratch s;
  return s;
}

// The table is laid out with a row length of SIDE, not of the board, so a point has the same value
// on boards of different widths. On a 19-wide board index 20 is x 1, y 1, which gives entry (52 +
// 1) * 2 = 106 for black and 107 for white. The cell must be 1 or 2; an empty cell has no entry.
inline std::uint64_t zvalue(std::size_t idx, std::uint8_t width, std::uint8_t cell) {
  std::size_t x = idx % width, y = idx / width;
  return zobrist::values()[(y * zobrist::SIDE + x) * 2 + (cell - 1)];
}

// Calls f(neighbour index) for the orthogonal neighbours in the order left, right, up, down.
template <class F>
inline void for_neighbours(std::size_t idx, std::uint8_t w, std::uint8_t h, F&& f) {
  // The edge tests stop a step from running into the next row: on a 9-wide board index 8 is the
  // end of the first row, and index 9, though a valid cell, is not its neighbour.
  std::size_t x = idx % w;
  std::size_t y = idx / w;
  if (x > 0) f(idx - 1);
  if (x + 1 < w) f(idx + 1);
  if (y > 0) f(idx - w);
  if (y + 1 < h) f(idx + w);
}

}  // namespace

Board::Board(std::uint8_t width, std::uint8_t height)
    : cells_(static_cast<std::size_t>(width) * height, 0), width_(width), height_(height) {
  // The walks and zvalue index fixed-size arrays without checks of their own and rely on this
  // limit.
  if (width > zobrist::SIDE || height > zobrist::SIDE)
    TAVRO_FATAL(fmt::format("Board: a board of {}x{} is larger than 52x52", width, height));
}

std::optional<Color> Board::color_at(Point p) const {
  std::uint8_t c = at(p);
  if (c == 1) return Color::Black;
  if (c == 2) return Color::White;
  return std::nullopt;
}

bool Board::is_empty() const {
  return std::all_of(cells_.begin(), cells_.end(), [](std::uint8_t c) { return c == 0; });
}

std::size_t Board::stone_count(Color c) const {
  return static_cast<std::size_t>(std::count(cells_.begin(), cells_.end(), cell_value(c)));
}

// XOR undoes itself, so the old stone's value is taken out and the new one's put in without
// rehashing the board. The hash then depends only on which stones stand where, not on the order
// they came in, which is what lets superko compare positions. Captures and the ko point are not
// part of it.
void Board::put(std::size_t idx, std::uint8_t cell) {
  std::uint8_t old = cells_[idx];
  if (old != 0) hash_ ^= zvalue(idx, width_, old);
  cells_[idx] = cell;
  if (cell != 0) hash_ ^= zvalue(idx, width_, cell);
}

// Flood-fills the chain and stops at the first stone with an empty neighbour. The start must hold
// a stone. Cells are marked when pushed, not when popped, so none is pushed twice and the stack
// cannot outgrow MAX_CELLS.
bool Board::chain_has_liberty(std::size_t start) const {
  Scratch& s = scratch();
  const std::uint32_t stamp = s.next();
  const std::uint8_t colour = cells_[start];
  std::size_t top = 0;
  s.stack[top++] = static_cast<std::uint16_t>(start);
  s.mark[start] = stamp;
  while (top > 0) {
    std::size_t cur = s.stack[--top];
    bool found = false;
    for_neighbours(cur, width_, height_, [&](std::size_t n) {
      std::uint8_t c = cells_[n];
      if (c == 0) {
        found = true;
      } else if (c == colour && s.mark[n] != stamp) {
        s.mark[n] = stamp;
        s.stack[top++] = static_cast<std::uint16_t>(n);
      }
    });
    if (found) return true;
  }
  return false;
}

std::uint32_t Board::remove_chain(std::size_t start) {
  Scratch& s = scratch();
  // Read before the first put, which empties the start. The start must hold a stone: with colour 0
  // the emptied cells would go on matching and the walk would not end.
  const std::uint8_t colour = cells_[start];
  std::uint32_t removed = 0;
  std::size_t top = 0;
  s.stack[top++] = static_cast<std::uint16_t>(start);
  put(start, 0);
  while (top > 0) {
    std::size_t cur = s.stack[--top];
    ++removed;
    for_neighbours(cur, width_, height_, [&](std::size_t n) {
      if (cells_[n] == colour) {
        put(n, 0);  // emptied as it is pushed, so it is never pushed twice
        s.stack[top++] = static_cast<std::uint16_t>(n);
      }
    });
  }
  return removed;
}

std::uint32_t Board::capture_around(std::size_t idx, std::uint8_t colour_cell) {
  const std::uint8_t other = colour_cell == 1 ? 2 : 1;
  std::uint32_t captured = 0;
  std::size_t last_captured = 0;
  for_neighbours(idx, width_, height_, [&](std::size_t n) {
    // Two neighbours may belong to the same chain. Once it is removed through the first, the
    // second is empty and fails the colour test, so its stones are counted once.
    if (cells_[n] == other && !chain_has_liberty(n)) {
      captured += remove_chain(n);
      last_captured = n;
    }
  });
  if (captured == 1)
    ko_ = Point{static_cast<std::uint8_t>(last_captured % width_),
                static_cast<std::uint8_t>(last_captured / width_)};
  return captured;
}

Board Board::pass() const {
  Board next = *this;
  next.ko_.reset();
  return next;
}

std::expected<Board, IllegalMove> Board::play(Color color, Point point, const RuleSet& rules,
                                              const PositionHashes& earlier) const {
  if (point.x >= width_ || point.y >= height_) return std::unexpected(IllegalMove::OffBoard);
  const std::size_t idx = index(point);
  if (cells_[idx] != 0) return std::unexpected(IllegalMove::Occupied);
  // The ko point is the one left by the previous move and bars both colours alike. Rules without
  // simple ko pass over it and rely on the superko test at the end.
  if (ko_ && *ko_ == point && rules.uses_simple_ko()) return std::unexpected(IllegalMove::Ko);

  const std::uint8_t own = cell_value(color);
  Board next = *this;
  next.ko_.reset();
  next.put(idx, own);
  // capture_around records the last captured point as a candidate ko point; it is kept only in
  // the single-stone, single-liberty case below.
  const std::uint32_t captured = next.capture_around(idx, own);
  if (captured > 0) {
    next.captures_[color_index(color)] += captured;
    bool keeps_ko = false;
    // A ko needs a lone new stone whose one liberty is the point just captured, since only then
    // could the opponent retake exactly one stone and bring the position back. With a friendly
    // neighbour or a second liberty, the candidate point is dropped.
    if (captured == 1) {
      bool alone = true;
      std::uint32_t liberties = 0;
      for_neighbours(idx, width_, height_, [&](std::size_t n) {
        if (next.cells_[n] == own)
          alone = false;
        else if (next.cells_[n] == 0)
          ++liberties;
      });
      keeps_ko = alone && liberties == 1;
    }
    if (!keeps_ko) next.ko_.reset();
  } else {
    next.ko_.reset();
    // An empty point next to the new stone settles the matter without a walk; the chain is
    // searched only when there is none.
    bool has_liberty = false;
    for_neighbours(idx, width_, height_, [&](std::size_t n) {
      if (next.cells_[n] == 0) has_liberty = true;
    });
    if (!has_liberty && !next.chain_has_liberty(idx)) {
      // No rule set here allows the suicide of a single stone. A larger chain may go if the rules
      // permit, and its stones then count as prisoners of the opponent.
      bool single = true;
      for_neighbours(idx, width_, height_, [&](std::size_t n) {
        if (next.cells_[n] == own) single = false;
      });
      if (single || !rules.allows_multi_stone_suicide())
        return std::unexpected(IllegalMove::Suicide);
      next.captures_[color_index(opponent(color))] += next.remove_chain(idx);
    }
  }
  // Compared after captures and removals, so it is the final position that must be new. The hash
  // does not include the side to move.
  if (!earlier.empty() && rules.uses_superko() && earlier.contains(next.hash_))
    return std::unexpected(IllegalMove::Superko);
  return next;
}

Board Board::play_forced(Color color, Point point) const {
  Board next = with_stone(cell_value(color), point);
  const std::size_t idx = index(point);
  const std::uint8_t own = cell_value(color);
  const std::uint8_t other = own == 1 ? 2 : 1;
  // Opposing chains must go before the stone's own chain is tested, or a capturing move without
  // liberties of its own would remove itself.
  for_neighbours(idx, width_, height_, [&](std::size_t n) {
    if (next.cells_[n] == other && !next.chain_has_liberty(n)) next.remove_chain(n);
  });
  if (!next.chain_has_liberty(idx)) next.remove_chain(idx);
  next.ko_.reset();
  return next;
}

Board Board::with_stone(std::uint8_t cell, Point point) const {
  // A cell value above 2 ends here as well, because zvalue would read the entry of a neighbouring
  // point for it.
  if (!contains(point) || cell > 2) TAVRO_FATAL("Board::with_stone: the point is off the board");
  Board next = *this;
  next.put(index(point), cell);
  next.ko_.reset();
  return next;
}

Board Board::with_setup(std::span<const Point> empty, std::span<const Point> black,
                        std::span<const Point> white) const {
  Board next = *this;
  auto apply = [&](std::span<const Point> points, std::uint8_t cell) {
    for (Point p : points) {
      if (!contains(p)) TAVRO_FATAL("Board::with_setup: a point is off the board");
      next.put(index(p), cell);
    }
  };
  // The order decides when a point is listed twice: one given in both `black` and `white` ends up
  // white. Chains left without liberties stay on the board.
  apply(empty, 0);
  apply(black, 1);
  apply(white, 2);
  next.ko_.reset();
  return next;
}

std::vector<Point> Board::chain(Point point) const {
  std::vector<Point> out;
  if (!contains(point)) return out;
  const std::size_t start = index(point);
  const std::uint8_t colour = cells_[start];
  if (colour == 0) return out;
  Scratch& s = scratch();
  const std::uint32_t stamp = s.next();
  std::size_t top = 0;
  s.stack[top++] = static_cast<std::uint16_t>(start);
  s.mark[start] = stamp;
  while (top > 0) {
    std::size_t cur = s.stack[--top];
    out.push_back(
        Point{static_cast<std::uint8_t>(cur % width_), static_cast<std::uint8_t>(cur / width_)});
    for_neighbours(cur, width_, height_, [&](std::size_t n) {
      if (cells_[n] == colour && s.mark[n] != stamp) {
        s.mark[n] = stamp;
        s.stack[top++] = static_cast<std::uint16_t>(n);
      }
    });
  }
  return out;
}

// Empty points are walked through but not returned, and only opposing stones or the edge stop the
// walk. Two separate black chains on a board without white stones therefore come back as one
// group.
std::vector<Point> Board::group_at(Point point) const {
  std::vector<Point> out;
  if (!contains(point)) return out;
  const std::size_t start = index(point);
  const std::uint8_t colour = cells_[start];
  if (colour == 0) return out;
  Scratch& s = scratch();
  const std::uint32_t stamp = s.next();
  std::size_t top = 0;
  s.stack[top++] = static_cast<std::uint16_t>(start);
  s.mark[start] = stamp;
  while (top > 0) {
    std::size_t cur = s.stack[--top];
    if (cells_[cur] == colour)
      out.push_back(
          Point{static_cast<std::uint8_t>(cur % width_), static_cast<std::uint8_t>(cur / width_)});
    for_neighbours(cur, width_, height_, [&](std::size_t n) {
      if ((cells_[n] == colour || cells_[n] == 0) && s.mark[n] != stamp) {
        s.mark[n] = stamp;
        s.stack[top++] = static_cast<std::uint16_t>(n);
      }
    });
  }
  return out;
}

std::uint32_t Board::liberty_count(Point point) const {
  if (!contains(point)) return 0;
  const std::size_t start = index(point);
  const std::uint8_t colour = cells_[start];
  if (colour == 0) return 0;
  Scratch& s = scratch();
  const std::uint32_t stamp = s.next();
  std::size_t top = 0;
  std::uint32_t liberties = 0;
  s.stack[top++] = static_cast<std::uint16_t>(start);
  s.mark[start] = stamp;
  while (top > 0) {
    std::size_t cur = s.stack[--top];
    for_neighbours(cur, width_, height_, [&](std::size_t n) {
      if (s.mark[n] == stamp) return;
      // An empty cell is marked once counted, so a liberty touching two stones of the chain counts
      // once. It is not pushed, as the walk must stay within the chain.
      if (cells_[n] == 0) {
        s.mark[n] = stamp;
        ++liberties;
      } else if (cells_[n] == colour) {
        s.mark[n] = stamp;
        s.stack[top++] = static_cast<std::uint16_t>(n);
      }
    });
  }
  return liberties;
}

std::vector<Point> Board::stones_among(std::span<const Point> first,
                                       std::span<const Point> second) const {
  std::vector<Point> out;
  // Shared by both lists, so a point in `first` is not repeated from `second`.
  std::vector<bool> seen(cells_.size(), false);
  auto take = [&](std::span<const Point> list) {
    for (Point p : list) {
      if (!contains(p)) continue;
      std::size_t i = index(p);
      if (cells_[i] == 0 || seen[i]) continue;
      seen[i] = true;
      out.push_back(p);
    }
  };
  take(first);
  take(second);
  return out;
}

Board Board::from_ascii(std::string_view text) {
  std::vector<std::string_view> rows;
  std::size_t pos = 0;
  // The test is "<=" so that text ending in a newline gives one last empty line, which is dropped,
  // and an empty text still ends in the fatal message below.
  while (pos <= text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string_view line =
        text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = tavro::base::text::trim(line);
    if (!line.empty()) rows.push_back(line);
    if (nl == std::string_view::npos) break;
    pos = nl + 1;
  }
  if (rows.empty()) TAVRO_FATAL("Board::from_ascii: the diagram has no non-blank rows");
  // The first row sets the width. As rows are trimmed, an empty point at the end of a row needs a
  // visible character such as ".".
  const std::size_t width = rows[0].size();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].size() != width)
      TAVRO_FATAL(fmt::format("Board::from_ascii: row {} is {} wide, expected {}", i,
                              rows[i].size(), width));
  }
  if (width > zobrist::SIDE || rows.size() > zobrist::SIDE)
    TAVRO_FATAL("Board::from_ascii: the diagram is larger than 52x52");
  Board b(static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(rows.size()));
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < width; ++x) {
      char c = rows[y][x];
      std::uint8_t cell = (c == '#' || c == 'X' || c == 'x') ? 1 : (c == 'O' || c == 'o') ? 2 : 0;
      if (cell != 0) b.put(y * width + x, cell);
    }
  }
  return b;
}

// The rows joined by newlines can be read back by from_ascii with the same stones, but captures
// and the ko point are not written.
std::vector<std::string> Board::text_rows() const {
  std::vector<std::string> rows;
  rows.reserve(height_);
  for (std::size_t y = 0; y < height_; ++y) {
    std::string row;
    row.reserve(width_);
    for (std::size_t x = 0; x < width_; ++x) {
      std::uint8_t c = cells_[y * width_ + x];
      row += c == 1 ? 'X' : c == 2 ? 'O' : '.';
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace tavro::game
