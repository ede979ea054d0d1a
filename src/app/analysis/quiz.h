#pragma once
// app/analysis/quiz.h: the rules of the guess-the-move quiz without engine or App: a guess judged
// against the position's ranked candidates (its loss, its move class, whether it counts as the
// best), the moves of the query that searches a guess with no row yet, the running tally, and the
// quiz's state with the automatic step's 800 ms deadline.
//
// Not here: the App's side of the quiz (app/modes/quiz_flow.h) and its status lines
// (app/analysis/quiz_text.h).
//
//   auto verdict = quiz::guess_verdict(rows, guess, next_move, thresholds);   // none: not scorable
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "review/analysis.h"

namespace tavro::app::analysis::quiz {

using review::Vertex;
using Clock = std::chrono::steady_clock;

inline constexpr std::uint32_t UNRANKED_ORDER = 999;
inline constexpr double BEST_MARGIN =
    0.05;  // points: a guess closer than this to the best counts as best
inline constexpr std::chrono::milliseconds ADVANCE_DELAY{800};

// One candidate of a position in ranked order; the first is the best. `loss` is against the best
// candidate from the side to move, positive is worse.
struct CandidateRow {
  Vertex move;
  std::uint32_t visits = 0;
  std::uint32_t order = 0;
  double loss = 0;
};

struct GuessVerdict {
  std::optional<Vertex> game_move;
  double game_move_loss = 0;
  double guess_loss = 0;
  std::size_t class_index = 0;
  std::uint32_t visits = 0;
  Vertex guess;
  Vertex best;

  bool operator==(const GuessVerdict&) const = default;
};

// The move class of a loss: the first index whose threshold the loss reaches, capped at the last
// class; 0 with fewer than two thresholds.
std::size_t move_class(double loss, std::span<const double> thresholds);

// The verdict for a guess, or none while it is not scorable: no rows, no move ranked yet, or no
// row for the guess. `next_move` is the move of the position's first child, if it has one.
std::optional<GuessVerdict> guess_verdict(std::span<const CandidateRow> rows, Vertex guess,
                                          std::optional<Vertex> next_move,
                                          std::span<const double> thresholds);

// The moves of the position's query with the guess appended: the query of kind 4 that searches it.
std::vector<Vertex> guess_query_moves(std::span<const Vertex> moves, Vertex guess);

struct QuizTally {
  std::uint32_t guesses = 0;
  std::uint32_t best = 0;
  double total_loss = 0;

  std::optional<double> mean_loss() const;
  bool operator==(const QuizTally&) const = default;
};

// A guess found the best move: the same move, or within 0.05 points of it.
bool counts_as_best(const GuessVerdict& v);

namespace state {
struct Awaiting {
  bool operator==(const Awaiting&) const = default;
};
struct Thinking {
  Vertex guess;
  bool operator==(const Thinking&) const = default;
};
struct Answered {
  GuessVerdict verdict;
  bool operator==(const Answered&) const = default;
};
}  // namespace state
using GuessState = std::variant<state::Awaiting, state::Thinking, state::Answered>;

// What the App keeps of the quiz: the mode, the state, the tally and the advance deadline.
class Quiz {
 public:
  bool on() const { return on_; }
  const GuessState& state() const { return state_; }
  const QuizTally& tally() const { return tally_; }
  std::optional<Clock::time_point> advance_deadline() const { return deadline_; }

  // False when the mode was already in force. Turning off clears the tally and the deadline.
  bool set_mode(bool on);
  // A game is opened or loaded into view: the mode goes off and the tally is cleared.
  void reset_for_new_game();
  // Another node became current, or the pending search was dropped.
  void to_awaiting() { state_ = state::Awaiting{}; }
  void thinking(Vertex guess) { state_ = state::Thinking{guess}; }
  // Counts the verdict, shows it and, with auto-advance, sets the deadline 800 ms after `now`.
  void record(const GuessVerdict& v, Clock::time_point now, bool auto_advance);
  // Hides the engine's opinion: the mode is on and no verdict is shown.
  bool hides_analysis() const;

  enum class Advance { None, Wait, Step };
  // Once per frame: Wait before the deadline, Step (deadline cleared) at or after it. On Step the
  // App selects the first child when there is one.
  Advance poll_advance(Clock::time_point now);

 private:
  bool on_ = false;
  GuessState state_ = state::Awaiting{};
  QuizTally tally_;
  std::optional<Clock::time_point> deadline_;
};

}  // namespace tavro::app::analysis::quiz
