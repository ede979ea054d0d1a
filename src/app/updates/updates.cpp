// The updates room: starting the long-lived check, the answers of each check, the engine offer and
// the banner's buttons, the self-update's reports and the swap at exit.
#include "app/updates/updates.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>

#include "app/engine_setup/ranking.h"
#include "app/startup/args.h"
#include "base/log.h"
#include "provision/signature.h"
#include "runtime/relaunch.h"
#include "services/open_url.h"
#include "services/release.h"

namespace tavro::app::updates {
namespace {
constexpr std::string_view UPDATES_TARGET = "tavro_app::app::updates";
namespace ue = runtime::ui_event;
namespace up = services::updates;
namespace su = services::self_update;

// "tavro-app@0.6.2" -> "0.6.2".
std::string running_version() {
  std::string_view name = startup::RELEASE_NAME;
  auto at = name.find('@');
  // A release name without "@" is returned whole.
  return std::string(at == std::string_view::npos ? name : name.substr(at + 1));
}

up::Machine this_machine() {
  up::Machine m;
#if defined(__aarch64__)
  m.arm64 = true;
#endif
  // The version is the kernel's release text. If `uname` fails, `os_version` keeps its default and
  // the check goes on without it.
  struct utsname u {};
  if (::uname(&u) == 0) m.os_version = std::string(u.release);
  return m;
}

// Only an AppImage or a tarball can be replaced in place here; for any other kind the self-update
// does not start.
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

// An override address always counts as served. Otherwise the answer is no only when the address is
// the default one and the release key is the development key; changing either is enough.
bool Updates::catalogue_served(const settings::Settings& settings,
                               const std::optional<std::string>& override_url) {
  if (override_url) return true;
  return settings.engine.catalogue_url != settings::DEFAULT_CATALOGUE_URL ||
         !provision::manifest::release_key_is_development();
}

// An override is used exactly as given, so the beta channel has no effect on it.
std::string Updates::engine_catalogue_address(const settings::Settings& settings,
                                              const std::optional<std::string>& override_url) {
  if (override_url) return *override_url;
  return up::engine_catalogue_url(settings.engine.catalogue_url,
                                  settings.engine.channel == settings::Channel::Beta);
}

// Publishes the channel and the automatic-check setting to the shared cells, then starts the check
// now or after the first frame. The cells are filled before either early return, so they hold the
// settings even when no check runs.
void Updates::start_checks(std::uint64_t initial_delay, const Needs& needs) {
  const settings::Settings& settings = needs.settings;
  {
    // The channel is written under its lock because the check shares these cells; the scope ends
    // the lock before anything is started.
    std::lock_guard lock(cells_->channel_lock);
    cells_->channel = settings.engine.channel == settings::Channel::Beta ? up::Channel::Beta
                                                                         : up::Channel::Stable;
  }
  cells_->auto_check.store(settings.update.check);
  if (!needs.start_update_check) return;
  // A build without a file server of its own has nothing newer to look for there.
  if (!catalogue_served(settings, needs.engine_catalogue_override)) {
    base::log::info("tavro_app::app", "this build has no file server; no update check runs");
    return;
  }
  UpdateCheckStart start;
  start.data_root = needs.data_root;
  start.server = settings.engine.catalogue_url;
  start.catalogue_override = needs.engine_catalogue_override;
  start.initial_delay = initial_delay;
  // The same cells the room keeps, so a later `request_check` reaches the running check through
  // their trigger.
  start.cells = cells_;
  std::shared_ptr<OfferFactsCell> facts;
  facts = offer_facts_.facts;
  // The callback captures copies and the shared facts cell, not the room or `needs`, because it
  // runs on the check's own thread and may outlast the call that made it.
  start.report = [sender = needs.sender, facts, data = needs.data_root,
                  detect = needs.detect_machine](up::UpdateCheck check) {
    // The offer is worked out on the interface thread from facts gathered here, off it.
    if (check.engines || check.models) facts->store(gather_offer_facts(data, detect));
    // The facts are stored before this event is posted, so the interface thread finds them when it
    // handles the answer. Posting first could leave it with old facts or none.
    runtime::post_ui_event(
        sender, ue::UpdateCheckDone{std::make_shared<up::UpdateCheck>(std::move(check))});
  };
  if (!needs.after_first_frame) {
    task_ = needs.start_update_check(std::move(start));
    return;
  }
  // The check's first request loads the network libraries, and the first frame shows nothing of
  // its answer: it starts once that frame is on the screen. Until then the room holds a stop that,
  // dropped with the App, keeps the check from starting at all; the held work copies what it
  // needs.
  struct Held {
    // Shared by the stop and the delayed launch. `stopped` covers a stop before the launch, `task`
    // one after it.
    bool stopped = false;
    UpdateCheckHandle task;
  };
  auto held = std::make_shared<Held>();
  // Dropping `task_` works in both phases: before the first frame it sets the flag so nothing
  // launches, and afterwards it releases the running check's handle.
  task_ = std::make_shared<UpdateCheckStop>([held] {
    held->stopped = true;
    held->task.reset();
  });
  needs.after_first_frame(
      [held, launch = needs.start_update_check, start = std::move(start)]() mutable {
        // `start` is moved out here, which is why the lambda is mutable and good for one call
        // only.
        if (!held->stopped) held->task = launch(std::move(start));
      });
}

void Updates::request_check() {
  state_.check_requested = true;
  cells_->trigger.signal();
}

// Takes the answer of one check on the interface thread: gathers the facts about this program and
// machine, then lets the update flow decide and call back for the catalogues.
void Updates::handle_check(ue::UpdateCheckDone& done, const Needs& needs) {
  const up::UpdateCheck* check = nullptr;
  up::UpdateCheck failed;
  // The outcome may be an error or hold a null pointer; both leave `check` null.
  if (done.outcome) check = done.outcome->get();
  if (check == nullptr) {
    base::log::debug(
        UPDATES_TARGET, "update check: no answer",
        {{"error", done.outcome ? std::string("unexpected answer") : done.outcome.error()}});
    // An empty check stands in for a missing answer, so the flow below runs the same way and can
    // record the failure.
    check = &failed;
  }
  settings::Settings& settings = needs.settings;
  up::CheckInputs inputs;
  inputs.running_version = running_version();
  inputs.machine = this_machine();
  inputs.install = up::install_facts(su::install_kind());
  // Milliseconds become whole seconds: 1,500 gives 1. A clock before 1970 is clamped to 0, as a
  // negative value would turn into a huge unsigned one.
  inputs.now = static_cast<std::uint64_t>(std::max<std::int64_t>(needs.unix_ms(), 0) / 1000);
  // The offer from the catalogues replaces the one shown; the catalogues go to the engine
  // set-up's record.
  auto catalogues = [this, &settings](const up::UpdateCheck& c) {
    // This must run before `last_offered_model` is updated below, because it reads that setting to
    // skip a model offered earlier. In the other order each new model would be suppressed at once.
    offer_ = engine_update_check(c.engines ? &c.engines->engines : nullptr,
                                 c.models ? &c.models->models : nullptr, settings);
    if (offer_ && offer_->model) settings.update.last_offered_model = offer_->model->id;
    if (c.engines)
      set_engine_catalog(catalogue_,
                         catalogue_state::Loaded<provision::EngineAsset>{c.engines->engines});
    if (c.models)
      set_model_catalog(catalogue_,
                        catalogue_state::Loaded<provision::ModelAsset>{c.models->models});
    // Tells the flow whether an engine or model offer now stands.
    return offer_.has_value();
  };
  up::handle_update_check(state_, settings.update, needs.notices, *check, inputs, catalogues);
  if (state_.app_offer)
    base::log::info(UPDATES_TARGET, "a newer release is offered",
                    {{"version", state_.app_offer->version}});
}

// Combines the stored facts, the settings and the catalogues into an offer, without changing the
// room. Either catalogue may be null.
std::optional<EngineOffer> Updates::engine_update_check(
    const std::vector<provision::EngineAsset>* engines,
    const std::vector<provision::ModelAsset>* models, const settings::Settings& settings) const {
  // Loads a copy, so the check's thread can store newer facts while this one is in use.
  auto facts = offer_facts_.facts->load();
  if (!facts) return std::nullopt;  // no device report yet: nothing is offered
  OfferPreferences preferences;
  preferences.pinned = pinned_backend(settings.engine.backend);
  preferences.last_offered_model = settings.update.last_offered_model;
  auto offer = offer_to_keep(engine_offer_from_catalog(*facts, engines, models, preferences),
                             settings.update.ignored_engines);
  if (offer)
    base::log::info(UPDATES_TARGET, "an engine update is offered",
                    {{"engine", offer->engine ? offer->engine->id : std::string("none")},
                     {"model", offer->model ? offer->model->id : std::string("none")}});
  return offer;
}

// The size is looked up at each call, so it follows the current download sizes rather than those
// at the time of the offer. A model-only offer passes 0.
std::optional<up::EngineOfferView> Updates::offer_view() const {
  if (!offer_) return std::nullopt;
  std::uint64_t size = 0;
  if (offer_->engine)
    size = engine_setup::download_size(catalogue_.sizes.build_sizes, *offer_->engine);
  return updates::offer_view(*offer_, size);
}

// Puts an offer on show directly and stamps the last check, in seconds, as if one had just
// answered.
void Updates::show_offer(EngineOffer offer, const Needs& needs) {
  offer_ = std::move(offer);
  needs.settings.update.last_check =
      static_cast<std::uint64_t>(std::max<std::int64_t>(needs.unix_ms(), 0) / 1000);
}

// The offer, the install request and the flow's flag are cleared together, so no request is left
// over for the next offer.
void Updates::dismiss_offer() {
  offer_.reset();
  install_requested_ = false;
  state_.engine_offer = false;
}

void Updates::ignore_offered_build(const Needs& needs) {
  if (!offer_ || !offer_->engine) return;
  auto& ignored = needs.settings.update.ignored_engines;
  // This reference points into `offer_`, so the dismissal, which destroys the offer, has to come
  // last. The list stores its own copy, once per id.
  const auto& id = offer_->engine->id;
  if (std::find(ignored.begin(), ignored.end(), id) == ignored.end()) ignored.push_back(id);
  dismiss_offer();
}

// Returns false, with the state untouched, when there is no installable release, an update is
// already past Idle, or the install kind cannot be replaced.
bool Updates::start_self_update(const Needs& needs) {
  const auto& offer = state_.app_offer;
  if (!offer || !offer->install ||
      !std::holds_alternative<up::self_update_phase::Idle>(state_.self_update))
    return false;
  // Settled before the press is recorded, so an unsupported kind does not leave the state showing
  // an update that never began.
  auto target = target_of(*offer->install);
  if (!target) return false;
  up::press_update_and_restart(state_);
  auto sender = needs.sender;
  su::FlowOptions options;
  options.ca_file = needs.download_ca_file;  // the release comes as the set-up's downloads do
  options.cancel = self_update_cancel_;
  // The download and staging block, so they run off the interface thread. The lambda copies all it
  // needs and reports back only through posted events; it never touches the room.
  needs.runtime->spawn_blocking([sender, target = *target, data = needs.data_root,
                                 url = offer->install->url, sha = offer->install->sha256, options] {
    su::FlowSink sink;
    sink.progress = [sender](su::Progress p) {
      // The event has no way to say "unknown", so a missing total travels as 0 and
      // `handle_self_update_progress` turns it back into an unset one.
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

void Updates::handle_self_update_progress(const ue::SelfUpdateProgress& progress) {
  su::Progress p;
  p.received = progress.done;
  if (progress.total != 0) p.total = progress.total;
  up::handle_progress(state_, p);
}

Outcome Updates::handle_self_update_done(ue::SelfUpdateDone& done) {
  // Starts as a failure, so an event without a payload still ends the update with an error instead
  // of leaving it running.
  std::expected<su::Staged, su::FlowError> result =
      std::unexpected(su::FlowError{su::FlowError::Task{"no result"}});
  if (done.done) result = std::move(done.done->result);
  up::handle_done(state_, std::move(result));
  Outcome outcome;
  // Reads the request and clears it in one step, so one finished update asks to quit only once.
  outcome.quit = std::exchange(state_.quit_requested, false);
  return outcome;
}

// Carries out what it can itself and hands the rest, installing and quitting, to the caller in the
// outcome. A button that does not belong to the pressed row does nothing.
Outcome Updates::press(const PressUpdateStrip& press, const Needs& needs) {
  using B = up::Button;
  Outcome outcome;
  if (press.row == UpdateRow::Engine) {
    switch (press.button) {
      case B::Install:
        // The installation is only requested here; the offer stays in place for the caller to use.
        outcome.install_offer = true;
        break;
      case B::IgnoreBuild:
        ignore_offered_build(needs);
        break;
      case B::Dismiss:
        dismiss_offer();
        break;
      default:
        break;
    }
    return outcome;
  }
  switch (press.button) {
    case B::UpdateAndRestart:
      (void)start_self_update(needs);
      break;
    case B::Download:
      // Without a page address the press has no effect; a page that fails to open is only logged,
      // and the offer stays.
      if (state_.app_offer && state_.app_offer->download_url) {
        if (auto opened = services::open_url(*state_.app_offer->download_url); !opened)
          base::log::warn(UPDATES_TARGET, "could not open the download page",
                          {{"error", services::to_string(opened.error())}});
      }
      break;
    case B::IgnoreVersion:
      up::press_ignore_version(state_, needs.settings.update);
      break;
    case B::Dismiss:
      up::press_dismiss_release(state_);
      break;
    case B::RestartNow:
      // Through the quit flow: a Cancel there keeps the row, and the release still goes in at exit.
      up::press_restart_now(state_);
      outcome.quit = std::exchange(state_.quit_requested, false);
      break;
    default:
      break;
  }
  return outcome;
}

// Dropping `task_` also cancels a check still waiting for the first frame.
void Updates::apply_at_exit(const std::vector<std::string>& arguments) {
  task_.reset();  // the check ends with the session
  // The new copy gets this one's arguments, but not the one-shot options: "--clear-settings"
  // would delete the settings again, "--screenshots" would draw the scenes instead of starting.
  up::apply_at_exit(state_, runtime::relaunch_args(arguments));
}

}  // namespace tavro::app::updates
