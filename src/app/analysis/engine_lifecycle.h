#pragma once
// app/analysis/engine_lifecycle.h: the engine's start-up state as the App keeps it: starting,
// ready, restarting or failed (with the failure's text), the newest start-up lines, and the boot
// and resolution generations that tell a late result from a current one. Each engine event gives
// an outcome that says what the App does next: read the status afresh, plan the board again for
// the fresh engine, empty the statistics, log the failure.
//
// Not here: starting the process and restarting it after a death (engine/process.h), watching a
// fresh engine until it is ready (app/analysis/engine_boot.h), the words for a death
// (app/analysis/engine_death.h).
//
//   const auto generation = lifecycle.begin_boot();     // carried by the boot's reports
//   if (lifecycle.on_state_changed(ready).replan) ...   // the first Ready plans the board
#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace tavro::app::analysis {

inline constexpr std::size_t START_LINES_KEPT = 20;

enum class EngineStatus { Starting, Ready, Restarting, Failed };
std::string_view to_string(EngineStatus s);

// What the App does after an engine event.
struct EngineEventOutcome {
  bool refresh_status = false;      // read the engine's status afresh
  bool replan = false;              // plan the position on the board again for the fresh engine
  bool reset_stats = false;         // empty the statistics history
  bool boot_failed_notice = false;  // log "files-engine-failed" with the message (no notice shown)
  bool ignored = false;             // a late result of a replaced boot or resolution
};

// The engine's start-up state that the App keeps: status, the newest start-up lines and the
// generations that tell a late boot or resolution result from the current one. The generations
// are atomics: the jobs that carry them are started from other threads' callbacks too.
class EngineLifecycle {
 public:
  EngineStatus status() const { return status_; }
  const std::string& failure() const { return failure_; }
  const std::deque<std::string>& start_lines() const { return lines_; }
  bool replan_pending() const { return replan_pending_; }

  // A new boot (start-up or restart_engine): its generation, to be carried by its reports.
  std::uint64_t begin_boot();
  std::uint64_t boot_generation() const { return boot_generation_.load(); }
  // A new resolution of the engine in use: its generation.
  std::uint64_t begin_resolution();
  bool resolution_current(std::uint64_t generation) const {
    return generation == resolution_generation_.load();
  }
  std::uint64_t resolution_generation() const { return resolution_generation_.load(); }

  // The engine's state changed; `ready` is what the engine reports now. A restart's re-planning
  // happens here, once the engine is ready, after the scheduler has been reset.
  EngineEventOutcome on_state_changed(bool ready);
  // The engine's restart notice: the status says restarting (not ready) until the engine is ready.
  EngineEventOutcome on_restarted();
  // One start-up or progress line; the newest 20 are kept, oldest first.
  EngineEventOutcome on_progress(std::string line);
  EngineEventOutcome on_boot_failed(std::string_view message, std::uint64_t generation);

 private:
  EngineStatus status_ = EngineStatus::Starting;
  std::string failure_;
  std::deque<std::string> lines_;
  bool replan_pending_ = true;  // the first Ready plans the board
  std::atomic<std::uint64_t> boot_generation_{0};
  std::atomic<std::uint64_t> resolution_generation_{0};
};

}  // namespace tavro::app::analysis
