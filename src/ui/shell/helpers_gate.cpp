#include "ui/shell/helpers_gate.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace tavro::shell {

void HelpersGate::open() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
  }
  opened_.notify_all();
}

void HelpersGate::wait() {
  std::unique_lock lock(mutex_);
  opened_.wait(lock, [this] { return open_; });
}

bool HelpersGate::is_open() {
  std::lock_guard lock(mutex_);
  return open_;
}

bool helpers_wait_for_windowing(std::size_t usable_cores) { return usable_cores <= 2; }

std::size_t helpers_gate_usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
    const int n = CPU_COUNT(&set);
    if (n > 0) return static_cast<std::size_t>(n);
  }
  return std::max(1U, std::thread::hardware_concurrency());
}

}  // namespace tavro::shell
