/*
 * A one-way gate: open_ turns true under the mutex and is not set back, so a thread that calls
 * wait after the notification finds it true and passes.
 */
#include "ui/shell/helpers_gate.h"

#include "runtime/runtime.h"

namespace tavro::ui::shell {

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

std::size_t helpers_gate_usable_cores() { return runtime::usable_processors(); }

}  // namespace tavro::ui::shell
