// The engine window room's side in the Core: what the room is handed at each call (restarting the
// engine, fetching a catalogue, the file browser and the window's tab stay the Core's and the
// other rooms') and its commands.
#include <fmt/format.h>

#include "app/analysis/failure_report.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "base/log.h"

namespace tavro::app::core {

// Built anew for each call into the engine window room. The callbacks capture `this`, so the room
// must not keep them beyond the Core's life, and `runtime_` must already be set because it is
// dereferenced here.
engine_window::Needs Core::engine_window_needs() {
  return engine_window::Needs{
      .runtime = *runtime_,
      .sender = sender_,
      .notices = notice_board_.list(),
      .settings = settings(),
      .data_root = data_root_,
      .engine_room = engine_room_,
      .catalogue = updates_.catalogue(),
      .release_keys = services_.release_keys,
      .download_ca_file = services_.download_ca_file,
      .normal_mode = normal_mode_,
      .metered_check = metered_check_,
      .after_first_frame =
          [this](std::function<void()> work) { after_first_frame(std::move(work)); },
      .restart_engine = [this] { restart_engine(); },
      .fetch_catalogues = [this](bool engines, bool models) { fetch_catalogues(engines, models); },
      .forget_kept_engines = [this] { updates_.forget_kept_engines(); },
      .metered_answered =
          [this] {
            // An install asked for before the metered answer was known goes on from here, as it
            // does in handle_setup_lane for the Core's own probe.
            if (updates_.install_requested()) install_engine_offer();
          },
      .open_browser =
          [this](files::PickerKind kind) {
            apply(file_browser::OpenBrowser{kind, true});
          },
      .open_engine_setup = [this](std::uint8_t tab) { run_command(actions::EngineSetup{tab}); },
      .followed_install_ended =
          [this](const install_flow::InstallFlow& flow) { followed_install_ended(flow); },
  };
}

// Starts the plan with the Bundle origin, which followed_install_ended reads to tell a shipped
// build from an offered one. A refusal is handed back as its bare number, a start as the job's
// number.
std::expected<std::uint64_t, std::uint8_t> Core::start_shipped_install(
    const engine_setup::InstallPlan& plan, bool licences_accepted, bool metered_confirmed) {
  auto started = engine_window_.start_install(
      engine_window::install_action::Start{plan, licences_accepted, metered_confirmed,
                                           install_flow::Origin::Bundle},
      engine_window_needs());
  if (!started) return std::unexpected(static_cast<std::uint8_t>(started.error()));
  return *started;
}

namespace {
constexpr std::string_view FOLLOW_TARGET = "tavro_app::app::engine";

// The release tag of a build of the program's own in its address ("…/v1.16.0-tavro.3/…").
std::optional<std::string> release_tag_in(std::string_view url) {
  // Walks the address one slash-delimited part at a time and returns the first match: in
  // "a/v1.16.0-tavro.3/b.zip" the part "a" is passed over and "v1.16.0-tavro.3" is returned. A
  // match must be followed by a slash, so a file name at the end is not taken for a tag.
  while (!url.empty()) {
    const auto slash = url.find('/');
    const std::string_view part = url.substr(0, slash);
    if (part.starts_with('v') && part.find("-tavro.") != std::string_view::npos &&
        slash != std::string_view::npos)
      return std::string(part);
    // This has to come before the step below: npos + 1 wraps to 0, so nothing would be removed and
    // the loop would not end.
    if (slash == std::string_view::npos) break;
    url.remove_prefix(slash + 1);
  }
  return std::nullopt;
}
}  // namespace

// Settles what a finished install leaves behind, by its stage: Ready, Canceled and Failed are
// handled in turn, and any other stage changes nothing. `origin` and `attempt` are references into
// the engine room, so resetting them here clears the room's own state.
void Core::followed_install_ended(const install_flow::InstallFlow& flow) {
  namespace ifl = install_flow;
  auto& origin = engine_room_.install_origin_mut();
  auto& attempt = engine_room_.bundle_attempt_mut();
  const bool bundle = flow.origin == ifl::Origin::Bundle;
  // A shipped build that passed: the start's set-up is over.
  if (std::holds_alternative<ifl::stage::Ready>(flow.stage)) {
    origin.reset();
    if (bundle) attempt.reset();
    return;
  }
  // Canceled from the install overlay: the shipped engine is given up as after a failure, without
  // its notice (the user asked for it).
  if (std::holds_alternative<ifl::stage::Canceled>(flow.stage)) {
    origin.reset();
    if (!bundle || !attempt) return;
    // Read before the reset, which destroys the attempt that holds it.
    const bool wanted = attempt->engine_wanted;
    attempt.reset();
    if (wanted && normal_mode_) {
      engine_room_.set_flow(EngineFlow::EngineSetup);
      engine_window_.open_first_run(engine_window_needs());
    }
    return;
  }
  const auto* failed = std::get_if<ifl::stage::Failed>(&flow.stage);
  if (failed == nullptr) return;
  origin.reset();
  // Which step failed: the engine build's (its install or the test) or the model's.
  const bool engine_done = flow.plan.engine && flow.installed_engine;
  // With a build and a model in the plan and the build already installed, a failed "download" is
  // the model's; with the build not yet installed it is the build's. A failed smoke test is never
  // put down to the model.
  const bool model_step =
      failed->step != "smoke test" && flow.plan.model && (!flow.plan.engine || engine_done);
  // True only when the plan has a build, so the uses of `flow.plan.engine` guarded by it below are
  // valid.
  const bool with_build = flow.plan.engine.has_value() && !model_step;
  analysis::EngineFailure report;
  report.error = failed->message;
  report.stage = failed->step == "smoke test" ? std::string_view("smoke-test")
                 : failed->step == "download" ? std::string_view("download")
                                              : std::string_view("install");
  if (failed->step == "smoke test" && engine_room_.log()) {
    const auto lines = engine_room_.log()->snapshot();
    // Keeps the last 100 lines: 250 lines start at 150, 40 start at 0. The comparison comes first
    // because the unsigned subtraction would wrap on a short log.
    const std::size_t from = lines.size() > 100 ? lines.size() - 100 : 0;
    for (std::size_t i = from; i < lines.size(); ++i) report.log_tail.push_back(lines[i].text);
  }
  if (with_build) {
    report.asset = flow.plan.engine->id;
    report.backend = std::string(provision::backend_name(flow.plan.engine->backend));
  }
  report.source = bundle ? analysis::FailureSource::Bundle : analysis::FailureSource::Offer;
  const bool beta = settings().engine.channel == settings::Channel::Beta;
  // A shipped build's attempt carries its own tag and channel. Otherwise the tag is read from the
  // build's address, and stays empty for a plan without a build, while the channel is the one set
  // now.
  if (bundle && attempt) {
    report.katago_tag = attempt->katago_tag;
    report.channel = attempt->channel;
  } else {
    report.katago_tag = flow.plan.engine ? release_tag_in(flow.plan.engine->url) : std::nullopt;
    report.channel = beta ? "beta" : "stable";
  }
  // The report is moved away here, so the log line below reads from `flow` and `failed` instead.
  engine_room_.report_failure(std::move(report), engine_needs());
  base::log::warn(FOLLOW_TARGET,
                  fmt::format("{} failed its {}: {}",
                              with_build ? flow.plan.engine->id : std::string("the model"),
                              failed->step, failed->message));
  if (!bundle) return;
  // The next shipped build, when one is left and the build (not the model) failed.
  if (attempt && with_build && !attempt->remaining.empty()) {
    // The front build is copied into the plan before it is erased. Each try shortens the list, so
    // the chain of retries ends: with B and C left, B is started and C stays for the next failure.
    engine_setup::InstallPlan next{flow.plan.model, attempt->remaining.front()};
    attempt->remaining.erase(attempt->remaining.begin());
    // The licence argument is true only for a plan with no licences to accept, so this automatic
    // retry accepts none for the user. Without a start function the result is refusal 0.
    auto started =
        start_engine_install_
            ? start_engine_install_(next, engine_setup::plan_licences(next).empty(), true)
            : std::unexpected(std::uint8_t{0});
    if (started) {
      // The failed job's origin was cleared above; the new job's number takes its place, and the
      // attempt is kept for its end. Returning here skips the failure notice.
      origin =
          analysis::InstallOrigin{.job = *started, .origin = analysis::InstallOriginKind::Bundle};
      return;
    }
    base::log::warn(FOLLOW_TARGET,
                    fmt::format("the next bundled build could not start installing: {}",
                                analysis::refusal_text(
                                    static_cast<analysis::InstallRefusal>(started.error()))));
  }
  // Reached when no build is left, the model failed, the next start was refused or there is no
  // attempt. After a refusal the builds still listed are not tried, since the attempt is dropped
  // below.
  notice_board_.list().warn(notices::message("wizard-bundle-failed", {{"error", failed->message}}));
  if (!attempt) return;
  const bool wanted = attempt->engine_wanted;
  attempt.reset();
  engine_window_.install_action(
      engine_window::InstallAction{engine_window::install_action::Dismiss{}},
      engine_window_needs());
  if (wanted && normal_mode_) {
    engine_room_.set_flow(EngineFlow::EngineSetup);
    engine_window_.open_first_run(engine_window_needs());
  }
}

void Core::apply_engine_window(const engine_window::Command& command) {
  engine_window_.apply(command, engine_window_needs());
}

void Core::engine_setup_opened() {
  // The documented scenes show sample catalogues: nothing is fetched over them.
  if (normal_mode_) {
    fetch_catalogues(true, true);
  }
  // Runs in either mode, unlike the catalogue fetch above.
  engine_window_.probe_metered(engine_window_needs());
}

}  // namespace tavro::app::core
