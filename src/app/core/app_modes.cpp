// The analysis modes of the App: switching them, the per-frame step of Whole Game and Find
// Alternatives, their stop notices, raising the visit limit, Verify Findings and starting over.
#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/findings.h"
#include "app/core/findings_filter_state.h"
#include "app/core/quiz_state.h"
#include "app/core/states.h"
#include "base/log.h"
#include "game/line_index.h"
#include "i18n/localizer.h"

namespace tavro::app::core {

void Core::reset_mode() {
  pass_counter_ = 0;
  anchor_ = current_node();
  mode_ = AnalysisMode::None;
  session_->planner().line_queue.clear();
  session_->end_mode();
  settle_window_.clear();
}

void Core::stop_all() {
  questions_.drop_reanalysis();
  session_->scheduler().reset();
  session_->planner().current.reset();
  quiz_pending_ = false;
  session_->planner().pending_guess.reset();
  states_->document.quiz.quiz.to_awaiting();
  reset_mode();
}

void Core::toggle_mode(AnalysisMode mode) {
  if (mode == AnalysisMode::None) return;
  const auto running = mode_;
  // The whole-game pass searches every position of the line, the one on the board among them:
  // the searches of the line already under way go on and count for it, rather than being ended
  // and asked again. A running mode's search and the searches off the line stop.
  const bool pass = mode == AnalysisMode::Sweep && running != mode && engine_room_.has_engine();
  if (pass) {
    questions_.drop_reanalysis();
    const auto& line = session_->line();
    session_->scheduler().clear_mode();
    game::LineIndex on_line;
    on_line.assign(line);
    session_->scheduler().retain_nodes([&](game::NodeKey k) { return on_line.contains(k); });
    quiz_pending_ = false;
    session_->planner().pending_guess.reset();
    states_->document.quiz.quiz.to_awaiting();
    reset_mode();
  } else {
    stop_all();
  }
  if (running == mode) return;
  if (!engine_room_.has_engine()) {
    engine_room::say_no_engine(notices_, mode == AnalysisMode::Deeper     ? keymap::Action::Deeper
                                         : mode == AnalysisMode::Equalize ? keymap::Action::Equalize
                                         : mode == AnalysisMode::Sweep
                                             ? keymap::Action::Sweep
                                             : keymap::Action::Alternatives);
    return;
  }
  if (mode == AnalysisMode::Sweep) {
    if (session_->line_fully_searched()) raise_visit_limit();
    mode_ = AnalysisMode::Sweep;
    session_->set_mode(engine::RunningMode::None);
  } else {
    mode_ = mode;
    session_->set_mode(mode == AnalysisMode::Deeper     ? engine::RunningMode::AnalyzeDeeper
                       : mode == AnalysisMode::Equalize ? engine::RunningMode::EqualizeVisits
                                                        : engine::RunningMode::None);
  }
  if (!pass) {
    auto r = session_->focus(current_node());
    if (!r) {
      warn_request_not_sent(r.error());
      if (mode == AnalysisMode::Deeper || mode == AnalysisMode::Equalize) {
        stop_mode(StopReason::Refused);
        return;
      }
    }
  }
  advance_mode();
}

void Core::advance_mode() {
  if (mode_ != AnalysisMode::Sweep && mode_ != AnalysisMode::Alternatives) return;
  // A whole-game round is sent a few queries a frame while its first are searched; the next
  // round starts once every answer of the last is in.
  const bool continuing = mode_ == AnalysisMode::Sweep && session_->sweep_round_pending();
  if (session_->scheduler().in_flight_count() > 0 && !continuing) return;
  // While the engine starts again after a crash it takes no queries: the mode waits for it.
  if (engine_room_.has_engine() &&
      std::holds_alternative<engine::state::Starting>(engine_room_.engine()->state()))
    return;
  std::uint32_t pass = 1;
  if (current_node() == anchor_) {
    pass = pass_counter_ == std::numeric_limits<std::uint32_t>::max() ? pass_counter_
                                                                      : pass_counter_ + 1;
  } else {
    anchor_ = current_node();
    pass_counter_ = 0;
  }
  bool sent = false;
  std::optional<session::RequestError> error;
  if (mode_ == AnalysisMode::Alternatives) {
    auto budget = saturating_mul(
        std::max<std::uint32_t>(session_->scheduler().budgets().max_visits, 1), pass);
    auto r = session_->alternatives_pass(current_node(), budget);
    if (r) {
      sent = *r == session::Sent::Query;
    } else {
      error = r.error();
    }
  } else {
    auto r = session_->sweep_step();
    if (r) {
      sent = *r > 0 || session_->scheduler().in_flight_count() > 0;
    } else {
      error = r.error();
    }
  }
  if (error) {
    warn_request_not_sent(*error);
    stop_mode(StopReason::Refused);
  } else if (sent) {
    if (!continuing) pass_counter_ = pass;
  } else {
    stop_mode(StopReason::Done);
  }
}

void Core::stop_mode(StopReason reason) {
  if (mode_ == AnalysisMode::None) return;
  notices_.warn(notices::message(
      "files-mode-stopped",
      {{"mode", std::string(to_string(mode_))}, {"reason", std::string(to_string(reason))}}));
  reset_mode();
}

void Core::raise_visit_limit() {
  // Doubling stops at the re-analysis bound, so the limit never overflows.
  const auto base = std::max<std::uint32_t>(settings_.engine.max_visits, 1);
  if (saturating_mul(base, saturating_mul(visit_multiplier_, 2)) <= forms::reanalyze::MAX_VISITS) {
    visit_multiplier_ = saturating_mul(visit_multiplier_, 2);
  }
  apply_budgets();
  limit_raised_ = true;
  review_stale_ = true;
  auto visits =
      saturating_mul(std::max<std::uint32_t>(settings_.engine.max_visits, 1), visit_multiplier_);
  notices_.show_info(
      notices::message("files-visit-limit-raised", {{"visits", std::to_string(visits)}}));
}

void Core::verify_findings() {
  auto queue = [&]() -> std::expected<std::size_t, session::RequestError> {
    const auto& g = session_->game();
    const auto ceiling = session_->scheduler().budgets().max_visits;
    std::vector<game::NodeKey> nodes;
    for (const auto& f :
         filtered_line_findings(*session_, states_->document.findings_filter.filter)) {
      for (auto n : {g.parent(f.node), std::optional<game::NodeKey>(f.node)}) {
        if (n && std::find(nodes.begin(), nodes.end(), *n) == nodes.end()) nodes.push_back(*n);
      }
    }
    std::size_t queued = 0;
    for (auto n : nodes) {
      if (session_->visits_of(n) >= ceiling) continue;
      engine::QueryOptions o;
      o.max_visits = ceiling;
      o.include_ownership = true;
      o.include_policy = true;
      auto r = session_->send_query(n, o, engine::QueryKind::Verify, std::nullopt);
      if (!r) return std::unexpected(r.error());
      ++queued;
    }
    return queued;
  };
  bool raised = false;
  auto r = queue();
  if (r && *r == 0 &&
      !filtered_line_findings(*session_, states_->document.findings_filter.filter).empty()) {
    raise_visit_limit();
    raised = true;
    r = queue();
  }
  if (!r) {
    warn_request_not_sent(r.error());
    return;
  }
  auto visits =
      saturating_mul(std::max<std::uint32_t>(settings_.engine.max_visits, 1), visit_multiplier_);
  notices_.show_info(notices::message("files-verifying", {{"count", std::to_string(*r)},
                                                          {"visits", std::to_string(visits)},
                                                          {"raised", raised ? "yes" : "no"}}));
}

void Core::request_current() {
  session_->discard_all();
  limit_raised_ = true;
  review_stale_ = true;
  ++document_.analysis_revision;
  // The line is armed before the plan, so that one plan asks for the position and the line: a
  // plan before it would send the position's full search only to end it for the quick one.
  if (session_->config().analyze_line)
    session_->planner().line_armed = session_->planner().analyze_on_load;
  if (auto r = session_->focus(current_node()); !r) warn_request_not_sent(r.error());
}

}  // namespace tavro::app::core
