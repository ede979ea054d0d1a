/*
 * Collects timed samples of the engine's running totals in a bounded history and works out rates
 * from pairs of them. Since the totals only grow within one engine process, a figure is the
 * difference of two samples, and a step backwards gives no figure instead of a wrong one. The
 * history must be emptied when a new process starts, so that no pair spans two engines. The rest
 * makes labels, probes the machine's memory once, and builds an invented history from formulas.
 */
#include "app/analysis/engine_stats.h"

#include <sys/sysinfo.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "app/analysis/example_stats.h"
#include "app/analysis/saturate.h"
#include "base/file_read.h"
#include "base/text.h"
#include "base/utf8.h"
#include "i18n/localizer.h"

namespace tavro::app::analysis::engine_stats {

bool EngineStats::sample(Clock::time_point now, const SampleSource& source) {
  if (next_ && now < *next_) return false;
  StatsSample s;
  // Calling an empty std::function throws, so each reader is tested first and a missing one leaves
  // its figure at zero or absent.
  s.in_flight = source.in_flight ? source.in_flight() : 0;
  if (source.counters) {
    if (auto c = source.counters()) s.counters = *c;
  }
  s.visits = source.visits ? source.visits() : 0;
  const std::uint64_t work = source.work_left ? source.work_left() : 0;
  // Work left includes what is in flight: 5 left with 3 in flight gives 2 queued. With 2 left and
  // 3 in flight the unsigned difference would wrap, so it is held at 0.
  s.queued = work > s.in_flight ? work - s.in_flight : 0;
  s.positions = source.positions ? source.positions() : 0;
  if (source.memory) s.memory = source.memory();
  // Counted from now, not from the missed due time, so a late call is not followed by a burst of
  // catch-up samples.
  next_ = now + SAMPLE_PERIOD;
  push(std::move(s));
  return true;
}

// Room is made before appending, so the history never exceeds its capacity.
void EngineStats::push(StatsSample s) {
  while (history_.size() >= HISTORY_CAPACITY) history_.pop_front();
  history_.push_back(std::move(s));
}

void EngineStats::reset() {
  history_.clear();
  next_.reset();
}

namespace {
std::int64_t micros(std::chrono::microseconds d) { return d.count(); }
}  // namespace

double seconds_between(const StatsSample& later, const StatsSample& earlier) {
  // The subtraction is signed, so a clock that went back gives a negative result and does not
  // wrap.
  return static_cast<double>(micros(later.counters.age) - micros(earlier.counters.age)) / 1e6;
}

std::optional<double> rate(const StatsSample& later, const StatsSample& earlier,
                           CounterOf counter) {
  const std::uint64_t a = counter(later);
  const std::uint64_t b = counter(earlier);
  // Also guards the unsigned subtraction below. Visits going from 150 to 400 in one second give
  // 250.0.
  if (a < b || later.counters.age < earlier.counters.age) return std::nullopt;
  const double dt = seconds_between(later, earlier);
  if (!(dt > 0)) return std::nullopt;
  return static_cast<double>(a - b) / dt;
}

std::uint64_t reports_of(const StatsSample& s) { return s.counters.answers; }
std::uint64_t bytes_in_of(const StatsSample& s) {
  return s.counters.bytes_read + s.counters.stderr_bytes;
}
std::uint64_t bytes_out_of(const StatsSample& s) { return s.counters.bytes_written; }
std::uint64_t visits_of(const StatsSample& s) { return s.visits; }

std::optional<double> interval_ms(const StatsSample& later, const StatsSample& earlier) {
  const auto& a = later.counters;
  const auto& b = earlier.counters;
  if (a.interval_count < b.interval_count || a.interval_total_us < b.interval_total_us ||
      a.interval_count == b.interval_count)
    return std::nullopt;
  // The mean is cut to whole microseconds. Two more gaps adding 3,000,000 us give 1,500,000, which
  // the next step turns into 1000 + 500 = 1500 ms. The check above rules out division by zero.
  const std::uint64_t mean_us =
      (a.interval_total_us - b.interval_total_us) / (a.interval_count - b.interval_count);
  return static_cast<double>(mean_us / 1'000'000) * 1000.0 +
         static_cast<double>(mean_us % 1'000'000) / 1000.0;
}

std::optional<double> recent_rate(const std::deque<StatsSample>& history, CounterOf counter) {
  // Keeps the index below from wrapping: five samples compare index 4 with index 0, and a full
  // history compares 119 with 115.
  if (history.size() <= RATE_SPAN) return std::nullopt;
  return rate(history.back(), history[history.size() - 1 - RATE_SPAN], counter);
}

std::optional<double> recent_interval_ms(const std::deque<StatsSample>& history) {
  if (history.size() <= RATE_SPAN) return std::nullopt;
  return interval_ms(history.back(), history[history.size() - 1 - RATE_SPAN]);
}

std::optional<double> visits_rate(const std::deque<StatsSample>& history) {
  return recent_rate(history, visits_of);
}

std::vector<double> rate_points(const std::deque<StatsSample>& history, CounterOf counter) {
  std::vector<double> points;
  // Starts at 1 because each point needs a predecessor: n samples give n - 1 points, and none or
  // one gives an empty list.
  for (std::size_t i = 1; i < history.size(); ++i)
    points.push_back(rate(history[i], history[i - 1], counter).value_or(0.0));
  return points;
}

std::vector<double> interval_points(const std::deque<StatsSample>& history) {
  std::vector<double> points;
  for (std::size_t i = 1; i < history.size(); ++i)
    points.push_back(interval_ms(history[i], history[i - 1]).value_or(0.0));
  return points;
}

std::uint64_t whole_bytes(double r) {
  // NaN has to be caught by name, since it fails every ordered comparison. The truncation then
  // makes 1023.9 count as 1023.
  if (std::isnan(r) || r <= 0) return 0;
  return saturating_round<std::uint64_t>(std::trunc(r));
}

double count_figure(std::uint64_t count) {
  constexpr auto cap = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  return static_cast<double>(std::min(count, cap));
}

std::int64_t rate_whole(double visits_per_second) {
  return saturating_round<std::int64_t>(visits_per_second);
}

std::string rate_text(double visits_per_second) {
  // The idle test uses the rounded number, so 0.4 reads as idle and never as "0 per second".
  const std::int64_t n = rate_whole(visits_per_second);
  if (n <= 0) return i18n::tr("units-visits-idle");
  return i18n::tr("units-visits-per-second", {{"n", n}});
}

std::optional<std::string> version_text(const std::optional<std::string>& version,
                                        const std::optional<std::string>& build_hash) {
  if (!version) return std::nullopt;
  // Builds without their revision say "<omitted>" or nothing: the version alone then.
  if (!build_hash || build_hash->empty() || build_hash->front() == '<') return *version;
  std::string hash = *build_hash;
  // Byte 8 is the first one cut off; if it continues a character, the cut would split that
  // character.
  if (hash.size() > 8 && !tavro::base::text::is_continuation_byte(hash[8])) hash.resize(8);
  return *version + " (" + hash + ")";
}

std::optional<std::string> model_label(const std::filesystem::path& model) {
  std::string name = model.filename().native();
  if (!base::text::is_valid_utf8(name)) return std::nullopt;
  // Strips one extension per turn, so "net.v2.bin.gz" ends as "net". A dot at the front ends the
  // loop, which leaves ".bin" whole.
  for (;;) {
    const auto dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) break;
    name.resize(dot);
  }
  if (name.empty()) return std::nullopt;
  return name;
}

namespace {

std::optional<std::string> read_small(const std::filesystem::path& file) {
  auto text =
      base::fileio::read_file(file, base::fileio::ReadOptions{.limit = 256, .truncate = true});
  if (!text) return std::nullopt;
  return std::move(*text);
}

// from_chars takes no plus sign, so one is removed first. The whole text must be digits: "80g"
// gives none, not 0x80.
std::optional<std::uint64_t> parse_hex(std::string_view s) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return value;
}
}  // namespace

std::optional<std::uint64_t> total_memory_from_blocks(const std::filesystem::path& root) {
  // Only regular files are read, so a FIFO planted in the tree never blocks the probe.
  std::error_code ec;
  const auto size_file = root / "block_size_bytes";
  if (!std::filesystem::is_regular_file(size_file, ec)) return std::nullopt;
  auto text = read_small(size_file);
  if (!text) return std::nullopt;
  const std::string t(tavro::base::text::trim(*text));
  if (t.size() > 1 && (t[1] == 'x' || t[1] == 'X')) return std::nullopt;
  // The size is hexadecimal without a prefix: "8000000" means 134,217,728 bytes, or 128 MiB.
  const auto block = parse_hex(t);
  if (!block) return std::nullopt;
  std::filesystem::directory_iterator it(root, ec), end;
  if (ec) return std::nullopt;
  std::uint64_t count = 0;
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const std::string name = it->path().filename().native();
    if (name.size() < 6 || !name.starts_with("memory")) continue;
    const auto online = it->path() / "online";
    std::error_code fec;
    // Entries without a regular "online" file are left out of the count.
    if (!std::filesystem::is_regular_file(online, fec)) continue;
    auto state = read_small(online);
    if (state && tavro::base::text::trim(*state) == "1") ++count;
  }
  const std::uint64_t total = count * *block;  // wraps like the kernel's own figure would
  // Zero becomes none, so that the caller falls back to the system's figure. For scale, 64 online
  // blocks of 128 MiB give 8 GiB.
  if (total == 0) return std::nullopt;
  return total;
}

std::optional<std::uint64_t> total_memory_from_blocks() {
  return total_memory_from_blocks("/sys/devices/system/memory");
}

std::optional<std::uint64_t> total_memory_uncached(
    const std::filesystem::path& root,
    const std::function<std::optional<std::uint64_t>()>& system_total) {
  if (auto blocks = total_memory_from_blocks(root)) return blocks;
  if (!system_total) return std::nullopt;
  auto total = system_total();
  if (total && *total == 0) return std::nullopt;
  return total;
}

std::optional<std::uint64_t> total_memory() {
  // A local static is initialised once, even with several threads calling. A failed probe is kept
  // as well, and memory brought online later is not noticed.
  static const std::optional<std::uint64_t> cached =
      total_memory_uncached("/sys/devices/system/memory", [] {
        struct sysinfo info {};
        if (sysinfo(&info) != 0) return std::optional<std::uint64_t>{};
        // totalram counts units of mem_unit bytes; it is widened first so the product is computed
        // in 64 bits.
        return std::optional<std::uint64_t>{static_cast<std::uint64_t>(info.totalram) *
                                            info.mem_unit};
      });
  return cached;
}

// Depends on count alone, so the same count gives the same sample. Each step stands for a quarter
// of a second, matching SAMPLE_PERIOD.
StatsSample example_sample(std::uint64_t count) {
  auto whole = [](double v) { return saturating_floor<std::uint64_t>(std::max(v, 0.0)); };
  const double t = 0.25 * static_cast<double>(count);
  StatsSample s;
  s.memory = whole(1180000000.0 + ((1 - std::cos(0.3 * t)) * 100000 + 40000 * t));
  // The wave makes the rate vary but is too weak to make the total fall: its slope stays within
  // 1.4 either way of the steady 10.2 per second. The other growing totals are built the same way,
  // so rate finds no backwards step.
  const double r = (1 - std::cos(0.55 * t)) * 2.545454545454545 + 10.2 * t;
  auto& c = s.counters;
  c.answers = whole(r);
  c.lines_read = whole(r + 18);
  c.partial_answers = whole(std::floor(17 * r / 20));
  // At count 0 this is -1, which whole raises to 0 before the unsigned conversion.
  c.interval_count = whole(r - 1);
  c.interval_total_us = whole(1000000 * t);
  c.bytes_read = whole((1 - std::cos(0.55 * t)) * 25454.545454545452 + 52000 * t);
  c.bytes_written = whole((1 - std::cos(0.8 * t)) * 812.5 + 900 * t);
  c.lines_written = whole((1 - std::cos(0.8 * t)) * 1.7499999999999998 + 2 * t);
  c.stderr_bytes = 3120;
  c.stderr_lines = 42;
  c.unparsed_lines = 0;
  c.age = std::chrono::microseconds(saturating_round<std::int64_t>(t * 1e6));
  c.uptime = std::chrono::microseconds(saturating_round<std::int64_t>((t + 612) * 1e6));
  s.visits = whole(1800000 + (1 - std::cos(0.35 * t)) * 1200 + 1450 * t);
  s.in_flight = std::sin(0.9 * t) > 0.3 ? 3 : 2;
  s.queued = whole(std::round(4 * std::sin(0.21 * t) + 5));
  s.positions = 3;
  return s;
}

EngineStats example_history(Clock::time_point now) {
  EngineStats stats;
  // Pushed oldest first, as the rate functions expect; the ages run from 0 to 29.75 seconds.
  for (std::uint64_t i = 0; i < HISTORY_CAPACITY; ++i) stats.push(example_sample(i));
  stats.set_next_sample(now + SAMPLE_PERIOD);
  return stats;
}

}  // namespace tavro::app::analysis::engine_stats
