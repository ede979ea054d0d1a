/*
 * Gives each host one request at a time and spaces the starts. Pacer::enter marks an idle host
 * busy and returns a HostTurn, or else queues a WaitSlot; Pacer::release later grants a queued
 * slot or clears busy. The host's gate guards the queues and slot flags, so a slot is granted or
 * closed, not both. take_turn joins these steps and sleeps out the interval while already holding
 * the turn.
 */
#include "servers/pacer.h"

#include <condition_variable>
#include <mutex>

namespace tavro::servers {

namespace {

class SystemClock final : public Clock {
 public:
  time_point now() override { return std::chrono::steady_clock::now(); }
  bool sleep_until(time_point when, std::stop_token stop) override {
    std::mutex m;
    std::condition_variable_any cv;
    std::unique_lock lock(m);
    // The predicate stays false and nothing notifies this local variable, so only the deadline or
    // a stop ends the wait; true means the deadline came without a stop.
    return !cv.wait_until(lock, stop, when, [] { return false; }) && !stop.stop_requested();
  }
};

}  // namespace

std::shared_ptr<Clock> system_clock() {
  static auto clock = std::make_shared<SystemClock>();
  return clock;
}

HostTurn& HostTurn::operator=(HostTurn&& other) noexcept {
  if (this != &other) {
    // Overwriting host_ without this would leave the old host busy for good.
    release();
    host_ = std::move(other.host_);
  }
  return *this;
}

void HostTurn::release() {
  if (host_ != nullptr) {
    // Emptying host_ first makes a second release do nothing; the local pointer keeps the state
    // alive meanwhile.
    auto host = std::move(host_);
    host_.reset();
    Pacer::release(*host);
  }
}

TurnWaiter::~TurnWaiter() {
  if (slot_ == nullptr) return;
  bool pass_on = false;
  {
    std::lock_guard lock(host_->gate);
    if (slot_->granted) {
      pass_on = true;  // the turn was ours but was never taken
    } else {
      slot_->closed = true;
    }
  }
  // Outside the block because Pacer::release locks the same non-recursive gate.
  if (pass_on) Pacer::release(*host_);
}

bool TurnWaiter::granted() const {
  std::lock_guard lock(host_->gate);
  return slot_ != nullptr && slot_->granted;
}

// Single use: slot_ is cleared on both paths, so the destructor then does nothing. A grant that
// coincides with a stop wins.
std::optional<HostTurn> TurnWaiter::wait(std::stop_token stop) {
  std::unique_lock lock(host_->gate);
  slot_->cv.wait(lock, stop, [&] { return slot_->granted; });
  if (!slot_->granted) {
    slot_->closed = true;
    slot_.reset();
    return std::nullopt;
  }
  slot_.reset();
  lock.unlock();
  return HostTurn(host_);
}

std::shared_ptr<HostState> Pacer::host_state(const std::string& host_key) {
  std::lock_guard lock(map_mutex_);
  auto& state = hosts_[host_key];
  if (state == nullptr) state = std::make_shared<HostState>();
  return state;
}

std::size_t Pacer::host_count() const {
  std::lock_guard lock(map_mutex_);
  return hosts_.size();
}

std::variant<HostTurn, TurnWaiter> Pacer::enter(const std::string& host_key, bool urgent) {
  auto host = host_state(host_key);
  std::lock_guard lock(host->gate);
  if (!host->busy) {
    host->busy = true;
    return HostTurn(host);
  }
  auto slot = std::make_shared<WaitSlot>();
  (urgent ? host->urgent_waiters : host->normal_waiters).push_back(slot);
  return TurnWaiter(host, slot);
}

void Pacer::release(HostState& host) {
  std::lock_guard lock(host.gate);
  while (true) {
    // Chosen afresh on each pass: with closed A urgent and live B normal, the first pass drops A
    // and the second grants B.
    auto& queue = !host.urgent_waiters.empty() ? host.urgent_waiters : host.normal_waiters;
    if (queue.empty()) {
      host.busy = false;
      return;
    }
    auto slot = std::move(queue.front());
    queue.pop_front();
    if (slot->closed) continue;  // that request has gone: skip it
    slot->granted = true;
    slot->cv.notify_all();
    return;  // busy stays set: the turn now belongs to that request
  }
}

std::optional<HostTurn> Pacer::take_turn(const std::string& host_key, bool urgent,
                                         Clock::duration interval, std::stop_token stop) {
  auto entered = enter(host_key, urgent);
  std::optional<HostTurn> turn;
  if (auto* t = std::get_if<HostTurn>(&entered)) {
    turn = std::move(*t);
  } else {
    turn = std::get<TurnWaiter>(entered).wait(stop);
    if (!turn) return std::nullopt;
  }
  HostState& host = *turn->host();
  std::optional<Clock::time_point> last;
  {
    std::lock_guard lock(host.last_mutex);
    last = host.last_start;
  }
  if (last) {
    // With a last start at 10 s and an interval of 2 s, a call at 10.5 s sleeps until 12 s. A
    // stopped sleep destroys `turn`, which passes the host on and leaves last_start unchanged.
    auto ready = *last + interval;
    if (clock_->now() < ready && !clock_->sleep_until(ready, stop)) return std::nullopt;
  }
  auto start = clock_->now();
  {
    std::lock_guard lock(host.last_mutex);
    host.last_start = start;
  }
  return turn;
}

}  // namespace tavro::servers
