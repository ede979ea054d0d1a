// The App's side of the update check and of the self-update: starting the long-lived check, the
// answers of each check, the self-update's reports and the swap at exit.
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "app/core/core.h"
#include "app/core/engine_offer_state.h"
#include "app/core/install_flow_state.h"
#include "app/core/states.h"
#include "app/engine_setup/ranking.h"
#include "app/startup/args.h"
#include "base/log.h"
#include "runtime/relaunch.h"
#include "services/open_url.h"
#include "services/release.h"

namespace tavro::app::core {
namespace {
constexpr std::string_view TARGET = "tavro_app::app::updates";
namespace ue = runtime::ui_event;
namespace up = services::updates;
namespace su = services::self_update;

// "tavro-app@0.6.2" -> "0.6.2".
std::string running_version() {
  std::string_view name = startup::RELEASE_NAME;
  auto at = name.find('@');
  return std::string(at == std::string_view::npos ? name : name.substr(at + 1));
}

up::Machine this_machine() {
  up::Machine m;
#if defined(__aarch64__)
  m.arm64 = true;
#endif
  struct utsname u {};
  if (::uname(&u) == 0) m.os_version = std::string(u.release);
  return m;
}

std::optional<su::Target> target_of(const up::AppUpdateOffer::Install& install) {
  switch (install.kind) {
    case up::InstallKind::AppImage:
      return su::target::AppImage{install.location};
    case up::InstallKind::Tarball:
      return su::target::Tarball{install.location};
    default:
      return std::nullopt;
  }
}
}  // namespace

std::string Core::engine_catalog_address() const {
  if (manifest_url_) return *manifest_url_;
  return up::engine_catalogue_url(settings_.engine.catalogue_url,
                                  settings_.engine.channel == settings::Channel::Beta);
}

void Core::start_update_checks(std::uint64_t initial_delay) {
  {
    std::lock_guard lock(updates_.cells->channel_lock);
    updates_.cells->channel = settings_.engine.channel == settings::Channel::Beta
                                  ? up::Channel::Beta
                                  : up::Channel::Stable;
  }
  updates_.cells->auto_check.store(settings_.update.check);
  if (!services_.start_update_check) return;
  UpdateCheckStart start;
  start.data_root = data_root_;
  start.server = settings_.engine.catalogue_url;
  start.catalogue_override = manifest_url_;
  start.initial_delay = initial_delay;
  start.cells = updates_.cells;
  std::shared_ptr<OfferFactsCell> facts;
  facts = states_->engine_offer.facts;
  start.report = [sender = sender_, facts, data = data_root_,
                  detect = services_.detect_machine](up::UpdateCheck check) {
    // The offer is worked out on the interface thread from facts gathered here, off it.
    if (check.engines || check.models) facts->store(gather_offer_facts(data, detect));
    runtime::post_ui_event(
        sender, ue::UpdateCheckDone{std::make_shared<up::UpdateCheck>(std::move(check))});
  };
  if (!services_.after_first_frame) {
    updates_.task = services_.start_update_check(std::move(start));
    return;
  }
  // The check's first request loads the network libraries, and the first frame shows nothing of
  // its answer: it starts once that frame is on the screen. Until then the App holds a stop that,
  // dropped with the App, keeps the check from starting at all; the held work copies what it
  // needs.
  struct Held {
    bool stopped = false;
    UpdateCheckHandle task;
  };
  auto held = std::make_shared<Held>();
  updates_.task = std::make_shared<UpdateCheckStop>([held] {
    held->stopped = true;
    held->task.reset();
  });
  services_.after_first_frame(
      [held, launch = services_.start_update_check, start = std::move(start)]() mutable {
        if (!held->stopped) held->task = launch(std::move(start));
      });
}

void Core::request_update_check() {
  updates_.state.check_requested = true;
  updates_.cells->trigger.signal();
}

void Core::handle_update_check(ue::UpdateCheckDone& done) {
  const up::UpdateCheck* check = nullptr;
  up::UpdateCheck failed;
  if (done.outcome) check = done.outcome->get();
  if (check == nullptr) {
    base::log::debug(
        TARGET, "update check: no answer",
        {{"error", done.outcome ? std::string("unexpected answer") : done.outcome.error()}});
    check = &failed;
  }
  up::CheckInputs inputs;
  inputs.running_version = running_version();
  inputs.machine = this_machine();
  inputs.install = up::install_facts(su::install_kind());
  inputs.now = static_cast<std::uint64_t>(std::max<std::int64_t>(unix_ms(), 0) / 1000);
  // The offer from the catalogues replaces the one shown; the catalogues go to the engine
  // set-up's record.
  auto catalogues = [this](const up::UpdateCheck& c) {
    update_offer_ = engine_update_check(c.engines ? &c.engines->engines : nullptr,
                                        c.models ? &c.models->models : nullptr);
    if (update_offer_ && update_offer_->model)
      settings_.update.last_offered_model = update_offer_->model->id;
    if (c.engines)
      set_engine_catalog(catalogue_,
                         catalogue_state::Loaded<provision::EngineAsset>{c.engines->engines});
    if (c.models)
      set_model_catalog(catalogue_,
                        catalogue_state::Loaded<provision::ModelAsset>{c.models->models});
    return update_offer_.has_value();
  };
  up::handle_update_check(updates_.state, settings_.update, notices_, *check, inputs, catalogues);
  if (updates_.state.app_offer)
    base::log::info(TARGET, "a newer release is offered",
                    {{"version", updates_.state.app_offer->version}});
}

std::optional<EngineOffer> Core::engine_update_check(
    const std::vector<provision::EngineAsset>* engines,
    const std::vector<provision::ModelAsset>* models) const {
  auto facts = states_->engine_offer.facts->load();
  if (!facts) return std::nullopt;  // no device report yet: nothing is offered
  OfferPreferences preferences;
  preferences.pinned = pinned_backend(settings_.engine.backend);
  preferences.last_offered_model = settings_.update.last_offered_model;
  auto offer = offer_to_keep(engine_offer_from_catalog(*facts, engines, models, preferences),
                             settings_.update.ignored_engines);
  if (offer)
    base::log::info(TARGET, "an engine update is offered",
                    {{"engine", offer->engine ? offer->engine->id : std::string("none")},
                     {"model", offer->model ? offer->model->id : std::string("none")}});
  return offer;
}

std::optional<up::EngineOfferView> Core::engine_offer_view() const {
  if (!update_offer_) return std::nullopt;
  std::uint64_t size = 0;
  if (update_offer_->engine)
    size = engine_setup::download_size(catalogue_.sizes.build_sizes, *update_offer_->engine);
  return offer_view(*update_offer_, size);
}

void Core::dismiss_engine_offer() {
  update_offer_.reset();
  updates_.install_requested = false;
  updates_.state.engine_offer = false;
}

void Core::ignore_offered_build() {
  if (!update_offer_ || !update_offer_->engine) return;
  auto& ignored = settings_.update.ignored_engines;
  const auto& id = update_offer_->engine->id;
  if (std::find(ignored.begin(), ignored.end(), id) == ignored.end()) ignored.push_back(id);
  dismiss_engine_offer();
}

bool Core::start_self_update() {
  const auto& offer = updates_.state.app_offer;
  if (!offer || !offer->install ||
      !std::holds_alternative<up::self_update_phase::Idle>(updates_.state.self_update))
    return false;
  auto target = target_of(*offer->install);
  if (!target) return false;
  up::press_update_and_restart(updates_.state);
  auto sender = sender_;
  su::FlowOptions options;
  options.ca_file = services_.download_ca_file;  // the release comes as the set-up's downloads do
  options.cancel = updates_.self_update_cancel;
  runtime_->spawn_blocking([sender, target = *target, data = data_root_, url = offer->install->url,
                            sha = offer->install->sha256, options] {
    su::FlowSink sink;
    sink.progress = [sender](su::Progress p) {
      runtime::post_ui_event(sender, ue::SelfUpdateProgress{p.received, p.total.value_or(0)});
    };
    sink.done = [sender](std::expected<su::Staged, su::FlowError> r) {
      runtime::post_ui_event(
          sender, ue::SelfUpdateDone{std::make_shared<su::FlowDone>(su::FlowDone{std::move(r)})});
    };
    su::flow(target, data, url, sha, sink, options);
  });
  return true;
}

void Core::handle_self_update_progress(const ue::SelfUpdateProgress& progress) {
  su::Progress p;
  p.received = progress.done;
  if (progress.total != 0) p.total = progress.total;
  up::handle_progress(updates_.state, p);
}

void Core::handle_self_update_done(ue::SelfUpdateDone& done) {
  std::expected<su::Staged, su::FlowError> result =
      std::unexpected(su::FlowError{su::FlowError::Task{"no result"}});
  if (done.done) result = std::move(done.done->result);
  up::handle_done(updates_.state, std::move(result));
  if (std::exchange(updates_.state.quit_requested, false)) requests_.quit = true;
}

void Core::press_update_strip(UpdateRow row, up::Button button) {
  using B = up::Button;
  if (row == UpdateRow::Engine) {
    switch (button) {
      case B::Install:
        install_engine_offer();
        break;
      case B::IgnoreBuild:
        ignore_offered_build();
        break;
      case B::Dismiss:
        dismiss_engine_offer();
        break;
      default:
        break;
    }
    return;
  }
  auto& state = updates_.state;
  switch (button) {
    case B::UpdateAndRestart:
      (void)start_self_update();
      break;
    case B::Download:
      if (state.app_offer && state.app_offer->download_url) {
        if (auto opened = services::open_url(*state.app_offer->download_url); !opened)
          base::log::warn(TARGET, "could not open the download page",
                          {{"error", services::to_string(opened.error())}});
      }
      break;
    case B::IgnoreVersion:
      change_settings([&](settings::Settings& s) { up::press_ignore_version(state, s.update); });
      break;
    case B::Dismiss:
      up::press_dismiss_release(state);
      break;
    case B::RestartNow:
      // Through the quit flow: a Cancel there keeps the row, and the release still goes in at exit.
      up::press_restart_now(state);
      if (std::exchange(state.quit_requested, false)) requests_.quit = true;
      break;
    default:
      break;
  }
}

void Core::install_engine_offer() {
  if (!update_offer_ || update_offer_->empty()) {
    updates_.install_requested = false;
    return;
  }
  if (!updates_.install_requested) {
    updates_.install_requested = true;
    fetch_engine_catalog();
    probe_metered();
  }
  // Whether the connection is metered decides how the install may start: until the probe answers
  // the row shows that it is checking, and the answer calls this again.
  const auto& flow = states_->install_flow.flow;
  if (flow.probe_pending) return;
  updates_.install_requested = false;
  const install_flow::InstallPlan plan{update_offer_->model, update_offer_->engine};
  const bool confirm = flow.metered == install_flow::MeteredAnswer::Metered ||
                       !engine_setup::plan_licences(plan).empty();
  if (confirm && !flags_.engine_setup) {
    // A metered download or a build's licence terms are confirmed in the set-up window; the offer
    // stays for another try.
    run_plain(PlainCommand::ToggleEngineSetup);
    return;
  }
  install_action(
      InstallAction{install_action::Start{plan, false, false, install_flow::Origin::Offer}});
  // A started set-up job takes the offer over; a refused one leaves the row for another try.
  if (install_flow::running(states_->install_flow.flow.stage)) dismiss_engine_offer();
}

void Core::apply_update_at_exit() {
  updates_.task.reset();  // the check ends with the session
  // The new copy gets this one's arguments, but not the one-shot options: "--clear-settings"
  // would delete the settings again, "--screenshots" would draw the scenes instead of starting.
  up::apply_at_exit(updates_.state, runtime::relaunch_args(services_.arguments));
}

}  // namespace tavro::app::core
