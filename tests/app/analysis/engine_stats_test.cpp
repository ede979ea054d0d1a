/*
 * Feeds the engine statistics hand-made samples, fake sources and a fake memory folder, so that
 * each figure can be worked out by hand. The sampler tests cover how samples enter a bounded
 * history, and the rate tests take differences between samples of such a history. The remaining
 * tests cover the texts and clamps applied to the figures, the total memory read from block files,
 * and a generated example history with fixed values. Times are passed in as arguments, so no test
 * has to wait.
 */
#include "app/analysis/engine_stats.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>

#include "i18n/localizer.h"

namespace tavro::app::analysis::engine_stats {
namespace {

using namespace std::chrono_literals;

StatsSample at(double seconds, std::uint64_t reports, std::uint64_t visits = 0) {
  StatsSample s;
  s.counters.age = std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6));
  s.counters.answers = reports;
  s.visits = visits;
  return s;
}

// A steady line: 10 reports and 1000 visits for each 0.25 s, which is 40 reports and 4000 visits a
// second.
std::deque<StatsSample> line_of(int n) {
  std::deque<StatsSample> h;
  for (int i = 0; i < n; ++i) h.push_back(at(0.25 * i, 10u * i, 1000u * i));
  return h;
}

TEST(EngineStatsSampler, OneSampleEach250msAndARingOf120) {
  EngineStats stats;
  std::uint64_t calls = 0;
  SampleSource source;
  source.in_flight = [] { return 3u; };
  source.work_left = [] { return 2u; };  // below in flight: queued floors at 0
  source.positions = [] { return 2u; };
  // Counts how often the source is read, so visits doubles as a sample number. The refused call at
  // 249 ms must not read it, or the final 130 below would be 131.
  source.visits = [&] { return ++calls; };
  const auto t0 = Clock::time_point{} + 1h;
  EXPECT_TRUE(stats.sample(t0, source));
  EXPECT_FALSE(stats.sample(t0 + 249ms, source));  // a second caller in the same frame
  EXPECT_TRUE(stats.sample(t0 + 250ms, source));
  ASSERT_EQ(stats.history().size(), 2u);
  EXPECT_EQ(stats.history().back().queued, 0u);
  EXPECT_EQ(stats.history().back().in_flight, 3u);
  EXPECT_FALSE(stats.history().back().memory);             // no engine process to read
  EXPECT_EQ(stats.history().back().counters.answers, 0u);  // no engine: all zero

  // Adds 128 samples to the 2 already held, 130 in all; the ring keeps 120, so numbers 11 to 130
  // remain.
  for (int i = 2; i < 130; ++i) stats.sample(t0 + i * 250ms, source);
  ASSERT_EQ(stats.history().size(), HISTORY_CAPACITY);
  EXPECT_EQ(stats.history().front().visits, 11u);  // the ten oldest were dropped
  EXPECT_EQ(stats.history().back().visits, 130u);

  stats.reset();
  EXPECT_TRUE(stats.history().empty());
  EXPECT_TRUE(stats.sample(t0 + 130 * 250ms + 1ms, source));  // due at once after a reset
}

// Four samples are too few for a recent rate but already give three points, one for each
// neighbouring pair. With five, the rate spans four gaps: 40 reports over 1.0 s.
TEST(EngineStatsRates, NeedFiveSamplesAndRefuseFallingFigures) {
  auto h = line_of(4);
  EXPECT_FALSE(recent_rate(h, reports_of));
  EXPECT_EQ(rate_points(h, reports_of).size(), 3u);
  h = line_of(5);
  ASSERT_TRUE(recent_rate(h, reports_of));
  EXPECT_DOUBLE_EQ(*recent_rate(h, reports_of), 40.0);
  EXPECT_DOUBLE_EQ(*visits_rate(h), 4000.0);

  struct Case {
    const char* what;
    StatsSample later;
  };
  const Case cases[] = {
      {"counter fell (a new engine)", at(1.25, 5)},
      {"clock fell", at(0.1, 50)},
      {"no time passed", at(0.25, 50)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto bad = line_of(6);  // compared with at(0.25, 10); the last pair with at(1.0, 40)
    // Replaces the sixth sample, so both the wide comparison and the last pair meet the bad
    // figure. The recent rate then has no value, while the point list keeps its length and shows
    // 0.
    bad.back() = c.later;
    EXPECT_FALSE(recent_rate(bad, reports_of));
    EXPECT_EQ(rate_points(bad, reports_of).back(), 0.0);
  }
}

TEST(EngineStatsRates, IntervalIsTheMeanGapInMilliseconds) {
  // b is the earlier sample and a the later one, and interval_ms takes the later first. The totals
  // are running sums, so just their differences count.
  StatsSample b = at(0, 0), a = at(1, 0);
  b.counters.interval_total_us = 1'000'000;
  b.counters.interval_count = 4;
  a.counters.interval_total_us = 2'250'500;
  a.counters.interval_count = 9;
  EXPECT_DOUBLE_EQ(*interval_ms(a, b), 250.1);  // 1,250,500 µs / 5 = 250,100 µs
  a.counters.interval_count = 4;
  EXPECT_FALSE(interval_ms(a, b));  // no new gap
  a.counters.interval_count = 3;
  EXPECT_FALSE(interval_ms(a, b));
  a.counters.interval_count = 9;
  // The count has risen again, but the total fell from 1,000,000 to 10; a fall in either one gives
  // no interval.
  a.counters.interval_total_us = 10;
  EXPECT_FALSE(interval_ms(a, b));
}

// Converting a negative, NaN or too large double to an integer is undefined in C++, so these
// inputs need a clamp before the cast. Fractions are cut, not rounded: 1023.9 gives 1023.
TEST(EngineStatsFigures, ByteRatesAndCounts) {
  EXPECT_EQ(whole_bytes(-5.0), 0u);
  EXPECT_EQ(whole_bytes(std::nan("")), 0u);
  EXPECT_EQ(whole_bytes(1e30), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(whole_bytes(1023.9), 1023u);
  EXPECT_EQ(count_figure(~0ull), static_cast<double>(std::numeric_limits<std::int64_t>::max()));
}

// The rate is rounded to a whole number first: 0.4 becomes 0 and reads as idle, 0.5 becomes 1.
TEST(EngineStatsTexts, RateTextIdleBelowHalfAVisit) {
  i18n::set_languages({*i18n::LanguageId::parse("en")});
  EXPECT_EQ(rate_text(0.4), i18n::tr("units-visits-idle"));
  EXPECT_EQ(rate_text(std::nan("")), i18n::tr("units-visits-idle"));
  EXPECT_EQ(rate_text(0.5), i18n::tr("units-visits-per-second", {{"n", 1}}));
  EXPECT_EQ(rate_whole(1e300), std::numeric_limits<std::int64_t>::max());
}

TEST(EngineStatsTexts, VersionText) {
  EXPECT_FALSE(version_text(std::nullopt, "abc"));
  EXPECT_EQ(version_text("1.15.3", std::nullopt), "1.15.3");
  EXPECT_EQ(version_text("1.17.2", "<omitted>"), "1.17.2");  // a build without its revision
  EXPECT_EQ(version_text("1.17.2", ""), "1.17.2");
  EXPECT_EQ(version_text("1.15.3", "0123456789abcdef"), "1.15.3 (01234567)");
  EXPECT_EQ(version_text("1.15.3", "01234567"), "1.15.3 (01234567)");
  // The 9th byte continues a character (é spans bytes 8 and 9): the whole hash stays.
  EXPECT_EQ(version_text("1.15.3", "0123456\xC3\xA9xyz"), "1.15.3 (0123456\xC3\xA9xyz)");
  // Here the character starts at byte 9, so a cut after 8 bytes splits nothing and the hash is
  // shortened as usual.
  EXPECT_EQ(version_text("1.15.3", "01234567\xC3\xA9"), "1.15.3 (01234567)");
}

TEST(EngineStatsTexts, ModelLabel) {
  EXPECT_EQ(model_label("/m/kata1-b18c384.bin.gz"), "kata1-b18c384");
  // Taking the ending off would leave an empty label, so the name stays whole.
  EXPECT_EQ(model_label("/m/.bin"), ".bin");
  EXPECT_EQ(model_label("model"), "model");
  EXPECT_FALSE(model_label("/m/"));
  EXPECT_FALSE(model_label("/m/bad\xFF.bin"));
  // Shaped like UTF-8 but not: a surrogate, an overlong form.
  EXPECT_FALSE(model_label("/m/bad\xED\xA0\x80.bin"));
  EXPECT_FALSE(model_label("/m/bad\xE0\x80\xAF.bin"));
}

class MemoryBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::path(::testing::TempDir()) / ("memory-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  void write(const std::filesystem::path& rel, const std::string& text) {
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
  std::filesystem::path root_;
};

// The sixteen numbered blocks and the bare "memory" make 17. The size is hexadecimal without a
// prefix, 0x8000000 or 128 MiB, and 17 of them still fit the 32-bit product on the right.
TEST_F(MemoryBlocks, CountsOnlineBlocks) {
  write("block_size_bytes", "8000000\n");
  for (int i = 0; i < 16; ++i) write("memory" + std::to_string(i) + "/online", "1\n");
  write("memory99/online", "0\n");
  write("memory/online", "1\n");  // a name of exactly six bytes counts
  write("memor/online", "1\n");   // too short
  write("power/online", "1\n");
  std::filesystem::create_directories(root_ / "memory50");  // no state file
  EXPECT_EQ(total_memory_from_blocks(root_), 17u * 0x8000000u);
}

TEST_F(MemoryBlocks, SixteenBlocksGiveTwoGiB) {
  write("block_size_bytes", "+8000000");
  for (int i = 0; i < 16; ++i) write("memory" + std::to_string(i) + "/online", "1");
  EXPECT_EQ(total_memory_from_blocks(root_), 2147483648u);
}

// The 17-digit text is 2^64, one more than 64 bits hold. "80g0" must fail as a whole and not be
// read as 80.
TEST_F(MemoryBlocks, BadSizeTextsGiveNone) {
  for (const char* text : {"", "+", "0x8000000", "80g0", "10000000000000000", " \n"}) {
    SCOPED_TRACE(text);
    write("block_size_bytes", text);
    write("memory0/online", "1");
    EXPECT_FALSE(total_memory_from_blocks(root_));
  }
}

// No online block gives no value instead of a total of 0, which is what lets the system figure
// step in. A system figure of 0 counts as unknown too.
TEST_F(MemoryBlocks, FallsBackToTheSystemFigure) {
  write("block_size_bytes", "8000000");
  write("memory0/online", "0");
  EXPECT_FALSE(total_memory_from_blocks(root_));
  EXPECT_EQ(total_memory_uncached(root_, [] { return std::optional<std::uint64_t>{42}; }), 42u);
  EXPECT_FALSE(total_memory_uncached(root_, [] { return std::optional<std::uint64_t>{0}; }));
  EXPECT_FALSE(total_memory_from_blocks(root_ / "missing"));
}

// Opening a FIFO for reading normally waits for a writer, and none comes here, so a reader that
// did not check the file type would hang the test.
TEST_F(MemoryBlocks, AFifoIsNotRead) {
  ASSERT_EQ(::mkfifo((root_ / "block_size_bytes").c_str(), 0600), 0);
  EXPECT_FALSE(total_memory_from_blocks(root_));  // returns at once instead of blocking
}

// The 120 samples lie 250 ms apart, with the newest at now, so sample i has an age of i / 4
// seconds and the first starts at 0.
TEST(EngineStatsExample, GoldenFigures) {
  const auto now = Clock::time_point{} + 5h;
  const auto stats = example_history(now);
  const auto& h = stats.history();
  ASSERT_EQ(h.size(), 120u);
  EXPECT_EQ(stats.next_sample(), now + 250ms);
  const auto& first = h.front();
  EXPECT_EQ(first.memory, 1180000000u);
  EXPECT_EQ(first.counters.answers, 0u);
  EXPECT_EQ(first.counters.lines_read, 18u);
  EXPECT_EQ(first.counters.interval_count, 0u);
  EXPECT_EQ(first.counters.uptime, 612s);
  EXPECT_EQ(first.visits, 1800000u);
  EXPECT_EQ(first.in_flight, 2u);
  EXPECT_EQ(first.queued, 5u);
  // Sample 40: t = 10 s.
  const auto& s = h[40];
  EXPECT_EQ(s.counters.age, 10s);
  // The cast cuts the fraction: 1.98999 * 100000 + 400000 gives 598,999 bytes on top of the base.
  EXPECT_EQ(s.memory,
            1180000000u + static_cast<std::uint64_t>((1 - std::cos(3.0)) * 100000 + 400000));
  EXPECT_EQ(s.counters.answers,
            102u + static_cast<std::uint64_t>((1 - std::cos(5.5)) * 2.545454545454545));
  EXPECT_EQ(s.counters.interval_total_us, 10'000'000u);
  EXPECT_EQ(s.counters.stderr_bytes, 3120u);
  EXPECT_EQ(s.counters.stderr_lines, 42u);
  EXPECT_EQ(s.positions, 3u);
  EXPECT_EQ(s.in_flight, std::sin(9.0) > 0.3 ? 3u : 2u);
  // Every rate of the figure is there once it is full.
  EXPECT_TRUE(recent_rate(h, reports_of));
  EXPECT_TRUE(recent_interval_ms(h));
  EXPECT_GT(*visits_rate(h), 1000.0);
  // Points come from neighbouring pairs, so 120 samples give 119.
  EXPECT_EQ(rate_points(h, bytes_in_of).size(), 119u);
}

}  // namespace
}  // namespace tavro::app::analysis::engine_stats
