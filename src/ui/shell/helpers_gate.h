#pragma once
// ui/shell/helpers_gate.h: holding the first frame's helpers back while the windowing layer starts.
//
// Starting the windowing layer mostly waits: on the display server's answers and on the session
// bus's launcher, other processes that need a core to answer. On a machine of one or two usable
// cores the threads that prepare the first frame beside the window (its messages and fonts, the
// stones, the device caches) would take both cores from them. They wait until the windowing layer
// has started, then run one after the other on a single thread beside the window's creation, which
// keeps the other core; with more cores they start at once, each on a thread of its own.
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace tavro::ui::shell {

class HelpersGate {
 public:
  // A gate open from the start lets every helper through at once.
  explicit HelpersGate(bool closed) : open_(!closed) {}
  HelpersGate(const HelpersGate&) = delete;
  HelpersGate& operator=(const HelpersGate&) = delete;

  // Lets the helpers waiting and those still to come through; once is enough, more change nothing.
  void open();
  // Returns once the gate is open (at once when it is).
  void wait();
  [[nodiscard]] bool is_open();

 private:
  std::mutex mutex_;
  std::condition_variable opened_;
  bool open_;
};

// Whether the helpers wait for the windowing layer on a process that may run on this many cores.
[[nodiscard]] bool helpers_wait_for_windowing(std::size_t usable_cores);

// The cores this process may run on (its affinity), at least one.
[[nodiscard]] std::size_t helpers_gate_usable_cores();

}  // namespace tavro::ui::shell
