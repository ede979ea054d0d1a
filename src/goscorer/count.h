#pragma once
// goscorer/count.h: counting a finished position into a Score and a result text.
//
// The game model's board converts itself into a CountBoard (size, cells row-major with
// 0 empty, 1 black, 2 white, and the capture counts) and calls count() or count_by_rules().
//   auto s = goscorer::count(board, dead, goscorer::Counting::Territory, 6.5, 0.0);
//   s.result_text();   // "B+3.5", "W+12", "Jigo"

#include <cstdint>
#include <string>
#include <vector>

namespace tavro::goscorer {

struct Point {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
  friend auto operator<=>(const Point&, const Point&) = default;
};

struct CountBoard {
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  std::vector<std::uint8_t> cells;   // index y * width + x
  std::uint32_t black_captures = 0;  // white stones Black captured during the game
  std::uint32_t white_captures = 0;  // black stones White captured during the game

  [[nodiscard]] std::uint8_t at(Point p) const { return cells[std::size_t(p.y) * width + p.x]; }
};

enum class Counting : std::uint8_t { Area, Territory };

// How a rule set gives White points for Black's handicap stones.
enum class HandicapBonus : std::uint8_t { Zero, N, NMinusOne };

// The named rule sets of the game model, in its order, plus Custom.
enum class NamedRules : std::uint8_t {
  Japanese,
  Chinese,
  Korean,
  Aga,
  TrompTaylor,
  NewZealand,
  StoneScoring,
  Ing
};

struct CountingRules {
  Counting counting = Counting::Territory;
  HandicapBonus bonus = HandicapBonus::Zero;
};

// Territory for Japanese and Korean, area for the rest; bonus N for Chinese and Ing, N-1 for AGA.
[[nodiscard]] CountingRules counting_rules(NamedRules rules);

// White's bonus for that many handicap stones (0 below two stones).
[[nodiscard]] double handicap_bonus(HandicapBonus bonus, unsigned handicap_stones);

struct Score {
  std::vector<Point> black_points;  // counted for Black and not a living black stone
  std::vector<Point> white_points;
  std::vector<Point> seki_points;  // territory counting: empty points in a seki group
  std::vector<Point> dame_points;  // territory counting: empty points reached by both colours
  double black_stones = 0;         // area: living stones; territory: prisoners
  double white_stones = 0;
  double black_total = 0;
  double white_total = 0;
  double komi = 0;
  double handicap_bonus = 0;
  bool territory_scoring = false;

  // "B+6.5", "W+12", or "Jigo" when the margin after komi and bonus is below 1e-9.
  [[nodiscard]] std::string result_text() const;

  // The points to write as that colour's territory (TB for black = 1, TW for white = 2). Dead
  // stones keep their mark only where this count gave the point to that colour, so the marks
  // always agree with the count.
  [[nodiscard]] static std::vector<Point> territory_marks(const std::vector<Point>& dead,
                                                          const CountBoard& board,
                                                          const std::vector<Point>& counted,
                                                          std::uint8_t colour);
};

[[nodiscard]] Score count(const CountBoard& board, const std::vector<Point>& dead,
                          Counting counting, double komi, double handicap_bonus);

[[nodiscard]] Score count_by_rules(const CountBoard& board, const std::vector<Point>& dead,
                                   CountingRules rules, unsigned handicap_stones, double komi);

// A whole number without fraction (7, -3), anything else in its shortest exact decimal form (6.5).
[[nodiscard]] std::string format_points(double value);

}  // namespace tavro::goscorer
