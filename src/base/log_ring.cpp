/*
 * Keeps recent log records in a bounded queue and renders them as text lines. LogRingLayer turns
 * each event into a record that owns its strings and pushes it; readers take copies or finished
 * text. Each LogRing method holds the mutex for its whole body, so logging threads and readers can
 * share one ring.
 */
#include "base/log_ring.h"

#include <cstdio>

namespace tavro::base {

// Room is made before appending: at 2000 records the oldest one goes and the size returns to 2000.
void LogRing::push(LogRecord record) {
  std::lock_guard lock(mutex_);
  while (records_.size() >= log_ring::LIMIT) records_.pop_front();
  records_.push_back(std::move(record));
}

void LogRing::clear() {
  std::lock_guard lock(mutex_);
  records_.clear();
}

std::vector<LogRecord> LogRing::snapshot() const {
  std::lock_guard lock(mutex_);
  return {records_.begin(), records_.end()};
}

std::string LogRing::lines() const {
  std::lock_guard lock(mutex_);
  std::string out;
  for (const auto& r : records_) out += log_ring::line(r);
  return out;
}

namespace log_ring {

std::string time_of_day(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  long long secs = duration_cast<seconds>(time.time_since_epoch()).count();
  if (time.time_since_epoch().count() < 0) secs = 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", (secs / 3600) % 24, (secs / 60) % 60,
                secs % 60);
  return buf;
}

std::string line(const LogRecord& record) {
  std::string_view level = log::to_string(record.level);
  std::string out = time_of_day(record.time);
  out += ' ';
  // "INFO" gets one space, "ERROR" none; the min keeps the unsigned subtraction from wrapping on a
  // longer name.
  out.append(5 - std::min<size_t>(5, level.size()), ' ');
  out += level;
  out += ' ';
  out += record.target;
  out += ": ";
  out += record.message;
  out += '\n';
  return out;
}

}  // namespace log_ring

void LogRingLayer::on_event(const log::Event& event) {
  LogRecord record;
  record.level = event.level;
  record.target = std::string(event.target);
  record.message = log::message_text(event.fields);
  // Events carry no time, so the record gets its arrival time. It is read before the ring's lock
  // is taken, so records from two threads can sit slightly out of time order.
  record.time = std::chrono::system_clock::now();
  ring_->push(std::move(record));
}

}  // namespace tavro::base
