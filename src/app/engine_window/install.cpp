// The engine set-up job as the room runs it: the windows' requests (start, retry, cancel, dismiss)
// checked by the install flow, the job spawned on the background runtime, its reports moving the
// flow and the status indicator's report, and a good end switching the engine to the new pair with
// one restart.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/engine_setup/setup_events.h"
#include "app/engine_window/engine_window.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "provision/choose.h"
#include "provision/fetch.h"

namespace tavro::app::engine_window {

namespace {
// Two entry points, install_action for what the windows ask and start_install for callers that
// want the refusal back, go through begin_job, which has the flow accept or refuse, and then
// spawn_job, which builds the background job from the accepted flow. The job's reports come back
// as UI events through follow_install, which moves the same flow on and acts on the outcome. They
// share state_.install_flow: the flow must have handed out a job number before spawn_job runs, and
// the cancel flag kept there reaches the job under way.
constexpr std::string_view INSTALL_TARGET = "tavro_app::app::install";
namespace ia = install_action;
namespace ifl = install_flow;
}  // namespace

// Each alternative records its outcome in spawn, refused or canceled, and the notices, callbacks
// and job start follow after the visit. A return inside a lambda leaves just that lambda, so a
// Cancel the flow does not take ends with all three unset and nothing further happens.
void EngineWindow::install_action(const InstallAction& action, const Needs& needs) {
  std::optional<std::uint64_t> spawn;
  std::optional<install_flow::InstallRefusal> refused;
  bool canceled = false;
  {
    InstallFlowState& s = state_.install_flow;
    std::visit(base::overloaded{
                   [&](const ia::Start& start) {
                     auto started = begin_job(start, needs);
                     if (started) {
                       spawn = *started;
                     } else {
                       refused = started.error();
                     }
                   },
                   [&](const ia::Retry& retry) {
                     // Retry has a third result besides a job number and a refusal: an empty
                     // error, which starts nothing and shows no notice.
                     auto again = ifl::retry(s.flow, retry.metered_confirmed);
                     if (again)
                       spawn = *again;
                     else if (again.error())
                       refused = *again.error();
                   },
                   [&](const ia::Cancel&) {
                     if (!ifl::cancel(s.flow)) return;
                     // Null until a first job was spawned. The job's download client holds the
                     // same flag, so storing true here is seen there.
                     if (s.cancel) s.cancel->store(true);
                     canceled = true;
                   },
                   [&](const ia::Dismiss&) { ifl::dismiss(s.flow); },
               },
               action.v);
  }
  if (refused) {
    needs.notices.warn(notices::message(std::string(ifl::refusal_id(*refused))));
    return;
  }
  if (canceled) {
    // Only Bundle and Offer jobs are reported to a follower; a canceled FirstRun job ends without
    // the call.
    const auto origin = state_.install_flow.flow.origin;
    if ((origin == ifl::Origin::Bundle || origin == ifl::Origin::Offer) &&
        needs.followed_install_ended)
      needs.followed_install_ended(state_.install_flow.flow);
    return;
  }
  if (spawn) spawn_job(*spawn, needs);
}

std::expected<std::uint64_t, ifl::InstallRefusal> EngineWindow::begin_job(
    const install_action::Start& start, const Needs& needs) {
  InstallFlowState& s = state_.install_flow;
  ifl::Request r;
  r.licences_accepted = start.licences_accepted;
  r.metered_confirmed = start.metered_confirmed;
  r.origin = start.origin;
  // What counts as active is the engine room's own program and model file where it has them,
  // otherwise those of the launch configuration in use.
  const auto& in_use = needs.engine_room.launch_config();
  r.active_engine =
      needs.engine_room.engine_program() ? needs.engine_room.engine_program() : in_use.executable;
  r.active_model = needs.engine_room.model_file() ? needs.engine_room.model_file() : in_use.model;
  auto started = ifl::begin(s.flow, start.plan, r);
  // A refused start leaves the prompt open, so the user can still act on it.
  if (started) s.first_run_open = false;
  return started;
}

// Unlike install_action, this shows no notice: the refusal goes back to the caller, which has to
// deal with it.
std::expected<std::uint64_t, ifl::InstallRefusal> EngineWindow::start_install(
    const install_action::Start& start, const Needs& needs) {
  auto started = begin_job(start, needs);
  if (started) spawn_job(*started, needs);
  return started;
}

void EngineWindow::spawn_job(std::uint64_t spawn, const Needs& needs) {
  const auto& flow = state_.install_flow.flow;
  provision::setup::SetupJob job;
  // The plan is read from the flow, not from a request, so a start and a retry take the same path
  // from here on.
  job.plan = ifl::job_plan(flow);
  job.source = provision::install::manifest_source(
      needs.data_root, needs.settings.engine.catalogue_url,
      needs.settings.engine.channel == settings::Channel::Beta ? "beta" : "stable",
      needs.release_keys);
  job.log = needs.engine_room.log();
  job.job = spawn;
  // Each job gets a flag of its own. With a shared one, a new job would either begin already
  // canceled or, if the flag were cleared for it, let a canceled job that is still winding down
  // carry on.
  auto cancel = std::make_shared<std::atomic<bool>>(false);
  job.source.client.cancel = cancel;
  job.source.client.ca_file = needs.download_ca_file;
  state_.install_flow.cancel = cancel;
  // The build running now is never pruned under it; it goes, if superseded, after the switch.
  const auto& in_use = needs.engine_room.launch_config();
  // The launch configuration knows the running engine by path while keep_engines holds ids, so the
  // facts are searched for the entry with exactly that path.
  if (const auto& facts = state_.engine_setup_window.facts; facts && in_use.executable)
    for (const auto& e : facts->engines)
      if (e.executable == *in_use.executable) job.keep_engines.insert(e.id);
  job.launch.overrides = in_use.launch_options;
  job.launch.nn_cache_power_of_two = in_use.cache_power;
  base::log::info(INSTALL_TARGET, fmt::format("engine setup job {} starts", spawn));
  engine_setup::start_setup_job(needs.runtime, needs.sender, std::move(job));
}

void EngineWindow::open_first_run(const Needs& needs) {
  state_.install_flow.first_run_open = true;
  // While the documented scenes are drawn the sample catalogues stay; nothing is fetched.
  namespace cs = updates::catalogue_state;
  const auto& catalogue = needs.catalogue;
  // The two lists are asked for separately, so one that is already loaded is not fetched again:
  // with engines loaded and models not, only the second call runs.
  if (needs.normal_mode &&
      !std::holds_alternative<cs::Loaded<provision::EngineAsset>>(catalogue.engines.state))
    needs.fetch_catalogues(true, false);
  if (needs.normal_mode &&
      !std::holds_alternative<cs::Loaded<provision::ModelAsset>>(catalogue.models.state))
    needs.fetch_catalogues(false, true);
  probe_metered(needs);
}

// The flow's side of the set-up job's reports; the status indicator keeps its own copy.
void EngineWindow::follow_install(runtime::UiEvent& event, const Needs& needs) {
  namespace ue = runtime::ui_event;
  std::optional<ifl::AfterJob> after;
  // Has to be read before the event is applied, since on_finished may take the flow out of its
  // running stages.
  const bool was_running = ifl::running(state_.install_flow.flow.stage);
  {
    InstallFlowState& s = state_.install_flow;
    if (auto* stage = std::get_if<ue::SetupJobReport>(&event); stage && stage->payload)
      ifl::on_stage(s.flow, *stage->payload);
    else if (auto* progress = std::get_if<ue::SetupProgress>(&event); progress && progress->payload)
      ifl::on_progress(s.flow, *progress->payload);
    else if (auto* done = std::get_if<ue::SmokeTestResult>(&event); done && done->payload)
      after = ifl::on_finished(s.flow, *done->payload);
  }
  // Only a SmokeTestResult can fill this, so stage and progress events stop here.
  if (!after) return;
  state_.engine_setup_window.facts_stale = true;
  const auto& ended = state_.install_flow.flow;
  // True only when this very event took the flow from running to ended. A result that arrives
  // after the flow has already stopped gives false, so the follower is not told of it here.
  const bool followed = was_running && !ifl::running(ended.stage) &&
                        (ended.origin == ifl::Origin::Bundle || ended.origin == ifl::Origin::Offer);
  std::visit(base::overloaded{
                 [](const ifl::after::Nothing&) {},
                 [&](const ifl::after::SwitchPair& pair) {
                   const auto& plan = state_.install_flow.flow.plan;
                   // Both paths are stored before the restart, so that a single restart covers
                   // engine and model.
                   needs.settings.engine.executable = pair.engine;
                   needs.settings.engine.model = pair.model;
                   // A plan that brings only a model leaves the user's backend choice alone.
                   if (plan.engine) needs.settings.engine.backend = settings::BackendChoice::Auto;
                   needs.restart_engine();
                   // Pruning comes after the restart was asked for, and a model-only plan has no
                   // new engine to prune for.
                   if (plan.engine)
                     prune_after_switch(plan.engine->backend, plan.engine->id, needs);
                   needs.notices.info(notices::message(
                       "wizard-install-done", {{"has", std::string(ifl::plan_has(plan))}}));
                 },
                 [&](const ifl::after::ModelDownloaded& m) {
                   needs.notices.info(notices::message("wizard-model-downloaded", {{"id", m.id}}));
                 },
             },
             *after);
  // What comes after a followed job (the next shipped build, the notice, the First Run prompt)
  // is the App's: it may start another job.
  if (followed && needs.followed_install_ended) needs.followed_install_ended(ended);
}

void EngineWindow::prune_after_switch(provision::Backend backend, const std::string& in_use,
                                      const Needs& needs) {
  const provision::DataDirs dirs{needs.data_root};
  // Copies are captured instead of needs, because the closure runs on a background thread and may
  // outlive this call and the references in Needs.
  needs.runtime.spawn_blocking([dirs, backend, in_use] {
    // A failed prune is logged and not shown to the user; an empty result leaves no log line.
    auto pruned = provision::install::prune_superseded(dirs, backend, {in_use});
    if (!pruned)
      base::log::warn(INSTALL_TARGET,
                      fmt::format("could not prune old engines: {}", pruned.error().message()));
    else if (!pruned->empty())
      base::log::info(INSTALL_TARGET, provision::install::pruned_log_text(*pruned));
  });
}

}  // namespace tavro::app::engine_window
