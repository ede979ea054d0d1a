#pragma once
// engine/process.h: the engine as a supervised child process.
//
// `Engine` is a cheap shared handle. It spawns the program of a `LaunchSpec` with its three
// standard streams piped, writes command lines to it in order, reads its answers into
// `Response`s, watches standard error for start-up phases and fatal errors, restarts it after a
// death (at most 3 restarts in 5 minutes, 200 ms after the death) and fans everything out over one
// broadcast of `EngineEvent`s. Queries not yet finally answered are sent again to the restarted
// engine; an engine that stays alive but answers nothing for too long is ended and restarted.
// Dropping the last handle kills the child; every child is reaped.
//
//   auto engine = Engine::start(io, spec);          // Engine or EngineRequestError
//   auto events = engine->subscribe();
//   engine->query(query);                           // queued; never waits for the engine
//
// All I/O runs on the given io_context (its threads are the background runtime). No call here
// blocks, except `wait_ready`, which a background job uses.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/channel.h"
#include "engine/command.h"
#include "engine/log.h"
#include "engine/protocol.h"
#include "engine/query.h"

namespace boost::asio {
class io_context;
}

namespace tavro::engine {

struct LaunchSpec {
  std::filesystem::path program;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> env;  // added to, or replacing in, our own
  bool operator==(const LaunchSpec&) const = default;
};

enum class StartPhase : std::uint8_t { Launching, LoadingModel, Tuning };
std::string_view to_string(StartPhase p);  // "Launching", "LoadingModel", "Tuning"

// Why an engine died: it exited (or was killed), or it stayed alive but stopped answering and was
// ended for that.
enum class DeathCause : std::uint8_t { Exited, NotAnswering };

namespace state {
struct Starting {
  StartPhase phase = StartPhase::Launching;
  bool operator==(const Starting&) const = default;
};
struct Ready {
  bool operator==(const Ready&) const = default;
};
struct Dead {
  std::string message;
  DeathCause cause = DeathCause::Exited;
  bool operator==(const Dead&) const = default;
};
}  // namespace state
using EngineState = std::variant<state::Starting, state::Ready, state::Dead>;
// Diagnostic form: "Starting { phase: Tuning }", "Ready", "Dead(engine died (exit status: 1))".
std::string to_string(const EngineState& s);
bool is_ready(const EngineState& s);
bool is_dead(const EngineState& s);

struct EngineVersion {
  std::string version;
  std::optional<std::string> git_hash;
  bool operator==(const EngineVersion&) const = default;
};

namespace event {
struct Response {
  std::shared_ptr<const engine::Response> response;
};
struct Unparsed {
  std::string line;
};
struct State {
  EngineState state;
};
struct Restarted {};
}  // namespace event
using EngineEvent = std::variant<event::Response, event::Unparsed, event::State, event::Restarted>;
using EventSender = Broadcast<EngineEvent>::Sender;
using EventReceiver = Broadcast<EngineEvent>::Receiver;
inline constexpr std::size_t EVENT_CAPACITY = 4096;

struct EngineStats {
  std::uint64_t bytes_read = 0, lines_read = 0;
  std::uint64_t bytes_written = 0, lines_written = 0;
  std::uint64_t stderr_bytes = 0, stderr_lines = 0;
  std::uint64_t answers = 0, partial_answers = 0, unparsed_lines = 0;
  std::uint64_t interval_total_us = 0, interval_count = 0;
  std::chrono::microseconds age{0};
  std::chrono::microseconds uptime{0};
};

namespace request_error {
struct NotRunning {
  std::string reason;
  bool operator==(const NotRunning&) const = default;
};
struct Write {
  std::string reason;
  bool operator==(const Write&) const = default;
};
struct BuildQuery {
  QueryError error;
  bool operator==(const BuildQuery&) const = default;
};
}  // namespace request_error
using EngineRequestError =
    std::variant<request_error::NotRunning, request_error::Write, request_error::BuildQuery>;
// "engine is not running: {}", "failed to write to engine: {}", "failed to build query: {}".
std::string to_string(const EngineRequestError& e);
using SendResult = std::expected<void, EngineRequestError>;

// What the Scheduler and the application use of an engine: an `Engine`, or the null engine used
// while none is installed.
class EngineHandle {
 public:
  virtual ~EngineHandle() = default;
  virtual SendResult send(EngineCommand command) = 0;
  virtual EventReceiver subscribe() = 0;
  [[nodiscard]] virtual EngineState state() const = 0;
  // A receiver and the state the engine was in when it began: every later change arrives on it.
  // `subscribe` alone misses a change made before it (a start that became ready while its
  // subscriber was being set up); a watcher of the state starts from this one. An engine whose
  // changes are not sent under its state answers both one after the other.
  struct Subscription {
    EventReceiver events;
    EngineState state;
  };
  virtual Subscription subscribe_with_state() {
    EventReceiver events = subscribe();
    return Subscription{std::move(events), state()};
  }
  virtual void shutdown() = 0;
  [[nodiscard]] virtual EngineStats stats() const = 0;
  [[nodiscard]] virtual std::optional<EngineVersion> version() const = 0;
  [[nodiscard]] virtual std::optional<std::uint32_t> pid() const = 0;
  [[nodiscard]] virtual std::uint32_t restarts() const = 0;

  SendResult query(Query q) {
    return send(QueryCommand{std::make_shared<const Query>(std::move(q))});
  }
  SendResult terminate(std::string id, std::string terminate_id) {
    return send(Terminate{std::move(id), std::move(terminate_id)});
  }
  SendResult terminate_all(std::string id) { return send(TerminateAll{std::move(id)}); }
};

// One line of an engine's traffic, as a wire tap sees it.
struct WireLine {
  enum class Direction : std::uint8_t { ToEngine, FromEngine };
  Direction direction = Direction::ToEngine;
  std::string_view text;
};

// Knobs of Engine::launch; the defaults are the program's. Tests shorten the delay and inject the
// clock that the restart budget reads.
struct LaunchOptions {
  std::chrono::milliseconds restart_delay{200};
  std::shared_ptr<EngineLog> log;
  std::function<std::chrono::steady_clock::time_point()> clock;  // empty: steady_clock::now
  // Longest standard-output or standard-error line read; a longer one is discarded and reported.
  std::size_t max_line_bytes = 8 * 1024 * 1024;
  // How long beyond the longest time limit of the queries waiting for an answer the engine may
  // write nothing on standard output before it counts as not answering: it is then ended (a
  // death of cause NotAnswering) and restarted like any other death.
  std::chrono::milliseconds silence_limit{30000};
  // The process is not started by the launch but by `Engine::start_held`: until then the engine
  // is starting, and the queries sent to it wait for the process.
  bool held = false;
  // Sees every line as it goes to the engine's standard input (just before it is written) and
  // every line read from its standard output (before it is parsed), without the line break, in
  // the order the engine's reader and writer handle them. Called on a background thread; empty:
  // nothing is watched. Benchmarks record a session's traffic through it to replay it.
  std::function<void(WireLine)> wire_tap;
};

struct EngineShared;

class Engine final : public EngineHandle {
 public:
  static std::expected<std::shared_ptr<Engine>, EngineRequestError> start(
      boost::asio::io_context& io, LaunchSpec spec);
  static std::expected<std::shared_ptr<Engine>, EngineRequestError> start_with(
      boost::asio::io_context& io, LaunchSpec spec, std::shared_ptr<EngineLog> log);
  static std::expected<std::shared_ptr<Engine>, EngineRequestError> launch(
      boost::asio::io_context& io, LaunchSpec spec, LaunchOptions options);

  // Starts the process of an engine launched held; nothing for one started, shut down or started
  // already. A process that cannot be started leaves the engine dead with the reason.
  SendResult start_held();

  SendResult send(EngineCommand command) override;
  EventReceiver subscribe() override;
  [[nodiscard]] EngineState state() const override;
  Subscription subscribe_with_state() override;
  void shutdown() override;
  [[nodiscard]] EngineStats stats() const override;
  [[nodiscard]] std::optional<EngineVersion> version() const override;
  [[nodiscard]] std::optional<std::uint32_t> pid() const override;
  [[nodiscard]] std::uint32_t restarts() const override;

  explicit Engine(std::shared_ptr<EngineShared> shared);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

 private:
  std::shared_ptr<EngineShared> shared_;
};

// Waits (blocking the calling background thread) until the engine is ready: nothing when it is,
// else the state found: Dead when it died for good, or the state when the limit passed.
std::optional<EngineState> wait_ready(EngineHandle& engine, std::chrono::milliseconds limit);

// One line for logs: the program, then each argument after a blank; an argument with a blank is
// put between double quotes. The environment is not shown.
std::string command_line_text(const LaunchSpec& spec);

// Where a program name is looked up: an absolute path is used as it is; a bare name is searched
// in the absolute entries of PATH only; a relative path is refused, so that nothing is ever run
// from the current folder. The error is the system's text ("No such file or directory").
std::expected<std::filesystem::path, std::string> resolve_program(
    const std::filesystem::path& program);

}  // namespace tavro::engine
