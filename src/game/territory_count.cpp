/*
 * Counts territory either through an installed counter or, when none is set, through a flood fill
 * over empty points. Callers enter by count_territory, which copies the shared counter under a
 * mutex and then runs the copy. The fallback works on its own copy of the cells: it lifts the dead
 * stones, groups empty points into regions, then gives each region to the one colour it touches.
 * It ignores rules, komi and handicap.
 */
#include "game/territory_count.h"

#include <mutex>

namespace tavro::game {

namespace {

std::mutex& counter_mutex() {
  static std::mutex m;
  return m;
}

TerritoryCounter& installed() {
  static TerritoryCounter counter;
  return counter;
}

}  // namespace

void set_territory_counter(TerritoryCounter counter) {
  std::lock_guard lock(counter_mutex());
  installed() = std::move(counter);
}

TerritoryCount count_territory(const Board& board, std::span<const Point> dead,
                               const RuleSet& rules, double komi, std::uint32_t handicap) {
  TerritoryCounter counter;
  {
    // The lock covers only the copy. Running the counter under it would deadlock if the counter
    // itself called set_territory_counter, and would make concurrent counts wait for each other.
    std::lock_guard lock(counter_mutex());
    counter = installed();
  }
  if (counter) return counter(board, dead, rules, komi, handicap);
  return flood_fill_count(board, dead);
}

TerritoryCount flood_fill_count(const Board& board, std::span<const Point> dead) {
  const std::size_t w = board.width(), h = board.height();
  std::vector<std::uint8_t> cells(board.cells().begin(), board.cells().end());
  std::vector<bool> is_dead(cells.size(), false);
  for (Point p : dead) {
    // The bounds test must come before the index is used. A point listed twice is harmless, since
    // its cell is already 0 the second time.
    if (board.contains(p) && cells[p.y * w + p.x] != 0) {
      is_dead[p.y * w + p.x] = true;
      cells[p.y * w + p.x] = 0;
    }
  }
  TerritoryCount out;
  std::vector<int> region(cells.size(), -1);
  std::vector<std::size_t> stack, members;
  int next_region = 0;
  std::vector<std::uint8_t> owner_of;
  for (std::size_t start = 0; start < cells.size(); ++start) {
    if (cells[start] != 0 || region[start] >= 0) continue;
    bool touches_black = false, touches_white = false;
    members.clear();
    stack.push_back(start);
    region[start] = next_region;
    while (!stack.empty()) {
      std::size_t cur = stack.back();
      stack.pop_back();
      members.push_back(cur);
      std::size_t x = cur % w, y = cur / w;
      auto visit = [&](std::size_t n) {
        if (cells[n] == 1)
          touches_black = true;
        else if (cells[n] == 2)
          touches_white = true;
        else if (region[n] < 0) {
          // Marked when pushed, not when popped, so a point with several empty neighbours enters
          // the stack once.
          region[n] = next_region;
          stack.push_back(n);
        }
      };
      if (x > 0) visit(cur - 1);
      if (x + 1 < w) visit(cur + 1);
      if (y > 0) visit(cur - w);
      if (y + 1 < h) visit(cur + w);
    }
    // A region touching both colours, or neither as on an empty board, gets owner 0 and appears in
    // neither list.
    owner_of.push_back(touches_black && !touches_white   ? 1
                       : touches_white && !touches_black ? 2
                                                         : 0);
    ++next_region;
  }
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (region[i] < 0) continue;
    Point p{static_cast<std::uint8_t>(i % w), static_cast<std::uint8_t>(i / w)};
    std::uint8_t owner = owner_of[static_cast<std::size_t>(region[i])];
    if (owner == 1)
      out.black_points.push_back(p);
    else if (owner == 2)
      out.white_points.push_back(p);
  }
  return out;
}

}  // namespace tavro::game
