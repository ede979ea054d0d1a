// The engine room: booting the engine from the tuned launch configuration and watching it
// (readiness, state changes, restarts, output lines), putting a program aside that does not answer
// as KataGo does, the start-up decision over the components shipped beside the program, the
// status the interface shows, and the engine's statistics.
#include "app/engine_room/engine_room.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "app/analysis/engine_boot.h"
#include "app/analysis/engine_death.h"
#include "app/analysis/result_guard.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "engine/null_engine.h"
#include "i18n/localizer.h"
#include "keymap/keymap.h"
#include "provision/launch.h"
#include "provision/records.h"

namespace tavro::app::engine_room {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view ENGINE_ROOM_TARGET = "tavro_app::app";
constexpr std::string_view ENGINE_TARGET = "tavro_app::app::engine";

// The resident memory of a process in bytes, from /proc; none when it cannot be read.
std::optional<std::uint64_t> process_memory(std::uint32_t pid) {
  std::ifstream in(fmt::format("/proc/{}/statm", pid));
  std::uint64_t size = 0, resident = 0;
  if (!(in >> size >> resident)) return std::nullopt;
  return resident * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

bool is_phase_name(std::string_view text) {
  return text == "Launching" || text == "LoadingModel" || text == "Tuning";
}

// The start-up decision's requests of the App: an install is started through the services hook,
// and refused as busy without one; a failed build is reported to the crash-report service only
// when the user allowed crash reports (a test's hook takes every report instead).
struct FailureReporting {
  bool allowed = false;
  std::string home;
  std::string app_channel;  // "stable" or "beta"
};

class AppStartupServices final : public analysis::StartupServices {
 public:
  AppStartupServices(const Needs& needs, FailureReporting reporting)
      : needs_(needs), reporting_(std::move(reporting)) {}
  std::expected<void, analysis::InstallRefusal> start_install(const analysis::InstallPlan& plan,
                                                              bool licences_accepted,
                                                              bool metered_confirmed) override {
    if (!needs_.start_engine_install) return std::unexpected(analysis::InstallRefusal::Busy);
    auto r = needs_.start_engine_install(plan, licences_accepted, metered_confirmed);
    if (!r) return std::unexpected(static_cast<analysis::InstallRefusal>(r.error()));
    job_ = *r;
    return {};
  }
  std::uint64_t setup_job() const override { return job_; }
  void send_engine_failure(analysis::EngineFailure failure) override {
    base::log::warn(ENGINE_TARGET,
                    fmt::format("engine failure report: {} ({})", failure.error, failure.stage));
    if (needs_.engine_failure) {
      needs_.engine_failure(std::move(failure));
    } else if (reporting_.allowed) {
      analysis::send_engine_failure(std::move(failure), reporting_.home, reporting_.app_channel);
    }
  }

 private:
  const Needs& needs_;
  FailureReporting reporting_;
  std::uint64_t job_ = 0;
};
}  // namespace

void say_no_engine(notices::Notices& notices, keymap::Action command) {
  notices.warn_with(
      notices::message("wizard-command-needs-engine", {{"command", keymap::label(command).name}}),
      i18n::tr("wizard-banner-open-setup"),
      notices::notice_target::Command{keymap::Action::ShowEngineSetup});
}

// ---- Boot -------------------------------------------------------------------------------------

void EngineRoom::fail(std::string reason, bool path_problem) {
  no_engine_reason_ = reason;
  engine_ = engine::NullEngine::create(reason);
  null_engine_ = true;
  status_ = engine_status::Failed{std::move(reason), path_problem};
}

void EngineRoom::boot(const Needs& needs) {
  launch_config_ = analysis::launch_config(needs.settings.engine);
  const std::uint64_t generation = lifecycle_.begin_boot();
  no_engine_program_ = false;
  // A program or model the user named is used or named as wrong, never swapped for another found
  // elsewhere.
  if (const auto& own = launch_config_.executable; own && needs.normal_mode) {
    if (auto problem = program_problem(*own)) {
      engine_program_.reset();
      model_file_ = find_model_file(launch_config_.model, needs.data_root);
      note_paths(engine_program_, model_file_);
      const std::string shown = path_in_message(*own);
      fail(i18n::tr(*problem == ProgramProblem::Missing ? "wizard-path-no-program"
                                                        : "wizard-path-not-runnable",
                    {{"path", shown}}),
           true);
      base::log::warn(ENGINE_ROOM_TARGET, "the engine program named in the settings cannot run",
                      {{"path", shown}});
      return;
    }
  }
  if (const auto& own = launch_config_.model; own && needs.normal_mode && model_missing(*own)) {
    engine_program_ =
        find_engine_program(launch_config_.executable, needs.data_root, needs.search_path);
    model_file_.reset();
    note_paths(engine_program_, model_file_);
    const std::string shown = path_in_message(*own);
    // Something that is there but no file (a folder, a pipe) is named as what it is: the engine
    // itself would say nothing a user can read about it.
    std::error_code ec;
    const auto kind = fs::status(*own, ec).type();
    if (!ec && kind != fs::file_type::not_found) {
      fail(i18n::tr(
               "wizard-path-model-not-file",
               {{"path", shown}, {"kind", kind == fs::file_type::directory ? "folder" : "other"}}),
           true);
      base::log::warn(ENGINE_ROOM_TARGET, "the model path named in the settings is not a file",
                      {{"path", shown}});
      return;
    }
    fail(i18n::tr("wizard-path-no-model", {{"path", shown}}), true);
    base::log::warn(ENGINE_ROOM_TARGET, "the model file named in the settings is not there",
                    {{"path", shown}});
    return;
  }
  engine_program_ =
      find_engine_program(launch_config_.executable, needs.data_root, needs.search_path);
  model_file_ = find_model_file(launch_config_.model, needs.data_root);
  note_paths(engine_program_, model_file_);
  auto fail_with = [&](const char* id) {
    fail(i18n::tr(id), false);
    std::get<engine_status::Failed>(status_).text_id = id;
  };
  if (!needs.normal_mode) {
    fail_with("wizard-reason-no-program");
    return;
  }
  if (!engine_program_) {
    fail_with("wizard-reason-no-program");
    no_engine_program_ = true;
    return;
  }
  if (!model_file_) {
    // A user who named their own KataGo is told where its network goes.
    const auto& engine = needs.settings.engine;
    const bool own = engine.own_executable && engine.executable == engine.own_executable;
    fail_with(own ? "wizard-reason-no-network" : "wizard-reason-no-model");
    return;
  }
  // KataGo's configuration is rendered into one place of the data folder at every launch, over
  // whatever file is there; a folder (or a pipe) in its place is named, as writing over it fails.
  {
    const fs::path config = provision::DataDirs{needs.data_root}.configs() / "analysis.cfg";
    std::error_code ec;
    const auto kind = fs::symlink_status(config, ec).type();
    if (!ec && kind != fs::file_type::not_found && kind != fs::file_type::regular &&
        kind != fs::file_type::symlink) {
      const std::string shown = path_in_message(config);
      fail(i18n::tr(
               "wizard-path-config-not-file",
               {{"path", shown}, {"kind", kind == fs::file_type::directory ? "folder" : "other"}}),
           false);
      base::log::warn(ENGINE_ROOM_TARGET, "the engine's configuration file is no file",
                      {{"path", shown}});
      return;
    }
  }
  EngineBoot boot{needs.runtime,
                  *engine_program_,
                  *model_file_,
                  needs.data_root,
                  log_,
                  needs.settings.engine,
                  launch_config_.launch_options,
                  launch_config_.cache_power,
                  needs.search_path,
                  needs.after_first_frame};
  // Asked before the launch, whose configuration asks the same of the same program file.
  const std::uint32_t threads = provision::install::search_threads(*engine_program_);
  auto launched = needs.launch_engine ? needs.launch_engine(boot) : launch_engine_process(boot);
  if (!launched || !*launched) {
    const std::string why = launched ? std::string("engine did not start") : launched.error();
    fail(why, false);
    needs.notices.warn(notices::message("wizard-no-engine-available", {{"reason", why}}));
    return;
  }
  engine_ = *launched;
  null_engine_ = false;
  search_threads_ = threads;
  status_ = engine_status::Starting{};
  base::log::info(
      ENGINE_ROOM_TARGET, "engine started",
      {{"program", engine_program_->string()}, {"generation", std::to_string(generation)}});
  start_watchers(generation, needs);
}

void EngineRoom::start_watchers(std::uint64_t generation, const Needs& needs) {
  // A scheduler that tests feed by hand has no engine events to watch.
  if (needs.detached_scheduler || !engine_ || null_engine_) return;
  auto sender = needs.sender;
  analysis::BootPost post = [sender](analysis::BootEvent e) {
    if (auto event = analysis::to_ui_event(std::move(e)))
      runtime::post_ui_event(sender, std::move(*event));
  };
  // Subscribed here, before the tasks start, so that no event between boot and task is missed.
  auto events = engine_->subscribe_with_state();
  needs.runtime->spawn_blocking([events = std::move(events), post]() mutable {
    analysis::forward_events(std::move(events), post);
  });
  needs.runtime->spawn_blocking(
      [engine = engine_, post, generation] { analysis::await_ready(*engine, post, generation); });
}

void EngineRoom::note_paths(const std::optional<fs::path>& executable,
                            const std::optional<fs::path>& model) {
  auto pair = std::make_pair(executable, model);
  if (paths_ && *paths_ == pair) return;
  if (paths_ && log_) log_->clear();
  paths_ = std::move(pair);
}

void EngineRoom::restart(const Needs& needs) {
  if (engine_) engine_->shutdown();
  stats_.reset();
  boot(needs);
}

namespace {
FailureReporting failure_reporting(const Needs& needs) {
  FailureReporting reporting;
  reporting.allowed = needs.settings.privacy.crash_reports.value_or(false);
  if (needs.getenv) {
    reporting.home = needs.getenv("HOME").value_or("");
  } else if (const char* h = std::getenv("HOME")) {
    reporting.home = h;
  }
  reporting.app_channel =
      needs.settings.engine.channel == settings::Channel::Beta ? "beta" : "stable";
  return reporting;
}
}  // namespace

void EngineRoom::report_failure(analysis::EngineFailure failure, const Needs& needs) const {
  AppStartupServices(needs, failure_reporting(needs)).send_engine_failure(std::move(failure));
}

bool EngineRoom::resolve_bundle_at_start(const fs::path& bundle, bool engine_needed,
                                         bool model_needed,
                                         const std::optional<provision::Machine>& machine,
                                         const Needs& needs) {
  if (needs.resolve_bundle) return needs.resolve_bundle(bundle, engine_needed, model_needed);
  analysis::StartupState state;
  state.machine = machine;
  state.bundle_tried = needs.settings.update.bundle_tried;
  state.channel_beta = needs.settings.engine.channel == settings::Channel::Beta;
  AppStartupServices services(needs, failure_reporting(needs));
  bool started = analysis::resolve_engine_at_start(state, services, bundle, engine_needed,
                                                   model_needed, needs.release_keys);
  needs.settings.update.bundle_tried = state.bundle_tried;
  bundle_attempt_ = std::move(state.attempt);
  install_origin_ = state.install_origin;
  return started;
}

// ---- Engine status ----------------------------------------------------------------------------

void EngineRoom::reject(std::string reason, const Needs& needs) {
  base::log::warn(ENGINE_TARGET, "the engine program is not used", {{"reason", reason}});
  if (engine_) engine_->shutdown();
  stats_.reset();
  engine_ = engine::NullEngine::create(reason);
  null_engine_ = true;
  no_engine_reason_ = reason;
  status_ = engine_status::Failed{std::move(reason), true};
  if (needs.engine_replaced) needs.engine_replaced();
}

std::string EngineRoom::not_katago_text() const {
  const std::string shown =
      engine_program_ ? base::text::replace_invalid_utf8(engine_program_->native()) : std::string();
  return i18n::tr("wizard-path-not-katago", {{"path", shown}});
}

void EngineRoom::on_ready(const Needs& needs) {
  // A program that answers the version question with no version number is not a KataGo.
  if (engine_ && !null_engine_) {
    if (auto v = engine_->version(); v && !analysis::reads_as_version(v->version)) {
      reject(not_katago_text(), needs);
      return;
    }
  }
  lifecycle_.on_state_changed(true);
  const bool was_ready = std::holds_alternative<engine_status::Ready>(status_);
  status_ = engine_status::Ready{};
  if (!was_ready && engine_ && !null_engine_) describe(needs);
  stats_.reset();
  // The fresh engine knows nothing: plan the board's position again (each ready report does).
  if (needs.plan_again) needs.plan_again();
}

void EngineRoom::on_restarting(const Needs& needs) {
  lifecycle_.on_restarted();
  std::string earlier;
  if (const auto* f = std::get_if<engine_status::Failed>(&status_)) earlier = f->text;
  if (const auto* r = std::get_if<engine_status::Restarting>(&status_)) earlier = r->earlier;
  status_ = engine_status::Restarting{std::move(earlier)};
  // A notice that arrives after the fresh engine is already answering says nothing new.
  refresh_status(needs);
}

void EngineRoom::on_died(const std::string& reason, const Needs& needs) {
  if (engine_ && !null_engine_ && !engine::is_dead(engine_->state()) &&
      !std::holds_alternative<engine_status::Restarting>(status_))
    status_ = engine_status::Failed{reason};
  refresh_status(needs);
}

void EngineRoom::refresh_status(const Needs& needs) {
  if (!engine_ || null_engine_) return;
  const bool was_ready = std::holds_alternative<engine_status::Ready>(status_);
  auto state = engine_->state();
  bool not_katago = false;
  std::visit(base::overloaded{
                 [&](const engine::state::Starting& s) {
                   if (std::holds_alternative<engine_status::Restarting>(status_)) return;
                   if (auto* f = std::get_if<engine_status::Failed>(&status_)) {
                     status_ = engine_status::Restarting{f->text};
                   } else {
                     status_ = engine_status::Starting{s.phase};
                   }
                 },
                 [&](const engine::state::Ready&) {
                   // A program whose version answer is no KataGo's is never shown as ready.
                   if (auto v = engine_->version(); v && !analysis::reads_as_version(v->version)) {
                     not_katago = true;
                     return;
                   }
                   status_ = engine_status::Ready{};
                 },
                 [&](const engine::state::Dead& d) {
                   status_ = engine_status::Failed{analysis::death_text(d)};
                 },
             },
             state);
  if (not_katago) {
    reject(not_katago_text(), needs);
    return;
  }
  if (!was_ready && std::holds_alternative<engine_status::Ready>(status_)) describe(needs);
}

void EngineRoom::describe(const Needs& needs) {
  // Where the engine in use comes from, for every crash report from now on.
  const auto installed =
      provision::install::installed_engines(provision::DataDirs{needs.data_root});
  std::optional<std::string> version;
  if (auto v = engine_->version()) version = v->version;
  description_ = analysis::engine_source(
      needs.settings.engine.channel == settings::Channel::Beta,
      needs.settings.engine.backend != settings::BackendChoice::Auto, engine_program_,
      launch_config_.executable.has_value(), installed, model_file_, std::move(version));
  analysis::crash_context::set_engine(*description_);
}

bool EngineRoom::takes_work() const {
  if (!engine_ || null_engine_) return false;
  return engine::is_ready(engine_->state());
}

bool EngineRoom::note_board_limit(std::string_view engine_error, const RefusedBoard& board,
                                  notices::Notices& notices) {
  const auto limit = analysis::board_limit_of(engine_error);
  if (!limit) return false;
  if (board.width <= *limit && board.height <= *limit) return false;
  if (board_limit_noticed_ != board.game) {
    board_limit_noticed_ = board.game;
    notices.warn(
        notices::message("files-board-too-large", {{"limit", std::to_string(*limit)},
                                                   {"width", std::to_string(board.width)},
                                                   {"height", std::to_string(board.height)}}));
  }
  return true;
}

// ---- Engine statistics ------------------------------------------------------------------------

bool EngineRoom::sample_stats(const Needs& needs) {
  namespace st = analysis::engine_stats;
  st::SampleSource source = needs.session_figures;
  source.counters = [this]() -> std::optional<st::Counters> {
    if (!engine_ || null_engine_) return std::nullopt;
    return engine_->stats();
  };
  source.memory = [this]() -> std::optional<std::uint64_t> {
    if (!engine_ || null_engine_) return std::nullopt;
    auto pid = engine_->pid();
    if (!pid) return std::nullopt;
    return process_memory(*pid);
  };
  // No wake-up here: the panels that show the samples ask for their own next frame 250 ms on (a
  // wake-up from every frame that samples would draw frames without end).
  return stats_.sample(needs.now(), source);
}

// ---- Background results -----------------------------------------------------------------------

bool EngineRoom::boot_timed_out(ue::EngineBootTimeout& t, const Needs& needs) {
  analysis::ResultStamp stamp{.kind = analysis::ResultKind::EngineBootFailed,
                              .generation = t.generation};
  analysis::CurrentState current;
  current.boot_generation = lifecycle_.boot_generation();
  // A report of an engine since put aside (its model or its answers named as wrong) says nothing
  // new.
  if (analysis::guard_result(stamp, current) != analysis::GuardVerdict::Current || null_engine_) {
    base::log::debug(ENGINE_TARGET,
                     fmt::format("boot report for a replaced engine ignored: {}", t.message));
    return true;
  }
  if (t.silent) {
    // Nothing at all on either stream: not a KataGo; it is ended and named.
    reject(not_katago_text(), needs);
    return true;
  }
  if (lifecycle_.on_boot_failed(t.message, t.generation).boot_failed_notice) {
    needs.notices.show_info(notices::message("files-engine-failed", {{"message", t.message}}));
    status_ = engine_status::Failed{t.message};
  }
  return true;
}

bool EngineRoom::handle_event(runtime::UiEvent& event, const Needs& needs) {
  return std::visit(
      base::overloaded{
          [&](ue::EngineDied& d) {
            base::log::warn(ENGINE_TARGET, "engine died", {{"reason", d.reason}});
            // An engine that dies on its model before it ever answered is not started again with
            // it: the model file is named, with the engine's words for what is wrong.
            if (engine_ && !null_engine_ && model_file_ && !engine_->version()) {
              if (auto why = analysis::model_failure_of(d.reason, model_file_->native())) {
                const std::string shown = base::text::replace_invalid_utf8(model_file_->native());
                reject(
                    i18n::tr("wizard-path-bad-model",
                             {{"path", shown}, {"reason", base::text::replace_invalid_utf8(*why)}}),
                    needs);
                return true;
              }
            }
            refresh_status(needs);
            return true;
          },
          [&](ue::EngineReady&) {
            // Status only: the re-planning follows the scheduler's own ready report, which comes
            // after its reset (poll_analysis), so no query of the fresh engine is thrown away.
            lifecycle_.on_state_changed(true);
            refresh_status(needs);
            return true;
          },
          [&](ue::EnginePhase& p) {
            if (!is_phase_name(p.line)) lifecycle_.on_progress(std::move(p.line));
            refresh_status(needs);
            return true;
          },
          [&](ue::EngineBootTimeout& t) { return boot_timed_out(t, needs); },
          [&](ue::EngineRestarting&) {
            on_restarting(needs);
            return true;
          },
          [&](ue::EngineResolved& r) {
            analysis::ResultStamp stamp{.kind = analysis::ResultKind::EngineResolved,
                                        .generation = r.generation};
            analysis::CurrentState current;
            current.resolution_generation = lifecycle_.resolution_generation();
            if (analysis::guard_result(stamp, current) == analysis::GuardVerdict::Current) {
              resolution_ = std::move(r.outcome);
            }
            return true;
          },
          [](auto&) { return false; },
      },
      event);
}

}  // namespace tavro::app::engine_room
