#pragma once
// app/install_flow/install_flow.h: the interface thread's side of the engine set-up job: whether
// an install may start (and why not), the stage the First Run prompt, the install overlay and the
// Engine & Model window show, how the job's reports move it, and what the program does once the
// job has ended. Plain values and functions; the App keeps the flow and spawns the jobs it allows.
//
//   auto started = install_flow::begin(flow, plan, request);   // the job id, or the refusal
//   install_flow::on_progress(flow, progress);                 // each report of the job
//   auto after = install_flow::on_finished(flow, outcome);     // Ready: switch the pair
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "app/analysis/engine_startup.h"
#include "app/engine_setup/ranking.h"
#include "provision/setup_job.h"

namespace tavro::app::install_flow {

namespace fs = std::filesystem;
using analysis::InstallRefusal;
using engine_setup::InstallPlan;

enum class AssetKind : std::uint8_t { Engine = 0, Model = 1 };
enum class MeteredAnswer : std::uint8_t { Metered = 0, NotMetered = 1, Unknown = 2 };

namespace stage {
struct Idle {
  bool operator==(const Idle&) const = default;
};
struct Downloading {
  AssetKind asset = AssetKind::Engine;
  std::optional<std::uint64_t> total;
  std::uint64_t received = 0;
  double rate = 0;  // bytes per second
  bool operator==(const Downloading&) const = default;
};
struct Installing {
  AssetKind asset = AssetKind::Engine;
  bool operator==(const Installing&) const = default;
};
struct Testing {
  bool operator==(const Testing&) const = default;
};
struct Ready {
  fs::path engine;
  fs::path model;
  bool operator==(const Ready&) const = default;
};
struct Failed {
  std::string message;  // in the interface language
  std::string step;     // "download", "install" or "smoke test"
  bool retryable = false;
  bool resumable = false;
  bool operator==(const Failed&) const = default;
};
struct Canceled {
  bool operator==(const Canceled&) const = default;
};
}  // namespace stage
// A download that has just begun: no total yet, nothing received.
inline stage::Downloading downloading(AssetKind asset) {
  return stage::Downloading{asset, std::nullopt, 0, 0};
}

using InstallStage = std::variant<stage::Idle, stage::Downloading, stage::Installing,
                                  stage::Testing, stage::Ready, stage::Failed, stage::Canceled>;

// Downloading, installing or testing.
bool running(const InstallStage& s);

// Where an install was asked for: it decides what a good end does.
enum class Origin : std::uint8_t { FirstRun, EngineTab, ModelTab, Offer, Bundle };

struct InstallFlow {
  InstallStage stage;
  std::uint64_t job = 0;      // the current job's id; reports of any other are ignored
  std::uint64_t counter = 0;  // the last id handed out
  InstallPlan plan;
  Origin origin = Origin::FirstRun;
  // The parts the current plan's job finished (kept across a retry, so they are not repeated).
  std::optional<fs::path> installed_engine;
  std::optional<fs::path> installed_model;
  // The pair in use when the job was spawned; the test falls back to it.
  std::optional<fs::path> active_engine;
  std::optional<fs::path> active_model;
  MeteredAnswer metered = MeteredAnswer::Unknown;
  bool probe_pending = false;
  // What a retry would still download (bytes); 0: nothing known, no question on a retry.
  std::uint64_t bytes_to_download = 0;
  // The frame time the Ready stage of `job` was first drawn (the overlay puts it away 4 s later).
  std::optional<double> ready_since;
};

struct Request {
  bool licences_accepted = false;
  bool metered_confirmed = false;
  Origin origin = Origin::FirstRun;
  std::optional<fs::path> active_engine;
  std::optional<fs::path> active_model;
};

// The refusal in the order busy, empty, no active pair, licence, metered (also while the probe
// has not answered); else the plan is kept, the first stage set and the new job's id returned.
std::expected<std::uint64_t, InstallRefusal> begin(InstallFlow& flow, const InstallPlan& plan,
                                                   const Request& request);
// Again with the kept plan and the parts already finished; none while idle or running, Metered
// when a metered connection would download more and it was not confirmed.
std::expected<std::uint64_t, std::optional<InstallRefusal>> retry(InstallFlow& flow,
                                                                  bool metered_confirmed);
// Cancel stops a running job (its reports are ignored from now on); Dismiss puts a finished
// stage away. True when the stage changed.
bool cancel(InstallFlow& flow);
bool dismiss(InstallFlow& flow);
void metered_answer(InstallFlow& flow, MeteredAnswer answer);

// What the job to spawn is given: the plan less the parts already finished.
provision::setup::InstallPlan job_plan(const InstallFlow& flow);

// The job's reports. Each returns true when the stage changed.
bool on_progress(InstallFlow& flow, const provision::job::InstallProgress& progress);
bool on_stage(InstallFlow& flow, const provision::setup::StageEvent& event);

namespace after {
struct Nothing {
  bool operator==(const Nothing&) const = default;
};
// The pair passed its test: run it (one restart).
struct SwitchPair {
  fs::path engine;
  fs::path model;
  bool operator==(const SwitchPair&) const = default;
};
// A model downloaded from the Model tab passed: say so, keep the model in use.
struct ModelDownloaded {
  std::string id;
  bool operator==(const ModelDownloaded&) const = default;
};
}  // namespace after
using AfterJob = std::variant<after::Nothing, after::SwitchPair, after::ModelDownloaded>;

// The job's end: Failed with its step, or Ready with the pair to switch to (the paths the job
// installed, else the pair in use when it started; none left: failed, no retry).
AfterJob on_finished(InstallFlow& flow, const provision::setup::SetupOutcome& outcome);

// The words of a failed job, in the interface language.
std::string failure_text(const provision::setup::SetupFailure& failure);
// The step a failure belongs to and whether a retry resumes a kept partial download.
struct FailureKind {
  std::string step;
  bool resumable = false;
};
FailureKind failure_kind(const provision::setup::SetupFailure& failure);

}  // namespace tavro::app::install_flow
