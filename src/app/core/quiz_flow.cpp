/*
 * Judges a clicked guess against the analysis the store holds for the current node, and sends a
 * search limited to that one first move when no verdict can be given yet. take_guess starts this
 * on a click, after_poll finishes it when the answer has arrived, and both end in record. While a
 * search runs, three things are kept in step: the planner's pending guess, the quiz state and the
 * quiz-pending flag. marks and hides_analysis only read the quiz state for drawing.
 */
#include "app/core/quiz_flow.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/quiz_state.h"
#include "app/core/states.h"
#include "base/log.h"
#include "describe/describe_errors.h"
#include "review/exploration.h"

namespace tavro::app::core::quiz_flow {

namespace {
constexpr std::string_view TARGET = "tavro_app::app::quiz";

using analysis::quiz::CandidateRow;
using analysis::quiz::GuessVerdict;
namespace quiz_state = analysis::quiz::state;

// Looks at the first child only, so a move in a later variation does not count as the game's. None
// at the end of the line, or when that child carries no move.
std::optional<review::Vertex> next_move_of(const game::Game& g, game::NodeKey node) {
  auto child = g.first_child(node);
  if (!child) return std::nullopt;
  const auto& m = g.node_move(*child);
  if (!m) return std::nullopt;
  return review::vertex_of(*m);
}

void record(Inside app, const GuessVerdict& v) {
  const bool advance = app.view().settings().ui.guess_auto_advance;
  const auto now = app.view().clock().now;
  app.states_mut().document.quiz.quiz.record(v, now, false);
  app.set_quiz_pending(false);
  // Passing nullopt while the automatic step is off also clears a deadline set by an earlier
  // verdict.
  app.set_quiz_advance(advance ? std::optional(now + analysis::quiz::ADVANCE_DELAY) : std::nullopt);
}

void back_to_awaiting(Inside app) {
  app.session().planner().pending_guess.reset();
  app.states_mut().document.quiz.quiz.to_awaiting();
  app.set_quiz_pending(false);
}

std::optional<game::Point> point_of(review::Vertex v) {
  if (v.is_pass()) return std::nullopt;
  return game::Point{v.x, v.y};
}
}  // namespace

std::vector<CandidateRow> candidate_rows(const review::NodeAnalysis& analysis,
                                         game::Color to_play) {
  std::vector<CandidateRow> rows;
  if (!analysis.root) return rows;
  const auto ranked = review::ranked_candidates(analysis);
  if (ranked.empty()) return rows;
  // Leads count from Black's side, so White's differences change sign: with -4.0 for the first
  // candidate and -1.0 for another, White loses (-4.0 + 1.0) * -1 = 3.0. A later candidate with a
  // better lead than the first gets a negative loss.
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
  if (it == session.store().analyses.end()) return std::nullopt;
  const auto rows = candidate_rows(it->second, g.to_play(node));
  return analysis::quiz::guess_verdict(rows, guess, next_move_of(g, node),
                                       session.config().classes.thresholds);
}

bool guess_taken(const View& app) {
  return app.modes().guess_mode &&
         std::holds_alternative<quiz_state::Awaiting>(app.document_states().quiz.quiz.state());
}

Judged take_guess(Inside app, game::Point point) {
  auto& session = app.session();
  const auto& g = session.game();
  const auto node = session.current();
  const auto colour = g.to_play(node);
  // The game is const here, so this only tests the move and plays nothing.
  if (auto played = g.try_move(node, colour, point); !played) {
    if (played.error() != game::IllegalMove::Occupied) {
      app.post_notice(notices::NoticeKind::Warning,
                      notices::words(describe::command_error(
                          game::command_error::IllegalMove{played.error()})));
    }
    return Judged::Illegal;
  }
  const auto guess = review::Vertex::at(point.x, point.y);
  if (auto v = guess_verdict(session, guess)) {
    session.planner().pending_guess.reset();
    record(app, *v);
    return Judged::Verdict;
  }
  engine::QueryOptions o;
  // Held to this first move, the search has to look at the guess even where the ordinary one
  // passed it over.
  o.first_move = std::optional<game::Point>(point);
  o.limit = session.move_restrictions().value_or(engine::move_limit::Unlimited{});
  auto sent = session.send_query(node, o, engine::QueryKind::Position, std::nullopt,
                                 engine::purpose::Guess{game::Move{colour, point}});
  // No quiz state has changed up to here, so after a failed send the quiz still awaits a guess and
  // the same point can be clicked again.
  if (!sent) {
    base::log::warn(TARGET,
                    fmt::format("analysis request not sent: {}", engine::to_string(sent.error())));
    return Judged::RequestFailed;
  }
  session.planner().pending_guess = game::Move{colour, point};
  app.states_mut().document.quiz.quiz.thinking(guess);
  app.set_quiz_pending(true);
  return Judged::Pending;
}

void after_poll(Inside app, const session::PolledAnalysis& update) {
  const auto& q = app.view().document_states().quiz.quiz;
  // Points into the quiz state, so it must not be read once record or back_to_awaiting has
  // replaced that state.
  const auto* thinking = std::get_if<quiz_state::Thinking>(&q.state());
  if (!app.view().modes().guess_mode || thinking == nullptr) return;
  auto& session = app.session();
  const auto node = session.current();
  const auto& pending = session.planner().pending_guess;
  const bool failed = std::any_of(update.query_errors.begin(), update.query_errors.end(),
                                  [&](const auto& e) { return e.first == node; });
  if (failed || !pending) {
    back_to_awaiting(app);
    return;
  }
  if (std::find(update.updated.begin(), update.updated.end(), node) == update.updated.end()) return;
  // An update alone need not make the guess scorable: without a verdict the quiz stays in Thinking
  // and a later poll tries again.
  if (auto v = guess_verdict(session, thinking->guess)) {
    session.planner().pending_guess.reset();
    record(app, *v);
  }
}

bool hides_analysis(const View& app) {
  return app.modes().guess_mode &&
         !std::holds_alternative<quiz_state::Answered>(app.document_states().quiz.quiz.state());
}

std::optional<Marks> marks(const View& app, game::NodeKey node) {
  if (!app.modes().guess_mode || node != app.current_node() ||
      app.modes().active_tool == board::Tool::Score)
    return std::nullopt;
  const auto& state = app.document_states().quiz.quiz.state();
  Marks m;
  if (const auto* t = std::get_if<quiz_state::Thinking>(&state)) {
    m.guess = point_of(t->guess);
    m.judging = true;
    if (!m.guess) return std::nullopt;
    return m;
  }
  const auto* a = std::get_if<quiz_state::Answered>(&state);
  if (a == nullptr) return std::nullopt;
  // A best move that is a pass gives no point, yet the other marks are still returned; while
  // judging, a guess without a point gives no marks at all.
  m.guess = point_of(a->verdict.guess);
  m.best = point_of(a->verdict.best);
  if (a->verdict.game_move) m.game_move = point_of(*a->verdict.game_move);
  return m;
}

}  // namespace tavro::app::core::quiz_flow
