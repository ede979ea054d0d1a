// The engine side of the App: booting the engine from the tuned launch configuration and watching
// it (readiness, state changes, restarts, output lines), restarting it, the start-up decision over
// the components shipped beside the program, and the handling of every background result.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>

#include "app/analysis/engine_boot.h"
#include "app/analysis/engine_death.h"
#include "app/analysis/engine_startup.h"
#include "app/analysis/failure_report.h"
#include "app/analysis/result_guard.h"
#include "app/core/core.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "base/utf8.h"
#include "engine/model_info.h"
#include "i18n/localizer.h"
#include "provision/launch.h"
#include "provision/records.h"
#include "provision/signature.h"
#include "runtime/asio.h"

namespace tavro::app::core {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view TARGET = "tavro_app::app";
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
  AppStartupServices(const AppServices& services, FailureReporting reporting)
      : services_(services), reporting_(std::move(reporting)) {}
  std::expected<void, analysis::InstallRefusal> start_install(const analysis::InstallPlan& plan,
                                                              bool licences_accepted,
                                                              bool metered_confirmed) override {
    if (!services_.start_engine_install) return std::unexpected(analysis::InstallRefusal::Busy);
    auto r = services_.start_engine_install(plan, licences_accepted, metered_confirmed);
    if (!r) return std::unexpected(static_cast<analysis::InstallRefusal>(r.error()));
    job_ = *r;
    return {};
  }
  std::uint64_t setup_job() const override { return job_; }
  void send_engine_failure(analysis::EngineFailure failure) override {
    base::log::warn(ENGINE_TARGET,
                    fmt::format("engine failure report: {} ({})", failure.error, failure.stage));
    if (services_.engine_failure) {
      services_.engine_failure(std::move(failure));
    } else if (reporting_.allowed) {
      analysis::send_engine_failure(std::move(failure), reporting_.home, reporting_.app_channel);
    }
  }

 private:
  const AppServices& services_;
  FailureReporting reporting_;
  std::uint64_t job_ = 0;
};
}  // namespace

// ---- Launch -----------------------------------------------------------------------------------

std::expected<engine::LaunchSpec, std::string> engine_launch_spec(const EngineBoot& boot) {
  provision::EngineLaunchConfig config;
  config.overrides = boot.launch_options;
  config.executable = boot.program;
  config.model = boot.model;
  config.nn_cache_power_of_two = boot.cache_power;
  auto environment = provision::install::LaunchEnvironment::current();
  environment.path = boot.search_path;
  auto spec =
      provision::install::launch_spec(config, provision::DataDirs{boot.data_root}, environment);
  if (!spec) return std::unexpected(provision::to_string(spec.error()));
  return *spec;
}

std::expected<std::shared_ptr<engine::EngineHandle>, std::string> launch_engine_process(
    const EngineBoot& boot) {
  if (!boot.runtime) return std::unexpected(std::string("no background runtime"));
  auto spec = engine_launch_spec(boot);
  if (!spec) return std::unexpected(spec.error());
  engine::LaunchOptions options;
  options.log = boot.log;
  options.held = static_cast<bool>(boot.start_later);
  auto started = engine::Engine::launch(runtime::io_context(*boot.runtime), *spec, options);
  if (!started) return std::unexpected(engine::to_string(started.error()));
  // The engine's own start-up (a model read, its threads) runs on the cores the first frame is
  // drawn on, and that frame shows only that it is starting.
  if (options.held) {
    // Started at once (no frame to wait for), a process that does not start is this launch's
    // failure, as without the hold.
    struct Start {
      bool launching = true;
      std::optional<engine::SendResult> at_once;
    };
    auto start = std::make_shared<Start>();
    boot.start_later([held = std::weak_ptr<engine::Engine>(*started), start] {
      auto e = held.lock();
      if (!e) return;
      auto r = e->start_held();
      if (start->launching) start->at_once = std::move(r);
    });
    start->launching = false;
    if (start->at_once && !*start->at_once)
      return std::unexpected(engine::to_string(start->at_once->error()));
  }
  return std::shared_ptr<engine::EngineHandle>(*started);
}

void Core::boot_engine() {
  launch_config_ = analysis::launch_config(settings_.engine);
  const std::uint64_t generation = lifecycle_.begin_boot();
  auto fail = [&](std::string reason, bool path_problem) {
    no_engine_reason_ = reason;
    engine_ = engine::NullEngine::create(reason);
    null_engine_ = true;
    engine_status_ = engine_status::Failed{reason, path_problem};
  };
  no_engine_program_ = false;
  // A program or model the user named is used or named as wrong, never swapped for another found
  // elsewhere.
  if (const auto& own = launch_config_.executable; own && normal_mode_) {
    if (auto problem = program_problem(*own)) {
      engine_program_.reset();
      model_file_ = find_model_file(launch_config_.model, data_root_);
      note_engine_paths(engine_program_, model_file_);
      const std::string shown = base::text::replace_invalid_utf8(own->native());
      fail(i18n::tr(*problem == ProgramProblem::Missing ? "wizard-path-no-program"
                                                        : "wizard-path-not-runnable",
                    {{"path", shown}}),
           true);
      base::log::warn(TARGET, "the engine program named in the settings cannot run",
                      {{"path", shown}});
      return;
    }
  }
  if (const auto& own = launch_config_.model; own && normal_mode_ && model_missing(*own)) {
    engine_program_ = find_engine_program(launch_config_.executable, data_root_, search_path_);
    model_file_.reset();
    note_engine_paths(engine_program_, model_file_);
    const std::string shown = base::text::replace_invalid_utf8(own->native());
    fail(i18n::tr("wizard-path-no-model", {{"path", shown}}), true);
    base::log::warn(TARGET, "the model file named in the settings is not there", {{"path", shown}});
    return;
  }
  engine_program_ = find_engine_program(launch_config_.executable, data_root_, search_path_);
  model_file_ = find_model_file(launch_config_.model, data_root_);
  note_engine_paths(engine_program_, model_file_);
  auto fail_with = [&](const char* id) {
    fail(i18n::tr(id), false);
    std::get<engine_status::Failed>(engine_status_).text_id = id;
  };
  if (!normal_mode_) {
    fail_with("wizard-reason-no-program");
    return;
  }
  if (!engine_program_) {
    fail_with("wizard-reason-no-program");
    no_engine_program_ = true;
    return;
  }
  if (!model_file_) {
    fail_with("wizard-reason-no-model");
    return;
  }
  EngineBoot boot{runtime_.get(),
                  *engine_program_,
                  *model_file_,
                  data_root_,
                  engine_log_,
                  settings_.engine,
                  launch_config_.launch_options,
                  launch_config_.cache_power,
                  search_path_,
                  services_.after_first_frame};
  auto launched =
      services_.launch_engine ? services_.launch_engine(boot) : launch_engine_process(boot);
  if (!launched || !*launched) {
    const std::string why = launched ? std::string("engine did not start") : launched.error();
    fail(why, false);
    notices_.warn(notices::message("wizard-no-engine-available", {{"reason", why}}));
    return;
  }
  engine_ = *launched;
  null_engine_ = false;
  engine_status_ = engine_status::Starting{};
  base::log::info(
      TARGET, "engine started",
      {{"program", engine_program_->string()}, {"generation", std::to_string(generation)}});
  start_engine_watchers(generation);
}

void Core::start_engine_watchers(std::uint64_t generation) {
  // A scheduler that tests feed by hand has no engine events to watch.
  if (services_.detached_scheduler || !engine_ || null_engine_) return;
  auto sender = sender_;
  analysis::BootPost post = [sender](analysis::BootEvent e) {
    if (auto event = analysis::to_ui_event(std::move(e)))
      runtime::post_ui_event(sender, std::move(*event));
  };
  // Subscribed here, before the tasks start, so that no event between boot and task is missed.
  auto events = engine_->subscribe();
  runtime_->spawn_blocking([events = std::move(events), post]() mutable {
    analysis::forward_events(std::move(events), post);
  });
  runtime_->spawn_blocking(
      [engine = engine_, post, generation] { analysis::await_ready(*engine, post, generation); });
}

void Core::note_engine_paths(const std::optional<fs::path>& executable,
                             const std::optional<fs::path>& model) {
  auto pair = std::make_pair(executable, model);
  if (engine_paths_ && *engine_paths_ == pair) return;
  if (engine_paths_ && engine_log_) engine_log_->clear();
  engine_paths_ = std::move(pair);
}

void Core::restart_engine() {
  // The board's node stays current; the fresh engine plans it once it is ready.
  const auto keep = current_node();
  if (engine_) engine_->shutdown();
  engine_stats_.reset();
  boot_engine();
  std::pair<engine::Scheduler, engine::UpdateReceiver> sched = make_scheduler();
  session_->planner().replace_scheduler(std::move(sched.first));
  engine_updates_ = std::move(sched.second);
  apply_budgets();
  if (model_file_) session_->set_model_name(model_name_of(*model_file_));
  if (!session_->game().is_attached(keep)) return;
  // A detached scheduler sees no Ready of its own: plan at once (tests answer by hand).
  if (services_.detached_scheduler && !null_engine_) {
    if (auto r = session_->focus(keep); !r) warn_request_not_sent(r.error());
  }
}

bool Core::resolve_bundle_at_start(const fs::path& bundle, bool engine_needed, bool model_needed) {
  if (services_.resolve_bundle)
    return services_.resolve_bundle(bundle, engine_needed, model_needed);
  analysis::StartupState state;
  state.bundle_tried = settings_.update.bundle_tried;
  state.channel_beta = settings_.engine.channel == settings::Channel::Beta;
  FailureReporting reporting;
  reporting.allowed = settings_.privacy.crash_reports.value_or(false);
  if (services_.getenv) {
    reporting.home = services_.getenv("HOME").value_or("");
  } else if (const char* h = std::getenv("HOME")) {
    reporting.home = h;
  }
  reporting.app_channel = state.channel_beta ? "beta" : "stable";
  AppStartupServices services(services_, std::move(reporting));
  const auto& keys = services_.release_keys;
  bool started =
      analysis::resolve_engine_at_start(state, services, bundle, engine_needed, model_needed, keys);
  settings_.update.bundle_tried = state.bundle_tried;
  bundle_attempt_ = std::move(state.attempt);
  install_origin_ = state.install_origin;
  return started;
}

// ---- Engine status ----------------------------------------------------------------------------

void Core::reject_engine(std::string reason) {
  base::log::warn(ENGINE_TARGET, "the engine program is not used", {{"reason", reason}});
  if (engine_) engine_->shutdown();
  engine_stats_.reset();
  engine_ = engine::NullEngine::create(reason);
  null_engine_ = true;
  no_engine_reason_ = reason;
  engine_status_ = engine_status::Failed{std::move(reason), true};
  std::pair<engine::Scheduler, engine::UpdateReceiver> sched =
      engine::Scheduler::create_detached(engine_);
  session_->planner().replace_scheduler(std::move(sched.first));
  engine_updates_ = std::move(sched.second);
  apply_budgets();
}

std::string Core::not_katago_text() const {
  const std::string shown =
      engine_program_ ? base::text::replace_invalid_utf8(engine_program_->native()) : std::string();
  return i18n::tr("wizard-path-not-katago", {{"path", shown}});
}

void Core::on_engine_ready() {
  // A program that answers the version question with no version number is not a KataGo.
  if (engine_ && !null_engine_) {
    if (auto v = engine_->version(); v && !analysis::reads_as_version(v->version)) {
      reject_engine(not_katago_text());
      return;
    }
  }
  lifecycle_.on_state_changed(true);
  const bool was_ready = std::holds_alternative<engine_status::Ready>(engine_status_);
  engine_status_ = engine_status::Ready{};
  if (!was_ready && engine_ && !null_engine_) describe_engine();
  engine_stats_.reset();
  // The fresh engine knows nothing: plan the board's position again (each ready report does).
  if (auto r = session_->focus(current_node()); !r) warn_request_not_sent(r.error());
}

void Core::on_engine_restarting() {
  lifecycle_.on_restarted();
  std::string earlier;
  if (const auto* f = std::get_if<engine_status::Failed>(&engine_status_)) earlier = f->text;
  if (const auto* r = std::get_if<engine_status::Restarting>(&engine_status_)) earlier = r->earlier;
  engine_status_ = engine_status::Restarting{std::move(earlier)};
  // A notice that arrives after the fresh engine is already answering says nothing new.
  refresh_engine_status();
}

void Core::refresh_engine_status() {
  if (!engine_ || null_engine_) return;
  const bool was_ready = std::holds_alternative<engine_status::Ready>(engine_status_);
  auto state = engine_->state();
  bool not_katago = false;
  std::visit(base::overloaded{
                 [&](const engine::state::Starting& s) {
                   if (std::holds_alternative<engine_status::Restarting>(engine_status_)) return;
                   if (auto* f = std::get_if<engine_status::Failed>(&engine_status_)) {
                     engine_status_ = engine_status::Restarting{f->text};
                   } else {
                     engine_status_ = engine_status::Starting{s.phase};
                   }
                 },
                 [&](const engine::state::Ready&) {
                   // A program whose version answer is no KataGo's is never shown as ready.
                   if (auto v = engine_->version(); v && !analysis::reads_as_version(v->version)) {
                     not_katago = true;
                     return;
                   }
                   engine_status_ = engine_status::Ready{};
                 },
                 [&](const engine::state::Dead& d) {
                   engine_status_ = engine_status::Failed{analysis::death_text(d)};
                 },
             },
             state);
  if (not_katago) {
    reject_engine(not_katago_text());
    return;
  }
  if (!was_ready && std::holds_alternative<engine_status::Ready>(engine_status_)) describe_engine();
}

void Core::describe_engine() {
  // Where the engine in use comes from, for every crash report from now on.
  const auto installed = provision::install::installed_engines(provision::DataDirs{data_root_});
  std::optional<std::string> version;
  if (auto v = engine_->version()) version = v->version;
  engine_description_ = analysis::engine_source(
      settings_.engine.channel == settings::Channel::Beta,
      settings_.engine.backend != settings::BackendChoice::Auto, engine_program_,
      launch_config_.executable.has_value(), installed, model_file_, std::move(version));
  analysis::crash_context::set_engine(*engine_description_);
}

bool Core::engine_takes_work() const {
  if (!engine_ || null_engine_) return false;
  return engine::is_ready(engine_->state());
}

// ---- Engine statistics ------------------------------------------------------------------------

bool Core::sample_engine_stats() {
  namespace st = analysis::engine_stats;
  st::SampleSource source;
  source.in_flight = [this] {
    return static_cast<std::uint64_t>(session_->scheduler().in_flight_count());
  };
  source.counters = [this]() -> std::optional<st::Counters> {
    if (!engine_ || null_engine_) return std::nullopt;
    return engine_->stats();
  };
  source.visits = [this] { return session_->stored_visits(); };
  source.work_left = [this] { return session_->work_left(); };
  source.positions = [this] {
    return static_cast<std::uint64_t>(session_->scheduler().in_flight_list().size());
  };
  source.memory = [this]() -> std::optional<std::uint64_t> {
    if (!engine_ || null_engine_) return std::nullopt;
    auto pid = engine_->pid();
    if (!pid) return std::nullopt;
    return process_memory(*pid);
  };
  // No wake-up here: the panels that show the samples ask for their own next frame 250 ms on (a
  // wake-up from every frame that samples would draw frames without end).
  return engine_stats_.sample(now(), source);
}

analysis::engine_stats::StatsView Core::engine_stats_view() const {
  analysis::engine_stats::StatsView view;
  view.state = std::visit(
      base::overloaded{
          [](const engine_status::Ready&) { return i18n::tr("board-stats-state-ready"); },
          [](const engine_status::Starting& s) { return std::string(engine::to_string(s.phase)); },
          [](const engine_status::Restarting&) { return std::string("restarting"); },
          [](const engine_status::Failed& f) { return f.text_id ? i18n::tr(*f.text_id) : f.text; },
      },
      engine_status_);
  if (engine_ && !null_engine_) {
    if (auto v = engine_->version()) {
      view.version = v->version;
      view.build_hash = v->git_hash;
    }
    view.restarts = engine_->restarts();
    if (model_file_) view.model = session_->model_name();
  }
  view.report_interval = session_->scheduler().budgets().report_every;
  return view;
}

// ---- Background results -----------------------------------------------------------------------

bool Core::handle_engine_event(runtime::UiEvent& event) {
  return std::visit(
      base::overloaded{
          [&](ue::EngineDied& d) {
            base::log::warn(ENGINE_TARGET, "engine died", {{"reason", d.reason}});
            // An engine that dies on its model before it ever answered is not started again with
            // it: the model file is named, with the engine's words for what is wrong.
            if (engine_ && !null_engine_ && model_file_ && !engine_->version()) {
              if (auto why = analysis::model_failure_of(d.reason, model_file_->native())) {
                const std::string shown = base::text::replace_invalid_utf8(model_file_->native());
                reject_engine(i18n::tr(
                    "wizard-path-bad-model",
                    {{"path", shown}, {"reason", base::text::replace_invalid_utf8(*why)}}));
                return true;
              }
            }
            refresh_engine_status();
            return true;
          },
          [&](ue::EngineReady&) {
            // Status only: the re-planning follows the scheduler's own ready report, which comes
            // after its reset (poll_analysis), so no query of the fresh engine is thrown away.
            lifecycle_.on_state_changed(true);
            refresh_engine_status();
            return true;
          },
          [&](ue::EnginePhase& p) {
            if (!is_phase_name(p.line)) lifecycle_.on_progress(std::move(p.line));
            refresh_engine_status();
            return true;
          },
          [&](ue::EngineBootTimeout& t) {
            analysis::ResultStamp stamp{.kind = analysis::ResultKind::EngineBootFailed,
                                        .generation = t.generation};
            analysis::CurrentState current;
            current.boot_generation = lifecycle_.boot_generation();
            // A report of an engine since put aside (its model or its answers named as wrong)
            // says nothing new.
            if (analysis::guard_result(stamp, current) != analysis::GuardVerdict::Current ||
                null_engine_) {
              base::log::debug(
                  ENGINE_TARGET,
                  fmt::format("boot report for a replaced engine ignored: {}", t.message));
              return true;
            }
            if (t.silent) {
              // Nothing at all on either stream: not a KataGo; it is ended and named.
              reject_engine(not_katago_text());
              return true;
            }
            if (lifecycle_.on_boot_failed(t.message, t.generation).boot_failed_notice) {
              notices_.show_info(notices::message("files-engine-failed", {{"message", t.message}}));
              engine_status_ = engine_status::Failed{t.message};
            }
            return true;
          },
          [&](ue::EngineRestarting&) {
            on_engine_restarting();
            return true;
          },
          [&](ue::EngineResolved& r) {
            analysis::ResultStamp stamp{.kind = analysis::ResultKind::EngineResolved,
                                        .generation = r.generation};
            analysis::CurrentState current;
            current.resolution_generation = lifecycle_.resolution_generation();
            if (analysis::guard_result(stamp, current) == analysis::GuardVerdict::Current) {
              engine_resolution_ = std::move(r.outcome);
            }
            return true;
          },
          [](auto&) { return false; },
      },
      event);
}

}  // namespace tavro::app::core
