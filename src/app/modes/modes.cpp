// The analysis modes room: switching the modes, the per-frame step of Whole Game and Find
// Alternatives, their stop notices, the settle rule of the deep modes, raising the visit limit,
// Verify Findings, starting over, and the automatic steps of autoplay and the guess quiz (the quiz
// itself: quiz_flow.cpp; the game against the engine: engine_move.cpp).
#include "app/modes/modes.h"

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>

#include "app/engine_room/engine_room.h"
#include "app/forms/reanalyze.h"
#include "base/saturating.h"
#include "game/line_index.h"
#include "keymap/action.h"

namespace tavro::app::modes {

using base::saturating_mul;

// Runs at most one analysis mode at a time, held in mode_, along with the timed steps through the
// line. Commands enter through apply. Over the frames, advance sends the next queries of Sweep and
// Alternatives, after_poll ends a mode on query errors or a settled search, and step_autoplay
// moves the board once a deadline has passed. Deeper and Equalize get nothing from advance: the
// session learns of them through running_mode. pass_counter_ and anchor_ go together, counting the
// passes made at one position, and ending a mode starts them afresh.
std::string_view to_string(AnalysisMode m) {
  switch (m) {
    case AnalysisMode::None:
      return "none";
    case AnalysisMode::Deeper:
      return "deeper";
    case AnalysisMode::Equalize:
      return "equalize";
    case AnalysisMode::Sweep:
      return "sweep";
    case AnalysisMode::Alternatives:
      return "alternatives";
  }
  return "none";
}

std::string_view to_string(StopReason r) {
  switch (r) {
    case StopReason::Refused:
      return "refused";
    case StopReason::Done:
      return "done";
    case StopReason::Unanswered:
      return "unanswered";
  }
  return "refused";
}

void Modes::apply(const Command& command, const Needs& needs) {
  std::visit(
      [&](const auto& c) {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, ToggleMode>) {
          toggle_mode(c.mode, needs);
        } else if constexpr (std::is_same_v<T, StopAll>) {
          stop_all(needs);
        } else if constexpr (std::is_same_v<T, VerifyFindings>) {
          verify_findings(needs);
        } else if constexpr (std::is_same_v<T, ToggleAutoplay>) {
          toggle_autoplay(needs);
        } else if constexpr (std::is_same_v<T, RaiseVisitLimit>) {
          raise_visit_limit(needs);
        } else {
          // A command type added to the variant without a branch above fails to compile here
          // instead of being run as RequestCurrent.
          static_assert(std::is_same_v<T, RequestCurrent>);
          request_current(needs);
        }
      },
      command);
}

// Sweep and Alternatives give None, because advance drives them query by query rather than the
// session's deep search.
engine::RunningMode Modes::running_mode() const {
  return mode_ == AnalysisMode::Deeper     ? engine::RunningMode::AnalyzeDeeper
         : mode_ == AnalysisMode::Equalize ? engine::RunningMode::EqualizeVisits
                                           : engine::RunningMode::None;
}

void Modes::reset_mode(const Needs& needs) {
  pass_counter_ = 0;
  anchor_ = needs.session.current();
  mode_ = AnalysisMode::None;
  needs.session.planner().line_queue.clear();
  needs.session.end_mode();
  settle_window_.clear();
}

void Modes::stop_all(const Needs& needs) {
  needs.drop_reanalysis();
  needs.session.scheduler().reset();
  needs.session.planner().current.reset();
  end_quiz_wait(needs);
  reset_mode(needs);
}

void Modes::toggle_mode(AnalysisMode mode, const Needs& needs) {
  if (mode == AnalysisMode::None) return;
  auto& session = needs.session;
  // Remembered before the stop below, which sets mode_ to None; the test for switching the same
  // mode off needs the old value.
  const auto running = mode_;
  // The whole-game pass searches every position of the line, the one on the board among them:
  // the searches of the line already under way go on and count for it, rather than being ended
  // and asked again. A running mode's search and the searches off the line stop.
  const bool pass = mode == AnalysisMode::Sweep && running != mode && needs.has_engine;
  if (pass) {
    needs.drop_reanalysis();
    const auto& line = session.line();
    session.scheduler().clear_mode();
    game::LineIndex on_line;
    on_line.assign(line);
    session.scheduler().retain_nodes([&](game::NodeKey k) { return on_line.contains(k); });
    end_quiz_wait(needs);
    reset_mode(needs);
  } else {
    stop_all(needs);
  }
  // The mode that was running has just been stopped above, so switching it off needs nothing more.
  if (running == mode) return;
  if (!needs.has_engine) {
    engine_room::say_no_engine(needs.notices,
                               mode == AnalysisMode::Deeper     ? keymap::Action::Deeper
                               : mode == AnalysisMode::Equalize ? keymap::Action::Equalize
                               : mode == AnalysisMode::Sweep    ? keymap::Action::Sweep
                                                                : keymap::Action::Alternatives);
    return;
  }
  if (mode == AnalysisMode::Sweep) {
    // With every position of the line already searched to the limit, the pass would have nothing
    // to ask, so the limit goes up first.
    if (session.line_fully_searched()) raise_visit_limit(needs);
    mode_ = AnalysisMode::Sweep;
    session.set_mode(engine::RunningMode::None);
  } else {
    mode_ = mode;
    session.set_mode(running_mode());
  }
  if (!pass) {
    auto r = session.focus(session.current());
    if (!r) {
      needs.warn_request_not_sent(r.error());
      // A refused request ends a deep mode at once. Sweep and Alternatives go on to advance, which
      // sends their own queries and stops them if those are refused too.
      if (mode == AnalysisMode::Deeper || mode == AnalysisMode::Equalize) {
        stop_mode(StopReason::Refused, needs);
        return;
      }
    }
  }
  advance(needs);
}

void Modes::advance(const Needs& needs) {
  if (mode_ != AnalysisMode::Sweep && mode_ != AnalysisMode::Alternatives) return;
  auto& session = needs.session;
  // A whole-game round is sent a few queries a frame while its first are searched; the next
  // round starts once every answer of the last is in.
  const bool continuing = mode_ == AnalysisMode::Sweep && session.sweep_round_pending();
  if (session.scheduler().in_flight_count() > 0 && !continuing) return;
  // While the engine starts again after a crash it takes no queries: the mode waits for it.
  if (needs.engine_starting) return;
  // The pass number is worked out here but stored only once something was sent. At the anchor with
  // a counter of 1 this is pass 2; on another node the anchor moves there and the count restarts
  // at pass 1.
  std::uint32_t pass = 1;
  if (session.current() == anchor_) {
    pass = pass_counter_ == std::numeric_limits<std::uint32_t>::max() ? pass_counter_
                                                                      : pass_counter_ + 1;
  } else {
    anchor_ = session.current();
    pass_counter_ = 0;
  }
  bool sent = false;
  std::optional<session::RequestError> error;
  if (mode_ == AnalysisMode::Alternatives) {
    // Each pass at the same position searches deeper: with a limit of 500, pass 1 asks for 500
    // visits, pass 2 for 1000 and pass 3 for 1500.
    auto budget =
        saturating_mul(std::max<std::uint32_t>(session.scheduler().budgets().max_visits, 1), pass);
    auto r = session.alternatives_pass(session.current(), budget);
    if (r) {
      sent = *r == session::Sent::Query;
    } else {
      error = r.error();
    }
  } else {
    auto r = session.sweep_step();
    if (r) {
      // A step that sends nothing while answers are still out is no sign of the end; without the
      // second test the sweep would stop as done in the middle of a round.
      sent = *r > 0 || session.scheduler().in_flight_count() > 0;
    } else {
      error = r.error();
    }
  }
  if (error) {
    needs.warn_request_not_sent(*error);
    stop_mode(StopReason::Refused, needs);
  } else if (sent) {
    // Further queries of the same sweep round are not a new pass, so the counter moves only when a
    // round begins.
    if (!continuing) pass_counter_ = pass;
  } else {
    stop_mode(StopReason::Done, needs);
  }
}

void Modes::stop_mode(StopReason reason, const Needs& needs) {
  if (mode_ == AnalysisMode::None) return;
  // The notice has to come before reset_mode, which clears the mode it names.
  needs.notices.warn(notices::message(
      "files-mode-stopped",
      {{"mode", std::string(to_string(mode_))}, {"reason", std::string(to_string(reason))}}));
  reset_mode(needs);
}

void Modes::after_poll(const session::PolledAnalysis& update, const Needs& needs) {
  if (!update.query_errors.empty() &&
      (mode_ == AnalysisMode::Sweep || mode_ == AnalysisMode::Alternatives)) {
    stop_mode(StopReason::Unanswered, needs);
  }
  if (needs.settings.analysis.stop_when_settled &&
      (mode_ == AnalysisMode::Deeper || mode_ == AnalysisMode::Equalize)) {
    settle(update, needs);
  }
}

void Modes::settle(const session::PolledAnalysis& update, const Needs& needs) {
  const auto& a = needs.settings.analysis;
  auto config = review::SettleConfig::from_settings(a.settle_winrate_percent, a.settle_score,
                                                    a.settle_seconds, a.settle_max_seconds,
                                                    a.settle_visits, a.settle_max_visits);
  const auto t = needs.now;
  for (auto sample : update.samples) {
    // The search is judged on the candidates the user sees: with 5 shown, a sample of 12 is cut to
    // its first 5. A count of 0 leaves the sample whole.
    auto shown = needs.settings.display.candidate_count;
    if (shown > 0 && sample.candidates.size() > shown) sample.candidates.resize(shown);
    auto verdict = review::settle(settle_window_, config, std::move(sample), t);
    if (verdict == review::SettleVerdict::Continue) continue;
    // Kept for the notice, since mode_ is cleared before it is written.
    auto ran = mode_;
    // Ends the mode much as reset_mode does, but leaves the planner's line queue as it is.
    needs.session.end_mode();
    mode_ = AnalysisMode::None;
    pass_counter_ = 0;
    anchor_ = needs.session.current();
    settle_window_.clear();
    needs.notices.warn(notices::message(
        "files-mode-settled",
        {{"mode", std::string(to_string(ran))},
         {"why", verdict == review::SettleVerdict::Settled ? "settled" : "limit"}}));
    // The remaining samples must not be judged: the mode is over and its settle window has been
    // emptied.
    break;
  }
}

void Modes::raise_visit_limit(const Needs& needs) {
  // Doubling stops at the re-analysis bound, so the limit never overflows.
  const auto base = std::max<std::uint32_t>(needs.settings.engine.max_visits, 1);
  // The doubled limit is tested before it is taken: with a base of 500 and a multiplier of 2, the
  // test is on 2000, and the multiplier becomes 4 if that is within the bound. Otherwise it stays,
  // and the steps below still run, the notice showing the unchanged limit.
  if (saturating_mul(base, saturating_mul(visit_multiplier_, 2)) <= forms::reanalyze::MAX_VISITS) {
    visit_multiplier_ = saturating_mul(visit_multiplier_, 2);
  }
  needs.apply_budgets();
  limit_raised_ = true;
  needs.mark_review_stale();
  auto visits = saturating_mul(std::max<std::uint32_t>(needs.settings.engine.max_visits, 1),
                               visit_multiplier_);
  needs.notices.show_info(
      notices::message("files-visit-limit-raised", {{"visits", std::to_string(visits)}}));
}

void Modes::verify_findings(const Needs& needs) {
  auto& session = needs.session;
  // Run up to twice. It reads the ceiling and the findings afresh each time, so the second run
  // works with the limit raised in between.
  auto queue = [&]() -> std::expected<std::size_t, session::RequestError> {
    const auto& g = session.game();
    const auto ceiling = session.scheduler().budgets().max_visits;
    std::vector<game::NodeKey> nodes;
    for (const auto& f : needs.line_findings()) {
      // The position before a finding is searched along with the finding's own. Neighbouring
      // findings share positions, so each is listed once: findings at moves 10 and 11 give 9, 10
      // and 11. A root has no parent and adds just itself.
      for (auto n : {g.parent(f.node), std::optional<game::NodeKey>(f.node)}) {
        if (n && std::find(nodes.begin(), nodes.end(), *n) == nodes.end()) nodes.push_back(*n);
      }
    }
    std::size_t queued = 0;
    for (auto n : nodes) {
      if (session.visits_of(n) >= ceiling) continue;
      engine::QueryOptions o;
      o.max_visits = ceiling;
      o.include_ownership = true;
      o.include_policy = true;
      auto r = session.send_query(n, o, engine::QueryKind::Verify, std::nullopt);
      // Queries sent before the failure are not taken back; the caller warns and shows no count.
      if (!r) return std::unexpected(r.error());
      ++queued;
    }
    return queued;
  };
  bool raised = false;
  auto r = queue();
  // Findings exist but none was queued, so all their positions already hold the full visits.
  // Raising the limit gives the second run something to ask.
  if (r && *r == 0 && !needs.line_findings().empty()) {
    raise_visit_limit(needs);
    raised = true;
    r = queue();
  }
  if (!r) {
    needs.warn_request_not_sent(r.error());
    return;
  }
  auto visits = saturating_mul(std::max<std::uint32_t>(needs.settings.engine.max_visits, 1),
                               visit_multiplier_);
  needs.notices.show_info(notices::message("files-verifying", {{"count", std::to_string(*r)},
                                                               {"visits", std::to_string(visits)},
                                                               {"raised", raised ? "yes" : "no"}}));
}

void Modes::request_current(const Needs& needs) {
  auto& session = needs.session;
  // The stored analysis goes before the focus at the end, so that the request is planned without
  // the old results.
  session.discard_all();
  limit_raised_ = true;
  needs.mark_review_stale();
  needs.bump_analysis_revision();
  // The line is armed before the plan, so that one plan asks for the position and the line: a
  // plan before it would send the position's full search only to end it for the quick one.
  if (session.config().analyze_line)
    session.planner().line_armed = session.planner().analyze_on_load;
  if (auto r = session.focus(session.current()); !r) needs.warn_request_not_sent(r.error());
}

void Modes::toggle_autoplay(const Needs& needs) {
  if (autoplay_due_) {
    autoplay_due_.reset();
  } else {
    // A deadline of now makes the next step_autoplay take the first step, and the repaint brings
    // the frame that calls it.
    autoplay_due_ = needs.now;
    needs.repaint();
  }
  autoplay_last_.reset();
}

void Modes::step_autoplay(const Needs& needs) {
  const auto t = needs.now;
  // The quiz's automatic step to the next move comes first.
  if (quiz_advance_due_) {
    if (t < *quiz_advance_due_) {
      needs.ask_repaint_at(*quiz_advance_due_);
    } else {
      quiz_advance_due_.reset();
      if (auto next = needs.session.game().first_child(needs.session.current())) {
        // Set before the node is selected, so that selected() can tell this step from one of the
        // user's and keeps autoplay's deadline.
        auto_step_target_ = *next;
        needs.select_node(*next);
      }
    }
  }
  if (!autoplay_due_) return;
  if (t < *autoplay_due_) {
    // Nothing else may bring a frame: the deadline asks for its own.
    needs.ask_repaint_at(*autoplay_due_);
    return;
  }
  const auto& g = needs.session.game();
  // The current node is read again here, as the quiz's step above may just have moved it. No next
  // node means the line's end is reached or not known, and autoplay turns off.
  auto next = g.step_toward(needs.session.current(), needs.viewed_line_end);
  if (!next) {
    autoplay_due_.reset();
    return;
  }
  auto_step_target_ = *next;
  autoplay_last_ = *next;
  needs.select_node(*next);
  // The next step is timed from this frame, not from the old deadline, so a late frame does not
  // set off a run of catch-up steps. The interval is at least 50 ms: a setting of 0 gives 50.
  autoplay_due_ = t + std::chrono::milliseconds(
                          std::max<std::uint64_t>(needs.settings.ui.autoplay_interval_ms, 50));
  needs.ask_repaint_at(*autoplay_due_);
}

void Modes::selected(game::NodeKey node) {
  if (!auto_step_target_ || *auto_step_target_ != node) {
    autoplay_due_.reset();
    quiz_advance_due_.reset();
  }
  // The target holds for one selection: choosing the same node again later counts as the user's
  // step and ends autoplay.
  auto_step_target_.reset();
}

// Clears the room's own state without calling on the session, which it is not handed. The visit
// multiplier and limit_raised_ carry over into the new game.
void Modes::new_game(game::NodeKey node) {
  auto_step_target_.reset();
  autoplay_due_.reset();
  quiz_advance_due_.reset();
  mode_ = AnalysisMode::None;
  pass_counter_ = 0;
  anchor_ = node;
  settle_window_.clear();
  quiz_pending_ = false;
  guess_mode_ = false;
  quiz_.reset_for_new_game();
  vs_engine_ = VsEngine{};
}

}  // namespace tavro::app::modes
