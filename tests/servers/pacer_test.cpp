/*
 * Drives the per-host queue both through take_turn, which blocks until it has a turn, and through
 * enter, which gives a HostTurn when the host is free and a TurnWaiter when it is not. The queue
 * tests hold one turn first so that later callers must line up, then release it and follow where
 * the turn goes. The spacing test runs on a fake clock, so waits show up as moved time.
 */
#include "servers/pacer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "fakes.h"
#include "servers/client.h"

namespace tavro::servers {
namespace {

using namespace std::chrono_literals;
using testing::FakeClock;

TEST(Pacer, StartsOneIntervalApartPerHost) {
  auto clock = std::make_shared<FakeClock>();
  Pacer pacer(clock);
  // Each start is kept as an offset from the clock's zero point, so the three turns read 0, 700
  // and 1400 ms when each waits one interval after the last.
  std::vector<Clock::duration> starts;
  for (int i = 0; i < 3; ++i) {
    auto turn = pacer.take_turn("a.example", false, 700ms);
    ASSERT_TRUE(turn);
    starts.push_back(clock->now() - Clock::time_point{});
  }
  EXPECT_EQ(starts, (std::vector<Clock::duration>{0ms, 700ms, 1400ms}));
  // Another host, or another port of the same host, does not wait for the first.
  auto other = pacer.take_turn("b.example", false, 700ms);
  auto port = pacer.take_turn("a.example:8443", false, 700ms);
  // The clock still stands at the third start, so neither call waited. The port is part of the
  // key, which makes three hosts.
  EXPECT_EQ(clock->now() - Clock::time_point{}, Clock::duration(1400ms));
  EXPECT_EQ(pacer.host_count(), 3u);
}

TEST(Pacer, UrgentWaitersGoFirstThenArrivalOrder) {
  Pacer pacer;
  auto first = pacer.enter("h", false);
  ASSERT_TRUE(std::holds_alternative<HostTurn>(first));
  std::vector<TurnWaiter> waiters;
  // The turn is still held here, so each enter yields a waiter; std::get would throw on a turn.
  // Index 3 is the urgent one.
  for (bool urgent : {false, false, false, true})
    waiters.push_back(std::get<TurnWaiter>(pacer.enter("h", urgent)));
  std::get<HostTurn>(first).release();
  std::vector<int> order;
  for (int step = 0; step < 4; ++step) {
    int granted = -1;
    for (int i = 0; i < 4; ++i)
      if (waiters[i].granted()) granted = i;
    ASSERT_NE(granted, -1);
    order.push_back(granted);
    // The waiter was granted already, so wait returns without blocking. Releasing its turn grants
    // the next one, which the next step then finds.
    auto turn = waiters[granted].wait({});
    ASSERT_TRUE(turn);
    turn->release();
  }
  EXPECT_EQ(order, (std::vector<int>{3, 0, 1, 2}));
  EXPECT_FALSE(pacer.host_state("h")->busy);
}

TEST(Pacer, DroppedWaitersPassTheTurnOn) {
  Pacer pacer;
  auto holder = std::get<HostTurn>(pacer.enter("h", false));
  std::optional<TurnWaiter> dropped_early(std::get<TurnWaiter>(pacer.enter("h", false)));
  std::optional<TurnWaiter> dropped_late(std::get<TurnWaiter>(pacer.enter("h", false)));
  TurnWaiter last = std::get<TurnWaiter>(pacer.enter("h", false));

  dropped_early.reset();  // before the turn reached it: skipped
  holder.release();
  ASSERT_TRUE(dropped_late->granted());
  dropped_late.reset();  // the turn was handed to it but never taken
  EXPECT_TRUE(last.granted());
  last.wait({})->release();
  EXPECT_FALSE(pacer.host_state("h")->busy);
}

TEST(Pacer, StoppedWaiterLeavesNothingHeld) {
  Pacer pacer;
  auto holder = std::get<HostTurn>(pacer.enter("h", true));
  std::stop_source stop;
  std::thread waiting([&] { EXPECT_FALSE(pacer.take_turn("h", false, 0ms, stop.get_token())); });
  auto host = pacer.host_state("h");
  // The stop must reach a thread that is already queued, so the queue is polled under its gate
  // until the waiter appears.
  while (true) {
    {
      std::lock_guard lock(host->gate);
      if (!host->normal_waiters.empty()) break;
    }
    std::this_thread::sleep_for(1ms);
  }
  stop.request_stop();
  waiting.join();
  holder.release();
  EXPECT_FALSE(pacer.host_state("h")->busy);
}

TEST(Pacer, ManyThreadsNeverOverlapOnOneHost) {
  auto clock = std::make_shared<FakeClock>();
  Pacer pacer(clock);
  std::atomic<int> inside{0}, overlaps{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 16; ++i) {
    threads.emplace_back([&, i] {
      for (int k = 0; k < 20; ++k) {
        auto turn = pacer.take_turn(i % 2 ? "x" : "y", k % 3 == 0, 1ms);
        // Threads are split over two hosts, so two may be inside at once. fetch_add returns the
        // count before the add: 2 or more means a third entered, and two of them share a host.
        if (inside.fetch_add(1) >= 2) overlaps++;
        std::this_thread::yield();
        inside.fetch_sub(1);
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_FALSE(pacer.host_state("x")->busy);
  EXPECT_FALSE(pacer.host_state("y")->busy);
}

TEST(Pacer, AddressWithoutHostTouchesNothing) {
  auto client =
      client::build_http_client(client::default_endpoints(), nullptr, 700ms, 1s,
                                std::make_shared<testing::FakeTransport>(
                                    [](const net::HttpRequest&) { return testing::status(200); }));
  // The last address has a port but an empty host. The transport would answer 200, so the error
  // comes from the address check, made before the pacer is asked.
  for (const char* url : {"https://?x", "https://", "https://:443/a"}) {
    auto r = client::send_with_retry(*client, url, {});
    ASSERT_FALSE(r) << url;
    EXPECT_EQ(r.error(), Error(error::Malformed{"url has no host"})) << url;
  }
  EXPECT_EQ(client->pacer.host_count(), 0u);
}

}  // namespace
}  // namespace tavro::servers
