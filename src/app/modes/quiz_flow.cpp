// The guess quiz in the modes room: judging a guess, searching one the engine has not read, the
// verdict once its answer arrives, and what the board marks for it.
#include "app/modes/quiz_flow.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/modes/modes.h"
#include "base/log.h"
#include "describe/describe_errors.h"
#include "review/exploration.h"

namespace tavro::app::modes {

namespace {
constexpr std::string_view QUIZ_FLOW_TARGET = "tavro_app::app::quiz";

using analysis::quiz::CandidateRow;
using analysis::quiz::GuessVerdict;
namespace quiz_state = analysis::quiz::state;

// Looks only at the first child, so sibling variations don't count. A leaf, or a child that
// carries no move, gives nothing.
std::optional<review::Vertex> next_move_of(const game::Game& g, game::NodeKey node) {
  auto child = g.first_child(node);
  if (!child) return std::nullopt;
  const auto& m = g.node_move(*child);
  if (!m) return std::nullopt;
  return review::vertex_of(*m);
}

std::optional<game::Point> point_of(review::Vertex v) {
  if (v.is_pass()) return std::nullopt;
  return game::Point{v.x, v.y};
}
}  // namespace

namespace quiz_flow {

std::vector<CandidateRow> candidate_rows(const review::NodeAnalysis& analysis,
                                         game::Color to_play) {
  std::vector<CandidateRow> rows;
  if (!analysis.root) return rows;
  const auto ranked = review::ranked_candidates(analysis);
  if (ranked.empty()) return rows;
  // Losses must be positive for the side to move, while the subtraction alone suits Black. With
  // White to play, a best lead of -3.0 and a candidate at -1.5, (-3.0 + 1.5) * -1 gives a loss of
  // 1.5. A lower-ranked candidate with a better lead comes out negative.
  const double side = to_play == game::Color::Black ? 1.0 : -1.0;
  const double best = ranked.front()->score_lead;
  rows.reserve(ranked.size());
  for (const review::Candidate* c : ranked) {
    rows.push_back(CandidateRow{c->move, c->visits, c->order, (best - c->score_lead) * side});
  }
  return rows;
}

std::optional<GuessVerdict> guess_verdict(const session::AnalysisSession& session,
                                          review::Vertex guess) {
  const auto& g = session.game();
  const auto node = session.current();
  auto it = session.store().analyses.find(node);
  // No analysis stored for the node means no verdict, which take_guess answers by sending a query
  // and quiz_after_poll by waiting on.
  if (it == session.store().analyses.end()) return std::nullopt;
  const auto rows = candidate_rows(it->second, g.to_play(node));
  return analysis::quiz::guess_verdict(rows, guess, next_move_of(g, node),
                                       session.config().classes.thresholds);
}

std::optional<Marks> marks(const analysis::quiz::Quiz& quiz, bool guess_mode, bool counting) {
  if (!guess_mode || counting) return std::nullopt;
  const auto& state = quiz.state();
  Marks m;
  if (const auto* t = std::get_if<quiz_state::Thinking>(&state)) {
    m.guess = point_of(t->guess);
    m.judging = true;
    // A pass has no point to ring, so a pass being searched marks nothing at all. An answered quiz
    // still returns its marks when some of its points are empty.
    if (!m.guess) return std::nullopt;
    return m;
  }
  const auto* a = std::get_if<quiz_state::Answered>(&state);
  if (a == nullptr) return std::nullopt;
  m.guess = point_of(a->verdict.guess);
  m.best = point_of(a->verdict.best);
  if (a->verdict.game_move) m.game_move = point_of(*a->verdict.game_move);
  return m;
}

}  // namespace quiz_flow

void Modes::set_guess_mode(bool on, const Needs& needs) {
  // Setting the mode it already has must change nothing, or a guess still being searched would be
  // dropped. A real change in either direction clears the wait, the planned advance and the
  // planner's guess.
  if (guess_mode_ == on) return;
  guess_mode_ = on;
  quiz_pending_ = false;
  quiz_advance_due_.reset();
  needs.session.planner().pending_guess.reset();
  quiz_.set_mode(on);
}

bool Modes::guess_taken() const {
  // False while a guess is being searched or its verdict stands, so a further click is not taken
  // as a new guess.
  return guess_mode_ && std::holds_alternative<quiz_state::Awaiting>(quiz_.state());
}

void Modes::record_verdict(const GuessVerdict& v, const Needs& needs) {
  const bool advance = needs.settings.ui.guess_auto_advance;
  const auto now = needs.now;
  quiz_.record(v, now, false);
  quiz_pending_ = false;
  // Assigned in both cases, so with the automatic step off a due time left by an earlier verdict
  // is cleared.
  quiz_advance_due_ = advance ? std::optional(now + analysis::quiz::ADVANCE_DELAY) : std::nullopt;
}

// The flag, the planner's guess and the quiz state describe one wait and have to be cleared
// together.
void Modes::end_quiz_wait(const Needs& needs) {
  quiz_pending_ = false;
  needs.session.planner().pending_guess.reset();
  quiz_.to_awaiting();
}

quiz_flow::Judged Modes::take_guess(game::Point point, const Needs& needs) {
  using quiz_flow::Judged;
  auto& session = needs.session;
  const auto& g = session.game();
  const auto node = session.current();
  const auto colour = g.to_play(node);
  // The move is only tried for legality, through a const game, so the board stays as it is.
  if (auto played = g.try_move(node, colour, point); !played) {
    // A click on an occupied point is refused silently; other illegal moves post a warning.
    if (played.error() != game::IllegalMove::Occupied) {
      needs.notices.post(notices::NoticeKind::Warning,
                         notices::words(describe::command_error(
                             game::command_error::IllegalMove{played.error()})));
    }
    return Judged::Illegal;
  }
  const auto guess = review::Vertex::at(point.x, point.y);
  // When the store can already score the guess, the verdict is recorded at once and no query is
  // sent.
  if (auto v = quiz_flow::guess_verdict(session, guess)) {
    session.planner().pending_guess.reset();
    record_verdict(*v, needs);
    return Judged::Verdict;
  }
  engine::QueryOptions o;
  // Makes the search start with the guessed point, so the answer covers that move even if the
  // engine would not have tried it.
  o.first_move = std::optional<game::Point>(point);
  o.limit = session.move_restrictions().value_or(engine::move_limit::Unlimited{});
  auto sent = session.send_query(node, o, engine::QueryKind::Position, std::nullopt,
                                 engine::purpose::Guess{game::Move{colour, point}});
  if (!sent) {
    base::log::warn(QUIZ_FLOW_TARGET,
                    fmt::format("analysis request not sent: {}", engine::to_string(sent.error())));
    return Judged::RequestFailed;
  }
  // The wait is set up only after the query was accepted. A failed send returns earlier and leaves
  // the quiz as it was, ready for another click.
  session.planner().pending_guess = game::Move{colour, point};
  quiz_.thinking(guess);
  quiz_pending_ = true;
  return Judged::Pending;
}

void Modes::quiz_after_poll(const session::PolledAnalysis& update, const Needs& needs) {
  const auto* thinking = std::get_if<quiz_state::Thinking>(&quiz_.state());
  if (!guess_mode_ || thinking == nullptr) return;
  auto& session = needs.session;
  const auto node = session.current();
  const auto& pending = session.planner().pending_guess;
  const bool failed = std::any_of(update.query_errors.begin(), update.query_errors.end(),
                                  [&](const auto& e) { return e.first == node; });
  // An error for the current node, or a planner guess cleared elsewhere, means no answer is to be
  // waited for, so the quiz takes guesses again without a verdict.
  if (failed || !pending) {
    session.planner().pending_guess.reset();
    quiz_.to_awaiting();
    quiz_pending_ = false;
    return;
  }
  // Updates for other nodes are ignored. If this node's update still can't score the guess,
  // nothing changes and a later poll tries again.
  if (std::find(update.updated.begin(), update.updated.end(), node) == update.updated.end()) return;
  if (auto v = quiz_flow::guess_verdict(session, thinking->guess)) {
    session.planner().pending_guess.reset();
    record_verdict(*v, needs);
  }
}

}  // namespace tavro::app::modes
