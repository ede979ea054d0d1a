/*
 * Turns the sample history and a StatsView into translated rows for two displays, a long panel and
 * a short summary. Current figures are taken from the sample at the back of the deque, while rates
 * and graph points come from helpers that are handed the whole history. A missing value travels as
 * an empty optional: with no samples or no known rate the row is still built but has no figure,
 * and shown() puts UNKNOWN in its place. Nothing is kept between calls, so rows depend only on the
 * arguments and the interface language.
 */
#include "app/analysis/engine_stats_text.h"

#include <limits>

#include "i18n/localizer.h"
#include "i18n/units.h"

namespace tavro::app::analysis::engine_stats {

namespace {

namespace units = i18n::units;

std::string whole(std::uint64_t n) { return i18n::units::decimal(count_figure(n), 0); }
std::string bytes(std::uint64_t n) { return i18n::units::size_binary(n, false); }

// The test subtracts from the maximum instead of adding first, so it cannot wrap itself. With b =
// 10, any a above max - 10 gives max; a plain sum would wrap round to a small number.
std::uint64_t saturating_sum(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b
             ? std::numeric_limits<std::uint64_t>::max()
             : a + b;
}

double seconds_of(std::chrono::microseconds d) { return static_cast<double>(d.count()) / 1e6; }

// Headings carry neither figure nor graph, so shown() would give the dash for one. Code that draws
// rows has to look at the heading flag first.
StatsRow heading(std::string_view id) {
  return StatsRow{true, i18n::tr(id), std::nullopt, std::nullopt};
}

StatsRow figure(std::string_view id, std::optional<std::string> text) {
  return StatsRow{false, i18n::tr(id), std::move(text), std::nullopt};
}

// The graph is set even when `points` is empty, so a rate row without data can still be told from
// a plain figure row, whose graph is nullopt.
StatsRow graphed(std::string_view id, std::optional<std::string> text, std::vector<double> points) {
  return StatsRow{false, i18n::tr(id), std::move(text), std::move(points)};
}

// Calls `f` only when there is a sample, since back() on an empty deque is undefined. The lambdas
// passed in can therefore read the sample without a check.
template <class F>
std::optional<std::string> of_newest(const std::deque<StatsSample>& history, F f) {
  if (history.empty()) return std::nullopt;
  return f(history.back());
}

// Only an absent rate gives no text. A rate of 0 is a known figure and is formatted like any
// other.
template <class F>
std::optional<std::string> of_rate(const std::optional<double>& rate, F f) {
  if (!rate) return std::nullopt;
  return f(*rate);
}

}  // namespace

std::string ms_text(double milliseconds) {
  return i18n::tr("board-stats-ms", {i18n::Arg("ms", i18n::units::decimal(milliseconds, 0))});
}

// Only an absent figure becomes the dash; a figure that is an empty string is returned as it is.
std::string shown(const StatsRow& row) { return row.figure ? *row.figure : std::string(UNKNOWN); }

// Rows are in display order, and a heading covers the rows up to the next heading, so a new row
// must be pushed inside its group.
std::vector<StatsRow> panel_rows(const std::deque<StatsSample>& h, const StatsView& view) {
  std::vector<StatsRow> rows;
  rows.push_back(heading("board-stats-reports"));
  rows.push_back(
      graphed("board-stats-interval", of_rate(recent_interval_ms(h), ms_text), interval_points(h)));
  // The interval is held in seconds and ms_text takes milliseconds: 0.2 becomes 200. It comes from
  // the view, so it is known before the first sample.
  rows.push_back(figure("board-stats-asked-for", ms_text(view.report_interval * 1000.0)));
  // The same selector goes to recent_rate and rate_points, here and in the traffic rows, so that
  // figure and graph follow the same counter. Change both together.
  rows.push_back(graphed(
      "board-stats-reports-per-second",
      of_rate(recent_rate(h, reports_of), [](double r) { return i18n::units::decimal(r, 1); }),
      rate_points(h, reports_of)));
  rows.push_back(figure("board-stats-total", of_newest(h, [](const StatsSample& s) {
                          return whole(s.counters.answers);
                        })));
  rows.push_back(figure("board-stats-partial", of_newest(h, [](const StatsSample& s) {
                          return whole(s.counters.partial_answers);
                        })));

  rows.push_back(heading("board-stats-throughput"));
  rows.push_back(graphed("board-stats-visits-per-second", of_rate(visits_rate(h), rate_text),
                         rate_points(h, visits_of)));
  rows.push_back(figure("board-stats-visits",
                        of_newest(h, [](const StatsSample& s) { return whole(s.visits); })));

  rows.push_back(heading("board-stats-traffic"));
  auto per_second = [](double r) { return i18n::units::size_binary(whole_bytes(r), true); };
  rows.push_back(graphed("board-stats-in-per-second",
                         of_rate(recent_rate(h, bytes_in_of), per_second),
                         rate_points(h, bytes_in_of)));
  rows.push_back(graphed("board-stats-out-per-second",
                         of_rate(recent_rate(h, bytes_out_of), per_second),
                         rate_points(h, bytes_out_of)));
  rows.push_back(figure("board-stats-read",
                        of_newest(h, [](const StatsSample& s) { return bytes(bytes_in_of(s)); })));
  // Ordinary and stderr lines are shown as one total, added with saturation so that the figure
  // cannot wrap.
  rows.push_back(figure("board-stats-lines-read", of_newest(h, [](const StatsSample& s) {
                          return whole(
                              saturating_sum(s.counters.lines_read, s.counters.stderr_lines));
                        })));
  rows.push_back(figure("board-stats-written", of_newest(h, [](const StatsSample& s) {
                          return bytes(s.counters.bytes_written);
                        })));
  rows.push_back(figure("board-stats-lines-written", of_newest(h, [](const StatsSample& s) {
                          return whole(s.counters.lines_written);
                        })));
  // This row exists only while the newest count is above zero, so the number of rows varies and
  // later rows have no fixed index. The emptiness test must come first because back() needs a
  // sample.
  if (!h.empty() && h.back().counters.unparsed_lines > 0) {
    rows.push_back(figure("board-stats-unparsed", whole(h.back().counters.unparsed_lines)));
  }

  rows.push_back(heading("board-stats-queue"));
  rows.push_back(figure("board-stats-in-flight",
                        of_newest(h, [](const StatsSample& s) { return whole(s.in_flight); })));
  rows.push_back(figure("board-stats-queued",
                        of_newest(h, [](const StatsSample& s) { return whole(s.queued); })));
  rows.push_back(figure("board-stats-positions",
                        of_newest(h, [](const StatsSample& s) { return whole(s.positions); })));

  rows.push_back(heading("board-stats-process"));
  rows.push_back(figure("board-stats-state", view.state));
  rows.push_back(figure("board-stats-uptime", of_newest(h, [](const StatsSample& s) {
                          return i18n::units::duration(seconds_of(s.counters.uptime));
                        })));
  // Memory can be unknown in two ways: there is no sample, or the newest one has no reading. Both
  // leave the dash, and an older reading is not used instead.
  std::optional<std::string> memory;
  if (!h.empty() && h.back().memory) memory = bytes(*h.back().memory);
  rows.push_back(figure("board-stats-memory", memory));
  rows.push_back(figure("board-stats-restarts", whole(view.restarts)));
  rows.push_back(figure("board-stats-version", version_text(view.version, view.build_hash)));
  rows.push_back(figure("board-stats-model", view.model));
  return rows;
}

std::vector<StatsRow> summary_rows(const std::deque<StatsSample>& h, const StatsView& view,
                                   std::uint64_t analysed) {
  std::vector<StatsRow> rows;
  rows.push_back(figure("board-stats-version", version_text(view.version, view.build_hash)));
  rows.push_back(figure("board-stats-model", view.model));
  rows.push_back(graphed("board-stats-visits-per-second", of_rate(visits_rate(h), rate_text),
                         rate_points(h, visits_of)));
  rows.push_back(figure("wizard-indicator-analyzed", whole(analysed)));
  std::optional<std::string> memory;
  if (!h.empty() && h.back().memory) memory = bytes(*h.back().memory);
  rows.push_back(figure("board-stats-memory", memory));
  // Left out at zero to keep the summary short, whereas panel_rows shows the restart count even
  // when it is 0.
  if (view.restarts > 0) rows.push_back(figure("board-stats-restarts", whole(view.restarts)));
  return rows;
}

}  // namespace tavro::app::analysis::engine_stats
