#pragma once
// settings/save_chain.h: keeping the settings in force and writing them back: a change is saved
// 600 ms after the last edit by a background job; save jobs form a chain in which each waits for
// the one before, so the newest record is the one written last; at exit an unsaved change is
// written on the calling thread after the last job has finished. The clock and the executor are
// injected so that the timing is testable. Also: the search budgets the engine section gives the
// scheduler.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "base/atomic_write.h"
#include "settings/settings.h"

namespace tavro::settings {

inline constexpr std::chrono::milliseconds SAVE_DELAY{600};
inline constexpr std::string_view SAVE_JOB_LABEL = "settings save";

class Clock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  using duration = std::chrono::steady_clock::duration;
  virtual ~Clock() = default;
  virtual time_point now() const = 0;
};

class SteadyClock final : public Clock {
 public:
  time_point now() const override { return std::chrono::steady_clock::now(); }
};

// Runs blocking work away from the interface thread. Work is started in the order it is posted.
class Executor {
 public:
  virtual ~Executor() = default;
  virtual void post(std::function<void()> work) = 0;
};

// An executor with one worker thread of its own, for callers without a runtime. The destructor
// finishes the work already posted.
class WorkerExecutor final : public Executor {
 public:
  WorkerExecutor();
  ~WorkerExecutor() override;
  WorkerExecutor(const WorkerExecutor&) = delete;
  WorkerExecutor& operator=(const WorkerExecutor&) = delete;

  void post(std::function<void()> work) override;

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::function<void()>> queue_;
  bool stopping_ = false;
  std::thread thread_;
};

namespace save_outcome {
struct Saved {
  bool operator==(const Saved&) const = default;
};
struct Failed {  // the write failed; the previous file is intact
  base::IoError error;
};
struct TaskFailed {  // the job itself failed ("the settings save task failed: {}" with this)
  std::string failure;
  bool operator==(const TaskFailed&) const = default;
};
}  // namespace save_outcome
using SaveOutcome =
    std::variant<save_outcome::Saved, save_outcome::Failed, save_outcome::TaskFailed>;

// None for a save that succeeded, else the failure's text for logs (the system's text for a
// failed write).
std::optional<std::string> failure_text(const SaveOutcome& outcome);

// Called once per job, on the worker, with its outcome (the App posts it as its SettingsSaved
// event and shows "files-settings-save-failed" for a failure).
using OutcomeSink = std::function<void(SaveOutcome)>;

// The handle of one save job; finished once the job has written and reported.
class SaveJob {
 public:
  void wait() const;
  // False when the job had not finished within `limit`.
  bool wait_for(std::chrono::milliseconds limit) const;
  bool finished() const;

  void finish();

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable done_cv_;
  bool done_ = false;
};
using SaveJobHandle = std::shared_ptr<SaveJob>;

// Starts the "settings save" job on `executor`: it waits for `previous` (when given), writes
// `settings` to `file` with save_file, and reports the outcome to `report`.
SaveJobHandle start_save_job(Executor& executor, Settings settings, std::filesystem::path file,
                             SaveJobHandle previous, OutcomeSink report);

// The settings in force, the copy last applied, and the delayed save. Lives on the interface
// thread; only the write itself runs on the executor.
class SettingsKeeper {
 public:
  SettingsKeeper(Settings settings, std::optional<std::filesystem::path> file,
                 bool persist_withheld, const Clock& clock, Executor& executor, OutcomeSink report);

  // The record in force, edited in place by the interface.
  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  const Settings& applied() const { return applied_; }
  std::optional<Clock::time_point> save_deadline() const { return save_deadline_; }
  bool persist_withheld() const { return persist_withheld_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }
  const SaveJobHandle& last_save_job() const { return last_job_; }

  struct Step {
    bool changed = false;       // the record differed from the applied copy
    bool only_ui = false;       // ... only in the `ui` section, so nothing was re-applied
    bool save_started = false;  // a save job was started in this step
    // Ask for a repaint after this long: the save falls due then.
    std::optional<Clock::duration> repaint_after;
  };
  // Once per frame. When the record changed outside the `ui` section, `apply` is called with
  // the record and the copy applied before, so that what depends on a setting is rebuilt.
  // A change moves the save to SAVE_DELAY after it; a save that falls due starts a job
  // (unless saving is withheld or there is no path).
  Step apply_changes(
      const std::function<void(const Settings& now, const Settings& before)>& apply = {});

  // The exit path: waits (up to `wait_limit`) for the last save job, so that it cannot land
  // after this write; then, when a change is unsaved, writes the record on this thread unless
  // saving is withheld or there is no path. Returns the write's result when it wrote; a
  // failure is logged ("could not write {}: {}") and not shown.
  std::optional<std::expected<void, base::IoError>> save_at_exit(
      std::chrono::milliseconds wait_limit = std::chrono::seconds(30));

 private:
  Settings settings_;
  Settings applied_;
  std::optional<Clock::time_point> save_deadline_;
  bool persist_withheld_;
  std::optional<std::filesystem::path> file_;
  SaveJobHandle last_job_;
  const Clock& clock_;
  Executor& executor_;
  OutcomeSink report_;
};

// The search budgets the scheduler gets from the engine section, in the scheduler's order.
struct SearchBudgets {
  double time_limit = 0;  // seconds
  double wide_root_noise = 0;
  double report_interval = 0;  // seconds
  std::uint32_t quick_visits = 0;
  std::uint32_t capped_visits = 0;  // the smaller of the full visits and 100
  std::uint32_t full_visits = 0;

  bool operator==(const SearchBudgets&) const = default;
};

// Non-finite values take the defaults (8 s, 0.04, 0.2 s); the time is at least 0.1 s, the noise
// 0 … 1, the interval 0.05 … 5 s, visits at least 1; the time and the full visits are multiplied by
// `run_budget_factor` (visits saturating at 4294967295).
SearchBudgets derive_budgets(const EngineSection& engine, std::uint32_t run_budget_factor);

}  // namespace tavro::settings
