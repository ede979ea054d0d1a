/*
 * Turns a finished position into totals for both sides and a result text. count() copies the board
 * into grids, lets the scorer assign an owner to each point, then collects points and stones in
 * one pass over the board. Territory and area counting share that pass and differ in the scorer
 * called and in what counts as stones. count_by_rules() only resolves the handicap bonus first;
 * komi and bonus stay out of the totals and are applied in result_text().
 */
#include "goscorer/count.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_set>

#include "goscorer/goscorer.h"

namespace tavro::goscorer {

CountingRules counting_rules(NamedRules rules) {
  switch (rules) {
    case NamedRules::Japanese:
    case NamedRules::Korean:
      return {Counting::Territory, HandicapBonus::Zero};
    case NamedRules::Chinese:
    case NamedRules::Ing:
      return {Counting::Area, HandicapBonus::N};
    case NamedRules::Aga:
      return {Counting::Area, HandicapBonus::NMinusOne};
    case NamedRules::TrompTaylor:
    case NamedRules::NewZealand:
    case NamedRules::StoneScoring:
      return {Counting::Area, HandicapBonus::Zero};
  }
  return {};
}

double handicap_bonus(HandicapBonus bonus, unsigned handicap_stones) {
  // A single handicap stone earns nothing under any rule: 1 stone with N gives 0, while 4 stones
  // with NMinusOne give 3.
  if (handicap_stones < 2) return 0;
  switch (bonus) {
    case HandicapBonus::Zero:
      return 0;
    case HandicapBonus::N:
      return handicap_stones;
    case HandicapBonus::NMinusOne:
      return handicap_stones - 1.0;
  }
  return 0;
}

std::string format_points(double value) {
  if (value == 0) return "0";  // also -0
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc{}) return "0";
  return std::string(buf, end);
}

std::string Score::result_text() const {
  // Komi and bonus both count for White: 45 against 38 with komi 6.5 and no bonus leaves 0.5,
  // written "B+0.5".
  double m = black_total - white_total - komi - handicap_bonus;
  if (std::fabs(m) < 1e-9) return "Jigo";
  if (m > 0) return "B+" + format_points(m);
  return "W+" + format_points(-m);
}

namespace {

// Packs y above the low byte so that no two points collide: x 3, y 2 gives 2 * 256 + 3 = 515.
std::uint32_t key(Point p) { return (std::uint32_t(p.y) << 8) | p.x; }

}  // namespace

Score count(const CountBoard& board, const std::vector<Point>& dead, Counting counting, double komi,
            double bonus) {
  Score s;
  s.komi = komi;
  s.handicap_bonus = bonus;
  s.territory_scoring = counting == Counting::Territory;
  const int w = board.width, h = board.height;
  std::unordered_set<std::uint32_t> dead_set;
  // The set drops duplicates, and off-board entries have no effect because only board points are
  // looked up.
  for (Point p : dead) dead_set.insert(key(p));

  StoneGrid stones(h, StoneRow(w, 0));
  DeadGrid dead_grid(h, DeadRow(w, false));
  std::vector<std::uint8_t> is_dead(std::size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      Point p{std::uint8_t(x), std::uint8_t(y)};
      std::uint8_t v = board.at(p);
      stones[y][x] = v;
      // An entry of the dead list that lies on an empty point is ignored here.
      bool d = v != 0 && dead_set.contains(key(p));
      dead_grid[y][x] = d;
      is_dead[std::size_t(y) * w + x] = d;
    }
  }

  std::vector<std::uint8_t> owner(std::size_t(w) * h, 0);
  if (s.territory_scoring) {
    // If the scorer returns no result, owner stays 0 throughout, so no points are counted and the
    // totals hold only prisoners.
    auto result = score(stones, dead_grid, false);
    if (result) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const PointScore& ps = (*result)[y][x];
          owner[std::size_t(y) * w + x] = ps.owner;
          if (stones[y][x] != 0) continue;
          Point p{std::uint8_t(x), std::uint8_t(y)};
          if (ps.seki_colour != 0)
            s.seki_points.push_back(p);
          else if (ps.outside_regions)
            s.dame_points.push_back(p);
        }
      }
    }
  } else {
    auto result = area_owners(stones, dead_grid);
    if (result) {
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) owner[std::size_t(y) * w + x] = (*result)[y][x];
      }
    }
  }

  unsigned live_black = 0, live_white = 0, dead_black = 0, dead_white = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::size_t i = std::size_t(y) * w + x;
      std::uint8_t v = stones[y][x];
      bool living_black = v == 1 && !is_dead[i];
      bool living_white = v == 2 && !is_dead[i];
      Point p{std::uint8_t(x), std::uint8_t(y)};
      // Living stones of the owner are left out because area counting adds them separately below.
      // A dead black stone on White's point is listed, so under territory counting it brings White
      // two: the point here and the prisoner further down.
      if (owner[i] == 2 && !living_white) s.white_points.push_back(p);
      if (owner[i] == 1 && !living_black) s.black_points.push_back(p);
      if (living_black) ++live_black;
      if (living_white) ++live_white;
      if (v == 1 && is_dead[i]) ++dead_black;
      if (v == 2 && is_dead[i]) ++dead_white;
    }
  }
  if (s.territory_scoring) {
    // Prisoners are the stones taken in play plus those dead on the board: 4 captures and 3 dead
    // white stones give Black 7.
    s.black_stones = double(dead_white) + board.black_captures;
    s.white_stones = double(dead_black) + board.white_captures;
  } else {
    s.black_stones = live_black;
    s.white_stones = live_white;
  }
  s.black_total = double(s.black_points.size()) + s.black_stones;
  s.white_total = double(s.white_points.size()) + s.white_stones;
  return s;
}

Score count_by_rules(const CountBoard& board, const std::vector<Point>& dead, CountingRules rules,
                     unsigned handicap_stones, double komi) {
  return count(board, dead, rules.counting, komi, handicap_bonus(rules.bonus, handicap_stones));
}

std::vector<Point> Score::territory_marks(const std::vector<Point>& dead, const CountBoard& board,
                                          const std::vector<Point>& counted, std::uint8_t colour) {
  auto on_board = [&](Point p) { return p.x < board.width && p.y < board.height; };
  std::vector<Point> stones;
  for (Point p : dead) {
    // at() indexes the cells without a bounds check, so the board test has to come first.
    if (on_board(p) && board.at(p) != 0) stones.push_back(p);
  }
  auto is_dead = [&](Point p) {
    return std::find(stones.begin(), stones.end(), p) != stones.end();
  };
  std::vector<Point> out;
  for (Point p : counted) {
    // Dead stones are dropped here and decided separately below, where the colour of the stone is
    // checked too.
    if (!is_dead(p)) out.push_back(p);
  }
  // A dead stone is marked only where the count gave its point to this colour: a dead stone the
  // count left to nobody (in seki or dame) would otherwise be marked against the written result.
  for (Point p : stones) {
    if (board.at(p) != colour && std::find(counted.begin(), counted.end(), p) != counted.end()) {
      out.push_back(p);
    }
  }
  // Sorting by row and then column also brings duplicates together, which unique needs; a stone
  // listed twice in dead would otherwise be marked twice.
  std::sort(out.begin(), out.end(),
            [](Point a, Point b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace tavro::goscorer
