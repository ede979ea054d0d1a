#pragma once
// engine/channel.h: the two channels of the engine layer.
//
// Broadcast<T>: a fixed-capacity fan-out. Sending never blocks; each receiver sees every value
// sent after it subscribed, in order. A receiver more than `capacity` values behind loses the
// oldest ones and is told how many on its next receive (Lagged), then goes on with the oldest
// value still kept. A value is released as soon as every receiver has read it. The channel
// closes when the last sender goes away.
//
// Unbounded<T>: first in, first out, no bound. Values sent after the receiver is gone are
// dropped; the receiver sees Closed once every sender is gone and the queue is empty.
//
// Both offer try_recv, a blocking recv_for (for background jobs and tests) and async_recv, which
// hands the handler to a poster (for instance one that posts to the background runtime's
// executor) once something is there.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace tavro::engine {

// Runs a function later on some executor (`boost::asio::post` behind it); keeps Asio out of here.
using Poster = std::function<void(std::function<void()>)>;

struct Lagged {
  std::uint64_t lost = 0;
  bool operator==(const Lagged&) const = default;
};
struct Closed {
  bool operator==(const Closed&) const = default;
};
struct Empty {  // nothing yet (try_recv), or the time ran out (recv_for)
  bool operator==(const Empty&) const = default;
};

template <class T>
using BroadcastResult = std::variant<T, Lagged, Closed, Empty>;

template <class T>
class Broadcast {
  struct Slot {
    std::uint64_t seq;
    std::size_t remaining;  // receivers that have yet to read it
    T value;
  };
  struct Shared {
    explicit Shared(std::size_t cap) : capacity(cap) {}
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<Slot> ring;
    std::uint64_t next_seq = 0;  // seq of the next value sent
    std::size_t capacity;
    std::size_t receivers = 0;
    bool closed = false;
    std::vector<std::function<void()>> waiters;

    void trim_locked() {
      while (!ring.empty() && ring.front().remaining == 0) ring.pop_front();
    }
    std::vector<std::function<void()>> take_waiters_locked() { return std::exchange(waiters, {}); }
  };
  struct SenderCore {
    std::shared_ptr<Shared> shared;
    ~SenderCore() {
      std::vector<std::function<void()>> w;
      {
        std::lock_guard lock(shared->mutex);
        shared->closed = true;
        w = shared->take_waiters_locked();
      }
      shared->cv.notify_all();
      for (auto& f : w) f();
    }
  };
  struct ReceiverState {
    std::shared_ptr<Shared> shared;
    std::uint64_t next = 0;
    ~ReceiverState() {
      std::lock_guard lock(shared->mutex);
      --shared->receivers;
      for (auto& s : shared->ring) {
        if (s.seq >= next && s.remaining > 0) --s.remaining;
      }
      shared->trim_locked();
    }
    // Under the lock: the next result, or Empty.
    BroadcastResult<T> poll_locked() {
      auto& sh = *shared;
      if (!sh.ring.empty() && next < sh.ring.front().seq) {
        std::uint64_t lost = sh.ring.front().seq - next;
        next = sh.ring.front().seq;
        return Lagged{lost};
      }
      if (next < sh.next_seq) {
        // Lost values beyond the ring are counted above; here the value is in the ring.
        std::size_t idx = static_cast<std::size_t>(next - sh.ring.front().seq);
        Slot& slot = sh.ring[idx];
        ++next;
        if (--slot.remaining == 0) {
          T v = std::move(slot.value);
          sh.trim_locked();
          return v;
        }
        return slot.value;
      }
      if (sh.closed) return Closed{};
      return Empty{};
    }
  };

 public:
  class Receiver {
   public:
    Receiver() = default;
    BroadcastResult<T> try_recv() {
      std::lock_guard lock(state_->shared->mutex);
      return state_->poll_locked();
    }
    template <class Rep, class Period>
    BroadcastResult<T> recv_for(std::chrono::duration<Rep, Period> timeout) {
      auto deadline = std::chrono::steady_clock::now() + timeout;
      std::unique_lock lock(state_->shared->mutex);
      while (true) {
        auto r = state_->poll_locked();
        if (!std::holds_alternative<Empty>(r)) return r;
        if (state_->shared->cv.wait_until(lock, deadline) == std::cv_status::timeout) {
          return state_->poll_locked();
        }
      }
    }
    // Posts `handler(BroadcastResult<T>)` (never Empty) through `post` once a value, a lag
    // report or the close is there.
    template <class Handler>
    void async_recv(Poster post, Handler handler) {
      arm(state_, std::make_shared<Poster>(std::move(post)),
          std::make_shared<Handler>(std::move(handler)));
    }
    [[nodiscard]] bool valid() const { return state_ != nullptr; }

   private:
    friend class Broadcast;
    explicit Receiver(std::shared_ptr<ReceiverState> s) : state_(std::move(s)) {}
    template <class Handler>
    static void arm(std::shared_ptr<ReceiverState> st, std::shared_ptr<Poster> ex,
                    std::shared_ptr<Handler> h) {
      std::unique_lock lock(st->shared->mutex);
      auto r = st->poll_locked();
      if (!std::holds_alternative<Empty>(r)) {
        lock.unlock();
        (*ex)([h, r = std::move(r)]() mutable { (*h)(std::move(r)); });
        return;
      }
      std::weak_ptr<ReceiverState> weak = st;
      st->shared->waiters.push_back([weak, ex, h]() {
        (*ex)([weak, ex, h]() {
          if (auto s = weak.lock()) arm(std::move(s), ex, h);
        });
      });
    }
    std::shared_ptr<ReceiverState> state_;
  };

  class Sender {
   public:
    Sender() = default;
    // Sends to every receiver; nothing happens when there is none.
    void send(T value) const {
      auto& sh = *core_->shared;
      std::vector<std::function<void()>> w;
      {
        std::lock_guard lock(sh.mutex);
        if (sh.receivers == 0) {
          ++sh.next_seq;  // nobody listens: dropped
          return;
        }
        if (sh.ring.size() >= sh.capacity) sh.ring.pop_front();
        sh.ring.push_back(Slot{sh.next_seq++, sh.receivers, std::move(value)});
        w = sh.take_waiters_locked();
      }
      sh.cv.notify_all();
      for (auto& f : w) f();
    }
    [[nodiscard]] Receiver subscribe() const {
      auto& sh = core_->shared;
      auto st = std::make_shared<ReceiverState>();
      st->shared = sh;
      std::lock_guard lock(sh->mutex);
      st->next = sh->next_seq;
      ++sh->receivers;
      return Receiver(std::move(st));
    }
    [[nodiscard]] std::size_t receiver_count() const {
      std::lock_guard lock(core_->shared->mutex);
      return core_->shared->receivers;
    }
    [[nodiscard]] bool valid() const { return core_ != nullptr; }

   private:
    friend class Broadcast;
    std::shared_ptr<SenderCore> core_;
  };

  // A new channel; the sender is the only handle (subscribe for receivers).
  static Sender make(std::size_t capacity) {
    Sender s;
    s.core_ = std::make_shared<SenderCore>();
    s.core_->shared = std::make_shared<Shared>(capacity);
    return s;
  }
};

template <class T>
using QueueResult = std::variant<T, Closed, Empty>;

template <class T>
class Unbounded {
  struct Shared {
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<T> queue;
    bool receiver_gone = false;
    bool senders_gone = false;
    std::vector<std::function<void()>> waiters;
  };
  struct SenderCore {
    std::shared_ptr<Shared> shared;
    ~SenderCore() {
      std::vector<std::function<void()>> w;
      {
        std::lock_guard lock(shared->mutex);
        shared->senders_gone = true;
        w = std::exchange(shared->waiters, {});
      }
      shared->cv.notify_all();
      for (auto& f : w) f();
    }
  };
  struct ReceiverCore {
    std::shared_ptr<Shared> shared;
    ~ReceiverCore() {
      std::lock_guard lock(shared->mutex);
      shared->receiver_gone = true;
      shared->queue.clear();
    }
  };

 public:
  class Sender {
   public:
    Sender() = default;
    // False when the receiver is gone (the value is dropped).
    bool send(T value) const {
      auto& sh = *core_->shared;
      std::vector<std::function<void()>> w;
      {
        std::lock_guard lock(sh.mutex);
        if (sh.receiver_gone) return false;
        sh.queue.push_back(std::move(value));
        w = std::exchange(sh.waiters, {});
      }
      sh.cv.notify_all();
      for (auto& f : w) f();
      return true;
    }
    [[nodiscard]] bool valid() const { return core_ != nullptr; }

   private:
    friend class Unbounded;
    std::shared_ptr<SenderCore> core_;
  };
  class Receiver {
   public:
    Receiver() = default;
    QueueResult<T> try_recv() {
      std::lock_guard lock(core_->shared->mutex);
      return poll_locked();
    }
    template <class Rep, class Period>
    QueueResult<T> recv_for(std::chrono::duration<Rep, Period> timeout) {
      auto deadline = std::chrono::steady_clock::now() + timeout;
      std::unique_lock lock(core_->shared->mutex);
      while (true) {
        auto r = poll_locked();
        if (!std::holds_alternative<Empty>(r)) return r;
        if (core_->shared->cv.wait_until(lock, deadline) == std::cv_status::timeout)
          return poll_locked();
      }
    }
    // Everything queued now, oldest first.
    std::vector<T> drain() {
      std::lock_guard lock(core_->shared->mutex);
      std::vector<T> out(std::make_move_iterator(core_->shared->queue.begin()),
                         std::make_move_iterator(core_->shared->queue.end()));
      core_->shared->queue.clear();
      return out;
    }
    [[nodiscard]] bool valid() const { return core_ != nullptr; }

   private:
    friend class Unbounded;
    QueueResult<T> poll_locked() {
      auto& q = core_->shared->queue;
      if (!q.empty()) {
        T v = std::move(q.front());
        q.pop_front();
        return v;
      }
      if (core_->shared->senders_gone) return Closed{};
      return Empty{};
    }
    std::shared_ptr<ReceiverCore> core_;
  };

  static std::pair<Sender, Receiver> make() {
    auto sh = std::make_shared<Shared>();
    Sender s;
    s.core_ = std::make_shared<SenderCore>();
    s.core_->shared = sh;
    Receiver r;
    r.core_ = std::make_shared<ReceiverCore>();
    r.core_->shared = sh;
    return {std::move(s), std::move(r)};
  }
};

}  // namespace tavro::engine
