/*
 * Keeps recent log lines in a ring under one mutex and numbers them with a counter that keeps
 * rising, even across clear. push adds a line and drops the oldest when the ring is full; since
 * compares a reader's last number with the counter and the floor to choose between new lines and a
 * full reset.
 */
#include "engine/log.h"

#include <algorithm>
#include <chrono>

#include "base/utf8.h"

namespace tavro::engine {

std::string_view to_string(LogStream s) {
  switch (s) {
    case LogStream::Stdout:
      return "stdout";
    case LogStream::Stderr:
      return "stderr";
    case LogStream::Note:
      return "note";
  }
  return "note";
}

std::shared_ptr<EngineLog> EngineLog::create() { return std::make_shared<EngineLog>(); }

std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return text;
  // Back over continuation bytes, so that the byte at the cut starts a character.
  return text.substr(0, base::text::code_point_floor(text, max_bytes));
}

void EngineLog::push(LogStream stream, std::string_view text) {
  EngineLogLine line;
  line.stream = stream;
  auto kept = utf8_prefix(text, MAX_LINE_BYTES);
  line.truncated = kept.size() < text.size();
  line.text.assign(kept);
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto secs = std::chrono::duration_cast<std::chrono::seconds>(now);
  line.time_secs = static_cast<std::uint64_t>(secs.count());
  line.time_nanos = static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(now - secs).count());
  // Number and insertion share one lock, so the ring stays sorted by seq, which the binary search
  // in since needs.
  std::lock_guard lock(mutex_);
  if (!ring_.empty() && ring_.size() >= CAPACITY) ring_.pop_front();
  line.seq = ++last_seq_;
  ring_.push_back(std::move(line));
}

EngineLogSince EngineLog::since(std::uint64_t seq) const {
  std::lock_guard lock(mutex_);
  EngineLogSince out;
  out.latest = last_seq_.load();
  if (seq > out.latest || seq < floor_) {
    out.reset = true;
    out.lines.assign(ring_.begin(), ring_.end());
    return out;
  }
  auto it = std::upper_bound(ring_.begin(), ring_.end(), seq,
                             [](std::uint64_t s, const EngineLogLine& l) { return s < l.seq; });
  out.lines.assign(it, ring_.end());
  return out;
}

std::vector<EngineLogLine> EngineLog::snapshot() const {
  std::lock_guard lock(mutex_);
  return {ring_.begin(), ring_.end()};
}

void EngineLog::clear() {
  std::lock_guard lock(mutex_);
  ring_.clear();
  // Clearing uses up a number itself: with the latest at 7, floor_ becomes 8, so a reader still at
  // 7 falls below it and gets a reset.
  floor_ = ++last_seq_;
}

}  // namespace tavro::engine
