/*
 * Judges a guessed move against the engine's candidate rows and keeps the running state of a quiz.
 * guess_verdict makes the verdict, record adds it to the tally and may set a deadline, and
 * poll_advance, called with the current time, tells when to move on.
 */
#include "app/analysis/quiz.h"

#include <algorithm>
#include <cmath>

namespace tavro::app::analysis::quiz {

// Thresholds must run from high to low, since the first one reached wins. With 10, 5, 2 a loss of
// 6 gives class 1, and a loss of 1 reaches none and gets the last class, 2.
std::size_t move_class(double loss, std::span<const double> thresholds) {
  if (thresholds.size() < 2) return 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i)
    if (loss >= thresholds[i]) return i;
  return thresholds.size() - 1;
}

namespace {
const CandidateRow* row_of(std::span<const CandidateRow> rows, Vertex v) {
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const CandidateRow& r) { return r.move == v; });
  return it == rows.end() ? nullptr : &*it;
}
}  // namespace

std::optional<GuessVerdict> guess_verdict(std::span<const CandidateRow> rows, Vertex guess,
                                          std::optional<Vertex> next_move,
                                          std::span<const double> thresholds) {
  // The front row is taken as the best move, so the rows must come in rank order. No verdict is
  // given when that row is unranked or the guess is not among the rows.
  if (rows.empty() || rows.front().order >= UNRANKED_ORDER) return std::nullopt;
  const CandidateRow* mine = row_of(rows, guess);
  if (!mine) return std::nullopt;
  GuessVerdict v;
  if (next_move) {
    if (const CandidateRow* played = row_of(rows, *next_move)) {
      v.game_move = *next_move;
      v.game_move_loss = played->loss;
    }
  }
  v.guess_loss = mine->loss;
  v.class_index = move_class(mine->loss, thresholds);
  // A comparison is only as well founded as its less searched side: 40 visits for the guess and
  // 900 for the best give 40.
  v.visits = std::min(mine->visits, rows.front().visits);
  v.guess = guess;
  v.best = rows.front().move;
  return v;
}

std::vector<Vertex> guess_query_moves(std::span<const Vertex> moves, Vertex guess) {
  std::vector<Vertex> out(moves.begin(), moves.end());
  out.push_back(guess);
  return out;
}

std::optional<double> QuizTally::mean_loss() const {
  if (guesses == 0) return std::nullopt;
  return total_loss / guesses;
}

bool counts_as_best(const GuessVerdict& v) {
  // Loss figures come from float scores: 0.05 written as a difference of two leads can land a
  // hair below or above, so compare with a tiny tolerance on the margin's side of "not best".
  return v.guess == v.best || std::abs(v.guess_loss) < BEST_MARGIN - 1e-9;
}

// Returns whether anything changed. Switching off clears the tally and deadline, so the next quiz
// starts from zero.
bool Quiz::set_mode(bool on) {
  if (on == on_) return false;
  on_ = on;
  state_ = state::Awaiting{};
  if (!on) {
    tally_ = {};
    deadline_.reset();
  }
  return true;
}

void Quiz::reset_for_new_game() {
  on_ = false;
  state_ = state::Awaiting{};
  tally_ = {};
  deadline_.reset();
}

void Quiz::record(const GuessVerdict& v, Clock::time_point now, bool auto_advance) {
  tally_.guesses += 1;
  if (counts_as_best(v)) tally_.best += 1;
  tally_.total_loss += v.guess_loss;
  state_ = state::Answered{v};
  if (auto_advance) deadline_ = now + ADVANCE_DELAY;
}

bool Quiz::hides_analysis() const {
  return on_ && !std::holds_alternative<state::Answered>(state_);
}

Quiz::Advance Quiz::poll_advance(Clock::time_point now) {
  if (!deadline_) return Advance::None;
  if (now < *deadline_) return Advance::Wait;
  // Cleared before returning, so each deadline gives Step once and the next poll gives None.
  deadline_.reset();
  return Advance::Step;
}

}  // namespace tavro::app::analysis::quiz
