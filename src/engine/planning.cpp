/*
 * Chooses which positions get engine searches as the focus moves through a game, and submits them
 * to the scheduler. focus_node refreshes the cached line through the node, drops work off that
 * line when the node changes, and calls plan, which requests the focused node's searches and fills
 * line_queue with the rest of the line. line_pass then sends from that queue within count and load
 * limits, leaving the remainder queued for a later call. line_ and line_set_ hold the same nodes
 * and change together.
 */
#include "engine/planning.h"

#include <algorithm>
#include <unordered_set>

namespace tavro::engine {

namespace {
bool enough(const KeptLookup& kept, game::NodeKey n, std::uint32_t target) {
  if (!kept) return false;
  auto k = kept(n);
  return k && k->state == 1 && k->visits >= target;
}
QueryOptions quick_options() {
  QueryOptions o;
  o.include_ownership = true;
  o.include_policy = true;
  return o;
}
}  // namespace

MoveLimit AnalysisPlanner::region_limit(const game::Game& game) {
  if (game.regions().empty() && game.exclusions().empty()) return move_limit::Unlimited{};
  return move_limit::Region{game.regions(), game.exclusions()};
}

SendResult AnalysisPlanner::request_node(const game::Game& game, game::NodeKey node,
                                         QueryPurpose purpose, QueryKind kind,
                                         const QueryOptions& options) {
  // Nothing is built for an engine that takes no queries; the errors stay those of a send.
  if (auto refused = query_refusal(game, node)) {
    return std::unexpected(request_error::BuildQuery{*refused});
  }
  if (auto refused = scheduler_.refusal()) return std::unexpected(*refused);
  auto q = build_query(game, node, "", options);
  if (!q) return std::unexpected(request_error::BuildQuery{q.error()});
  auto id = scheduler_.submit(node, std::move(purpose), kind, std::move(*q));
  if (!id) return std::unexpected(id.error());
  return {};
}

SendResult AnalysisPlanner::focus_node(const game::Game& game, game::NodeKey node,
                                       const KeptLookup& kept) {
  pending_guess.reset();
  // Must come before retain_nodes, whose test reads line_set_ as refreshed here.
  const auto& line = line_through(game, node);
  if (current != node) {
    current = node;
    scheduler_.retain_nodes([this](game::NodeKey k) { return line_set_.contains(k); });
    scheduler_.focus_position(node);
    std::erase_if(requested_variations, [&](const auto& e) { return e.first != node; });
    failed_variations.clear();
  }
  auto planned = plan(game, line, kept);
  if (!planned) return std::unexpected(planned.error());
  if (mode != RunningMode::None) {
    QueryOptions o;
    o.include_ownership = true;
    o.include_policy = true;
    o.limit = region_limit(game);
    if (mode == RunningMode::EqualizeVisits) o.wide_root_noise = 1.0;
    if (query_refusal(game, node)) return {};  // a position the engine cannot name: no mode search
    if (auto refused = scheduler_.refusal()) return std::unexpected(*refused);
    auto q = build_query(game, node, "", o);
    if (!q) return {};  // a position the engine cannot name: no mode search
    auto sent = scheduler_.dispatch(node, std::move(*q));
    if (auto* err = std::get_if<EngineRequestError>(&sent)) return std::unexpected(*err);
    return {};
  }
  scheduler_.clear_mode();
  return {};
}

std::expected<std::size_t, EngineRequestError> AnalysisPlanner::plan(
    const game::Game& game, const std::vector<game::NodeKey>& line, const KeptLookup& kept) {
  if (!current) return 0;
  const game::NodeKey n = *current;
  const AnalysisBudgets b = scheduler_.budgets();
  // Gates the quick search and the line, not the full search of the focused node.
  const bool enabled = analyze_on_load && line_armed;
  const bool quick_needed = enabled && !enough(kept, n, b.fast_visits) &&
                            !scheduler_.in_flight_visits(n, QueryKind::Quick);
  if (quick_needed) scheduler_.cancel_kind(n, QueryKind::Position);
  // Read after the cancellation, so that the decisions below see its effect.
  auto pending = scheduler_.pending_visits();
  auto position = scheduler_.in_flight_visits(n, QueryKind::Position);
  line_queue.clear();
  // With max_visits 1000, a kept result of 600 and a Position search of 1000 in flight, nothing
  // more is needed; were that search for 500, a new one would be.
  const bool full_needed =
      !enough(kept, n, b.max_visits) && !(position && *position >= b.max_visits);
  if (full_needed) {
    auto it = pending.find(n);
    if (it != pending.end() && it->second < b.max_visits) scheduler_.invalidate_node(n);
  }
  std::size_t sent = 0;
  if (quick_needed) {
    auto r = request_node(game, n, purpose::Node{}, QueryKind::Quick, quick_options());
    if (!r) return std::unexpected(r.error());
    ++sent;
  }
  if (full_needed) {
    QueryOptions o = quick_options();
    o.report_during_search_every = b.report_every;
    auto r = request_node(game, n, purpose::Node{}, QueryKind::Position, o);
    if (!r) return std::unexpected(r.error());
    ++sent;
  }
  if (enabled) {
    // Stored from the root down but taken from the back, so line_pass starts at the end of the
    // line.
    for (auto p : line) {
      if (p != n) line_queue.push_back(p);
    }
  }
  auto more = line_pass(game, kept);
  if (!more) return std::unexpected(more.error().second);
  return sent + *more;
}

std::expected<std::size_t, std::pair<game::NodeKey, EngineRequestError>> AnalysisPlanner::line_pass(
    const game::Game& game, const KeptLookup& kept) {
  if (!analyze_on_load) {
    line_queue.clear();
    return 0;
  }
  if (line_queue.empty()) return 0;
  auto pending = scheduler_.pending_visits();
  const std::size_t in_flight = pending.size();
  std::uint64_t load = 0;
  for (const auto& [node, visits] : pending) {
    // Deeper positions weigh more; the added 1 keeps a position at move 0 from weighing nothing.
    if (const auto* nd = game.attached_node(node)) load += nd->move_number + 1ULL;
  }
  const AnalysisBudgets b = scheduler_.budgets();
  // Tested first because the unsigned subtraction would wrap around.
  const std::size_t allowance =
      in_flight > LINE_PASS_MAX_IN_FLIGHT ? 0 : LINE_PASS_MAX_IN_FLIGHT - in_flight;
  std::size_t sent = 0;
  while (!line_queue.empty()) {
    const game::NodeKey p = line_queue.back();
    auto it = pending.find(p);
    // Entries already satisfied, pending or detached are discarded without using the allowance;
    // the detached test also guards the game.node call below.
    if (enough(kept, p, b.fast_visits) || (it != pending.end() && it->second >= b.fast_visits) ||
        !game.is_attached(p)) {
      line_queue.pop_back();
      continue;
    }
    if (sent == allowance) break;
    const std::uint64_t weight = game.node(p).move_number + 1ULL;
    load = load > UINT64_MAX - weight ? UINT64_MAX : load + weight;
    // With nothing in flight or sent, one position goes out whatever its load, so a heavy one
    // can't stall the queue. On a break it stays queued, as the pop comes later.
    if (in_flight + sent != 0 && load > LINE_PASS_MAX_LOAD) break;
    line_queue.pop_back();
    auto r = request_node(game, p, purpose::Node{}, QueryKind::Line, quick_options());
    if (!r) {
      // Emptied so that later passes don't repeat the failure until plan refills the queue.
      line_queue.clear();
      return std::unexpected(std::pair{p, r.error()});
    }
    ++sent;
  }
  return sent;
}

void AnalysisPlanner::replace_scheduler(Scheduler scheduler) {
  // The queue, the line cache and the variation records go with the old scheduler. current stays,
  // so submit_current_line can plan the same node again on the new one.
  line_queue.clear();
  line_.clear();
  line_set_.clear();
  scheduler_.reset();
  requested_variations.clear();
  failed_variations.clear();
  scheduler_ = std::move(scheduler);
}

std::expected<std::size_t, EngineRequestError> AnalysisPlanner::submit_current_line(
    const game::Game& game, const KeptLookup& kept) {
  // plan needs this flag as well as analyze_on_load, and focus_node does not set it.
  line_armed = analyze_on_load;
  if (!current) return 0;
  return plan(game, line_through(game, *current), kept);
}

// Tells whether line_ still matches the tree around the node, which lets line_through skip the
// rebuild. For a line r, a, b and node a: b must be a's first child and childless, then r must be
// a's parent and have no parent itself.
bool AnalysisPlanner::kept_line_holds(const game::Game& game, game::NodeKey node) const {
  const auto it = std::find(line_.begin(), line_.end(), node);
  if (it == line_.end()) return false;
  const auto i = static_cast<std::size_t>(it - line_.begin());
  // Below the node: its first children, down to a node without any, are the rest of the line.
  game::NodeKey at = node;
  for (std::size_t j = i + 1;; ++j) {
    const game::Node* nd = game.attached_node(at);
    if (!nd) return false;
    if (nd->children.empty()) {
      if (j != line_.size()) return false;
      break;
    }
    if (j == line_.size() || nd->children.front() != line_[j]) return false;
    at = line_[j];
  }
  // Above the node: its parents, up to the root, are the start of the line.
  at = node;
  for (std::size_t j = i; j > 0; --j) {
    const auto& parent = game.node(at).parent;
    if (!parent || *parent != line_[j - 1]) return false;
    at = *parent;
  }
  return !game.node(at).parent;
}

// The returned reference is to line_ itself, so its contents change with the next rebuild or
// replace_scheduler.
const std::vector<game::NodeKey>& AnalysisPlanner::line_through(const game::Game& game,
                                                                game::NodeKey node) {
  if (kept_line_holds(game, node)) return line_;
  line_ = game.path_from_root(game.line_end(node));
  line_set_.clear();
  line_set_.insert(line_.begin(), line_.end());
  return line_;
}

void AnalysisPlanner::end_mode() {
  // Without this, the next focus_node would start the mode search again.
  mode = RunningMode::None;
  scheduler_.clear_mode();
}

}  // namespace tavro::engine
