/*
 * Judges dead stones from an ownership grid and scores a position. The two functions share no
 * state: the guess only reads a board, while the score takes its dead stones from the points
 * recorded on the node.
 */
#include "app/board/count_score.h"

#include "app/files/counting_figure.h"
#include "review/counting.h"

namespace tavro::app::board {

DeadGuess dead_guess(const game::Board& board, std::span<const float> ownership, float threshold) {
  DeadGuess out;
  const std::size_t w = board.width(), h = board.height();
  // The grid is read row by row, y * w + x, so another size yields no guess.
  if (ownership.size() != w * h) return out;
  std::vector<bool> seen(w * h, false);
  for (std::uint8_t y = 0; y < h; ++y) {
    for (std::uint8_t x = 0; x < w; ++x) {
      const game::Point p{x, y};
      const std::optional<game::Color> cell = board.color_at(p);
      if (!cell || seen[y * w + x]) continue;
      const auto group = board.group_at(p);
      double sum = 0;
      for (auto q : group) {
        seen[std::size_t(q.y) * w + q.x] = true;
        sum += ownership[std::size_t(q.y) * w + q.x];
      }
      const double mean = sum / static_cast<double>(group.size());
      // Positive ownership favours Black. With a threshold of 0.7, a black group averaging -0.8 is
      // guessed dead, and so is a white one averaging 0.8.
      const double for_owner = *cell == game::Color::Black ? mean : -mean;
      if (for_owner <= -threshold) {
        out.points.insert(out.points.end(), group.begin(), group.end());
        ++out.groups;
      }
    }
  }
  return out;
}

std::optional<goscorer::Score> count_score(const game::Game& game, game::NodeKey node,
                                           CountChoice choice) {
  if (!game.is_attached(node)) return std::nullopt;
  auto board = game.board_at(node);
  if (!board) return std::nullopt;
  const auto dead = game.territory_points(node);
  if (choice == CountChoice::ByRules)
    return review::score_with_handicap(*board, dead, game.rules(), game.handicap(), game.komi());
  // Area goes in as false; the handicap bonus still follows the game's rules.
  return review::score(*board, dead, choice == CountChoice::Territory, game.komi(),
                       files::handicap_bonus(game.rules(), game.handicap()));
}

}  // namespace tavro::app::board
