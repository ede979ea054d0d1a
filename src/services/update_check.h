#pragma once
// services/update_check.h: the long-lived update check. Once a day while the program runs,
// and at once when the user asks, it fetches the engine catalogue of the update channel, the
// model catalogue and the program's release feed (each signed), and reports all three at once.
//
// It shares with the interface thread only the cells below. A signal of the trigger that arrives
// while a check runs is kept as one permit, so any number of them give exactly one more check.
//
//   UpdateCells cells;  UpdateChecker checker(backend, cells, sink, initial_delay);
//   std::jthread t([&](std::stop_token s) { checker.run(s); });
//   cells.trigger.signal();                      // Check for Updates…
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "provision/catalogue.h"
#include "provision/errors.h"
#include "provision/signature.h"
#include "services/release.h"

namespace tavro::services::updates {

enum class Channel : std::uint8_t { Stable = 0, Beta = 1 };

// A wake-up signal that stores at most one permit.
class Trigger {
 public:
  void signal();
  // Waits until signalled or `deadline` passes (or a stop is asked); true when signalled. The
  // permit is taken.
  bool wait_until(std::chrono::steady_clock::time_point deadline, const std::stop_token& stop);
  bool take();  // takes a stored permit without waiting

 private:
  std::mutex lock_;
  std::condition_variable_any cv_;
  bool permit_ = false;
};

struct UpdateCells {
  std::mutex channel_lock;
  Channel channel = Channel::Stable;
  std::atomic<bool> auto_check{true};
  Trigger trigger;

  Channel read_channel() {
    std::lock_guard l(channel_lock);
    return channel;
  }
};

// What a check found; each part absent when its fetch, signature or reading failed.
struct UpdateCheck {
  std::optional<provision::EngineManifest> engines;
  std::optional<provision::ModelManifest> models;
  std::optional<LatestRelease> release;
};

// The fetching side, replaceable in tests.
class CheckBackend {
 public:
  virtual ~CheckBackend() = default;
  virtual bool has_usable_engine() = 0;
  // Both catalogues, fetched at the same time.
  virtual std::pair<std::expected<provision::EngineManifest, provision::InstallError>,
                    std::expected<provision::ModelManifest, provision::InstallError>>
  fetch_catalogues(Channel channel) = 0;
  // The release feed's address and its text once its signature has verified.
  virtual std::string release_feed_url(Channel channel) = 0;
  virtual std::expected<std::string, provision::InstallError> fetch_release_text(
      const std::string& url) = 0;
};

// The real backend over the file server: the installer's fetches with the release keys.
struct ServerConfig {
  std::filesystem::path data_dir;
  std::string server;  // the file server's address
  std::optional<std::string> catalogue_override;
  // The built-in release key; tests give a key of their own.
  std::vector<provision::manifest::PublicKey> release_keys =
      provision::manifest::verification_keys();
  std::optional<std::filesystem::path> ca_file;  // tests
};
std::unique_ptr<CheckBackend> make_server_backend(ServerConfig config);

// One check: catalogues only with a usable engine, then the release feed. Failures are logged at
// DEBUG under "tavro_app::app::updates".
UpdateCheck run_check(CheckBackend& backend, Channel channel);

class UpdateChecker {
 public:
  // The waits of the loop; tests replace it so that no day passes.
  using Wait = std::function<bool(std::chrono::seconds delay, Trigger& trigger,
                                  const std::stop_token& stop)>;

  UpdateChecker(CheckBackend& backend, UpdateCells& cells, std::function<void(UpdateCheck)> sink,
                std::uint64_t initial_delay, Wait wait = {});
  // Runs until `stop` is requested.
  void run(const std::stop_token& stop);
  [[nodiscard]] std::uint64_t checks() const { return checks_; }

 private:
  CheckBackend& backend_;
  UpdateCells& cells_;
  std::function<void(UpdateCheck)> sink_;
  std::chrono::seconds next_delay_;
  Wait wait_;
  std::atomic<std::uint64_t> checks_{0};
};

// The running check: the backend, the loop and its thread, stopped and joined when dropped (the
// runtime's shutdown at exit).
class UpdateTask {
 public:
  UpdateTask(std::unique_ptr<CheckBackend> backend, UpdateCells& cells,
             std::function<void(UpdateCheck)> sink, std::uint64_t initial_delay);
  ~UpdateTask();
  UpdateTask(const UpdateTask&) = delete;
  UpdateTask& operator=(const UpdateTask&) = delete;

 private:
  std::unique_ptr<CheckBackend> backend_;
  UpdateChecker checker_;
  std::jthread thread_;
};

}  // namespace tavro::services::updates
