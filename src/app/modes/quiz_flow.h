#pragma once
// app/modes/quiz_flow.h: the modes room's side of the guess-the-move quiz. A click on the board in
// guess mode is judged against the position's analysis instead of played; a guess the engine has
// not searched is searched first (the verdict then arrives with the answer, through the frame's
// polling); each verdict counts in the tally and, with the automatic step, the board moves on.
// The steps themselves are the room's (`Modes::take_guess`, `Modes::quiz_after_poll`); this
// header holds what they judge with and what the board marks for them.
//
//   if (modes.guess_taken()) modes.take_guess(point, needs);   // from the click
//   auto m = quiz_flow::marks(quiz, guess_mode);              // what the board marks
#include <cstdint>
#include <optional>
#include <vector>

#include "app/analysis/quiz.h"
#include "app/session/session.h"
#include "game/point.h"

namespace tavro::app::modes::quiz_flow {

// The position's candidates as the quiz ranks them: ranked order, each with its loss against
// the first from the side to move (positive is worse). None without a summary of the position.
std::vector<analysis::quiz::CandidateRow> candidate_rows(const review::NodeAnalysis& analysis,
                                                         game::Color to_play);

// What judging a guess gave.
enum class Judged : std::uint8_t { Verdict, Pending, Illegal, RequestFailed };

// The verdict for the guess at the current node from what the store holds, none while it cannot
// be scored yet.
std::optional<analysis::quiz::GuessVerdict> guess_verdict(const session::AnalysisSession& session,
                                                          review::Vertex guess);

// What the board marks for the quiz at the current node.
struct Marks {
  std::optional<game::Point> guess;  // the guessed point
  bool judging = false;              // the guess is being searched: a faint ring only
  std::optional<game::Point> best;   // the engine's best point (none for a pass)
  std::optional<game::Point> game_move;
};
// The marks of the quiz's state at the current node: none outside guess mode (nor with the Count
// tool in hand, which the caller says with `counting`).
std::optional<Marks> marks(const analysis::quiz::Quiz& quiz, bool guess_mode, bool counting);

}  // namespace tavro::app::modes::quiz_flow
