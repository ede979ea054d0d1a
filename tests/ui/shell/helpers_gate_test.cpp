// The gate that holds the first frame's helpers back while the windowing layer starts: who waits,
// when they go, and on how many cores it closes at all.
#include "ui/shell/helpers_gate.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tavro::ui::shell {
namespace {
using namespace std::chrono_literals;

TEST(HelpersGate, HoldsEveryHelperUntilOpenedThenLetsLaterOnesThrough) {
  HelpersGate gate(true);
  std::atomic<int> through{0};
  std::vector<std::thread> helpers;
  for (int i = 0; i < 3; ++i) {
    helpers.emplace_back([&] {
      gate.wait();
      ++through;
    });
  }
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(through.load(), 0);
  EXPECT_FALSE(gate.is_open());
  gate.open();
  for (auto& t : helpers) t.join();
  EXPECT_EQ(through.load(), 3);
  // Opened again (the window's opening over, after the windowing layer's start opened it) and
  // waited on after: nothing blocks.
  gate.open();
  gate.wait();
  EXPECT_TRUE(gate.is_open());
}

TEST(HelpersGate, AnOpenGateNeverBlocks) {
  HelpersGate gate(false);
  EXPECT_TRUE(gate.is_open());
  std::thread helper([&] { gate.wait(); });
  helper.join();
}

TEST(HelpersGate, ClosesOnlyOnOneOrTwoCores) {
  struct Case {
    std::size_t cores;
    bool waits;
  };
  for (const Case& c :
       {Case{1, true}, Case{2, true}, Case{3, false}, Case{4, false}, Case{64, false}}) {
    EXPECT_EQ(helpers_wait_for_windowing(c.cores), c.waits) << c.cores << " cores";
  }
}

TEST(HelpersGate, CountsTheCoresTheProcessMayRunOn) {
  cpu_set_t before;
  CPU_ZERO(&before);
  ASSERT_EQ(::sched_getaffinity(0, sizeof(before), &before), 0);
  int first = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE && first < 0; ++cpu) {
    if (CPU_ISSET(cpu, &before)) first = cpu;
  }
  ASSERT_GE(first, 0);
  EXPECT_EQ(helpers_gate_usable_cores(), static_cast<std::size_t>(CPU_COUNT(&before)));
  // Kept to one core (as `taskset -c` keeps a program), it counts one, not the machine's.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(::sched_setaffinity(0, sizeof(one), &one), 0);
  EXPECT_EQ(helpers_gate_usable_cores(), 1U);
  ASSERT_EQ(::sched_setaffinity(0, sizeof(before), &before), 0);
}

}  // namespace
}  // namespace tavro::ui::shell
