/*
 * Translates boards and points between the game model and the scorer, which does the actual
 * counting. Calls narrow towards one place: the rule set is turned into a counting kind and a
 * bonus, then the board and dead stones are converted and counted. Once the counter is installed,
 * the game model's own territory count takes the same path.
 */
#include "review/counting.h"

#include "game/territory_count.h"

namespace tavro::review {

namespace {

std::vector<goscorer::Point> points_of(std::span<const game::Point> points) {
  std::vector<goscorer::Point> out;
  out.reserve(points.size());
  for (const game::Point& p : points) out.push_back({p.x, p.y});
  return out;
}

std::vector<game::Point> game_points(const std::vector<goscorer::Point>& points) {
  std::vector<game::Point> out;
  out.reserve(points.size());
  for (const goscorer::Point& p : points) out.push_back(game::Point{p.x, p.y});
  return out;
}

}  // namespace

goscorer::CountBoard count_board_of(const game::Board& board) {
  goscorer::CountBoard b;
  b.width = board.width();
  b.height = board.height();
  // Cell values are copied unchanged, so the game board and the scorer must agree on what each
  // value and the cell order mean. The copy doesn't follow later moves on the board.
  b.cells.assign(board.cells().begin(), board.cells().end());
  b.black_captures = board.captures(game::Color::Black);
  b.white_captures = board.captures(game::Color::White);
  return b;
}

// The dead stones stay on the converted board and go to the scorer as a separate list, so the
// caller's board is left untouched.
goscorer::Score score(const game::Board& board, std::span<const game::Point> dead, bool territory,
                      double komi, double handicap_bonus) {
  return goscorer::count(count_board_of(board), points_of(dead),
                         territory ? goscorer::Counting::Territory : goscorer::Counting::Area, komi,
                         handicap_bonus);
}

goscorer::Score score_with_handicap(const game::Board& board, std::span<const game::Point> dead,
                                    const game::RuleSet& rules, std::uint32_t handicap_stones,
                                    double komi) {
  // The bonus is worked out here from the rules and the stone count, so komi must be passed
  // without it or it would count twice.
  return score(board, dead, rules.territory_scoring(), komi,
               static_cast<double>(rules.white_handicap_bonus(handicap_stones)));
}

std::vector<game::Point> territory_marks(std::span<const game::Point> dead,
                                         const game::Board& board,
                                         const std::vector<goscorer::Point>& counted,
                                         game::Color colour) {
  return game_points(goscorer::Score::territory_marks(
      points_of(dead), count_board_of(board), counted, colour == game::Color::Black ? 1 : 2));
}

void install_territory_counter() {
  // The lambda captures nothing, so it depends on no object's lifetime and can stay installed.
  game::set_territory_counter([](const game::Board& board, std::span<const game::Point> dead,
                                 const game::RuleSet& rules, double komi, std::uint32_t handicap) {
    // Komi and handicap arrive in the opposite order to the one score_with_handicap takes. Both
    // are numbers that convert silently, so a swap here would still compile.
    goscorer::Score s = score_with_handicap(board, dead, rules, handicap, komi);
    game::TerritoryCount count;
    // Only the two point lists go back to the game model; the rest of the score is dropped.
    count.black_points = game_points(s.black_points);
    count.white_points = game_points(s.white_points);
    return count;
  });
}

}  // namespace tavro::review
