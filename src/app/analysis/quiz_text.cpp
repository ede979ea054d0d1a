/*
 * Turns the quiz's numbers into localized status text. Losses are stored with positive meaning
 * worse, so both lines negate them before calling signed_points, and a loss of 1.5 reads as −1.5.
 * The wording lives in the message templates; this code supplies counts, yes/no flags and
 * ready-formatted points and vertices.
 */
#include "app/analysis/quiz_text.h"

#include <array>
#include <cmath>

#include "i18n/coordinates.h"
#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::analysis::quiz_text {
namespace {

// Indexed by class_index, worst class first; used only when the thresholds also number six.
constexpr std::array<const char*, 6> CLASS_KEYS{"blunder", "mistake", "inaccuracy",
                                                "minor",   "good",    "best"};

// A pass has no coordinates and gives an empty string, so the caller sends a separate pass flag.
std::string vertex_text(const review::Vertex& v, std::uint32_t size) {
  if (v.is_pass()) return {};
  return i18n::coordinates::vertex_name(i18n::coordinates::label_script(), v.x, v.y, size);
}

}  // namespace

std::string signed_points(double value) {
  // NaN needs the explicit test: it fails both comparisons and would otherwise print with a minus
  // sign. The 0.05 cutoff keeps 0.04 from showing as a signed zero.
  if (!std::isfinite(value) || std::abs(value) < 0.05) return i18n::units::decimal(0.0, 1);
  return std::string(value > 0 ? "+" : "\u2212") + i18n::units::decimal(std::abs(value), 1);
}

std::string tally_line(const quiz::QuizTally& tally) {
  if (tally.guesses == 0) return i18n::tr("review-quiz-empty");
  const double mean = -tally.total_loss / tally.guesses;
  return i18n::tr(
      "review-quiz-tally",
      {{"guesses", tally.guesses}, {"best", tally.best}, {"mean", signed_points(mean)}});
}

std::string outcome_line(const quiz::GuessVerdict& v, const review::MoveClasses& classes,
                         std::uint32_t board_size) {
  const std::size_t cls = v.class_index;
  const bool six = classes.thresholds.size() == CLASS_KEYS.size();
  // With any other number of thresholds the fixed keys would mislabel the class, so the key
  // becomes "other".
  std::string key = six && cls < CLASS_KEYS.size() ? CLASS_KEYS[cls] : "other";
  std::string name = cls < classes.names.size() ? classes.names[cls] : std::string{};
  const bool played = v.game_move.has_value();
  return i18n::tr("review-guess-outcome",
                  {{"guess_pass", v.guess.is_pass() ? "yes" : "no"},
                   {"guess", vertex_text(v.guess, board_size)},
                   {"loss", signed_points(-v.guess_loss)},
                   {"class", key},
                   {"name", name},
                   {"named", name.empty() ? "no" : "yes"},
                   {"n", cls + 1},
                   {"played", played ? "yes" : "no"},
                   {"game_pass", played && v.game_move->is_pass() ? "yes" : "no"},
                   {"game_move", played ? vertex_text(*v.game_move, board_size) : std::string{}},
                   {"game_loss", signed_points(-v.game_move_loss)},
                   {"best_pass", v.best.is_pass() ? "yes" : "no"},
                   {"best", vertex_text(v.best, board_size)}});
}

}  // namespace tavro::app::analysis::quiz_text
