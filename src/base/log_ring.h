#pragma once
// base/log_ring.h: the newest log records of this run in memory, fed by a logging layer and read
// by the Logs window, which shows them and copies them as lines.
//   auto records = ring->snapshot();   // oldest first
//
// Not here: events and layers (base/log.h), the window itself (ui/windows/logs).
#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/log.h"

namespace tavro::base {

struct LogRecord {
  log::Level level = log::Level::Info;
  std::string target;
  std::string message;
  std::chrono::system_clock::time_point time;
};

// The most recent log records of this run, oldest first, shared between the logging layer and the
// interface. Holds at most log_ring::LIMIT records.
class LogRing {
 public:
  void push(LogRecord record);
  void clear();
  std::vector<LogRecord> snapshot() const;
  std::string lines() const;

 private:
  mutable std::mutex mutex_;
  std::deque<LogRecord> records_;
};

using LogRingHandle = std::shared_ptr<LogRing>;

namespace log_ring {
inline constexpr std::size_t LIMIT = 2000;
inline void push(LogRing& ring, LogRecord record) { ring.push(std::move(record)); }
inline void clear(LogRing& ring) { ring.clear(); }
inline std::vector<LogRecord> snapshot(const LogRing& ring) { return ring.snapshot(); }
inline std::string lines(const LogRing& ring) { return ring.lines(); }
// "HH:MM:SS" in UTC; a time before 1970 gives "00:00:00".
std::string time_of_day(std::chrono::system_clock::time_point time);
// One copied line: time, level right-aligned in five characters, target, ": ", message, "\n".
std::string line(const LogRecord& record);
}  // namespace log_ring

// The logging layer that feeds a ring.
class LogRingLayer : public log::Layer {
 public:
  explicit LogRingLayer(LogRingHandle ring) : ring_(std::move(ring)) {}
  void on_event(const log::Event& event) override;

 private:
  LogRingHandle ring_;
};

}  // namespace tavro::base
