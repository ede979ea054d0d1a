/*
 * Checks the order, closing and time limit of a channel with copyable senders and one receiver,
 * partly with real threads.
 */
#include "runtime/channel.h"

#include <gtest/gtest.h>

#include <thread>

namespace tavro::runtime {
namespace {

TEST(Channel, ValuesFromOneSenderArriveInOrderAcrossThreads) {
  auto [tx, rx] = unbounded_channel<int>();
  // Each thread sends through its own copy of the sender.
  std::thread a([tx = tx] {
    for (int i = 0; i < 1000; ++i) tx.send(i);
  });
  std::thread b([tx = tx] {
    for (int i = 1000; i < 2000; ++i) tx.send(i);
  });
  a.join();
  b.join();
  auto got = rx.drain();
  ASSERT_EQ(got.size(), 2000u);
  // Each starts one below its sender's first value. How the two senders interleave is left open;
  // each one's values must rise.
  int last_a = -1, last_b = 999;
  for (int v : got) {
    int& last = v < 1000 ? last_a : last_b;
    EXPECT_GT(v, last);
    last = v;
  }
}

TEST(Channel, SendAfterReceiverIsGoneIsDropped) {
  auto [tx, rx] = unbounded_channel<std::string>();
  EXPECT_TRUE(tx.send("kept"));
  rx.close();
  EXPECT_FALSE(tx.is_open());
  EXPECT_FALSE(tx.send("dropped"));
}

TEST(Channel, ReceiverSeesTheEndOnceEverySenderIsGone) {
  auto [tx, rx] = unbounded_channel<int>();
  {
    auto copy = tx;
    copy.send(1);
  }
  EXPECT_FALSE(rx.senders_gone());
  tx.send(2);
  // Drops the last sender. The two queued values must still be delivered before the end shows.
  tx = Sender<int>();
  EXPECT_TRUE(rx.senders_gone());
  EXPECT_EQ(rx.receive(), 1);
  EXPECT_EQ(rx.receive(), 2);
  EXPECT_EQ(rx.receive(), std::nullopt);
}

TEST(Channel, ReceiveForTimesOutWhenNothingArrives) {
  auto [tx, rx] = unbounded_channel<int>();
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(rx.receive_for(std::chrono::milliseconds(30)), std::nullopt);
  // Leaves 5 ms of slack below the requested 30.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(25));
}

}  // namespace
}  // namespace tavro::runtime
