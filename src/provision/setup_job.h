#pragma once
// provision/setup_job.h: the engine setup job's background task: install what the plan asks for
// (an engine build, a model), test the pair with the engine's smoke test, record the outcome in
// the build's installation record, prune what a verified build supersedes, and report everything
// through the job's sink (the program hands each report on to the interface thread):
//   - progress(job::InstallProgress)   one per download progress record
//   - stage(setup::StageEvent)         when a stage begins
//   - finished(setup::SetupOutcome)    once, at the end
//
//   job.sink = {on_progress, on_stage, on_finished};
//   setup::start_setup_job(spawn_blocking, io, std::move(job));   // returns at once
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "engine/log.h"
#include "engine/smoke.h"
#include "provision/catalogue.h"
#include "provision/download.h"
#include "provision/errors.h"
#include "provision/fetch.h"
#include "provision/install_job.h"
#include "provision/launch.h"
#include "provision/records.h"

namespace tavro::provision::job {

enum class DownloadKind : std::uint8_t { Engine, Model };

// The install-progress event's payload.
struct InstallProgress {
  std::uint64_t job = 0;
  DownloadKind kind = DownloadKind::Engine;
  download::DownloadProgress progress;
};

// Runs a task on a thread that may block (the program's blocking pool).
using SpawnBlocking = std::function<void(std::function<void()> task)>;

}  // namespace tavro::provision::job

namespace tavro::provision::setup {

// What the job installs and tests. A known executable or model file is used as it is.
struct InstallPlan {
  std::optional<EngineAsset> engine;
  std::optional<ModelAsset> model;
  std::optional<std::filesystem::path> engine_executable;
  std::optional<std::filesystem::path> model_file;
};

enum class Stage : std::uint8_t { Engine, Model, Testing, Recording };
std::string_view to_string(Stage s);

struct StageEvent {
  std::uint64_t job = 0;
  Stage stage = Stage::Engine;
};

// Why the job ended without a passed test. The interface words each kind (the install errors by
// i18n::describe::install_error); `to_string` is the English text for logs.
struct SetupFailure {
  struct InstallerStart {
    std::string error;
  };
  struct Install {
    InstallError error;
  };
  struct NoPair {};
  struct Command {
    LaunchError error;
  };
  struct Smoke {
    engine::SmokeError error;
  };
  struct Verify {
    std::string error;
  };
  std::variant<InstallerStart, Install, NoPair, Command, Smoke, Verify> v;
};
std::string to_string(const SetupFailure& f);

// The job's result, posted as the last event.
struct SetupOutcome {
  std::uint64_t job = 0;
  std::expected<engine::SmokeReport, SetupFailure> result =
      std::unexpected(SetupFailure{SetupFailure::NoPair{}});
  std::optional<InstalledEngine> installed_engine;  // the build this job installed
  std::optional<InstalledModel> installed_model;    // the model this job installed (or found)
  std::optional<std::filesystem::path> executable;  // the pair that was tested
  std::optional<std::filesystem::path> model;
};

// Where a job reports. Each function is called on the thread the job runs on, in the order above;
// an empty one drops its reports.
struct SetupSink {
  std::function<void(const job::InstallProgress&)> progress;
  std::function<void(const StageEvent&)> stage;
  std::function<void(const SetupOutcome&)> finished;
};

struct SetupJob {
  InstallPlan plan;
  install::ManifestSource source;  // the data folder and the HTTP client
  job::RetryPolicy retry;
  std::chrono::milliseconds smoke_limit = engine::SMOKE_TIME_LIMIT;
  std::shared_ptr<engine::EngineLog> log;
  std::uint64_t job = 0;
  SetupSink sink;
  EngineLaunchConfig launch;  // the user's engine options; the job fills in the pair
  install::LaunchEnvironment environment = install::LaunchEnvironment::current();
  job::Sleeper sleeper = job::sleep_for;
  // Builds the pruning after a passed test leaves alone (the one running while the job ran).
  std::set<std::string> keep_engines;
};

// Every stage, on the calling thread (a blocking one); reports to the sink and returns the outcome.
// The engine's test runs its child process on `io`.
SetupOutcome run_setup_job(boost::asio::io_context& io, const SetupJob& job);
// Runs the job through `spawn`; an exception inside becomes an InstallerStart failure.
void start_setup_job(const job::SpawnBlocking& spawn, boost::asio::io_context& io, SetupJob job);

// One attempt at installing a catalogue model into the models folder, with its record.
std::expected<InstalledModel, InstallError> install_model(const DataDirs& dirs,
                                                          const HttpClient& client,
                                                          const ModelAsset& model,
                                                          const download::ProgressSink& progress);
// Attempts retried after network failures, labelled "model".
std::expected<InstalledModel, InstallError> install_model_task(
    const DataDirs& dirs, const HttpClient& client, const ModelAsset& model,
    const download::ProgressSink& progress, const job::RetryPolicy& policy,
    const job::Sleeper& sleeper = job::sleep_for);

// A passed test marks the build verified, then prunes the builds of its back end it supersedes
// (logged; pruning never fails the job). The error when the record could not be written.
std::expected<void, IoError> record_verified(const DataDirs& dirs, const InstalledEngine& engine,
                                             bool passed, const std::set<std::string>& keep = {});

}  // namespace tavro::provision::setup
