/*
 * Builds synthetic engine counter histories and checks the rows that the stats panel and the
 * summary make from them. The histories grow at a constant pace, so each expected rate, mean and
 * total can be worked out by hand. Rows are looked up by their translated name, which is why the
 * fixture fixes the language to English before a test body runs. A lookup that finds nothing
 * throws, and the tests for optional rows use that throw to prove a row is absent.
 */
#include "app/analysis/engine_stats_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "i18n/localizer.h"

namespace tavro::app::analysis::engine_stats {
namespace {

// The interval total grows by 100,000 microseconds per report, so the mean interval comes out as
// 100 ms whatever the count. Bytes grow by 2048 per report.
StatsSample at(double seconds, std::uint64_t reports, std::uint64_t visits) {
  StatsSample s;
  s.counters.age = std::chrono::microseconds(static_cast<std::int64_t>(seconds * 1e6));
  s.counters.answers = reports;
  s.counters.interval_count = reports;
  s.counters.interval_total_us = reports * 100'000;
  s.counters.bytes_read = 2048 * reports;
  s.visits = visits;
  return s;
}

// The oldest sample is at the front and the newest at the back, a quarter of a second apart. Five
// samples therefore span exactly one second, in which 40 reports and 4,000 visits are added.
std::deque<StatsSample> history_of(int n) {
  std::deque<StatsSample> h;
  for (int i = 0; i < n; ++i) h.push_back(at(0.25 * i, 10u * i, 1000u * i));
  return h;
}

// The result refers into the given vector. Passing a temporary works only while the reference is
// used within the same full expression, as the assertions below do.
const StatsRow& row(const std::vector<StatsRow>& rows, std::string_view id) {
  const std::string name = i18n::tr(id);
  auto it =
      std::find_if(rows.begin(), rows.end(), [&](const StatsRow& r) { return r.name == name; });
  if (it == rows.end()) throw std::runtime_error("no row " + std::string(id));
  return *it;
}

class StatsText : public ::testing::Test {
 protected:
  void SetUp() override { i18n::set_languages({*i18n::LanguageId::parse("en")}); }
  StatsView view{.state = "Ready",
                 .version = "1.16.0",
                 .build_hash = "0123456789abcdef",
                 .model = "b18",
                 .report_interval = 0.2,
                 .restarts = 0};
};

TEST_F(StatsText, RowsAreNamedFromTheMessagesInPanelOrder) {
  auto rows = panel_rows(history_of(8), view);
  EXPECT_TRUE(rows.front().heading);
  EXPECT_EQ(rows.front().name, "Reports");
  EXPECT_EQ(rows.back().name, "Model");
  for (const auto& r : rows)
    EXPECT_FALSE(r.name.starts_with("[")) << r.name;  // every message exists
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const StatsRow& r) { return r.heading; }),
            5);
}

TEST_F(StatsText, FiguresOverTheLastSecond) {
  struct Case {
    int samples;
    const char* id;
    std::optional<std::string> figure;
  };
  // With eight samples the last second still covers four steps, so 40 reports of 2048 bytes give
  // 81,920 bytes, shown as 80.0 KiB/s.
  const Case cases[] = {
      {0, "board-stats-total", std::nullopt},
      {0, "board-stats-asked-for", "200 ms"},  // always present
      {0, "board-stats-state", "Ready"},
      {4, "board-stats-reports-per-second", std::nullopt},  // a rate needs five samples
      {5, "board-stats-reports-per-second", "40.0"},
      {5, "board-stats-visits-per-second", "4,000/s"},
      {5, "board-stats-interval", "100 ms"},
      {5, "board-stats-total", "40"},
      {8, "board-stats-in-per-second", "80.0 KiB/s"},
      {5, "board-stats-restarts", "0"},
      {5, "board-stats-version", "1.16.0 (01234567)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.samples));
    auto rows = panel_rows(history_of(c.samples), view);
    EXPECT_EQ(row(rows, c.id).figure, c.figure);
  }
}

TEST_F(StatsText, GraphsHaveOnePointPerPairAndUnknownFiguresAreDashes) {
  auto rows = panel_rows(history_of(4), view);
  const auto& reports = row(rows, "board-stats-reports-per-second");
  ASSERT_TRUE(reports.graph);
  // Four samples form three neighbouring pairs, so the graph already has points while the figure
  // still lacks the samples for a rate.
  EXPECT_EQ(reports.graph->size(), 3U);
  EXPECT_EQ(shown(reports), "\u2014");
  EXPECT_FALSE(row(rows, "board-stats-total").graph);
  // A counter that went down (a new engine) gives no rate.
  auto h = history_of(5);
  h.front().counters.answers = 1000;  // the fifth newest counted more than the newest
  EXPECT_EQ(row(panel_rows(h, view), "board-stats-reports-per-second").figure, std::nullopt);
}

TEST_F(StatsText, OptionalRows) {
  auto h = history_of(5);
  EXPECT_THROW(row(panel_rows(h, view), "board-stats-unparsed"), std::runtime_error);
  h.back().counters.unparsed_lines = 3;
  EXPECT_EQ(row(panel_rows(h, view), "board-stats-unparsed").figure, "3");
  // The summary shows Restarts only once the engine restarted; the panel always does.
  EXPECT_THROW(row(summary_rows(h, view, 12), "board-stats-restarts"), std::runtime_error);
  view.restarts = 2;
  EXPECT_EQ(row(summary_rows(h, view, 12), "board-stats-restarts").figure, "2");
  EXPECT_EQ(row(summary_rows(h, view, 12), "board-stats-memory").figure, std::nullopt);
  // 3u << 20 is 3,145,728 bytes, exactly 3 MiB. Until a sample carries a memory value, the row is
  // present but has no figure.
  h.back().memory = 3u << 20;
  EXPECT_EQ(row(summary_rows(h, view, 12), "board-stats-memory").figure, "3.0 MiB");
}

}  // namespace
}  // namespace tavro::app::analysis::engine_stats
