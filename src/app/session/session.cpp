/*
 * Runs the analysis of one open game: it turns the board's current node into engine queries
 * through the planner and merges the answers into the store that later requests are measured
 * against. Control goes out through focus, sweep_step, deepen_node and alternatives_pass, and
 * comes back through drain and apply_update, so a request sees earlier results once those updates
 * were applied. Lines of the game and their review nodes are cached and stamped with the game's
 * change count; a stamp that no longer matches makes the cache stale. Const readers use the kept
 * line when it fits the current node and otherwise fill separate mutable caches, so a returned
 * reference lasts only until its cache is next refilled.
 */
#include "app/session/session.h"

#include <algorithm>
#include <limits>

#include "app/analysis/engine_death.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/saturating.h"
#include "engine/query_build.h"
#include "review/exploration.h"
#include "review/line.h"
#include "review/merge.h"

namespace tavro::app::session {

namespace {
// The result is optional to fit req.move in apply_update, where an unset value means the node has
// no move at all. A move without a point is a pass, which is a set value.
std::optional<review::Vertex> vertex_of(const game::Move& m) {
  if (!m.point) return review::Vertex::pass();
  return review::Vertex::at(m.point->x, m.point->y);
}
}  // namespace

// The planner keeps its own copy of the whole-line switch and of the mode, so both are handed over
// here before the first focus can plan with them.
AnalysisSession::AnalysisSession(game::Game game, engine::Scheduler scheduler,
                                 AnalysisConfig config)
    : game_(std::move(game)), planner_(std::move(scheduler)), config_(std::move(config)) {
  current_ = game_.root();
  planner_.analyze_on_load = config_.analyze_line;
  set_mode(config_.mode);
}

// Sends nothing by itself: the new switch and mode take effect at the next plan. Both copies held
// by the planner have to be renewed here, or it would go on with the old configuration.
void AnalysisSession::set_config(AnalysisConfig config) {
  config_ = std::move(config);
  planner_.analyze_on_load = config_.analyze_line;
  set_mode(config_.mode);
}

// The mode lives in two places: focus reads the planner's copy to choose its path, apply_update
// reads config_.mode to decide whether to take settle samples. Setting one alone would leave them
// disagreeing.
void AnalysisSession::set_mode(engine::RunningMode mode) {
  config_.mode = mode;
  planner_.mode = mode;
}

// The unsent rest of a sweep round goes with the mode, so sweep_round_pending and sweep_target
// report none afterwards. Queries already handed to the scheduler are the planner's matter.
void AnalysisSession::end_mode() {
  config_.mode = engine::RunningMode::None;
  planner_.end_mode();
  sweep_round_.reset();
}

// The lambda holds `this` and reads the store each time it is called, so it sees answers that
// arrived after it was made and must not outlive the session. An entry without root figures, such
// as one holding nothing but a guess's candidate, counts as no kept analysis.
engine::KeptLookup AnalysisSession::kept_lookup() const {
  return [this](game::NodeKey n) -> std::optional<engine::KeptAnalysis> {
    auto it = store_.analyses.find(n);
    if (it == store_.analyses.end() || !it->second.root) return std::nullopt;
    return engine::KeptAnalysis{it->second.root->visits, 1};
  };
}

engine::SendResult AnalysisSession::focus(game::NodeKey node) {
  // A node removed from the game falls back to the root, so current_ is attached when planning
  // starts.
  if (!game_.is_attached(node)) node = game_.root();
  current_ = node;
  // A running deep mode has its own search to dispatch: the planner does all of it.
  if (planner_.mode != engine::RunningMode::None)
    return planner_.focus_node(game_, node, kept_lookup());
  // The planner's focus without a mode, over the line kept here while the game is unchanged.
  planner_.pending_guess.reset();
  // Has to come before retain_nodes below, whose test looks nodes up in line_.index: with the
  // previous line's index it would judge the queries by the wrong line.
  const auto& line = line_through(node);
  auto& sched = planner_.scheduler();
  // Runs when the board moves to another node, not when the same node is focused again. Queries
  // for positions on the new line survive the move, so stepping along a line does not throw its
  // searches away.
  if (planner_.current != node) {
    planner_.current = node;
    sched.retain_nodes([this](game::NodeKey k) { return line_.index.contains(k); });
    sched.focus_position(node);
    // Variations asked for at the new node stay marked as requested, those of other nodes are
    // forgotten.
    std::erase_if(planner_.requested_variations, [&](const auto& e) { return e.first != node; });
    planner_.failed_variations.clear();
  }
  auto planned = planner_.plan(game_, line, kept_lookup());
  // On a failed plan current_ and planner_.current already name the new node, and the scheduler's
  // mode is left as it was.
  if (!planned) return std::unexpected(planned.error());
  sched.clear_mode();
  return {};
}

// The returned reference is to line_.keys, which the next walk or adopt_line overwrites.
const std::vector<game::NodeKey>& AnalysisSession::line_through(game::NodeKey node) {
  if (line_.game_changes == game_.change_count()) {
    // A node above `branch` is on the kept keys, but its own first-child line leads elsewhere.
    // With root, A, B, C where B is A's second child, branch is 2: asking for B or C reuses the
    // keys, asking for A (place 1) walks again.
    const auto at = line_.index.find(node);
    if (at && *at >= line_.branch) return line_.keys;
  }
  // The main line's reading outlives it as the kept line: the Summary goes on reading it.
  if (line_.game_changes == game_.change_count() && line_.branch == 0 && kept_review_) {
    // Must happen before the line is replaced: kept_review_ is reset below, and main_line_reading
    // would otherwise have to read an unchanged main line a second time.
    main_review_ = kept_review_;
    main_review_changes_ = line_.game_changes;
  }
  ++lines_read_;
  // Index and branch are both derived from the new keys and the stamp belongs to them, so the four
  // are renewed together. A partial update would make later lookups trust places of another line.
  line_.keys = game_.path_from_root(game_.line_end(node));
  line_.index.assign(line_.keys);
  line_.branch = first_children_from(game_, line_.keys);
  line_.game_changes = game_.change_count();
  // These review nodes describe the old keys; line_reading makes new ones when asked.
  kept_review_.reset();
  return line_.keys;
}

// Checks the stamp, the two ends and that the last node has no children; the nodes between are
// taken as the reader gave them. A refused reading leaves the kept line untouched.
bool AnalysisSession::adopt_line(LineReading reading) {
  const auto& keys = reading.keys;
  // The emptiness test stands before front() and back(), which need at least one key, and the
  // attachment test before the node is looked up.
  if (reading.game_changes != game_.change_count() || keys.empty() ||
      keys.front() != game_.root() || !game_.is_attached(keys.back()) ||
      !game_.node(keys.back()).children.empty())
    return false;
  // `keys` refers into `reading`, so from here on the line is reached through line_.
  line_ = std::move(reading);
  kept_review_ = std::move(line_.review);
  // Review nodes are matched to keys by place, so a reading of another length is dropped and made
  // afresh on demand; the line itself is still adopted.
  if (kept_review_ && kept_review_->nodes.size() != line_.keys.size()) kept_review_.reset();
  return true;
}

// On a single line a smaller place means an ancestor, so comparing two places replaces a walk up
// the tree. With `end` at 7 and `node` at 3 the answer is true, swapped it is false, and a node
// counts as its own ancestor.
std::optional<bool> AnalysisSession::kept_line_ancestor(game::NodeKey end,
                                                        game::NodeKey node) const {
  if (line_.game_changes != game_.change_count()) return std::nullopt;
  const auto e = line_.index.find(end);
  const auto n = line_.index.find(node);
  if (!e || !n) return std::nullopt;
  return *n <= *e;
}

std::expected<std::size_t, RequestError> AnalysisSession::submit_current_line() {
  return planner_.submit_current_line(game_, kept_lookup());
}

// The same test as in line_through, made without walking: the stamp matches and current_ lies
// where the keys follow first children. It guards the places in line(), line_reading() and
// kept_line_place that use the kept line for the current node.
bool AnalysisSession::kept_line_current() const {
  if (line_.game_changes != game_.change_count() || !game_.is_attached(current_)) return false;
  const auto at = line_.index.find(current_);
  return at && *at >= line_.branch;
}

// Being const, it cannot replace the kept line, so it walks into walked_line_ and does so again on
// each call until the kept line fits. Callers that hold the keys across another call of line() or
// line_reading() need a copy.
const std::vector<game::NodeKey>& AnalysisSession::line() const {
  if (kept_line_current()) return line_.keys;
  ++lines_read_;
  // A current node that was removed from the game gives the main line, so the result still starts
  // at the root.
  walked_line_ = game_.is_attached(current_) ? game_.path_from_root(game_.line_end(current_))
                                             : game_.path_from_root(game_.line_end(game_.root()));
  return walked_line_;
}

const review::GameLine& AnalysisSession::line_reading() const {
  if (kept_line_current()) {
    if (!kept_review_) {
      ++lines_read_;
      kept_review_ = std::make_shared<const review::GameLine>(review::line_of(game_, line_.keys));
    }
    return *kept_review_;
  }
  const auto& keys = line();
  // In an unchanged game the path from the root to a node is unique, so the last key identifies
  // the whole line. The walk is repeated on each call here, the costlier reading is not.
  const bool same = walked_review_ && walked_review_changes_ == game_.change_count() &&
                    walked_review_->nodes.size() == keys.size() &&
                    (keys.empty() || walked_review_->nodes.back().node == keys.back());
  if (!same) {
    ++lines_read_;
    walked_review_ = std::make_shared<const review::GameLine>(review::line_of(game_, keys));
    walked_review_changes_ = game_.change_count();
  }
  return *walked_review_;
}

const review::GameLine& AnalysisSession::main_line_reading() const {
  // The kept line follows first children from the root to its end: it is the main line.
  if (line_.game_changes == game_.change_count() && line_.branch == 0 && !line_.keys.empty()) {
    if (!kept_review_) {
      ++lines_read_;
      kept_review_ = std::make_shared<const review::GameLine>(review::line_of(game_, line_.keys));
    }
    return *kept_review_;
  }
  // main_review_ may also have been filled by line_through, which saves the main line's reading
  // when the board leaves for a variation.
  if (!main_review_ || main_review_changes_ != game_.change_count()) {
    ++lines_read_;
    main_review_ = std::make_shared<const review::GameLine>(review::main_line_of(game_));
    main_review_changes_ = game_.change_count();
  }
  return *main_review_;
}

std::optional<std::size_t> AnalysisSession::kept_line_place(game::NodeKey node) const {
  if (!kept_line_current()) return std::nullopt;
  return line_.index.find(node);
}

// An entry without root figures gives 0, so sweep_step and deepen_node treat such a node as not
// searched yet.
std::uint32_t AnalysisSession::visits_of(game::NodeKey node) const {
  auto it = store_.analyses.find(node);
  if (it == store_.analyses.end() || !it->second.root) return 0;
  return it->second.root->visits;
}

// Each round brings the line's least searched positions up first, then raises all of them
// together, until the lowest one holds max_visits.
std::expected<std::size_t, RequestError> AnalysisSession::sweep_step() {
  // A round is of one line: a changed game, or a board gone to another variation, drops its rest.
  if (sweep_round_ && (sweep_round_->game_changes != game_.change_count() ||
                       line().back() != sweep_round_->line_end)) {
    sweep_round_.reset();
    // What was sent of it is still searched: the next round waits for those answers.
    if (scheduler().in_flight_count() > 0) return 0;
  }
  if (!sweep_round_) {
    const auto nodes = line();
    if (nodes.empty()) return 0;
    const auto budgets = scheduler().budgets();
    // At least 1, so that a target is above the lowest count even when fast_visits is 0.
    const std::uint32_t step = std::max<std::uint32_t>(budgets.fast_visits, 1);
    const std::uint32_t ceiling = budgets.max_visits;
    std::uint32_t lo = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t hi = 0;
    for (auto n : nodes) {
      auto v = visits_of(n);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    if (lo >= ceiling) return 0;
    // Uneven lines are levelled towards the highest count, even ones go up a step. With a step of
    // 50, counts of 100 and 120 give min(150, 120) = 120; when both hold 120 the next target is
    // 170, or 150 under a ceiling of 150. The saturating sum keeps counts near the type's limit
    // from wrapping to a small target.
    std::uint32_t target = lo < hi ? std::min(base::saturating_add(lo, step), hi)
                                   : std::min(ceiling, base::saturating_add(hi, step));
    // A node searched past the ceiling (an earlier, higher limit) must not drag the round above
    // it.
    target = std::min(target, ceiling);
    SweepRound round;
    round.target = target;
    round.game_changes = game_.change_count();
    round.line_end = nodes.back();
    // The target is above `lo` here, so at least the least searched node is listed.
    for (auto n : nodes) {
      if (visits_of(n) < target) round.nodes.push_back(n);
    }
    if (round.nodes.empty()) return 0;
    sweep_round_ = std::move(round);
  }
  // The round's next queries, as the whole round would have sent them.
  SweepRound& round = *sweep_round_;
  std::size_t sent = 0;
  while (round.next < round.nodes.size() && sent < SWEEP_QUERIES_PER_STEP) {
    // `next` moves on before the visit check and the send, so a skipped node is not looked at
    // again in this round. A round of 150 nodes goes out as 64, 64 and 22 when none is skipped.
    const auto n = round.nodes[round.next++];
    // Searched far enough since the round was made (the position on the board's own search).
    if (visits_of(n) >= round.target) continue;
    engine::QueryOptions o;
    o.max_visits = round.target;
    o.include_ownership = true;
    o.include_policy = true;
    auto r = send_query(n, o, engine::QueryKind::Background, std::nullopt);
    if (!r) {
      // Without the round the next step builds a new one from the visits in the store.
      sweep_round_.reset();
      return std::unexpected(r.error());
    }
    ++sent;
  }
  if (round.next >= round.nodes.size()) {
    // `round` refers into sweep_round_ and is dead after this reset; `sent` is a local and may
    // still be used.
    sweep_round_.reset();
    // Every node it had left was searched meanwhile: the next round goes on at once.
    if (sent == 0) return sweep_step();
  }
  return sent;
}

std::expected<Sent, RequestError> AnalysisSession::deepen_node(game::NodeKey node,
                                                               std::uint32_t target) {
  if (!game_.is_attached(node)) return Sent::Nothing;
  // The running search counts as well as the stored one. With 200 visits kept and a search to 400
  // running, a target of 400 sends nothing, while 800 cancels that search and sends a new one.
  auto running = scheduler().in_flight_visits(node, engine::QueryKind::Position);
  if (visits_of(node) >= target || (running && *running >= target)) return Sent::Nothing;
  scheduler().cancel_kind(node, engine::QueryKind::Position);
  const auto budgets = scheduler().budgets();
  engine::QueryOptions o;
  o.max_visits = target;
  o.report_during_search_every = budgets.report_every;
  o.include_ownership = true;
  o.include_policy = true;
  auto r = send_query(node, o, engine::QueryKind::Position, std::nullopt);
  if (!r) return std::unexpected(r.error());
  return Sent::Query;
}

engine::SendResult AnalysisSession::request_focus(bool mode_running) {
  if (mode_running) return focus(current_);
  engine::QueryOptions o;
  o.include_ownership = true;
  o.include_policy = true;
  return send_query(current_, o, engine::QueryKind::Position, move_restrictions());
}

// `restrictions` replaces the limit in `options` when given; none leaves it as it is.
// alternatives_pass depends on this, since its avoid list travels in the options.
engine::SendResult AnalysisSession::send_query(game::NodeKey node,
                                               const engine::QueryOptions& options,
                                               engine::QueryKind kind,
                                               const std::optional<engine::MoveLimit>& restrictions,
                                               engine::QueryPurpose purpose) {
  if (!game_.is_attached(node)) {
    return std::unexpected(
        engine::request_error::BuildQuery{engine::QueryError{engine::NodeNotInGame{}}});
  }
  engine::QueryOptions o = options;
  if (restrictions) o.limit = *restrictions;
  return planner_.request_node(game_, node, std::move(purpose), kind, o);
}

std::optional<engine::MoveLimit> AnalysisSession::move_restrictions() const {
  if (game_.regions().empty() && game_.exclusions().empty()) return std::nullopt;
  return engine::AnalysisPlanner::region_limit(game_);
}

// Uses the same ceiling and visit counts as sweep_step, so it turns true exactly where that finds
// nothing left to raise.
bool AnalysisSession::line_fully_searched() const {
  const auto ceiling =
      const_cast<engine::AnalysisPlanner&>(planner_).scheduler().budgets().max_visits;
  for (auto n : line()) {
    if (visits_of(n) < ceiling) return false;
  }
  return true;
}

// The answer has no branch of its own in apply_update: it merges into the node's ordinary
// analysis, and the next pass reads its moves from the candidates there. A pass therefore builds
// on the previous one once that answer has been stored.
std::expected<Sent, RequestError> AnalysisSession::alternatives_pass(game::NodeKey node,
                                                                     std::uint32_t budget) {
  if (!game_.is_attached(node)) return Sent::Nothing;
  auto& explored = alternatives_[node];
  // Taken before the candidates are merged in, so the later comparison shows whether they brought
  // a new move.
  const std::size_t before = explored.moves.size();
  auto it = store_.analyses.find(node);
  if (it != store_.analyses.end()) {
    std::uint64_t total = 0;
    for (const auto& [v, c] : it->second.candidates) total += c.visits;
    // Below 100 visits in all, a single visit would already be a hundredth and any move touched
    // once would count as explored.
    if (total >= 100) {
      for (const auto& [v, c] : it->second.candidates) {
        // Cross-multiplied to avoid rounding: of 1500 visits a move needs 15 (1500 >= 1500), and
        // 14 (1400) is not enough. The count is widened first so that the product cannot wrap at
        // 32 bits.
        if (static_cast<std::uint64_t>(c.visits) * 100 >= total) explored.moves.insert(v);
      }
    }
  }
  auto board = game_.board_at(node);
  std::size_t empty = 0;
  for (std::uint8_t y = 0; y < game_.height(); ++y) {
    for (std::uint8_t x = 0; x < game_.width(); ++x) {
      if (board->at(game::Point{x, y}) == 0) ++empty;
    }
  }
  std::size_t explored_points = 0;
  // A pass is an explored move but covers no point, so it must not count against the empty points.
  for (const auto& v : explored.moves) explored_points += v.is_pass() ? 0 : 1;
  if (explored_points >= empty) return Sent::Nothing;
  // A pass after which the engine showed no move it had not shown before has nothing more to find.
  if (explored.passes > 0 && explored.moves.size() == before) return Sent::Nothing;
  engine::QueryOptions o;
  o.max_visits = std::max<std::uint32_t>(budget, 1);
  o.include_ownership = true;
  o.include_policy = true;
  if (!explored.moves.empty()) {
    engine::move_limit::Avoid avoid;
    for (const auto& v : explored.moves) {
      if (v.is_pass()) {
        // An entry without a point stands for the pass, as in game::Move.
        avoid.points.emplace_back(std::nullopt);
      } else {
        avoid.points.emplace_back(game::Point{v.x, v.y});
      }
    }
    o.limit = std::move(avoid);
  }
  auto r = send_query(node, o, engine::QueryKind::Position, std::nullopt,
                      engine::purpose::Alternatives{});
  if (!r) return std::unexpected(r.error());
  // Counted after a successful send, so a refused query is not taken for a pass.
  ++explored.passes;
  return Sent::Query;
}

std::size_t AnalysisSession::explored_alternatives(game::NodeKey node) const {
  auto it = alternatives_.find(node);
  return it == alternatives_.end() ? 0 : it->second.moves.size();
}

// Not const because line_through may replace the kept line.
std::uint64_t AnalysisSession::work_left() {
  auto& sched = scheduler();
  const auto in_flight = sched.in_flight_list();
  const std::uint32_t quick = std::max<std::uint32_t>(sched.budgets().fast_visits, 1);
  std::uint64_t left = sched.in_flight_count();
  for (auto n : line_through(current_)) {
    // Its queries are already in the scheduler's count, so it is not added twice. Three queries in
    // flight plus five other unfinished positions of the line make 8.
    if (in_flight.count(n)) continue;
    auto it = store_.analyses.find(n);
    // Judged by the visits asked for, not those received: a completed answer that came back with
    // fewer still counts as done.
    if (it == store_.analyses.end() || !it->second.completed || it->second.visits_requested < quick)
      ++left;
  }
  return left;
}

// Root visits of the positions' own analyses; answers kept under explored lines are not included.
std::uint64_t AnalysisSession::stored_visits() const {
  std::uint64_t total = 0;
  for (const auto& [node, a] : store_.analyses) {
    if (a.root) total += a.root->visits;
  }
  return total;
}

// Resetting the scheduler starts a new generation, so answers to earlier queries fail is_current
// in apply_update and cannot refill the emptied store. The kept lines stay, since they are read
// from the game and not from answers.
void AnalysisSession::discard_all() {
  scheduler().reset();
  store_.analyses.clear();
  store_.explored.clear();
  store_.unreadable.clear();
  alternatives_.clear();
  planner_.line_queue.clear();
  planner_.requested_variations.clear();
  planner_.failed_variations.clear();
  // Makes the next focus see a change of node even on the same position, so it gives the scheduler
  // its position again.
  planner_.current.reset();
}

// The caller must have checked a.response, which is dereferenced here. Overlong and empty lines
// are ignored.
void AnalysisSession::keep_explored_line(const engine::update::Answer& a,
                                         const std::vector<game::Move>& moves) {
  if (moves.empty() || moves.size() > review::MAX_EXPLORED_LINE) return;
  std::vector<review::Vertex> line;
  line.reserve(moves.size());
  for (const auto& m : moves) line.push_back(review::vertex_of(m));
  auto& lines = store_.explored[a.node];
  // When the position's list is full a new line is refused, but a line already kept goes on
  // receiving its later reports.
  if (!lines.contains(line) && lines.size() >= review::MAX_EXPLORED_LINES) return;
  // The answer is merged as the position's own, then kept under the line.
  review::AnalysisStore scratch;
  // Starting from what the line already holds lets apply_answer merge a new report into it. The
  // scratch store keeps the position's own analysis in store_ out of the merge.
  if (auto it = lines.find(line); it != lines.end()) scratch.analyses[a.node] = it->second;
  review::AnswerRequest req;
  req.node = a.node;
  req.answer = review::answer_from_engine(*a.response);
  req.visits = a.visits;
  req.width = game_.width();
  req.height = game_.height();
  req.origin = review::AnalysisOrigin::Engine;
  req.partial = a.during_search;
  (void)review::apply_answer(scratch, req);
  auto merged = scratch.analyses.find(a.node);
  if (merged == scratch.analyses.end()) return;
  merged->second.completed = !a.during_search;
  lines[line] = std::move(merged->second);
}

PolledAnalysis AnalysisSession::drain(engine::UpdateReceiver& updates) {
  PolledAnalysis out;
  if (!updates.valid()) return out;
  for (auto& u : updates.drain()) apply_update(u, out);
  return out;
}

// Updates have to be fed in the order they arrived: a later death text replaces an earlier one,
// and `out` gathers the results of a whole drain.
void AnalysisSession::apply_update(const engine::AnalysisUpdate& update, PolledAnalysis& out) {
  auto note_updated = [&](game::NodeKey k) {
    if (std::find(out.updated.begin(), out.updated.end(), k) == out.updated.end()) {
      out.updated.push_back(k);
    }
  };
  std::visit(base::overloaded{
                 [&](const engine::update::Answer& a) {
                   // An answer from before a reset is dropped here, and the next line drops one
                   // whose node was deleted while the engine was searching.
                   if (!scheduler().is_current(update)) return;
                   if (!game_.is_attached(a.node) || !a.response) return;
                   // Handled before the ordinary merge because the figures belong to the explored
                   // line; merged below they would overwrite or mix with the position's own.
                   if (const auto* line = std::get_if<engine::purpose::Variation>(&a.purpose)) {
                     keep_explored_line(a, line->moves);
                     note_updated(a.node);
                     return;
                   }
                   if (const auto* guess = std::get_if<engine::purpose::Guess>(&a.purpose)) {
                     // The search after a guessed move: its summary becomes the guess's
                     // candidate of the position, once the search is done.
                     if (a.during_search) return;
                     review::AnswerRequest req;
                     req.node = a.node;
                     req.answer = review::answer_from_engine(*a.response);
                     req.width = game_.width();
                     req.height = game_.height();
                     req.target = review::answer_target::Followup{review::vertex_of(guess->move)};
                     req.origin = review::AnalysisOrigin::Engine;
                     (void)review::apply_answer(store_, req);
                     note_updated(a.node);
                     return;
                   }
                   review::AnswerRequest req;
                   req.node = a.node;
                   req.answer = review::answer_from_engine(*a.response);
                   req.visits = a.visits;
                   req.parent = game_.parent(a.node);
                   // Stays unset for a node without a move, which differs from a pass.
                   if (const auto& m = game_.node(a.node).move) req.move = vertex_of(*m);
                   req.width = game_.width();
                   req.height = game_.height();
                   req.origin = review::AnalysisOrigin::Engine;
                   req.partial = a.during_search;
                   // A child's answer can also say something about its parent's candidate move, so
                   // one answer may mark two nodes as updated.
                   auto parent_update = review::apply_answer(store_, req);
                   note_updated(a.node);
                   if (parent_update && game_.is_attached(parent_update->parent)) {
                     review::apply_parent_update(store_, *parent_update);
                     note_updated(parent_update->parent);
                   }
                   // Samples are taken from the running deep mode's own queries and need root
                   // figures, so answers to other requests do not enter the settling history.
                   if (config_.mode != engine::RunningMode::None &&
                       std::holds_alternative<engine::purpose::Mode>(a.purpose) &&
                       req.answer.root_info) {
                     review::SettleSample s;
                     // The candidates come from the store after the merge, the winrate, score and
                     // visits below from this answer alone.
                     for (const auto& [v, c] : store_.analyses[a.node].candidates) {
                       s.candidates.emplace_back(v, c.winrate, c.score_lead);
                     }
                     s.node = a.node;
                     s.winrate = req.answer.root_info->winrate;
                     s.score = req.answer.root_info->score_lead;
                     s.visits = req.answer.root_info->visits;
                     out.samples.push_back(std::move(s));
                   }
                 },
                 [&](const engine::update::NoResults&) {},
                 [&](const engine::update::Failed& f) {
                   if (!scheduler().is_current(update)) return;
                   if (std::holds_alternative<engine::purpose::Variation>(f.purpose)) {
                     // Variation errors carry the message alone, while other failures are paired
                     // with their node and dropped if it has left the game.
                     out.variation_errors.push_back(f.message);
                   } else if (game_.is_attached(f.node)) {
                     out.query_errors.emplace_back(f.node, f.message);
                   }
                 },
                 [&](const engine::update::EngineStateChanged& s) {
                   if (engine::is_ready(s.state)) {
                     out.engine_ready = true;
                   } else if (const auto* dead = std::get_if<engine::state::Dead>(&s.state)) {
                     out.engine_died = analysis::death_text(*dead);
                     // The cause is checked besides the text, so a silent engine can be told from
                     // other deaths without parsing the message.
                     if (dead->cause == engine::DeathCause::NotAnswering)
                       out.engine_silenced = true;
                   }
                 },
                 [&](const engine::update::Restarted&) { out.engine_restarted = true; },
             },
             update);
}

namespace {
// The kept findings' nodes of line() (whose keys the caller holds).
std::vector<game::NodeKey> finding_nodes(const AnalysisSession& s) {
  const auto& gl = s.line_reading();
  auto selected = review::select_findings(gl, s.store().analyses, s.config().classes,
                                          s.config().findings, review::COLOUR_EITHER);
  std::vector<game::NodeKey> out;
  for (const auto& f : selected.kept) out.push_back(f.node);
  return out;
}
}  // namespace

// Places are compared strictly, so a finding on `node` itself is passed over. With findings at 12,
// 30 and 47, from 30 forward gives 47 and backward 12; from 47 forward gives none.
std::optional<game::NodeKey> find_finding(const AnalysisSession& session, game::NodeKey node,
                                          bool forward) {
  // A copy on purpose: finding_nodes calls line_reading, which may rewrite the vector line()
  // refers to and leave `pos` dangling.
  const auto keys = session.line();
  auto pos = std::find(keys.begin(), keys.end(), node);
  if (pos == keys.end()) return std::nullopt;
  const auto index = static_cast<std::size_t>(pos - keys.begin());
  const auto found = finding_nodes(session);
  std::optional<std::size_t> best;
  for (auto f : found) {
    auto fp = std::find(keys.begin(), keys.end(), f);
    if (fp == keys.end()) continue;
    auto i = static_cast<std::size_t>(fp - keys.begin());
    // Keeps the nearest place on the wanted side, so the result does not depend on the order of
    // the findings.
    if (forward && i > index && (!best || i < *best)) best = i;
    if (!forward && i < index && (!best || i > *best)) best = i;
  }
  if (!best) return std::nullopt;
  return keys[*best];
}

// Selects with the same reading, classes and settings as finding_nodes, so this list and the steps
// of find_finding name the same nodes.
std::vector<review::Finding> line_findings(const AnalysisSession& session) {
  return review::select_findings(session.line_reading(), session.store().analyses,
                                 session.config().classes, session.config().findings,
                                 review::COLOUR_EITHER)
      .kept;
}

}  // namespace tavro::app::session
