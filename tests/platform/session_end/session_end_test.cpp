// The session's end as a process sees it: SIGTERM and SIGHUP are noted, the loop's wake-up is
// called, and a process whose exit does not finish is ended within the bound with status 0. Each
// case runs in a child process of its own, which the signal really reaches.
#include "platform/session_end/session_end.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace tavro::platform::session_end {
namespace {

using Clock = std::chrono::steady_clock;

// Exit codes the child reports with.
constexpr int WRONG_CAUSE = 3;
constexpr int FINISHED = 7;

// Runs `body` in a child process after the signals are caught and waits for it; the child's exit
// status and how long it ran.
struct Ended {
  int status = -1;
  std::chrono::milliseconds took{0};
};

template <class Body>
Ended in_child(Body body) {
  const auto started = Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    catch_signals();
    std::mutex m;
    std::condition_variable woken;
    int wakes = 0;
    on_request([&] {
      std::lock_guard lock(m);
      ++wakes;
      woken.notify_all();
    });
    const auto wait_woken = [&] {
      std::unique_lock lock(m);
      woken.wait(lock, [&] { return wakes > 0; });
      return wakes;
    };
    body(wait_woken);
    // Nothing else ends the child: the bound must.
    for (;;) ::pause();
  }
  int st = 0;
  ::waitpid(pid, &st, 0);
  Ended e;
  e.took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  e.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
  return e;
}

TEST(SessionEnd, EachSignalIsNotedAndAnUnfinishedExitEndsWithinTheBound) {
  struct Case {
    int signal;
    std::string_view cause;
  };
  for (const Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGHUP, "SIGHUP"}}) {
    SCOPED_TRACE(c.cause);
    const Ended e = in_child([&](auto wait_woken) {
      ::kill(::getpid(), c.signal);
      (void)wait_woken();
      if (!requested() || cause() != c.cause) ::_exit(WRONG_CAUSE);
      note_stage("a step that never ends");
    });
    EXPECT_EQ(e.status, 0);
    EXPECT_GE(e.took, BOUND);
    EXPECT_LT(e.took, BOUND + std::chrono::seconds(5));
  }
}

TEST(SessionEnd, AFinishedExitIsLeftToEndAsItChooses) {
  const Ended e = in_child([](auto wait_woken) {
    ::kill(::getpid(), SIGTERM);
    (void)wait_woken();
    finished();
    ::_exit(FINISHED);
  });
  EXPECT_EQ(e.status, FINISHED);
}

TEST(SessionEnd, TwoSignalsInARowAreOneEnd) {
  const Ended e = in_child([](auto wait_woken) {
    ::kill(::getpid(), SIGTERM);
    ::kill(::getpid(), SIGTERM);
    ::kill(::getpid(), SIGHUP);
    (void)wait_woken();
    if (cause() != "SIGTERM") ::_exit(WRONG_CAUSE);
  });
  // One bound, from the first signal; the wake-up came once (a second would not change the end).
  EXPECT_EQ(e.status, 0);
  EXPECT_LT(e.took, BOUND + std::chrono::seconds(5));
}

TEST(SessionEnd, AWakeUpSetAfterTheSignalIsCalledAtOnce) {
  const Ended e = in_child([](auto wait_woken) {
    ::kill(::getpid(), SIGTERM);
    (void)wait_woken();
    bool called = false;
    on_request([&] { called = true; });
    if (!called) ::_exit(WRONG_CAUSE);
    finished();
    ::_exit(FINISHED);
  });
  EXPECT_EQ(e.status, FINISHED);
}

}  // namespace
}  // namespace tavro::platform::session_end
