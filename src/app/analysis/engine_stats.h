#pragma once
// app/analysis/engine_stats.h: the figures behind the Engine Stats panel and the engine status
// popover: every 250 ms a sample of the engine's counters, the scheduler's load and the process
// memory, the newest 120 kept, and the rates and graph points worked out from them. Also the
// machine's total memory, the Version and model labels, and the made-up history of the manual's
// figure.
//
// Not here: the rows' texts in the interface language (app/analysis/engine_stats_text.h) and
// their drawing (ui/status_draw).
//
//   stats.sample(now, source);                                 // at most one per 250 ms
//   auto rate = engine_stats::visits_rate(stats.history());    // none below five samples
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/process.h"

namespace tavro::app::analysis::engine_stats {

using Clock = std::chrono::steady_clock;
using Counters = engine::EngineStats;  // filled by the engine handle; all zero without an engine

inline constexpr std::size_t HISTORY_CAPACITY = 120;
inline constexpr std::chrono::milliseconds SAMPLE_PERIOD{250};
inline constexpr std::size_t RATE_SPAN =
    4;  // a rate compares the newest sample with the fifth newest

struct StatsSample {
  std::optional<std::uint64_t> memory;
  Counters counters;
  std::uint64_t visits = 0;
  std::uint64_t in_flight = 0;
  std::uint64_t queued = 0;
  std::uint64_t positions = 0;
};

// What one sample reads; the App fills it from its engine handle, scheduler, session and store.
struct SampleSource {
  std::function<std::uint64_t()> in_flight;              // Scheduler::in_flight_count
  std::function<std::optional<Counters>()> counters;     // none without an engine
  std::function<std::uint64_t()> visits;                 // root visits over the store
  std::function<std::uint64_t()> work_left;              // AnalysisSession::work_left
  std::function<std::uint64_t()> positions;              // size of Scheduler::in_flight_list
  std::function<std::optional<std::uint64_t>()> memory;  // engine process memory, if readable
};

class EngineStats {
 public:
  const std::deque<StatsSample>& history() const { return history_; }
  std::optional<Clock::time_point> next_sample() const { return next_; }

  // Takes a sample when one is due at `now` (none taken within 250 ms of the last). True when
  // a sample was taken. The caller asks for a repaint within 250 ms on every call.
  bool sample(Clock::time_point now, const SampleSource& source);
  // Appends a made sample as the newest (the ring drops the oldest at 120).
  void push(StatsSample s);
  // Empties the history and makes the next sample due at once: a new engine process starts.
  void reset();
  void set_next_sample(Clock::time_point t) { next_ = t; }

 private:
  std::deque<StatsSample> history_;
  std::optional<Clock::time_point> next_;
};

// Seconds between the two samples' clocks; negative when the later clock is behind.
double seconds_between(const StatsSample& later, const StatsSample& earlier);

// The rate of a counter between two samples: none when the counter or the clock went down or
// no time passed.
using CounterOf = std::uint64_t (*)(const StatsSample&);
std::optional<double> rate(const StatsSample& later, const StatsSample& earlier, CounterOf counter);
std::uint64_t reports_of(const StatsSample& s);
std::uint64_t bytes_in_of(const StatsSample& s);  // bytes_read + stderr_bytes
std::uint64_t bytes_out_of(const StatsSample& s);
std::uint64_t visits_of(const StatsSample& s);
// The mean gap between answers in milliseconds: none when a gap figure went down or no gap was
// added.
std::optional<double> interval_ms(const StatsSample& later, const StatsSample& earlier);

// Over the last second: the newest sample against the fifth newest; none below five samples.
std::optional<double> recent_rate(const std::deque<StatsSample>& history, CounterOf counter);
std::optional<double> recent_interval_ms(const std::deque<StatsSample>& history);
std::optional<double> visits_rate(const std::deque<StatsSample>& history);
// One graph point per consecutive pair, oldest first; absent figures give 0.
std::vector<double> rate_points(const std::deque<StatsSample>& history, CounterOf counter);
std::vector<double> interval_points(const std::deque<StatsSample>& history);
// A byte rate as whole bytes: negative gives 0, beyond u64 the largest u64.
std::uint64_t whole_bytes(double rate);
// A count shown as a floating-point figure, capped at the largest signed 64-bit value.
double count_figure(std::uint64_t count);

// "units-visits-idle" below half a visit a second, else "units-visits-per-second" with $n.
std::string rate_text(double visits_per_second);
// The rounded visits per second that rate_text shows; 0 or less means idle.
std::int64_t rate_whole(double visits_per_second);

// The Version row: none without a version; the version alone without a hash; "{} ({})" with the
// hash cut to 8 bytes (the whole hash when the cut would split a character).
std::optional<std::string> version_text(const std::optional<std::string>& version,
                                        const std::optional<std::string>& build_hash);
// A model's name from its path: the last component without its extensions (model.bin.gz gives
// model, .bin stays .bin); none when empty or not valid UTF-8.
std::optional<std::string> model_label(const std::filesystem::path& model);

// The machine's memory from the online memory blocks under `root` (normally
// /sys/devices/system/memory); none on any failure or when no block is online.
std::optional<std::uint64_t> total_memory_from_blocks(const std::filesystem::path& root);
std::optional<std::uint64_t> total_memory_from_blocks();
// total_memory_from_blocks, else the system's own figure (sysinfo); probed once per run.
std::optional<std::uint64_t> total_memory();
std::optional<std::uint64_t> total_memory_uncached(
    const std::filesystem::path& root,
    const std::function<std::optional<std::uint64_t>()>& system_total);

// 120 made-up samples for the manual's figure, the next sample due 250 ms after `now`.
EngineStats example_history(Clock::time_point now);

}  // namespace tavro::app::analysis::engine_stats
