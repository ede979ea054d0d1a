#pragma once
// app/analysis/quiz_text.h: the two status lines of the guess-the-move quiz: the running tally and
// the verdict on the last guess, in the interface language.
//
//   quiz_text::tally_line(tally)                                // "3 guesses, 1 best, −1.5 per
//   move" quiz_text::outcome_line(verdict, classes, 19)
#include <cstdint>
#include <string>

#include "app/analysis/quiz.h"
#include "review/classes.h"

namespace tavro::app::analysis::quiz_text {

// Points with their sign: "0.0" below 0.05 in magnitude, else "+" or "−" (U+2212) and one
// decimal in the interface language's notation.
std::string signed_points(double value);

// "review-quiz-empty" with no guess yet, else "review-quiz-tally" with the guesses, the best
// ones and the mean −total_loss / guesses.
std::string tally_line(const quiz::QuizTally& tally);

// "review-guess-outcome" for a scored guess.
std::string outcome_line(const quiz::GuessVerdict& verdict, const review::MoveClasses& classes,
                         std::uint32_t board_size);

}  // namespace tavro::app::analysis::quiz_text
