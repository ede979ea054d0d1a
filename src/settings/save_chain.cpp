#include "settings/save_chain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "settings/settings_file.h"

namespace tavro::settings {

namespace {
constexpr std::string_view LOG_TARGET = "tavro_settings::save";
}

WorkerExecutor::WorkerExecutor() : thread_([this] { run(); }) {}

WorkerExecutor::~WorkerExecutor() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void WorkerExecutor::post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  wake_.notify_all();
}

void WorkerExecutor::run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) {
      return;  // stopping, and everything posted has run
    }
    auto work = std::move(queue_.front());
    queue_.erase(queue_.begin());
    lock.unlock();
    work();
    lock.lock();
  }
}

void SaveJob::wait() const {
  std::unique_lock lock(mutex_);
  done_cv_.wait(lock, [&] { return done_; });
}

bool SaveJob::wait_for(std::chrono::milliseconds limit) const {
  std::unique_lock lock(mutex_);
  return done_cv_.wait_for(lock, limit, [&] { return done_; });
}

bool SaveJob::finished() const {
  std::lock_guard lock(mutex_);
  return done_;
}

void SaveJob::finish() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  done_cv_.notify_all();
}

std::optional<std::string> failure_text(const SaveOutcome& outcome) {
  if (const auto* failed = std::get_if<save_outcome::Failed>(&outcome)) {
    return failed->error.text;
  }
  if (const auto* task = std::get_if<save_outcome::TaskFailed>(&outcome)) {
    return fmt::format("the {} task failed: {}", SAVE_JOB_LABEL, task->failure);
  }
  return std::nullopt;
}

SaveJobHandle start_save_job(Executor& executor, Settings settings, std::filesystem::path file,
                             SaveJobHandle previous, OutcomeSink report) {
  auto job = std::make_shared<SaveJob>();
  executor.post([job, settings = std::move(settings), file = std::move(file),
                 previous = std::move(previous), report = std::move(report)]() mutable {
    SaveOutcome outcome = save_outcome::Saved{};
    try {
      if (previous) {
        previous->wait();  // its outcome was reported by that job
      }
      if (auto written = save_file(settings, file); !written) {
        outcome = save_outcome::Failed{std::move(written.error())};
      }
    } catch (const std::exception& e) {
      outcome = save_outcome::TaskFailed{e.what()};
    } catch (...) {
      outcome = save_outcome::TaskFailed{"unknown failure"};
    }
    // With a sink the report carries the failure (and logs it); without one it is logged here.
    if (const auto* failed = std::get_if<save_outcome::TaskFailed>(&outcome); failed && !report) {
      base::log::error(LOG_TARGET,
                       fmt::format("the {} task failed: {}", SAVE_JOB_LABEL, failed->failure));
    }
    if (report) {
      try {
        report(std::move(outcome));
      } catch (...) {
        base::log::error(LOG_TARGET, "reporting the settings save failed");
      }
    }
    job->finish();
  });
  return job;
}

SettingsKeeper::SettingsKeeper(Settings settings, std::optional<std::filesystem::path> file,
                               bool persist_withheld, const Clock& clock, Executor& executor,
                               OutcomeSink report)
    : settings_(std::move(settings)),
      applied_(settings_),
      persist_withheld_(persist_withheld),
      file_(std::move(file)),
      clock_(clock),
      executor_(executor),
      report_(std::move(report)) {}

SettingsKeeper::Step SettingsKeeper::apply_changes(
    const std::function<void(const Settings& now, const Settings& before)>& apply) {
  Step step;
  const auto now = clock_.now();
  if (settings_ != applied_) {
    step.changed = true;
    step.only_ui = only_ui_changed(settings_, applied_);
    if (!step.only_ui && apply) {
      apply(settings_, applied_);
    }
    applied_ = settings_;
    save_deadline_ = now + SAVE_DELAY;
  }
  if (!save_deadline_) {
    return step;
  }
  if (*save_deadline_ > now) {
    step.repaint_after = *save_deadline_ - now;
    return step;
  }
  save_deadline_.reset();
  if (persist_withheld_ || !file_) {
    return step;  // the change lives until exit only
  }
  last_job_ = start_save_job(executor_, settings_, *file_, std::move(last_job_), report_);
  step.save_started = true;
  return step;
}

std::optional<std::expected<void, base::IoError>> SettingsKeeper::save_at_exit(
    std::chrono::milliseconds wait_limit) {
  if (last_job_ && !last_job_->wait_for(wait_limit)) {
    base::log::warn(LOG_TARGET, "a settings save was still running at exit",
                    {base::log::field("waited_ms", static_cast<long long>(wait_limit.count()))});
  }
  if (!save_deadline_ && settings_ == applied_) {
    return std::nullopt;
  }
  save_deadline_.reset();
  applied_ = settings_;
  if (persist_withheld_ || !file_) {
    return std::nullopt;
  }
  auto written = save_file(settings_, *file_);
  if (!written) {
    base::log::error(LOG_TARGET,
                     fmt::format("could not write {}: {}", file_->string(), written.error().text));
  }
  return written;
}

SearchBudgets derive_budgets(const EngineSection& engine, std::uint32_t run_budget_factor) {
  auto finite_or = [](double v, double fallback) { return std::isfinite(v) ? v : fallback; };
  SearchBudgets b;
  b.time_limit = std::max(finite_or(engine.max_time, 8.0), 0.1) * run_budget_factor;
  b.wide_root_noise = std::clamp(finite_or(engine.wide_root_noise, 0.04), 0.0, 1.0);
  b.report_interval = std::clamp(finite_or(engine.report_every, 0.2), 0.05, 5.0);
  b.quick_visits = std::max<std::uint32_t>(engine.fast_visits, 1);
  const std::uint32_t full = std::max<std::uint32_t>(engine.max_visits, 1);
  b.capped_visits = std::min<std::uint32_t>(full, 100);
  const std::uint64_t scaled = static_cast<std::uint64_t>(full) * run_budget_factor;
  b.full_visits = static_cast<std::uint32_t>(
      std::min<std::uint64_t>(scaled, std::numeric_limits<std::uint32_t>::max()));
  return b;
}

}  // namespace tavro::settings
