#pragma once
// contribute/process.h: the engine's contribute mode as a child process.
//
//   ProcessLauncher launcher(runtime);
//   auto started = launcher.start(spec, log);          // StartedRun or the spawn error's text
//   while (auto e = started->events.receive()) ...     // Line events, then one Exited, last
//   started->run->pause();  started->run->stop();      // never block
//
// Both output streams are read line by line and classified; the last refusal seen on either is
// reported with the exit. Signals go through the child's pidfd and stop once the exit has been
// seen, so a reused process id is never signalled. Dropping the handle kills the process at once
// (unless a stop's grace period is running, which kills it when it ends).
#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "contribute/lines.h"
#include "engine/log.h"
#include "engine/process.h"
#include "runtime/channel.h"

namespace tavro::runtime {
class BackgroundRuntime;
}

namespace tavro::contribute {

inline constexpr std::chrono::milliseconds STOP_GRACE{30'000};
// The longest output line read; a longer one is dropped (and noted in the log).
inline constexpr std::size_t MAX_OUTPUT_LINE = 4U << 20U;

class LiveGame;
struct PreparedReport;

namespace event {
struct Line {
  ContributeLine line;
  // For the first self-play record of a game id on its stream: the live game built from it by the
  // reader, so the interface thread only inserts it. Handed over, never shared; none when the
  // record cannot start a game (the interface thread then tries it again as a first report).
  std::shared_ptr<LiveGame> prepared = nullptr;
  // For a later self-play record of a game the reader follows: the record's moves with their
  // positions and its answer, built by the reader (ReportPreparer), so the interface thread only
  // links them in. Handed over, never shared.
  std::shared_ptr<PreparedReport> prepared_report = nullptr;
};
struct Exited {
  std::optional<Refusal> refusal;
  std::optional<std::int32_t> code;  // none when a signal ended the process or the wait failed
};
}  // namespace event
using ContributeEvent = std::variant<event::Line, event::Exited>;
using EventReceiver = runtime::Receiver<ContributeEvent>;

class ContributeRun {
 public:
  virtual ~ContributeRun() = default;
  // Continues the process, writes "forcequit" to it and kills it when the grace period ends.
  virtual void stop() = 0;
  virtual void kill() = 0;
  virtual void pause() = 0;   // SIGSTOP
  virtual void resume() = 0;  // SIGCONT
  [[nodiscard]] virtual std::optional<std::uint32_t> pid() const = 0;
};

struct StartedRun {
  std::unique_ptr<ContributeRun> run;
  EventReceiver events;
};

class ContributeLauncher {
 public:
  virtual ~ContributeLauncher() = default;
  virtual std::expected<StartedRun, std::string> start(const engine::LaunchSpec& spec,
                                                       std::shared_ptr<engine::EngineLog> log) = 0;
};

// Starts the process on the background runtime, which must outlive every run it starts.
std::expected<StartedRun, std::string> start_process(runtime::BackgroundRuntime& runtime,
                                                     const engine::LaunchSpec& spec,
                                                     std::shared_ptr<engine::EngineLog> log,
                                                     std::chrono::milliseconds grace);

class ProcessLauncher final : public ContributeLauncher {
 public:
  explicit ProcessLauncher(runtime::BackgroundRuntime& runtime,
                           std::chrono::milliseconds grace = STOP_GRACE)
      : runtime_(runtime), grace_(grace) {}
  std::expected<StartedRun, std::string> start(const engine::LaunchSpec& spec,
                                               std::shared_ptr<engine::EngineLog> log) override {
    return start_process(runtime_, spec, std::move(log), grace_);
  }

 private:
  runtime::BackgroundRuntime& runtime_;
  std::chrono::milliseconds grace_;
};

// The newest `count` lines of the log (fewer when it holds fewer), oldest first, copied without
// copying the rest.
std::vector<engine::EngineLogLine> log_tail(const engine::EngineLog& log, std::size_t count);

// The code of a status text of the engine layer ("exit status: 3" gives 3; a signal gives none).
std::optional<std::int32_t> exit_code_of(std::string_view status_text);

}  // namespace tavro::contribute
