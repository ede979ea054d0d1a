#include "services/update_check.h"

#include <fmt/format.h>

#include <future>

#include "base/log.h"
#include "provision/fetch.h"
#include "provision/records.h"
#include "provision/signature.h"

namespace tavro::services::updates {
namespace {

constexpr std::string_view LOG = "tavro_app::app::updates";

class ServerBackend final : public CheckBackend {
 public:
  explicit ServerBackend(ServerConfig c) : config_(std::move(c)), keys_(config_.release_keys) {}

  bool has_usable_engine() override {
    return !provision::install::usable_engines(provision::DataDirs{config_.data_dir}).empty();
  }

  provision::install::ManifestSource source(Channel channel) {
    provision::install::ManifestSource s;
    s.data_dir = config_.data_dir;
    s.engine_url = config_.catalogue_override
                       ? *config_.catalogue_override
                       : engine_catalogue_url(config_.server, channel == Channel::Beta);
    s.model_url = model_catalogue_url(config_.server);
    s.client.ca_file = config_.ca_file;
    s.client.base.connect_timeout = std::chrono::seconds(15);
    s.client.base.low_speed.time = std::chrono::seconds(30);
    s.client.base.max_body = 8u << 20;
    s.keys = keys_;
    return s;
  }

  std::pair<std::expected<provision::EngineManifest, provision::InstallError>,
            std::expected<provision::ModelManifest, provision::InstallError>>
  fetch_catalogues(Channel channel) override {
    auto s = source(channel);
    auto engines = std::async(std::launch::async,
                              [s] { return provision::install::fetch_engine_manifest(s); });
    auto models = provision::install::fetch_model_manifest(s);
    return {engines.get(), std::move(models)};
  }

  std::string release_feed_url(Channel channel) override {
    return updates::release_feed_url(config_.server, channel == Channel::Beta);
  }

  std::expected<std::string, provision::InstallError> fetch_release_text(
      const std::string& url) override {
    return provision::install::fetch_signed(source(Channel::Stable), url);
  }

 private:
  ServerConfig config_;
  std::vector<provision::manifest::PublicKey> keys_;
};

}  // namespace

void Trigger::signal() {
  {
    std::lock_guard l(lock_);
    permit_ = true;
  }
  cv_.notify_all();
}

bool Trigger::take() {
  std::lock_guard l(lock_);
  return std::exchange(permit_, false);
}

bool Trigger::wait_until(std::chrono::steady_clock::time_point deadline,
                         const std::stop_token& stop) {
  std::unique_lock l(lock_);
  cv_.wait_until(l, stop, deadline, [&] { return permit_; });
  return std::exchange(permit_, false);
}

std::unique_ptr<CheckBackend> make_server_backend(ServerConfig config) {
  return std::make_unique<ServerBackend>(std::move(config));
}

UpdateCheck run_check(CheckBackend& backend, Channel channel) {
  UpdateCheck out;
  if (backend.has_usable_engine()) {
    auto [engines, models] = backend.fetch_catalogues(channel);
    if (engines)
      out.engines = std::move(*engines);
    else
      base::log::debug(
          LOG, fmt::format("update check: engines: {}", provision::to_string(engines.error())));
    if (models)
      out.models = std::move(*models);
    else
      base::log::debug(
          LOG, fmt::format("update check: models: {}", provision::to_string(models.error())));
  }
  const std::string url = backend.release_feed_url(channel);
  auto text = backend.fetch_release_text(url);
  if (!text) {
    base::log::debug(LOG,
                     fmt::format("update check: {}: {}", url, provision::to_string(text.error())));
    return out;
  }
  auto release = parse_release(*text, url);
  if (!release) {
    base::log::debug(LOG, fmt::format("update check: {}: {}", url, to_string(release.error())));
    return out;
  }
  out.release = std::move(*release);
  return out;
}

UpdateChecker::UpdateChecker(CheckBackend& backend, UpdateCells& cells,
                             std::function<void(UpdateCheck)> sink, std::uint64_t initial_delay,
                             Wait wait)
    : backend_(backend),
      cells_(cells),
      sink_(std::move(sink)),
      next_delay_(initial_delay),
      wait_(std::move(wait)) {
  if (!wait_) {
    wait_ = [](std::chrono::seconds delay, Trigger& trigger, const std::stop_token& stop) {
      return trigger.wait_until(std::chrono::steady_clock::now() + delay, stop);
    };
  }
}

void UpdateChecker::run(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const bool triggered = wait_(next_delay_, cells_.trigger, stop);
    if (stop.stop_requested()) return;
    next_delay_ = std::chrono::seconds(86'400);
    if (!triggered && !cells_.auto_check.load()) continue;
    const Channel channel = cells_.read_channel();
    auto result = run_check(backend_, channel);
    ++checks_;
    sink_(std::move(result));
  }
}

UpdateTask::UpdateTask(std::unique_ptr<CheckBackend> backend, UpdateCells& cells,
                       std::function<void(UpdateCheck)> sink, std::uint64_t initial_delay)
    : backend_(std::move(backend)), checker_(*backend_, cells, std::move(sink), initial_delay) {
  thread_ = std::jthread([this](std::stop_token stop) {
    try {
      checker_.run(stop);
    } catch (const std::exception& e) {
      base::log::warn(LOG, fmt::format("update check: the task ended: {}", e.what()));
    }
  });
}

UpdateTask::~UpdateTask() {
  thread_.request_stop();
  if (thread_.joinable()) thread_.join();
}

}  // namespace tavro::services::updates
