/*
 * Carries out one engine setup job: obtain an engine program and a model file, test the pair, then
 * record an engine it installed. start_setup_job hands the job to a blocking worker, run_setup_job
 * turns standard exceptions into a failed outcome, and run_stages does the work, filling one
 * outcome step by step. Paths already in the plan skip their downloads. Stages, progress and the
 * final outcome are reported through the job's optional callbacks.
 */
#include "provision/setup_job.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/overloaded.h"
#include "provision/choose.h"
#include "provision/signature.h"

namespace tavro::provision {

namespace setup {

namespace fs = std::filesystem;
constexpr std::string_view TARGET = "tavro_app::engine_setup::job";

std::string_view to_string(Stage s) {
  switch (s) {
    case Stage::Engine:
      return "engine";
    case Stage::Model:
      return "model";
    case Stage::Testing:
      return "testing";
    case Stage::Recording:
      return "recording";
  }
  return "?";
}

std::string to_string(const SetupFailure& f) {
  using F = SetupFailure;
  // Each handler must return std::string, since std::visit needs one common return type; hence the
  // explicit wrapping for NoPair.
  return std::visit(
      base::overloaded{
          [](const F::InstallerStart& e) { return "the installer could not start: " + e.error; },
          [](const F::Install& e) { return provision::to_string(e.error); },
          [](const F::NoPair&) { return std::string("there is no engine and model pair to test"); },
          [](const F::Command& e) {
            return "could not prepare the engine command: " + provision::to_string(e.error);
          },
          [](const F::Smoke& e) { return engine::to_string(e.error); },
          [](const F::Verify& e) {
            return "the engine passed its test but its record could not be updated: " + e.error;
          },
      },
      f.v);
}

// Order matters: both names are checked before a path is built from them, and the record is
// written only after the download succeeded, so a failed download leaves no new record. An id
// "b18" with an address ending in "net.bin.gz" gives models/net.bin.gz and models/b18.json.
std::expected<InstalledModel, InstallError> install_model(const DataDirs& dirs,
                                                          const HttpClient& client,
                                                          const ModelAsset& model,
                                                          const download::ProgressSink& progress) {
  if (auto r = install::check_safe_name(model.id); !r) return std::unexpected(r.error());
  auto name = install::check_model_file_name(manifest::url_file_name(model.url));
  if (!name) return std::unexpected(name.error());
  if (auto r = dirs.resolve(); !r)
    return std::unexpected(InstallError{InstallError::Io{r.error()}});
  fs::path target = dirs.models() / *name;
  if (auto found = install::find_installed_model(dirs, model, target)) return *found;

  download::Request request;
  request.address = model.url;
  request.destination = target;
  request.expected_sha256 = model.sha256;
  request.progress = progress;
  request.max_size = model.size;  // the catalogue's size bounds what the server may send
  if (auto r = download::download_file(client, request); !r)
    return std::unexpected(InstallError{InstallError::Download{r.error()}});

  InstalledModel record{model.id, target, now_seconds(), model.sha256};
  auto text = record.serialize();
  if (!text)
    return std::unexpected(InstallError{InstallError::Io{io_error(to_string(text.error()))}});
  if (auto r = component::write_atomic(dirs.models() / (model.id + ".json"), *text); !r)
    return std::unexpected(InstallError{InstallError::Io{r.error()}});
  return record;
}

std::expected<InstalledModel, InstallError> install_model_task(
    const DataDirs& dirs, const HttpClient& client, const ModelAsset& model,
    const download::ProgressSink& progress, const job::RetryPolicy& policy,
    const job::Sleeper& sleeper) {
  return job::with_retries<InstalledModel>(
      "model", policy, [&] { return install_model(dirs, client, model, progress); }, sleeper);
}

// Marks the build first and prunes second, so pruning starts only once the new build is recorded
// as verified. A failed test changes nothing and still returns success. A pruning failure is only
// logged, because the verified record is already written by then.
std::expected<void, IoError> record_verified(const DataDirs& dirs, const InstalledEngine& engine,
                                             bool passed, const std::set<std::string>& keep) {
  if (!passed) return {};  // the record stays unverified; the outcome carries the failure
  if (auto r = install::mark_verified(dirs, engine.id); !r) return std::unexpected(r.error());
  std::set<std::string> protect = keep;
  // Keeps the build just tested out of the pruning of its own backend, even when `keep` does not
  // list it.
  protect.insert(engine.id);
  auto pruned = install::prune_superseded(dirs, engine.backend, protect);
  if (!pruned) {
    base::log::warn(TARGET,
                    fmt::format("could not prune old engines: {}", pruned.error().message()));
  } else if (!pruned->empty()) {
    base::log::info(TARGET, install::pruned_log_text(*pruned));
  }
  return {};
}

namespace {

// Download progress of one install, as the sink's reports.
download::ProgressSink progress_reports(const SetupJob& job, job::DownloadKind kind) {
  if (!job.sink.progress) return {};
  // Copies the callback and the id, so the returned sink holds no reference to the job.
  return [report = job.sink.progress, id = job.job, kind](const download::DownloadProgress& p) {
    report(job::InstallProgress{id, kind, p});
  };
}

void post_stage(const SetupJob& job, Stage stage) {
  if (job.sink.stage) job.sink.stage(StageEvent{job.job, stage});
}

SetupOutcome run_stages(boost::asio::io_context& io, const SetupJob& job) {
  SetupOutcome out;
  out.job = job.job;
  // Returns a copy of the outcome with whatever earlier stages filled in: when the model download
  // fails, `installed_engine` still holds the engine installed before it. The text is logged first
  // because `f` is moved from afterwards.
  auto fail = [&](SetupFailure f) {
    base::log::warn(TARGET, fmt::format("engine setup job {} failed: {}", job.job, to_string(f)));
    out.result = std::unexpected(std::move(f));
    return out;
  };

  // Preparation: the data folders the later stages install into.
  DataDirs dirs{job.source.data_dir};
  if (auto r = dirs.resolve(); !r) return fail({SetupFailure::InstallerStart{r.error().message()}});

  // A path given by the plan wins over a download entry. An engine taken this way leaves
  // `installed_engine` empty, so the recording stage is skipped for it.
  std::optional<fs::path> executable = job.plan.engine_executable;
  std::optional<fs::path> model = job.plan.model_file;

  if (!executable && job.plan.engine) {
    post_stage(job, Stage::Engine);
    auto sink = progress_reports(job, job::DownloadKind::Engine);
    auto installed =
        install::install_engine_task(job.source, *job.plan.engine, sink, job.retry, job.sleeper);
    if (!installed) return fail({SetupFailure::Install{installed.error()}});
    out.installed_engine = *installed;
    executable = installed->executable;
  }

  if (!model && job.plan.model) {
    post_stage(job, Stage::Model);
    auto sink = progress_reports(job, job::DownloadKind::Model);
    auto installed =
        install_model_task(dirs, job.source.client, *job.plan.model, sink, job.retry, job.sleeper);
    if (!installed) return fail({SetupFailure::Install{installed.error()}});
    out.installed_model = *installed;
    model = installed->file;
  }

  out.executable = executable;
  out.model = model;
  if (!executable || !model) return fail({SetupFailure::NoPair{}});
  // A job cancelled between its downloads tests nothing.
  if (job.source.client.cancel && job.source.client.cancel->load())
    return fail({SetupFailure::Install{
        InstallError{InstallError::Download{DownloadError{DownloadError::Canceled{}}}}}});

  post_stage(job, Stage::Testing);
  // The job is const, so a copy takes the pair chosen above in place of any paths in the launch
  // settings.
  EngineLaunchConfig config = job.launch;
  config.executable = executable;
  config.model = model;
  auto spec = install::launch_spec(config, dirs, job.environment);
  if (!spec) return fail({SetupFailure::Command{spec.error()}});
  auto tested =
      engine::smoke_test(io, *spec, job.log, job.smoke_limit, job.source.client.cancel.get());

  // Entered before the test result is examined, so for failed tests too; record_verified then
  // leaves the record alone. After a passed test, a recording error makes the whole job fail as
  // Verify.
  if (out.installed_engine) {
    post_stage(job, Stage::Recording);
    if (auto r = record_verified(dirs, *out.installed_engine, tested.has_value(), job.keep_engines);
        !r)
      return fail({SetupFailure::Verify{r.error().message()}});
    if (tested) out.installed_engine->verified = true;
  }
  if (!tested) return fail({SetupFailure::Smoke{tested.error()}});
  base::log::info(
      TARGET, fmt::format("engine setup job {} passed its test", job.job),
      {base::log::field("version", tested->version), base::log::field("ready_ms", tested->ready_ms),
       base::log::field("query_ms", tested->query_ms)});
  out.result = *tested;
  return out;
}

}  // namespace

SetupOutcome run_setup_job(boost::asio::io_context& io, const SetupJob& job) {
  SetupOutcome out;
  try {
    out = run_stages(io, job);
  } catch (const std::exception& e) {
    out = SetupOutcome{};
    out.job = job.job;
    out.result = std::unexpected(SetupFailure{SetupFailure::InstallerStart{e.what()}});
  }
  // Called outside the try block, after success and failure alike, so an exception from the
  // callback itself is not mistaken for a failed job.
  if (job.sink.finished) job.sink.finished(out);
  return out;
}

// The job is moved into the task, so the caller need not keep it alive, but `io` is held by
// reference and must outlive the task. The returned outcome is dropped here; it reaches the caller
// through `finished`.
void start_setup_job(const job::SpawnBlocking& spawn, boost::asio::io_context& io, SetupJob job) {
  spawn([&io, job = std::move(job)] { run_setup_job(io, job); });
}

}  // namespace setup
}  // namespace tavro::provision
