#pragma once
// engine/log.h: the shared in-memory log of engine lines (standard output, standard error and the
// program's own notes), 5000 entries of at most 4000 bytes each. Readers poll it with the latest
// sequence number they saw:
//   auto since = log->since(my_latest);  if (since.reset) mine.clear();  append since.lines
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace tavro::engine {

enum class LogStream : std::uint8_t { Stdout = 0, Stderr = 1, Note = 2 };
std::string_view to_string(LogStream s);  // "stdout", "stderr", "note"

struct EngineLogLine {
  std::uint64_t seq = 0;
  std::string text;
  std::uint64_t time_secs = 0;  // wall clock, seconds since the Unix epoch
  std::uint32_t time_nanos = 0;
  bool truncated = false;
  LogStream stream = LogStream::Note;
};

struct EngineLogSince {
  std::vector<EngineLogLine> lines;
  std::uint64_t latest = 0;
  bool reset = false;
};

class EngineLog {
 public:
  static constexpr std::size_t CAPACITY = 5000;
  static constexpr std::size_t MAX_LINE_BYTES = 4000;

  static std::shared_ptr<EngineLog> create();

  void push(LogStream stream, std::string_view text);
  [[nodiscard]] EngineLogSince since(std::uint64_t seq) const;
  [[nodiscard]] std::vector<EngineLogLine> snapshot() const;
  void clear();
  [[nodiscard]] std::uint64_t latest() const { return last_seq_.load(); }

 private:
  mutable std::mutex mutex_;
  std::deque<EngineLogLine> ring_;
  std::uint64_t floor_ = 0;
  std::atomic<std::uint64_t> last_seq_{0};
};

// The longest prefix of at most `max_bytes` that does not end inside a UTF-8 sequence.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

}  // namespace tavro::engine
