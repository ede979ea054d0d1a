#pragma once
// servers/clock.h: the monotonic clock the pacer and the retry waits use; tests inject their own.

#include <chrono>
#include <memory>
#include <stop_token>

namespace tavro::servers {

class Clock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  using duration = std::chrono::steady_clock::duration;
  virtual ~Clock() = default;
  virtual time_point now() = 0;
  // Waits until `when`; false when `stop` was requested first.
  virtual bool sleep_until(time_point when, std::stop_token stop) = 0;
};

std::shared_ptr<Clock> system_clock();

}  // namespace tavro::servers
