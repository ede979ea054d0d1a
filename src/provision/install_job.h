#pragma once
// provision/install_job.h: installing one engine build: its archive or program, its components,
// the program's permission and its record, with whole attempts retried after network failures.
#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/log.h"
#include "provision/catalogue.h"
#include "provision/download.h"
#include "provision/errors.h"
#include "provision/fetch.h"
#include "provision/records.h"

namespace tavro::provision::job {

struct RetryPolicy {
  std::chrono::nanoseconds base_delay = std::chrono::seconds(1);
  std::uint32_t max_retries = 3;
};

// Waits for a pause; tests inject one that records instead of sleeping.
using Sleeper = std::function<void(std::chrono::nanoseconds)>;
void sleep_for(std::chrono::nanoseconds pause);

// Only network failures are worth another attempt.
bool is_retryable(const InstallError& e);
// base × 2^retries, saturating.
std::chrono::nanoseconds retry_pause(const RetryPolicy& policy, std::uint32_t retries);

template <class T>
std::expected<T, InstallError> with_retries(
    std::string_view label, const RetryPolicy& policy,
    const std::function<std::expected<T, InstallError>()>& attempt,
    const Sleeper& sleeper = sleep_for) {
  std::uint32_t retries = 0;
  while (true) {
    auto r = attempt();
    if (r || !is_retryable(r.error()) || retries >= policy.max_retries) return r;
    auto pause = retry_pause(policy, retries);
    ++retries;
    base::log::info("tavro_app::engine_setup::job",
                    fmt::format("{} download failed ({}); retry {} of {} in {}s", label,
                                to_string(r.error()), retries, policy.max_retries,
                                std::chrono::duration_cast<std::chrono::seconds>(pause).count()));
    sleeper(pause);
  }
}

}  // namespace tavro::provision::job

namespace tavro::provision::component {
enum class ArchiveKind { TarXz, Zip };
std::optional<ArchiveKind> archive_kind(std::string_view url);
}  // namespace tavro::provision::component

namespace tavro::provision::install {

// Adds read, write and execute for the owner.
std::expected<void, IoError> make_executable(const std::filesystem::path& path);

// One attempt. `progress` receives the job-wide records of every download of the attempt.
std::expected<InstalledEngine, InstallError> install_engine(const ManifestSource& source,
                                                            const EngineAsset& build,
                                                            const download::ProgressSink& progress);

// Attempts retried by `policy`, labelled "engine".
std::expected<InstalledEngine, InstallError> install_engine_task(
    const ManifestSource& source, const EngineAsset& build, const download::ProgressSink& progress,
    const job::RetryPolicy& policy, const job::Sleeper& sleeper = job::sleep_for);

}  // namespace tavro::provision::install
