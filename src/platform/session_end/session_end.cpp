#include "platform/session_end/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "base/log.h"

namespace tavro::platform::session_end {

namespace {
constexpr std::string_view TARGET = "tavro::session_end";
using Clock = std::chrono::steady_clock;

// The pipe the handlers write to; the watch reads it.
int pipe_read = -1;
int pipe_write = -1;

std::atomic<bool> requested_flag{false};
std::atomic<const char*> current_stage{nullptr};

struct Watch {
  std::mutex mutex;
  std::condition_variable done;
  bool requested = false;
  bool finished = false;
  std::string cause;
  std::function<void()> wake;
};

// Never destroyed: the watch may still run while the static destructors do.
Watch& watch() {
  static auto* w = new Watch();
  return *w;
}

extern "C" void on_signal(int signal) {
  const int saved = errno;
  // Noted at once (a lock-free store is safe here): a signal held until the handlers were set
  // arrives while catch_signals lets it through, and the start-up after it already sees it.
  requested_flag.store(true, std::memory_order_release);
  const auto byte = static_cast<unsigned char>(signal);
  // A full pipe means the watch has a byte to read already.
  (void)!::write(pipe_write, &byte, 1);
  errno = saved;
}

std::string_view signal_name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "signal";
  }
}

// Notes the request and wakes the loop; false when it was noted before.
bool begin(std::string_view cause) {
  std::function<void()> wake;
  {
    std::lock_guard lock(watch().mutex);
    if (watch().requested) return false;
    watch().requested = true;
    watch().cause = std::string(cause);
    wake = watch().wake;
  }
  requested_flag.store(true, std::memory_order_release);
  base::log::info(TARGET, "the session ends: closing without a question",
                  {base::log::field("signal", cause)});
  if (wake) wake();
  return true;
}

// Ends the process when the exit has not finished by the deadline.
void hold_the_bound(Clock::time_point deadline) {
  std::unique_lock lock(watch().mutex);
  if (watch().done.wait_until(lock, deadline, [] { return watch().finished; })) return;
  const char* stage = current_stage.load(std::memory_order_acquire);
  const std::string cause = watch().cause;
  lock.unlock();
  base::log::error(TARGET,
                   "the exit did not finish in time; ending now, what it was doing is not kept",
                   {base::log::field("signal", cause),
                    base::log::field("bound_ms", static_cast<std::int64_t>(BOUND.count())),
                    base::log::field("unfinished", stage != nullptr ? stage : "starting up")});
  std::fflush(stdout);
  std::fflush(stderr);
  ::_exit(0);
}

void watch_signals() {
  for (;;) {
    unsigned char byte = 0;
    const ssize_t n = ::read(pipe_read, &byte, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    const std::string_view cause = signal_name(byte);
    if (!begin(cause)) {
      base::log::debug(TARGET, "the session's end was asked again",
                       {base::log::field("signal", cause)});
      continue;
    }
    hold_the_bound(Clock::now() + BOUND);
  }
}

// The signals the session's end sends.
sigset_t session_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}
}  // namespace

void catch_signals() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The program's start holds the signals until now (main.cpp): one that came meanwhile is
    // taken by the handler as these are let through, whatever happens below.
    struct LetThrough {
      ~LetThrough() {
        const sigset_t set = session_signals();
        ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
      }
    } let_through;
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC) != 0) {
      base::log::warn(TARGET, "cannot watch for the session's end",
                      {base::log::field("error", std::generic_category().message(errno))});
      return;
    }
    pipe_read = fds[0];
    pipe_write = fds[1];
    (void)::fcntl(pipe_write, F_SETFL, O_NONBLOCK);
    try {
      std::thread(watch_signals).detach();
    } catch (const std::system_error& e) {
      base::log::warn(TARGET, "cannot watch for the session's end",
                      {base::log::field("error", e.what())});
      return;
    }
    struct sigaction action {};
    action.sa_handler = &on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
  });
}

bool requested() { return requested_flag.load(std::memory_order_acquire); }

std::string_view cause() {
  if (!requested()) return {};
  std::lock_guard lock(watch().mutex);
  return watch().cause;
}

void on_request(std::function<void()> wake) {
  bool now = false;
  {
    std::lock_guard lock(watch().mutex);
    watch().wake = wake;
    now = watch().requested;
  }
  if (now && wake) wake();
}

void note_stage(const char* stage) { current_stage.store(stage, std::memory_order_release); }

void finished() {
  {
    std::lock_guard lock(watch().mutex);
    watch().finished = true;
  }
  watch().done.notify_all();
}

}  // namespace tavro::platform::session_end
