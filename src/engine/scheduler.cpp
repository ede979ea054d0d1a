#include "engine/scheduler.h"

#include <fmt/format.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <mutex>

#include "base/log.h"
#include "base/overloaded.h"
#include "engine/null_engine.h"

namespace tavro::engine {

std::string_view to_string(QueryKind k) {
  switch (k) {
    case QueryKind::Background:
      return "Background";
    case QueryKind::Verify:
      return "Verify";
    case QueryKind::Mode:
      return "Mode";
    case QueryKind::Preview:
      return "Preview";
    case QueryKind::Position:
      return "Position";
    case QueryKind::Line:
      return "Line";
    case QueryKind::Quick:
      return "Quick";
  }
  return "Background";
}

std::int64_t base_priority(QueryKind k) {
  switch (k) {
    case QueryKind::Background:
      return -100;
    case QueryKind::Verify:
      return 0;
    case QueryKind::Mode:
      return 100;
    case QueryKind::Preview:
      return 500;
    case QueryKind::Position:
      return 1000;
    case QueryKind::Line:
      return 2000;
    case QueryKind::Quick:
      return 3000;
  }
  return 0;
}

std::string lag_message(std::uint64_t lost) {
  return fmt::format("engine events dropped ({}); re-request this position", lost);
}

namespace {
std::uint32_t default_visits(QueryKind k, const AnalysisBudgets& b) {
  switch (k) {
    case QueryKind::Background:
    case QueryKind::Line:
    case QueryKind::Quick:
      return b.fast_visits;
    case QueryKind::Preview:
      return b.preview_visits;
    case QueryKind::Verify:
    case QueryKind::Mode:
    case QueryKind::Position:
      return b.max_visits;
  }
  return b.max_visits;
}
bool is_node_purpose(const QueryPurpose& p) { return std::holds_alternative<purpose::Node>(p); }
bool dropped_by_focus(QueryKind k) {
  return k == QueryKind::Mode || k == QueryKind::Preview || k == QueryKind::Position ||
         k == QueryKind::Quick;
}
constexpr std::uint32_t MODE_VISITS = 10'000'000;
}  // namespace

struct ModeRecord {
  std::string id;
  game::NodeKey node;
  Query query;
};

struct SchedulerState {
  std::shared_ptr<EngineHandle> engine;
  Unbounded<AnalysisUpdate>::Sender updates;

  mutable std::mutex mutex;
  std::optional<ModeRecord> mode;
  std::unordered_map<game::NodeKey, std::uint64_t> stamps;
  std::unordered_map<std::string, InFlightQuery> in_flight;
  std::uint64_t command_counter = 0;
  std::uint64_t generation = 0;
  std::uint64_t sequence = 0;
  std::uint64_t resets = 0;
  AnalysisBudgets budgets;
  JsonObject query_options;

  std::uint64_t stamp_of_locked(game::NodeKey n) const {
    auto it = stamps.find(n);
    return it == stamps.end() ? generation : it->second;
  }
  std::string next_id_locked(char prefix) { return fmt::format("{}{}", prefix, ++command_counter); }
  // Called on the engine's event thread when an answer leaves no query in flight.
  std::function<void()> idle_wake;

  void post(AnalysisUpdate u) const { (void)updates.send(std::move(u)); }
  // The engine has nothing left to search: whoever sends the next queries is woken.
  void wake_if_idle() const {
    std::function<void()> wake;
    {
      std::lock_guard lock(mutex);
      if (!in_flight.empty()) return;
      wake = idle_wake;
    }
    if (wake) wake();
  }

  static void event_loop(std::weak_ptr<SchedulerState> weak, std::shared_ptr<EventReceiver> rx,
                         boost::asio::io_context* io);
};

std::pair<Scheduler, UpdateReceiver> Scheduler::create_detached(
    std::shared_ptr<EngineHandle> engine) {
  auto [tx, rx] = Unbounded<AnalysisUpdate>::make();
  auto st = std::make_shared<SchedulerState>();
  st->engine = std::move(engine);
  st->updates = std::move(tx);
  return {Scheduler(st), std::move(rx)};
}

std::pair<Scheduler, UpdateReceiver> Scheduler::create(std::shared_ptr<EngineHandle> engine,
                                                       boost::asio::io_context& io) {
  auto pair = create_detached(std::move(engine));
  // The engine may have become ready (or died) before this subscription: that state is the
  // first update, as its change would have been.
  auto subscription = pair.first.s_->engine->subscribe_with_state();
  pair.first.s_->post(update::EngineStateChanged{std::move(subscription.state)});
  auto rx = std::make_shared<EventReceiver>(std::move(subscription.events));
  SchedulerState::event_loop(pair.first.s_, std::move(rx), &io);
  return pair;
}

void SchedulerState::event_loop(std::weak_ptr<SchedulerState> weak,
                                std::shared_ptr<EventReceiver> rx, boost::asio::io_context* io) {
  Poster post = [ex = io->get_executor()](std::function<void()> f) {
    boost::asio::post(ex, std::move(f));
  };
  rx->async_recv(std::move(post), [weak, rx, io](BroadcastResult<EngineEvent> got) {
    if (std::holds_alternative<Closed>(got)) return;  // the engine is gone
    auto st = weak.lock();
    if (!st) return;  // the Scheduler is gone
    Scheduler s(st);
    if (auto* ev = std::get_if<EngineEvent>(&got)) {
      s.on_engine_event(*ev);
    } else if (auto* lag = std::get_if<Lagged>(&got)) {
      s.handle_lag(lag->lost);
    }
    event_loop(weak, rx, io);
  });
}

AnalysisBudgets Scheduler::budgets() const {
  std::lock_guard lock(s_->mutex);
  return s_->budgets;
}
void Scheduler::set_budgets(const AnalysisBudgets& b) {
  std::lock_guard lock(s_->mutex);
  s_->budgets = b;
}
void Scheduler::set_idle_wake(std::function<void()> wake) {
  std::lock_guard lock(s_->mutex);
  s_->idle_wake = std::move(wake);
}
void Scheduler::set_query_options(JsonObject options) {
  std::lock_guard lock(s_->mutex);
  s_->query_options = std::move(options);
}
std::uint64_t Scheduler::generation() const {
  std::lock_guard lock(s_->mutex);
  return s_->generation;
}
std::size_t Scheduler::in_flight_count() const {
  std::lock_guard lock(s_->mutex);
  return s_->in_flight.size();
}
std::unordered_set<game::NodeKey> Scheduler::in_flight_list() const {
  std::lock_guard lock(s_->mutex);
  std::unordered_set<game::NodeKey> out;
  for (const auto& [id, q] : s_->in_flight) out.insert(q.node);
  return out;
}
bool Scheduler::node_in_flight(game::NodeKey node) const {
  std::lock_guard lock(s_->mutex);
  for (const auto& [id, q] : s_->in_flight) {
    if (q.node == node) return true;
  }
  return false;
}
std::unordered_map<game::NodeKey, std::uint32_t> Scheduler::pending_visits() const {
  std::lock_guard lock(s_->mutex);
  std::unordered_map<game::NodeKey, std::uint32_t> out;
  for (const auto& [id, q] : s_->in_flight) {
    if (!is_node_purpose(q.purpose)) continue;
    auto& v = out[q.node];
    v = std::max(v, q.visits);
  }
  return out;
}
std::optional<std::uint32_t> Scheduler::in_flight_visits(game::NodeKey node, QueryKind kind) const {
  std::lock_guard lock(s_->mutex);
  std::optional<std::uint32_t> best;
  for (const auto& [id, q] : s_->in_flight) {
    if (q.node == node && q.kind == kind && is_node_purpose(q.purpose))
      best = std::max(best.value_or(0), q.visits);
  }
  return best;
}
const std::shared_ptr<EngineHandle>& Scheduler::engine() const { return s_->engine; }
std::optional<std::string> Scheduler::mode_id() const {
  std::lock_guard lock(s_->mutex);
  if (!s_->mode) return std::nullopt;
  return s_->mode->id;
}

void Scheduler::apply_overrides(Query& query, bool with_max_time, const JsonObject& options,
                                double wide_root_noise, double max_time) {
  if (!query.override_settings) {
    OverrideSettings o;
    o.report_analysis_winrates_as = "BLACK";
    query.override_settings = o;
  }
  auto& o = *query.override_settings;
  for (const auto& [k, v] : options) {
    if (!o.holds(k)) o.extra[k] = v;
  }
  if (with_max_time && !o.holds("maxTime")) o.max_time = max_time;
  if (!o.holds("wideRootNoise")) o.wide_root_noise = wide_root_noise;
}

std::optional<EngineRequestError> Scheduler::refusal() const {
  if (const auto* none = dynamic_cast<const NullEngine*>(s_->engine.get())) {
    return request_error::NotRunning{none->reason()};
  }
  return std::nullopt;
}

std::expected<std::string, EngineRequestError> Scheduler::submit(game::NodeKey node,
                                                                 QueryPurpose purpose,
                                                                 QueryKind kind, Query query) {
  std::string id;
  {
    std::lock_guard lock(s_->mutex);
    id = s_->next_id_locked('q');
    query.id = id;
    query.priority = base_priority(kind) + static_cast<std::int64_t>(s_->resets);
    if (!query.max_visits) query.max_visits = default_visits(kind, s_->budgets);
    apply_overrides(query, true, s_->query_options, s_->budgets.wide_root_noise,
                    s_->budgets.max_time);
    s_->in_flight[id] = InFlightQuery{std::move(purpose), node, s_->stamp_of_locked(node),
                                      query.max_visits.value_or(0), kind};
  }
  auto sent = s_->engine->query(std::move(query));
  if (!sent) {
    std::lock_guard lock(s_->mutex);
    s_->in_flight.erase(id);
    return std::unexpected(sent.error());
  }
  return id;
}

std::variant<Scheduler::NothingSent, std::string, EngineRequestError> Scheduler::dispatch(
    game::NodeKey node, Query query) {
  double noise = 0, every = 0;
  std::uint32_t threads = 32;
  JsonObject options;
  {
    std::lock_guard lock(s_->mutex);
    noise = s_->budgets.wide_root_noise;
    every = s_->budgets.report_every;
    threads = s_->budgets.mode_search_threads;
    options = s_->query_options;
  }
  query.max_visits = MODE_VISITS;
  query.report_during_search_every = every;
  apply_overrides(query, false, options, noise, 0.0);
  if (!query.override_settings->holds("numSearchThreads")) {
    query.override_settings->extra["numSearchThreads"] = JsonValue(std::uint64_t{threads});
  }
  auto same_search = [](Query a, Query b) {
    a.id.clear();
    b.id.clear();
    a.priority.reset();
    b.priority.reset();
    a.report_during_search_every.reset();
    b.report_during_search_every.reset();
    a.max_visits.reset();
    b.max_visits.reset();
    return a == b;
  };
  std::optional<std::string> old_id;
  {
    std::lock_guard lock(s_->mutex);
    if (s_->mode) {
      if (s_->mode->node == node && same_search(s_->mode->query, query)) return NothingSent{};
      old_id = s_->mode->id;
    }
  }
  if (old_id) terminate(*old_id);
  std::string id;
  {
    std::lock_guard lock(s_->mutex);
    id = s_->next_id_locked('q');
    query.id = id;
    query.priority = base_priority(QueryKind::Mode) + static_cast<std::int64_t>(s_->resets);
    QueryPurpose p = query.avoid_moves.empty() ? QueryPurpose{purpose::Mode{}}
                                               : QueryPurpose{purpose::ModeInRegion{}};
    s_->in_flight[id] =
        InFlightQuery{p, node, s_->stamp_of_locked(node), MODE_VISITS, QueryKind::Mode};
    s_->mode = ModeRecord{id, node, query};
  }
  auto sent = s_->engine->query(std::move(query));
  if (!sent) {
    std::lock_guard lock(s_->mutex);
    s_->in_flight.erase(id);
    if (s_->mode && s_->mode->id == id) s_->mode.reset();
    return sent.error();
  }
  return id;
}

void Scheduler::terminate(const std::string& id) {
  std::string cmd;
  {
    std::lock_guard lock(s_->mutex);
    cmd = s_->next_id_locked('t');
  }
  (void)s_->engine->terminate(cmd, id);
}

void Scheduler::forget(const std::string& id) {
  std::lock_guard lock(s_->mutex);
  s_->in_flight.erase(id);
  if (s_->mode && s_->mode->id == id) s_->mode.reset();
}

void Scheduler::clear_mode() {
  std::optional<ModeRecord> m;
  {
    std::lock_guard lock(s_->mutex);
    m = std::exchange(s_->mode, std::nullopt);
  }
  if (m) terminate(m->id);
}

void Scheduler::reset() {
  std::string cmd;
  {
    std::lock_guard lock(s_->mutex);
    s_->generation = ++s_->sequence;
    s_->stamps.clear();
    ++s_->resets;
    s_->in_flight.clear();
    s_->mode.reset();
    cmd = s_->next_id_locked('t');
  }
  (void)s_->engine->terminate_all(cmd);
}

namespace {
template <class Pred>
std::vector<std::string> take_ids_locked(std::unordered_map<std::string, InFlightQuery>& table,
                                         Pred pred) {
  std::vector<std::string> ids;
  for (auto it = table.begin(); it != table.end();) {
    if (pred(it->second)) {
      ids.push_back(it->first);
      it = table.erase(it);
    } else {
      ++it;
    }
  }
  // Terminate in the order the queries were made (their numbers), so the lines are predictable.
  std::sort(ids.begin(), ids.end(), [](const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return ids;
}
}  // namespace

void Scheduler::retain_nodes(const std::function<bool(game::NodeKey)>& keep) {
  std::vector<std::string> ids;
  {
    std::lock_guard lock(s_->mutex);
    ids = take_ids_locked(s_->in_flight, [&](const InFlightQuery& q) { return !keep(q.node); });
    if (s_->mode && !keep(s_->mode->node)) s_->mode.reset();
  }
  for (const auto& id : ids) terminate(id);
}

void Scheduler::focus_position(game::NodeKey node) {
  std::vector<std::string> ids;
  {
    std::lock_guard lock(s_->mutex);
    ids = take_ids_locked(s_->in_flight, [&](const InFlightQuery& q) {
      return q.node != node && dropped_by_focus(q.kind);
    });
    if (s_->mode && s_->mode->node != node) s_->mode.reset();
  }
  for (const auto& id : ids) terminate(id);
}

void Scheduler::invalidate_node(game::NodeKey node) {
  std::vector<std::string> ids;
  {
    std::lock_guard lock(s_->mutex);
    s_->stamps[node] = ++s_->sequence;
    ids = take_ids_locked(s_->in_flight, [&](const InFlightQuery& q) { return q.node == node; });
    if (s_->mode && s_->mode->node == node) s_->mode.reset();
  }
  for (const auto& id : ids) terminate(id);
}

void Scheduler::cancel_kind(game::NodeKey node, QueryKind kind) {
  std::vector<std::string> ids;
  {
    std::lock_guard lock(s_->mutex);
    ids = take_ids_locked(s_->in_flight, [&](const InFlightQuery& q) {
      return q.node == node && q.kind == kind && is_node_purpose(q.purpose);
    });
  }
  for (const auto& id : ids) terminate(id);
}

bool Scheduler::take_response(const event::Response& r) {
  const Response& resp = *r.response;
  const std::string& id = response_id(resp);
  InFlightQuery entry;
  bool current = false;
  {
    std::lock_guard lock(s_->mutex);
    auto it = s_->in_flight.find(id);
    if (it == s_->in_flight.end()) return false;
    entry = it->second;
    current = entry.stamp == s_->stamp_of_locked(entry.node);
    if (!current) {
      s_->in_flight.erase(it);
      return true;
    }
  }
  std::visit(
      base::overloaded{
          [&](const ErrorResponse& e) {
            forget(id);
            tavro::base::log::warn(
                "tavro_engine::scheduler", "analysis query failed",
                {tavro::base::log::field("id", id), tavro::base::log::field("error", e.message)});
            // The key the engine names is part of its reason: "komi: Must be …".
            std::string reason = e.field ? *e.field + ": " + e.message : e.message;
            s_->post(update::Failed{std::move(reason), entry.purpose, entry.node, entry.stamp});
          },
          [&](const AnalysisResponse& a) {
            if (a.no_results) {
              forget(id);
              s_->post(update::NoResults{entry.purpose, entry.node, entry.stamp});
              return;
            }
            if (!a.root_info) return;
            if (!a.is_during_search) forget(id);
            // The answer shares the line's record.
            s_->post(update::Answer{entry.purpose, entry.node, entry.stamp,
                                    std::shared_ptr<const AnalysisResponse>(r.response, &a),
                                    entry.visits, a.is_during_search});
          },
          [](const auto&) {},
      },
      resp);
  return true;
}

void Scheduler::on_engine_event(const EngineEvent& ev) {
  std::visit(base::overloaded{
                 [](const event::Unparsed&) {},
                 [&](const event::State& s) { s_->post(update::EngineStateChanged{s.state}); },
                 // The engine sends its unanswered queries to the restarted process again, so
                 // the queries in flight stay and their answers still arrive.
                 [&](const event::Restarted&) { s_->post(update::Restarted{}); },
                 [&](const event::Response& r) {
                   if (take_response(r)) s_->wake_if_idle();
                 },
             },
             ev);
}

void Scheduler::handle_lag(std::uint64_t lost) {
  std::optional<ModeRecord> m;
  std::unordered_map<std::string, InFlightQuery> taken;
  {
    std::lock_guard lock(s_->mutex);
    m = std::exchange(s_->mode, std::nullopt);
    taken = std::exchange(s_->in_flight, {});
  }
  tavro::base::log::warn("tavro_engine::scheduler", "engine events dropped",
                         {tavro::base::log::field("lost", static_cast<unsigned long long>(lost))});
  if (m) terminate(m->id);
  for (auto& [id, q] : taken)
    s_->post(update::Failed{lag_message(lost), q.purpose, q.node, q.stamp});
  if (!taken.empty()) s_->wake_if_idle();
}

bool Scheduler::is_current(const AnalysisUpdate& u) const {
  auto check = [&](game::NodeKey node, std::uint64_t stamp) {
    std::lock_guard lock(s_->mutex);
    return stamp == s_->stamp_of_locked(node);
  };
  return std::visit(base::overloaded{
                        [&](const update::Answer& a) { return check(a.node, a.stamp); },
                        [&](const update::NoResults& a) { return check(a.node, a.stamp); },
                        [&](const update::Failed& a) { return check(a.node, a.stamp); },
                        [](const auto&) { return true; },
                    },
                    u);
}

}  // namespace tavro::engine
