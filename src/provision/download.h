#pragma once
// provision/download.h: one attempt at moving the file at an address to a destination, resumable
// through a partial file beside it and proven by SHA-256 before it takes its name.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "provision/errors.h"
#include "provision/http.h"

namespace tavro::provision::download {

struct ProgressSpan {
  std::uint64_t base = 0;   // bytes of the job done before this file
  std::uint64_t total = 0;  // bytes of the whole job
};

struct DownloadProgress {
  std::optional<std::uint64_t> total;
  std::uint64_t received = 0;
  double rate = 0;  // bytes per second of this attempt

  static DownloadProgress make(
      std::uint64_t present, std::optional<std::uint64_t> total, std::uint64_t this_attempt,
      std::chrono::steady_clock::time_point start, std::optional<ProgressSpan> span,
      std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());
};

using ProgressSink = std::function<void(const DownloadProgress&)>;
using CancelFlag = std::shared_ptr<std::atomic<bool>>;

struct Request {
  std::string address;
  std::filesystem::path destination;
  std::optional<std::string> expected_sha256;
  std::optional<ProgressSpan> span;
  ProgressSink progress;  // empty: no records are built
  CancelFlag cancel;      // null: never cancelled
  // When set, a body that would grow the file past this many bytes is refused.
  std::optional<std::uint64_t> max_size;
};

// One attempt. Blocking: run it on a background thread.
std::expected<void, DownloadError> download_file(const HttpClient& client, const Request& request);

std::filesystem::path partial_path(const std::filesystem::path& destination);

// Lower-case hexadecimal SHA-256 of a file, read 64 KiB at a time.
std::expected<std::string, IoError> sha256_file(const std::filesystem::path& path);

struct ContentRange {
  std::uint64_t end = 0;  // one past the last byte
  std::uint64_t size = 0;
};
// Checks the Content-Range of a 206 answer to a request from `offset`.
std::optional<ContentRange> parse_content_range(std::optional<std::string_view> header,
                                                std::uint64_t offset,
                                                std::optional<std::uint64_t> content_length);

// A `file:` address as a local path (host empty or "localhost", absolute after percent-decoding).
std::optional<std::filesystem::path> file_url_to_path(std::string_view address);

}  // namespace tavro::provision::download
