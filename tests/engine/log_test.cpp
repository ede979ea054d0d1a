// The engine log: bounds, numbering and polling.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tavro::engine;

TEST(EngineLog, CutsLongLinesAtCharacterBoundaries) {
  auto log = EngineLog::create();
  log->push(LogStream::Stdout, std::string(4001, 'a'));
  // Exactly 4000 bytes is still within the limit, so nothing is cut or marked.
  log->push(LogStream::Stdout, std::string(4000, 'b'));
  log->push(LogStream::Stderr,
            std::string(3998, 'c') + "\xF0\x9F\x98\x80");  // 4002 bytes, emoji straddles
  auto all = log->snapshot();
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0].text.size(), 4000U);
  EXPECT_TRUE(all[0].truncated);
  EXPECT_EQ(all[1].text.size(), 4000U);
  EXPECT_FALSE(all[1].truncated);
  // The emoji fills bytes 3998 to 4001; a cut at 4000 would split it, so the cut moves back to its
  // start.
  EXPECT_EQ(all[2].text.size(), 3998U);
  EXPECT_TRUE(all[2].truncated);
  EXPECT_EQ(all[2].stream, LogStream::Stderr);
}

TEST(EngineLog, RingAndSince) {
  auto log = EngineLog::create();
  for (int i = 0; i < 5001; ++i) log->push(LogStream::Note, std::to_string(i));
  auto all = log->snapshot();
  ASSERT_EQ(all.size(), 5000U);
  // Numbers start at 1: of 1 to 5001, the ring has dropped only the first.
  EXPECT_EQ(all.front().seq, 2U);
  auto since = log->since(log->latest());
  EXPECT_TRUE(since.lines.empty());
  EXPECT_FALSE(since.reset);
  // The number passed is the last one already seen, so 4999 yields 5000 and 5001.
  auto some = log->since(4999);
  ASSERT_EQ(some.lines.size(), 2U);
  EXPECT_EQ(some.lines[0].seq, 5000U);
  auto old = log->latest();
  log->clear();
  log->push(LogStream::Note, "after");
  auto r = log->since(old);
  // The position from before clear() no longer fits the log, so the poller is told to start over
  // and gets all that is there.
  EXPECT_TRUE(r.reset);
  ASSERT_EQ(r.lines.size(), 1U);
  EXPECT_EQ(r.lines[0].text, "after");
  EXPECT_TRUE(log->since(r.latest).lines.empty());
  // A position ahead of the newest line is treated the same way.
  auto ahead = log->since(r.latest + 100);
  EXPECT_TRUE(ahead.reset);
  EXPECT_EQ(ahead.lines.size(), 1U);
}

TEST(EngineLog, ConcurrentPushesKeepOrder) {
  auto log = EngineLog::create();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) log->push(LogStream::Stdout, "x");
    });
  }
  for (auto& t : threads) t.join();
  auto all = log->snapshot();
  ASSERT_EQ(all.size(), 5000U);
  // Of 16000 pushes the last 5000 stay, 11001 to 16000. A gap or swap here would mean that taking
  // a number and storing the line were not one step.
  for (std::size_t i = 1; i < all.size(); ++i) ASSERT_EQ(all[i].seq, all[i - 1].seq + 1);
  EXPECT_EQ(log->latest(), 16000U);
}
