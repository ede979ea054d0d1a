#pragma once
// engine/scheduler.h: the registry of analysis queries over one engine handle. Every query of the
// program goes through `Scheduler::submit` (or `dispatch` for a running mode): it is numbered
// ("q1", "q2", ... and "t3" for stop requests, one counter), given the priority and default visit
// limit of its kind, merged with the budgets and the user's extra engine settings, recorded as in
// flight for its position and sent. Answers come back on the update channel as `AnalysisUpdate`s
// with the purpose, position and stamp of their query; stale answers (of a position invalidated or
// of an earlier generation) are dropped.
//
// Copies of a Scheduler share one state. One mutex guards it; it is never held while the engine
// is called or an update is posted.
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/channel.h"
#include "engine/process.h"
#include "engine/query.h"
#include "game/node.h"
#include "game/point.h"

namespace boost::asio {
class io_context;
}

namespace tavro::engine {

enum class QueryKind : std::uint8_t {
  Background = 0,
  Verify = 1,
  Mode = 2,
  Preview = 3,
  Position = 4,
  Line = 5,
  Quick = 6
};
std::string_view to_string(QueryKind k);
std::int64_t base_priority(QueryKind k);  // -100, 0, 100, 500, 1000, 2000, 3000

namespace purpose {
struct Node {
  bool operator==(const Node&) const = default;
};
struct Guess {
  game::Move move;
  bool operator==(const Guess&) const = default;
};
struct Alternatives {
  bool operator==(const Alternatives&) const = default;
};
struct Region {
  bool operator==(const Region&) const = default;
};
struct Mode {
  bool operator==(const Mode&) const = default;
};
struct ModeInRegion {
  bool operator==(const ModeInRegion&) const = default;
};
struct Variation {
  std::vector<game::Move> moves;
  bool operator==(const Variation&) const = default;
};
}  // namespace purpose
using QueryPurpose =
    std::variant<purpose::Node, purpose::Guess, purpose::Alternatives, purpose::Region,
                 purpose::Mode, purpose::ModeInRegion, purpose::Variation>;

struct AnalysisBudgets {
  double max_time = 8.0;
  double wide_root_noise = 0.04;
  double report_every = 0.2;
  std::uint32_t fast_visits = 25;
  std::uint32_t preview_visits = 100;
  std::uint32_t max_visits = 500;
  // The continuous mode's search threads: the graphics card's 32, or the processor's cores.
  std::uint32_t mode_search_threads = 32;
  bool operator==(const AnalysisBudgets&) const = default;
};

struct InFlightQuery {
  QueryPurpose purpose;
  game::NodeKey node;
  std::uint64_t stamp = 0;
  std::uint32_t visits = 0;
  QueryKind kind = QueryKind::Background;
};

namespace update {
struct Answer {
  QueryPurpose purpose;
  game::NodeKey node;
  std::uint64_t stamp = 0;
  std::shared_ptr<const AnalysisResponse> response;  // with rootInfo
  std::uint32_t visits = 0;
  bool during_search = false;
};
struct NoResults {
  QueryPurpose purpose;
  game::NodeKey node;
  std::uint64_t stamp = 0;
};
struct Failed {
  std::string message;
  QueryPurpose purpose;
  game::NodeKey node;
  std::uint64_t stamp = 0;
};
struct EngineStateChanged {
  EngineState state;
};
struct Restarted {};
}  // namespace update
using AnalysisUpdate = std::variant<update::Answer, update::NoResults, update::Failed,
                                    update::EngineStateChanged, update::Restarted>;
using UpdateReceiver = Unbounded<AnalysisUpdate>::Receiver;

// "engine events dropped (10); re-request this position"
std::string lag_message(std::uint64_t lost);

struct SchedulerState;

class Scheduler {
 public:
  // Makes the Scheduler and its update channel, subscribes to the engine and starts the event
  // task on `io` (it holds only a weak reference to the Scheduler).
  static std::pair<Scheduler, UpdateReceiver> create(std::shared_ptr<EngineHandle> engine,
                                                     boost::asio::io_context& io);
  // The same without the event task: the caller feeds events with on_engine_event (tests).
  static std::pair<Scheduler, UpdateReceiver> create_detached(std::shared_ptr<EngineHandle> engine);

  [[nodiscard]] AnalysisBudgets budgets() const;
  void set_budgets(const AnalysisBudgets& b);
  void set_query_options(JsonObject options);
  // Called on the engine's event thread whenever an answer (or a lost one) leaves no query in
  // flight, so that whoever has more for the engine sends it at once rather than at its next
  // frame: the engine waits for nothing but its queries.
  void set_idle_wake(std::function<void()> wake);
  [[nodiscard]] std::uint64_t generation() const;
  [[nodiscard]] std::size_t in_flight_count() const;
  [[nodiscard]] std::unordered_set<game::NodeKey> in_flight_list() const;
  [[nodiscard]] bool node_in_flight(game::NodeKey node) const;
  [[nodiscard]] std::unordered_map<game::NodeKey, std::uint32_t> pending_visits() const;
  // The largest visit limit of the position's Node queries of that kind in flight, if any.
  [[nodiscard]] std::optional<std::uint32_t> in_flight_visits(game::NodeKey node,
                                                              QueryKind kind) const;

  // The error any send would give now, when that is known without sending (no engine installed):
  // callers skip building queries that could not go out.
  [[nodiscard]] std::optional<EngineRequestError> refusal() const;

  std::expected<std::string, EngineRequestError> submit(game::NodeKey node, QueryPurpose purpose,
                                                        QueryKind kind, Query query);

  // The running mode's query: nothing sent (the same search runs on), the new id, or the error.
  struct NothingSent {};
  std::variant<NothingSent, std::string, EngineRequestError> dispatch(game::NodeKey node,
                                                                      Query query);

  void terminate(const std::string& id);
  void forget(const std::string& id);
  void clear_mode();
  void reset();
  void retain_nodes(const std::function<bool(game::NodeKey)>& keep);
  void focus_position(game::NodeKey node);
  void invalidate_node(game::NodeKey node);
  void cancel_kind(game::NodeKey node, QueryKind kind);

  // Event handling.
  void on_engine_event(const EngineEvent& event);
  void handle_lag(std::uint64_t lost);
  [[nodiscard]] bool is_current(const AnalysisUpdate& update) const;

  [[nodiscard]] const std::shared_ptr<EngineHandle>& engine() const;
  // The id of the running mode's query, if any.
  [[nodiscard]] std::optional<std::string> mode_id() const;

  // Merges the budgets' and the user's settings into the query's overrideSettings.
  static void apply_overrides(Query& query, bool with_max_time, const JsonObject& options,
                              double wide_root_noise, double max_time);

 private:
  explicit Scheduler(std::shared_ptr<SchedulerState> s) : s_(std::move(s)) {}
  // Takes an engine's answer; whether it was one to a query in flight.
  bool take_response(const event::Response& r);
  std::shared_ptr<SchedulerState> s_;
  friend struct SchedulerState;
};

}  // namespace tavro::engine
