#pragma once
// app/core/quiz_flow.h: the App's side of the guess-the-move quiz. A click on the board in guess
// mode is judged against the position's analysis instead of played; a guess the engine has not
// searched is searched first (the verdict then arrives with the answer, through the frame's
// polling); each verdict counts in the tally and, with the automatic step, the board moves on.
//
//   if (quiz_flow::guess_taken(app)) quiz_flow::take_guess(app, point);   // from the click
//   quiz_flow::after_poll(app, polled);                                  // once per frame
#include <optional>
#include <vector>

#include "app/analysis/quiz.h"
#include "app/session/session.h"
#include "game/point.h"

namespace tavro::app::core {
class Core;
class Inside;  // app/core/core_access.h
class View;
}  // namespace tavro::app::core

namespace tavro::app::core::quiz_flow {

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

// Whether a click with the Play tool is a guess: guess mode on and the quiz waiting for one.
bool guess_taken(const View& app);

// The click path: judges the guess at the point; a verdict is recorded, a searched guess makes
// the quiz wait, an illegal one warns (but not on a stone), a request that could not be sent is
// logged.
Judged take_guess(Inside app, game::Point point);

// After the frame's analysis polling: a searched guess gets its verdict once the current position
// was updated; a failed query of the position, or a search dropped, puts the quiz back to waiting.
void after_poll(Inside app, const session::PolledAnalysis& update);

// Whether the engine's opinion is hidden for the quiz: guess mode on and no verdict shown.
bool hides_analysis(const View& app);

// What the board marks for the quiz at the current node.
struct Marks {
  std::optional<game::Point> guess;  // the guessed point
  bool judging = false;              // the guess is being searched: a faint ring only
  std::optional<game::Point> best;   // the engine's best point (none for a pass)
  std::optional<game::Point> game_move;
};
// None outside guess mode, with the Count tool in hand, and for nodes other than the current one.
std::optional<Marks> marks(const View& app, game::NodeKey node);

}  // namespace tavro::app::core::quiz_flow
