#pragma once
// servers/pacer.h: keeps the traffic to each Go-server host polite: one request at a time per host,
// starts at least the pacing interval apart, record downloads (urgent) ahead of lists and look-ups.
// No lock is held across a wait.

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <variant>

#include "servers/clock.h"

namespace tavro::servers {

struct HostState;

// The turn held by one request. Giving it back (release, or destruction) hands it to the next
// waiter, urgent ones first, exactly once.
class HostTurn {
 public:
  HostTurn() = default;
  explicit HostTurn(std::shared_ptr<HostState> host) : host_(std::move(host)) {}
  HostTurn(HostTurn&& other) noexcept : host_(std::move(other.host_)) {}
  HostTurn& operator=(HostTurn&& other) noexcept;
  ~HostTurn() { release(); }
  void release();
  bool held() const { return host_ != nullptr; }
  HostState* host() const { return host_.get(); }

 private:
  std::shared_ptr<HostState> host_;
};

struct WaitSlot;

// A request queued for the host's turn. Dropping it closes its slot; when the turn had already
// been handed to it, the drop passes the turn on.
class TurnWaiter {
 public:
  TurnWaiter(std::shared_ptr<HostState> host, std::shared_ptr<WaitSlot> slot)
      : host_(std::move(host)), slot_(std::move(slot)) {}
  TurnWaiter(TurnWaiter&&) noexcept = default;
  TurnWaiter& operator=(TurnWaiter&&) = delete;
  ~TurnWaiter();
  // Whether the turn has been handed to this waiter (without taking it).
  bool granted() const;
  // Waits for the turn; none when `stop` was requested first (the waiter is then closed).
  std::optional<HostTurn> wait(std::stop_token stop);

 private:
  std::shared_ptr<HostState> host_;
  std::shared_ptr<WaitSlot> slot_;
};

struct WaitSlot {
  bool granted = false;
  bool closed = false;
  std::condition_variable_any cv;
};

struct HostState {
  std::mutex gate;
  std::deque<std::shared_ptr<WaitSlot>> urgent_waiters;
  std::deque<std::shared_ptr<WaitSlot>> normal_waiters;
  bool busy = false;

  std::mutex last_mutex;
  std::optional<Clock::time_point> last_start;
};

class Pacer {
 public:
  explicit Pacer(std::shared_ptr<Clock> clock = system_clock()) : clock_(std::move(clock)) {}

  // The host's state, created on first use; kept for the rest of the run.
  std::shared_ptr<HostState> host_state(const std::string& host_key);
  std::size_t host_count() const;

  // The turn at once when the host is idle, else a place at the back of the urgent or normal queue.
  std::variant<HostTurn, TurnWaiter> enter(const std::string& host_key, bool urgent);

  // Hands the host's turn to the first live waiter (urgent first) or frees it.
  static void release(HostState& host);

  // Takes the turn (waiting in the queue) and then waits out the interval after the host's last
  // start, then records this start. None when `stop` was requested first (nothing is held then).
  std::optional<HostTurn> take_turn(const std::string& host_key, bool urgent,
                                    Clock::duration interval, std::stop_token stop = {});

  Clock& clock() const { return *clock_; }

 private:
  std::shared_ptr<Clock> clock_;
  mutable std::mutex map_mutex_;
  std::map<std::string, std::shared_ptr<HostState>> hosts_;
};

}  // namespace tavro::servers
