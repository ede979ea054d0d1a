#pragma once
// contribute/idle_watcher.h: the thread that tells the controller when nobody uses the
// computer. It polls the user's idle time every 250 ms: in use becomes idle once the idle
// seconds reach the threshold (read at every poll, so a changed threshold counts at the next
// one); idle becomes in use at the first input (under one second). It posts only changes.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace tavro::contribute {

inline constexpr std::chrono::milliseconds IDLE_POLL_INTERVAL{250};

struct IdleWatchParts {
  std::shared_ptr<std::atomic<bool>> stop;
  std::shared_ptr<std::atomic<std::uint64_t>> threshold_seconds;
  std::function<std::optional<std::chrono::milliseconds>()> idle_time;
  std::function<void()> sleep;  // one poll interval
  std::function<void(bool idle)> post;
  std::shared_ptr<std::atomic<bool>> finished;  // set when the thread ends (optional)
};

// The body of the watcher: polls until the stop flag is seen; posts nothing after that.
void idle_watch(const IdleWatchParts& parts);

// Starts the watcher thread "tavro-idle". The thread is joinable: its owner sets the stop flag and
// joins it (it ends within one poll interval). A thread that cannot start is logged, and an
// unjoinable thread is returned.
std::thread start_idle_watcher(IdleWatchParts parts);

}  // namespace tavro::contribute
