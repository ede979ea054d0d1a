/*
 * Covers the log's in-memory ring, its line format, the layers that events are sent to, and the
 * terminal output. Events pass the minimum level, reach the layers added, and end up as records in
 * a ring or as lines in a stream. The set of layers is shared by the whole process, so the tests
 * that add one clear the set before and after.
 */
#include "base/log.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/log_ring.h"

namespace {

using namespace std::chrono;
using tavro::base::LogRecord;
using tavro::base::LogRing;
using tavro::base::LogRingLayer;
namespace log = tavro::base::log;
namespace log_ring = tavro::base::log_ring;

// The default time is the epoch, for tests in which the time plays no part.
LogRecord record(log::Level level, std::string target, std::string message,
                 system_clock::time_point t = {}) {
  return LogRecord{level, std::move(target), std::move(message), t};
}

TEST(LogRing, KeepsNewestTwoThousand) {
  LogRing ring;
  // One push more than the ring holds: record "0" falls out and "1" becomes the oldest.
  for (int i = 0; i < 2001; ++i)
    log_ring::push(ring, record(log::Level::Info, "t", std::to_string(i)));
  auto snap = log_ring::snapshot(ring);
  ASSERT_EQ(snap.size(), 2000u);
  EXPECT_EQ(snap.front().message, "1");
  EXPECT_EQ(snap.back().message, "2000");
}

TEST(LogRing, EmptyAndClearedRingsCopyAsEmptyText) {
  LogRing ring;
  EXPECT_EQ(log_ring::lines(ring), "");
  log_ring::push(ring, record(log::Level::Error, "x", "y"));
  log_ring::clear(ring);
  EXPECT_EQ(log_ring::lines(ring), "");
  EXPECT_TRUE(log_ring::snapshot(ring).empty());
}

TEST(LogRing, LineFormat) {
  // Rounds down to midnight UTC and adds twelve hours. The remainder is 80000, so midnight is
  // 1699920000 and noon 1699963200.
  auto noon = system_clock::time_point(seconds(1700000000 - 1700000000 % 86400 + 12 * 3600));
  EXPECT_EQ(log_ring::line(record(log::Level::Warn, "engine", "late", noon)),
            "12:00:00  WARN engine: late\n");
  EXPECT_EQ(log_ring::line(record(log::Level::Error, "a::b", "m", noon)),
            "12:00:00 ERROR a::b: m\n");
  EXPECT_EQ(log_ring::line(record(log::Level::Info, "t", "m", noon)), "12:00:00  INFO t: m\n");
}

TEST(LogRing, TimeOfDayTruncatesAndClampsBeforeEpoch) {
  // 0.9 seconds past 23:59:59 on the third day: rounding up would give 00:00:00.
  auto late = system_clock::time_point(seconds(86400 * 3 - 1) + milliseconds(900));
  EXPECT_EQ(log_ring::time_of_day(late), "23:59:59");
  // A plain remainder would give 23:59:55 or a negative time; times before the epoch show as
  // midnight.
  EXPECT_EQ(log_ring::time_of_day(system_clock::time_point(seconds(-5))), "00:00:00");
  EXPECT_EQ(log_ring::time_of_day(system_clock::time_point(seconds(3661))), "01:01:01");
}

TEST(LogMessageText, MessageComesFirstWhateverTheFieldOrder) {
  std::vector<log::Field> f1{
      {"message", "saved"}, log::field("path", "/tmp/a.sgf"), log::field("bytes", 120)};
  EXPECT_EQ(log::message_text(f1), "saved path=/tmp/a.sgf bytes=120");
  std::vector<log::Field> f2{
      log::field("path", "/tmp/a.sgf"), log::field("ok", true), {"message", "saved"}};
  EXPECT_EQ(log::message_text(f2), "saved path=/tmp/a.sgf ok=true");
  // Without a message field the text starts at the first pair, with no space before it.
  std::vector<log::Field> f3{log::field("n", 1.5)};
  EXPECT_EQ(log::message_text(f3), "n=1.5");
}

TEST(LogLayers, RingLayerReceivesEventsAtOrAboveMinimumLevel) {
  auto ring = std::make_shared<LogRing>();
  log::remove_all_layers();
  log::add_layer(std::make_shared<LogRingLayer>(ring));
  log::set_min_level(log::Level::Info);
  log::debug("t", "hidden");
  log::info("tavro_app::files", "saved", {log::field("bytes", 3)});
  log::warn("w", "late");
  auto snap = ring->snapshot();
  // Done before the checks, because a failing ASSERT leaves the test at once and would leave the
  // layer in place for later tests.
  log::remove_all_layers();
  ASSERT_EQ(snap.size(), 2u);
  EXPECT_EQ(snap[0].target, "tavro_app::files");
  EXPECT_EQ(snap[0].message, "saved bytes=3");
  EXPECT_EQ(snap[1].level, log::Level::Warn);
}

TEST(LogLayers, ManyThreadsLogIntoOneRing) {
  auto ring = std::make_shared<LogRing>();
  log::remove_all_layers();
  log::add_layer(std::make_shared<LogRingLayer>(ring));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 1000; ++i) log::info("t", "m");
    });
  }
  for (auto& th : threads) th.join();
  log::remove_all_layers();
  // The threads push 4000 records in all, so a full ring holds exactly 2000.
  EXPECT_EQ(ring->snapshot().size(), 2000u);
}

TEST(LogFatal, AbortsAfterLogging) {
  // The statement runs in a child process, and the pattern is matched against what that child
  // writes to stderr.
  EXPECT_DEATH(TAVRO_FATAL("broken invariant"), "broken invariant");
}

}  // namespace

namespace {

TEST(TerminalLayer, WritesOneLinePerEventWithoutColourUnderNoColor) {
  ::setenv("NO_COLOR", "1", 1);
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  // NO_COLOR is set just while the layer is built, so the layer must settle on colour in its
  // constructor, not per event.
  tavro::base::log::TerminalLayer layer(out);
  ::unsetenv("NO_COLOR");
  std::vector<tavro::base::log::Field> fields{{"message", "saved"},
                                              tavro::base::log::field("bytes", 3)};
  layer.on_event({tavro::base::log::Level::Warn, "tavro_app::files", fields});
  // A stream opened for both needs repositioning between writing and reading.
  std::rewind(out);
  char buf[256] = {};
  ASSERT_NE(std::fgets(buf, sizeof buf, out), nullptr);
  std::fclose(out);
  std::string line(buf);
  ASSERT_GE(line.size(), 9u);
  // The first 8 characters are the time of day, which changes from run to run, so the comparison
  // starts after them.
  EXPECT_EQ(line.substr(8), "  WARN tavro_app::files: saved bytes=3\n");
  EXPECT_EQ(line.find('\x1b'), std::string::npos);
}

}  // namespace
