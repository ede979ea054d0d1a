/*
 * Turns time and network traffic into values a test can read back. FakeClock adds each wait to its
 * time at once, and FakeTransport logs a copy of the request before it asks the handler. Sessions
 * share one handler and one log with the transport that opened them, so all their traffic can be
 * read from that transport, even after a session is gone.
 */
#pragma once
// Test doubles of the server clients: a clock that moves only when someone waits, and a transport
// that answers from a script and records every request.

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <vector>

#include "net/http.h"
#include "servers/clock.h"
#include "servers/error.h"

namespace tavro::servers::error {
// Readable failures: gtest finds this through the variant's alternatives.
inline void PrintTo(const Error& e, std::ostream* os) { *os << to_string(e); }
}  // namespace tavro::servers::error

namespace tavro::servers::testing {

class FakeClock final : public Clock {
 public:
  time_point now() override {
    std::lock_guard lock(mutex_);
    return now_;
  }
  // A deadline that is not later than now succeeds and is not logged. From time 0, waits until 5 s
  // and then 3 s leave one sleep of 5 s and the clock at 5 s.
  bool sleep_until(time_point when, std::stop_token stop) override {
    std::lock_guard lock(mutex_);
    if (stop.stop_requested()) return false;
    if (when > now_) {
      sleeps_.push_back(when - now_);
      now_ = when;
    }
    return true;
  }
  std::vector<duration> sleeps() {
    std::lock_guard lock(mutex_);
    return sleeps_;
  }
  duration elapsed() {
    std::lock_guard lock(mutex_);
    return now_ - time_point{};
  }

 private:
  std::mutex mutex_;
  time_point now_{};
  std::vector<duration> sleeps_;
};

struct Sent {
  net::HttpRequest request;
  bool session = false;  // sent on a cookie session (the KGS client)
  // 0 stands for the transport the test built itself; sessions count from 1.
  std::size_t session_id = 0;
};

class FakeTransport final : public net::HttpTransport {
 public:
  using Handler =
      std::function<std::expected<net::HttpResponse, net::HttpError>(const net::HttpRequest&)>;
  explicit FakeTransport(Handler handler) : shared_(std::make_shared<Shared>()) {
    shared_->handler = std::move(handler);
  }

  std::expected<net::HttpResponse, net::HttpError> perform(
      const net::HttpRequest& request, const net::HeadCallback& on_head) override {
    Handler handler;
    {
      std::lock_guard lock(shared_->mutex);
      shared_->sent.push_back(Sent{request, session_id_ != 0, session_id_});
      // The handler is copied and run outside the lock, so it may call sent() or set_handler()
      // without a deadlock.
      handler = shared_->handler;
    }
    auto r = handler(request);
    // A transport error has no status, so the callback is skipped.
    if (r && on_head) on_head(r->status);
    return r;
  }
  std::expected<std::unique_ptr<net::HttpTransport>, net::HttpError> new_session() override {
    // The constructor is private, which rules out make_unique.
    auto s = std::unique_ptr<FakeTransport>(new FakeTransport(shared_));
    std::lock_guard lock(shared_->mutex);
    s->session_id_ = ++shared_->sessions;
    return s;
  }
  std::vector<Sent> sent() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->sent;
  }
  void set_handler(Handler h) {
    std::lock_guard lock(shared_->mutex);
    shared_->handler = std::move(h);
  }

 private:
  struct Shared {
    std::mutex mutex;
    Handler handler;
    std::vector<Sent> sent;
    std::size_t sessions = 0;
  };
  explicit FakeTransport(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}
  std::shared_ptr<Shared> shared_;
  std::size_t session_id_ = 0;
};

inline std::expected<net::HttpResponse, net::HttpError> status(std::uint16_t s,
                                                               std::string body = {}) {
  return net::HttpResponse{s, std::move(body)};
}

}  // namespace tavro::servers::testing
