/*
 * Tracks the installation of an engine, a model or both as a state machine. begin() checks a
 * request and starts a job, whose progress, stage and outcome events then move the stage on. Each
 * start gets a new job number, and events with another number are ignored. Files already installed
 * are remembered in the flow, so retry() and job_plan() cover only what is left. Nothing here does
 * the downloading; the caller runs the job and acts on what on_finished() returns.
 */
#include "app/install_flow/install_flow.h"

#include "base/overloaded.h"
#include "describe/describe_provision.h"
#include "i18n/localizer.h"

namespace tavro::app::install_flow {

namespace setup = provision::setup;

bool running(const InstallStage& s) {
  return std::holds_alternative<stage::Downloading>(s) ||
         std::holds_alternative<stage::Installing>(s) || std::holds_alternative<stage::Testing>(s);
}

namespace {

// The first stage of a job: the engine, else the model, else the test, each only when the plan
// brings it and it is not finished yet.
InstallStage first_stage(const InstallFlow& f) {
  if (f.plan.engine && !f.installed_engine) return downloading(AssetKind::Engine);
  if (f.plan.model && !f.installed_model) return downloading(AssetKind::Model);
  return stage::Testing{};
}

// The plan and the installed files must be set before this, since first_stage() reads them. The
// new number cuts off late events of the previous job.
std::uint64_t spawn(InstallFlow& f) {
  f.job = ++f.counter;
  f.stage = first_stage(f);
  f.ready_since.reset();
  return f.job;
}

AssetKind asset_of(provision::job::DownloadKind k) {
  return k == provision::job::DownloadKind::Engine ? AssetKind::Engine : AssetKind::Model;
}

bool stage_of_asset(const InstallStage& s, AssetKind asset) {
  if (const auto* d = std::get_if<stage::Downloading>(&s)) return d->asset == asset;
  if (const auto* i = std::get_if<stage::Installing>(&s)) return i->asset == asset;
  return false;
}

}  // namespace

// All checks come before the first write, so a refused request leaves the flow as it was,
// including what an earlier job left for a retry.
std::expected<std::uint64_t, InstallRefusal> begin(InstallFlow& f, const InstallPlan& plan,
                                                   const Request& r) {
  if (running(f.stage)) return std::unexpected(InstallRefusal::Busy);
  if (!plan.engine && !plan.model) return std::unexpected(InstallRefusal::EmptyPlan);
  // The final test needs both halves, so a half the plan does not bring must already be active: a
  // plan with only a model needs an active engine.
  if ((!plan.engine && !r.active_engine) || (!plan.model && !r.active_model))
    return std::unexpected(InstallRefusal::NoActivePair);
  if (!r.licences_accepted && !engine_setup::plan_licences(plan).empty())
    return std::unexpected(InstallRefusal::LicenceNotAccepted);
  // While the probe is pending, the connection is treated as if it were metered.
  if (!r.metered_confirmed && (f.metered == MeteredAnswer::Metered || f.probe_pending))
    return std::unexpected(InstallRefusal::MeteredNotConfirmed);
  f.plan = plan;
  f.origin = r.origin;
  // Cleared before spawn(); otherwise first_stage() would take an earlier job's files for this
  // plan's and skip the download.
  f.installed_engine.reset();
  f.installed_model.reset();
  f.active_engine = r.active_engine;
  f.active_model = r.active_model;
  f.bytes_to_download = 0;
  return spawn(f);
}

std::expected<std::uint64_t, std::optional<InstallRefusal>> retry(InstallFlow& f,
                                                                  bool metered_confirmed) {
  // An empty error means there is nothing to retry or a job is still running; a refusal value
  // means the user has to confirm. A retry from Ready with everything installed goes straight to
  // Testing.
  if (std::holds_alternative<stage::Idle>(f.stage) || running(f.stage))
    return std::unexpected(std::nullopt);
  // Unlike in begin(), a pending probe does not hold this up, and no confirmation is asked when
  // bytes_to_download is 0.
  if (!metered_confirmed && f.metered == MeteredAnswer::Metered && f.bytes_to_download != 0)
    return std::unexpected(InstallRefusal::MeteredNotConfirmed);
  return spawn(f);
}

bool cancel(InstallFlow& f) {
  if (!running(f.stage)) return false;
  // The job number stays, but the handlers ignore the job's later events because the stage is no
  // longer a running one.
  f.stage = stage::Canceled{};
  return true;
}

bool dismiss(InstallFlow& f) {
  if (!std::holds_alternative<stage::Ready>(f.stage) &&
      !std::holds_alternative<stage::Failed>(f.stage) &&
      !std::holds_alternative<stage::Canceled>(f.stage))
    return false;
  f.stage = stage::Idle{};
  f.ready_since.reset();
  return true;
}

void metered_answer(InstallFlow& f, MeteredAnswer answer) {
  f.metered = answer;
  f.probe_pending = false;
}

// Gives each half either as something to fetch or as a path, never both. If the plan brings both
// and only the engine is installed, the result has the engine's path and the model to download,
// with no model path.
provision::setup::InstallPlan job_plan(const InstallFlow& f) {
  provision::setup::InstallPlan p;
  if (f.plan.engine && !f.installed_engine) p.engine = f.plan.engine;
  if (f.plan.model && !f.installed_model) p.model = f.plan.model;
  p.engine_executable = f.plan.engine ? f.installed_engine : f.active_engine;
  if (f.plan.engine && !f.installed_engine) p.engine_executable.reset();
  p.model_file = f.plan.model ? f.installed_model : f.active_model;
  if (f.plan.model && !f.installed_model) p.model_file.reset();
  return p;
}

bool on_progress(InstallFlow& f, const provision::job::InstallProgress& p) {
  if (p.job != f.job) return false;
  const auto asset = asset_of(p.kind);
  const auto* d = std::get_if<stage::Downloading>(&f.stage);
  // Late progress for a finished download, or for the other asset, must not pull the stage back.
  if (d == nullptr || d->asset != asset) return false;
  const auto& dp = p.progress;
  // The last progress report doubles as the start of installing: 100 of 100 bytes switches the
  // stage. Without a known total, the stage stays at Downloading until a later event moves it.
  if (dp.total && dp.received >= *dp.total) {
    f.stage = stage::Installing{asset};
    return true;
  }
  f.stage = stage::Downloading{asset, dp.total, dp.received, dp.rate};
  return true;
}

bool on_stage(InstallFlow& f, const provision::setup::StageEvent& e) {
  if (e.job != f.job || !running(f.stage)) return false;
  switch (e.stage) {
    case provision::setup::Stage::Engine:
      return false;  // the job's first stage is set when it is spawned
    case provision::setup::Stage::Model:
      // The engine step is behind it: a retry starts at the model.
      if (stage_of_asset(f.stage, AssetKind::Model)) return false;
      f.stage = downloading(AssetKind::Model);
      return true;
    case provision::setup::Stage::Testing:
    // Recording has no stage of its own and is shown as part of testing.
    case provision::setup::Stage::Recording:
      if (std::holds_alternative<stage::Testing>(f.stage)) return false;
      f.stage = stage::Testing{};
      return true;
  }
  return false;
}

// The typed handlers win over the generic last one, which takes the missing pair, command and
// smoke failures. A failure type added later would land there silently too.
FailureKind failure_kind(const provision::setup::SetupFailure& failure) {
  return std::visit(
      base::overloaded{
          [](const provision::setup::SetupFailure::Install& i) -> FailureKind {
            if (const auto* d = std::get_if<provision::InstallError::Download>(&i.error.v)) {
              // A network failure keeps the part downloaded; a retry resumes it.
              const bool kept = std::holds_alternative<provision::DownloadError::Http>(d->error.v);
              return {"download", kept};
            }
            return {"install", false};
          },
          [](const provision::setup::SetupFailure::InstallerStart&) -> FailureKind {
            return {"install", false};
          },
          [](const provision::setup::SetupFailure::Verify&) -> FailureKind {
            return {"install", false};
          },
          [](const auto&) -> FailureKind {
            return {"smoke test", false};
          },
      },
      failure.v);
}

// There is no catch-all here, so a new failure type does not compile until it gets a text.
std::string failure_text(const provision::setup::SetupFailure& failure) {
  return std::visit(
      base::overloaded{
          [](const provision::setup::SetupFailure::InstallerStart& s) {
            return i18n::tr("wizard-installer-start-failed", {{"error", s.error}});
          },
          [](const provision::setup::SetupFailure::Install& i) {
            return describe::install_error(i.error);
          },
          [](const provision::setup::SetupFailure::NoPair&) {
            return i18n::tr("wizard-no-pair-to-test");
          },
          [](const provision::setup::SetupFailure::Command& c) {
            return i18n::tr("wizard-command-failed", {{"error", provision::to_string(c.error)}});
          },
          [](const provision::setup::SetupFailure::Smoke& s) { return engine::to_string(s.error); },
          [](const provision::setup::SetupFailure::Verify& v) {
            return i18n::tr("wizard-verify-failed", {{"error", v.error}});
          },
      },
      failure.v);
}

AfterJob on_finished(InstallFlow& f, const provision::setup::SetupOutcome& outcome) {
  if (outcome.job != f.job || !running(f.stage)) return after::Nothing{};
  // What the job finished is kept for a retry, whatever became of the rest.
  if (outcome.installed_engine) f.installed_engine = outcome.installed_engine->executable;
  if (outcome.installed_model) f.installed_model = outcome.installed_model->file;
  if (!outcome.result) {
    const auto kind = failure_kind(outcome.result.error());
    f.stage = stage::Failed{failure_text(outcome.result.error()), kind.step, true, kind.resumable};
    return after::Nothing{};
  }
  // A fresh file goes before the active one: after a job for a model only, the pair is the active
  // engine with the new model.
  const auto engine = f.installed_engine ? f.installed_engine : f.active_engine;
  const auto model = f.installed_model ? f.installed_model : f.active_model;
  if (!engine || !model) {
    f.stage = stage::Failed{i18n::tr("wizard-lost-paths"), "install", false, false};
    return after::Nothing{};
  }
  f.stage = stage::Ready{*engine, *model};
  // A model fetched alone from the model tab is reported by its id and the pair is not switched,
  // though the stage is Ready either way.
  if (f.origin == Origin::ModelTab && !f.plan.engine && f.plan.model)
    return after::ModelDownloaded{f.plan.model->id};
  return after::SwitchPair{*engine, *model};
}

}  // namespace tavro::app::install_flow
