/*
 * Turns engine events into a status plus an outcome that tells the caller what to do next; nothing
 * here acts on the engine itself. Boots and restarts arm a re-plan flag, which the first ready
 * report spends. A boot's failure report counts only while it carries the newest boot generation.
 */
#include "app/analysis/engine_lifecycle.h"

#include "base/log.h"

namespace tavro::app::analysis {

std::string_view to_string(EngineStatus s) {
  switch (s) {
    case EngineStatus::Starting:
      return "starting";
    case EngineStatus::Ready:
      return "ready";
    case EngineStatus::Restarting:
      return "restarting";
    case EngineStatus::Failed:
      return "failed";
  }
  return "starting";
}

std::uint64_t EngineLifecycle::begin_boot() {
  status_ = EngineStatus::Starting;
  failure_.clear();
  replan_pending_ = true;
  // Counts up before returning, so the first boot carries 1 and the initial 0 matches no boot.
  return ++boot_generation_;
}

std::uint64_t EngineLifecycle::begin_resolution() { return ++resolution_generation_; }

EngineEventOutcome EngineLifecycle::on_state_changed(bool ready) {
  EngineEventOutcome out;
  out.refresh_status = true;
  if (ready) {
    // Tested before the status is overwritten, so a repeated ready report does not empty the
    // statistics again.
    if (status_ != EngineStatus::Ready) out.reset_stats = true;
    status_ = EngineStatus::Ready;
    failure_.clear();
    if (replan_pending_) {
      out.replan = true;
      replan_pending_ = false;
    }
  } else if (status_ == EngineStatus::Ready) {
    // A not-ready report leaves Restarting and Failed standing; only Ready falls back, and that
    // arms no re-plan.
    status_ = EngineStatus::Starting;
  }
  return out;
}

EngineEventOutcome EngineLifecycle::on_restarted() {
  status_ = EngineStatus::Restarting;
  replan_pending_ = true;
  EngineEventOutcome out;
  out.refresh_status = true;
  out.reset_stats = true;
  return out;
}

EngineEventOutcome EngineLifecycle::on_progress(std::string line) {
  base::log::debug("tavro_app::app::engine", line);
  while (lines_.size() >= START_LINES_KEPT) lines_.pop_front();
  lines_.push_back(std::move(line));
  return {};
}

EngineEventOutcome EngineLifecycle::on_boot_failed(std::string_view message,
                                                   std::uint64_t generation) {
  EngineEventOutcome out;
  // After a second begin_boot the current generation is 2, so a late report carrying 1 cannot mark
  // the new boot as failed.
  if (generation != boot_generation_.load()) {
    base::log::debug("tavro_app::app::engine",
                     "boot report for a replaced engine ignored: " + std::string(message));
    out.ignored = true;
    return out;
  }
  if (status_ == EngineStatus::Failed) {
    // One boot fails once: a time-out after the engine already died while loading says nothing new.
    out.ignored = true;
    return out;
  }
  status_ = EngineStatus::Failed;
  failure_ = std::string(message);
  replan_pending_ = false;
  out.boot_failed_notice = true;
  return out;
}

}  // namespace tavro::app::analysis
