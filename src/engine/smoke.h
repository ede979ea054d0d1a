#pragma once
// engine/smoke.h: the test a newly installed engine and model pair must pass before it is used:
// start it, wait until it is ready, ask for its version, have it search the empty 9x9 board with
// one visit, and stop it. One time limit covers everything. Blocks the calling background thread.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "engine/log.h"
#include "engine/process.h"

namespace boost::asio {
class io_context;
}

namespace tavro::engine {

struct SmokeReport {
  std::uint64_t ready_ms = 0;
  std::uint64_t query_ms = 0;
  std::string version;  // "unknown" when the engine gives none
  bool tuned = false;
  bool operator==(const SmokeReport&) const = default;
};

namespace smoke_error {
struct Start {
  std::string message;
  bool operator==(const Start&) const = default;
};
struct NoAnswer {
  std::chrono::seconds limit{0};
  bool operator==(const NoAnswer&) const = default;
};
struct Engine {
  std::string message;
  bool operator==(const Engine&) const = default;
};
}  // namespace smoke_error
using SmokeError = std::variant<smoke_error::Start, smoke_error::NoAnswer, smoke_error::Engine>;
// "engine failed to start: {}", "engine did not answer within 300s", "engine error: {}".
std::string to_string(const SmokeError& e);

inline constexpr std::chrono::seconds SMOKE_TIME_LIMIT{300};

// A set `cancel` ends the test within a tenth of a second: the engine and everything it started
// (its process group) are killed, and the error is an Engine error "canceled".
std::expected<SmokeReport, SmokeError> smoke_test(boost::asio::io_context& io,
                                                  const LaunchSpec& spec,
                                                  std::shared_ptr<EngineLog> log,
                                                  std::chrono::milliseconds limit,
                                                  const std::atomic<bool>* cancel = nullptr);

// The "models" folder under the data folder.
std::filesystem::path models_dir(const std::filesystem::path& data_dir);

// The file name a model download is saved under: the last segment of the URL's path, without
// query or fragment, percent-decoded. Refused (none) when it is empty, not a plain name (a
// separator, "..", NUL), or ends in ".json" or ".tmp" (reserved for the records and for files
// being written).
std::optional<std::string> model_file_name(std::string_view url);

}  // namespace tavro::engine
