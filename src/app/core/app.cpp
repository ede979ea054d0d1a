#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "app/analysis/engine_death.h"
#include "app/board/board_state.h"
#include "app/core/core.h"
#include "app/core/core_access.h"
#include "app/core/dropped_event.h"
#include "app/core/input_handler.h"
#include "app/files/source_record.h"
#include "base/log.h"
#include "base/overloaded.h"
#include "describe/describe_errors.h"
#include "docking/experience.h"
#include "engine/model_info.h"
#include "engine/scheduler.h"
#include "i18n/localizer.h"
#include "platform/single_instance/single_instance.h"
#include "provision/gpu.h"
#include "provision/records.h"
#include "provision/signature.h"
#include "review/counting.h"
#include "runtime/asio.h"
#include "runtime/startup_helpers.h"
#include "services/release.h"

namespace tavro::app::core {

namespace fs = std::filesystem;
namespace ue = runtime::ui_event;

namespace {
constexpr std::string_view APP_TARGET = "tavro_app::app";

game::Game empty_game() {
  return game::Game::create(19, 19, game::RuleSet{game::RuleSetKind::Japanese}, 6.5);
}

std::optional<std::string> process_getenv(const char* name) {
  const char* v = std::getenv(name);
  if (!v) return std::nullopt;
  return std::string(v);
}
}  // namespace

// ---- Construction -----------------------------------------------------------------------------

std::unique_ptr<Core> Core::create_or_exit(startup::Startup startup, AppServices services) {
  auto app = create(std::move(startup), std::move(services));
  if (!app) TAVRO_FATAL("failed to start the background runtime");
  return std::move(*app);
}

std::expected<std::unique_ptr<Core>, std::string> Core::create(startup::Startup startup,
                                                               AppServices services) {
  std::unique_ptr<Core> app(new Core());
  Core& a = *app;
  a.services_ = std::move(services);
  // A frame asked for from any thread; none asked of a window that has no way.
  if (!a.services_.repaint) a.services_.repaint = [] {};
  if (!a.services_.repaint_now) a.services_.repaint_now = a.services_.repaint;
  a.documents_.set_file_dialogs(
      documents::FileDialogsState{.dialogs = a.services_.dialogs, .wake = a.services_.repaint});
  if (!a.services_.getenv) a.services_.getenv = process_getenv;
  a.preferences_.start(startup.settings);
  a.normal_mode_ = !startup.screenshots.has_value();
  review::install_territory_counter();

  // 1. The record of the command line. The documented scenes read it at once; a user's window
  // does not wait for it: the record follows when the load job hands it over (step 3), read
  // from before the window opened when the program's start offered that read.
  documents::StartupDocument opened;
  if (!a.normal_mode_) opened = documents::open_startup_paths(startup.sgf);
  for (const auto& n : opened.notices) {
    if (n.kind == NoticeKind::Error) documents::post(a.notice_board_.list(), n);
  }
  if (a.normal_mode_ && startup.sgf) a.documents_.await_command_line_record(startup.move);

  // 2. The background runtime.
  auto rt = runtime::build_background_runtime(a.services_.runtime_options);
  if (!rt) return std::unexpected(rt.error());
  a.runtime_ = std::move(*rt);

  // 3. The event channel; its wake-up asks the window to repaint.
  auto repaint = a.services_.repaint;
  auto [sender, receiver] = runtime::ui_channel([repaint] {
    if (repaint) repaint();
  });
  a.sender_ = std::move(sender);
  a.prompt_sender_ = runtime::UiEventSender{
      a.sender_.channel, std::make_shared<const runtime::Wake>(a.services_.repaint_now)};
  a.events_ = std::move(receiver);
  // The record of the command line goes to the load job as soon as it can post its result: it is
  // read while the rest is built and the first frame is drawn, as a record handed over is.
  if (a.documents_.command_line_record_pending() && startup.sgf)
    a.documents_.open_command_line_record(*startup.sgf, a.documents_needs());

  // 4. Later launches.
  if (a.normal_mode_) platform::single_instance::listen(a.sender_);

  // 6. The data folder.
  a.data_root_ = resolve_data_root(
      startup.data_dir,
      default_data_root(a.services_.getenv("XDG_DATA_HOME"), a.services_.getenv("HOME")));

  // 8. The engine's line record.
  a.engine_room_.create_log(a.services_.engine_log);

  // 9, 10. The engine, or the null engine with its notice.
  a.search_path_ = a.services_.getenv("PATH");
  a.engine_room_.boot(a.engine_needs());

  // 11. Server addresses, the credential store (probed in the background).
  if (a.normal_mode_) {
    a.server_bases_ = go_servers::server_base_addresses(true);
    a.probe_credentials();
  } else {
    a.server_bases_ = go_servers::server_base_addresses(false);
    a.credentials_ = std::make_shared<settings::MemorySecretStore>();
  }

  // 12. PATH again, kept for the engine set-up window.
  a.search_path_ = a.services_.getenv("PATH");

  // 13. Catalogue addresses: nothing can be fetched while the scenes are drawn.
  if (a.normal_mode_) {
    a.catalogue_url_ = services::updates::model_catalogue_url(a.settings().engine.catalogue_url);
  } else {
    a.catalogue_url_ = "http://127.0.0.1:9/models.json";
    a.manifest_url_ = "http://127.0.0.1:9/manifest.json";
  }
  // 14. The metered-network check is used in normal mode only.
  a.metered_check_ = a.normal_mode_;
  // 15. The training state, with no run.
  a.training_.start(a.training_needs());

  // 16. The restored state.
  a.build_app_state(startup, opened);

  // 17. The engine flow of the first frames; 18. the welcome screen.
  a.choose_engine_flow();
  if (a.normal_mode_ && !a.settings().ui.experience) {
    // Consent boxes start unticked while the user has not answered.
    a.questions_.show_welcome(true, a.settings());
  }
  // The stored training account, read once; never while the scenes are drawn, so no run starts.
  if (a.normal_mode_) a.training_.read_stored_account(a.training_needs());
  // The settings in force: the applied copy is the record the App was created with.
  a.start_settings_window(startup);
  // Work held for the first frame is the start's only: what is asked from now on goes at once.
  a.services_.after_first_frame = nullptr;
  return app;
}

void Core::probe_credentials() {
  std::unique_ptr<settings::SecretStore> primary =
      services_.keyring ? services_.keyring() : std::make_unique<settings::DesktopKeyring>();
  auto store = std::make_shared<settings::KeyringWithFallback>(std::move(primary));
  credentials_ = store;
  // A keyring that is slow or asks to be unlocked must not hold up the first frame: the probe
  // runs in the background once that frame is shown, and a failure there moves the store to
  // memory for this run.
  after_first_frame([runtime = runtime_.get(), store] {
    runtime->spawn_blocking([store] {
      auto r = store->lookup("tavro", "probe");
      if (!r)
        base::log::info("tavro_app::app", "credential store unusable; logins kept for this run");
    });
  });
}

void Core::after_first_frame(std::function<void()> work) {
  if (!services_.after_first_frame) return work();
  services_.after_first_frame([alive = std::weak_ptr(alive_), work = std::move(work)] {
    if (!alive.expired()) work();
  });
}

void Core::apply_budgets() {
  auto& sched = session().scheduler();
  auto budgets = budgets_from_settings(settings().engine, modes_.visit_multiplier());
  budgets.mode_search_threads = engine_room_.search_threads();
  sched.set_budgets(budgets);
  sched.set_query_options(query_options_from_settings(settings().engine.query_options));
}

void Core::build_app_state(startup::Startup& startup, documents::StartupDocument& opened) {
  // 1. Settings folder.
  settings_folder_ = startup.settings_path ? startup.settings_path->parent_path() : data_root_;
  if (settings_folder_.empty()) settings_folder_ = "tavro-data";
  // 2. Recent files.
  if (startup.sgf && opened.record) {
    std::error_code ec;
    auto absolute = fs::absolute(*startup.sgf, ec);
    remember_record(settings().ui, ec ? *startup.sgf : absolute);
  }
  // 3. The copies of unsaved work left by earlier runs, and this copy's own recovery store.
  {
    auto folder = data_root_ / "recovery";
    std::vector<files::FoundCopy> found;
    if (normal_mode_) found = files::recovery::scan(folder);
    auto started = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(std::max<std::int64_t>(unix_ms(), 0)));
    documents_.start_recovery(files::RecoveryStore::create(folder, started), std::move(found));
    instance_ = documents_.state().recovery->name();
  }
  // 5. Keymap (an unknown preset counts as katrain).
  preferences_.set_keymap(keymap::Keymap::from_settings(settings().keys));
  // 6. Settings warnings: one notice that names them as the settings' problems; the command-line
  // record's warnings follow in a notice of their own.
  {
    std::vector<std::string> clauses;
    for (const auto& w : startup.warnings) clauses.push_back(describe::settings_warning(w));
    if (auto joined = files::warnings_more(clauses))
      notice_board_.list().warn(
          notices::message("files-settings-problems", {{"warnings", *joined}}));
    if (auto joined = files::warnings_more(opened.warnings))
      notice_board_.list().warn(
          notices::message("files-read-with-warnings", {{"warnings", *joined}}));
  }
  // 7. What was opened, when the start-up document tells it.
  for (const auto& n : opened.notices) {
    if (n.kind != NoticeKind::Error) documents::post(notice_board_.list(), std::move(n));
  }
  // 8. Update leftovers, only by the copy that holds the data folder.
  if (normal_mode_) {
    data_lock_ = DataFolderLock::try_acquire(data_root_);
    // The installed copy's own leftovers (the desktop entry's install kind) go with the folder.
    if (services_.clean_up_updates && data_lock_.held()) {
      services_.clean_up_updates(data_root_);
    } else {
      clear_update_leftovers(data_root_, data_lock_);
    }
    // The temporaries of saves killed in an earlier run, in the data folder and its folders.
    if (data_lock_.held() && runtime_) {
      runtime_->spawn_blocking([root = data_root_] { remove_stale_data_temporaries(root); });
    }
  }
  // 9. The first update check.
  if (normal_mode_) {
    update_delay_ = first_update_delay(!engine_room_.no_engine_program(),
                                       settings().update.last_check, unix_ms() / 1000);
    updates_.start_checks(*update_delay_, updates_needs());
  }
  start_session(startup, opened);
  // 15. The followed players of the server cache, read in the background; the servers' state
  // starts when it arrives.
  servers_.load_sources(servers_needs());
  // The stored layout, the saved layouts and the pop-outs; one that cannot be read is kept.
  std::vector<std::string> layout_problems;
  layout_.read_at_start(settings().ui, layout_problems);
  for (auto& problem : layout_problems)
    notice_board_.list().warn(notices::words(std::move(problem)));
  // Without a clock of its own the history reads the steady clock (an empty one would throw at
  // the first edit).
  history() = services_.clock.steady ? game::History(game::History::Clock(services_.clock.steady))
                                     : game::History();
  // 19. A link on the command line goes to the link loader, as a handed-over one does.
  if (startup.link) questions_.requests_mut().link = startup.link;
}

// The scheduler over the engine in use: fed by the engine's events on the runtime unless the
// tests feed it (or there is no engine), and waking the window at once when the engine is left
// with nothing to search.
std::pair<engine::Scheduler, engine::UpdateReceiver> Core::make_scheduler() {
  std::pair<engine::Scheduler, engine::UpdateReceiver> sched =
      services_.detached_scheduler || !engine_room_.has_engine()
          ? engine::Scheduler::create_detached(engine_room_.engine())
          : engine::Scheduler::create(engine_room_.engine(), runtime::io_context(*runtime_));
  sched.first.set_idle_wake(services_.repaint_now);
  return sched;
}

// 11-13 of build_app_state: the analysis session over the scheduler with the opened record, at
// the requested move, and its first requests.
void Core::start_session(const startup::Startup& startup, documents::StartupDocument& opened) {
  std::pair<engine::Scheduler, engine::UpdateReceiver> sched = make_scheduler();
  engine_updates_ = std::move(sched.second);
  game::Game g = opened.record ? std::move(opened.record->game) : empty_game();
  session_room_.install(std::make_unique<session::AnalysisSession>(
      std::move(g), std::move(sched.first),
      preferences::config_from(settings(), engine::RunningMode::None)));
  apply_budgets();
  preferences_.mark_analysis_applied();
  if (const auto& model = engine_room_.model_file())
    session().set_model_name(engine_room::model_name_of(*model));
  static_cast<files::Document&>(document()) = std::move(opened.document);
  if (opened.record) {
    session().store() = std::move(opened.record->analysis);
    session_room_.source_record() = std::move(opened.record->source);
  }
  // The node of the requested move on the main line, else the main line's end.
  const auto& game = session().game();
  game::NodeKey start = game.line_end(game.root());
  if (startup.move) {
    if (auto at = game.node_at_move(game.root(), *startup.move)) start = *at;
  }
  session_room_.set_viewed_line_end(start);
  modes_.anchor_at(start);
  // The first analysis request: the board's position, and the line when that switch is on.
  // The line is armed before the plan, so that one plan asks for the position and the line: a
  // plan before it would send the position's full search only to end it for the quick one.
  if (session().config().analyze_line)
    session().planner().line_armed = session().planner().analyze_on_load;
  // The empty game the window shows while the command line's record is read asks for nothing.
  if (!documents_.state().command_line) request_initial_analysis(start);
}

void Core::request_initial_analysis(game::NodeKey node) {
  if (auto r = session().focus(node); !r) {
    base::log::warn(APP_TARGET, fmt::format("initial analysis request not sent: {}",
                                            engine::to_string(r.error())));
  }
}

void Core::choose_engine_flow() {
  if (!normal_mode_) {
    fetch_catalogues(true, false);
    engine_room_.set_flow(EngineFlow::CatalogueFetch);
    return;
  }
  const bool no_program = engine_room_.no_engine_program();
  if (engine_room_.model_file() && !no_program) {
    engine_room_.set_flow(engine_room_.has_engine() ? EngineFlow::Analysis
                                                    : EngineFlow::CatalogueFetch);
    fetch_catalogues(true, false);
    return;
  }
  auto bundle = runtime::bundled_dir(services_.program_path);
  bool fetch = !no_program;
  if (bundle) {
    if (services_.start_engine_install) {
      start_engine_install_ = services_.start_engine_install;
    } else {
      start_engine_install_ = [this](const engine_setup::InstallPlan& plan, bool licences,
                                     bool metered) {
        return start_shipped_install(plan, licences, metered);
      };
    }
    // The shipped builds are ranked for this computer's devices (read once, kept by the process).
    const provision::Machine machine =
        services_.detect_machine ? services_.detect_machine() : provision::gpu::machine();
    bool settled = engine_room_.resolve_bundle_at_start(
        *bundle, no_program, !engine_room_.model_file(), machine, engine_needs());
    fetch = fetch || settled;
  }
  if (fetch) {
    engine_room_.set_flow(EngineFlow::CatalogueFetch);
    fetch_catalogues(true, false);
  } else {
    engine_room_.set_flow(EngineFlow::EngineSetup);
    // No engine program and nothing shipped to set up: the First Run prompt offers one.
    if (services_.first_run_at_start) engine_window_.open_first_run(engine_window_needs());
  }
}

Core::Core() = default;

Core::~Core() {
  updates_.cancel_self_update();  // a release download under way gives up
  training_.drop();               // ends the contribute process and the idle watchers
  servers_.stop();                // server jobs waiting for their turn give up
  documents_.release_recovery(runtime_.get());
  events_.close();
  engine_room_.shutdown();
  session_room_.end();
  // The engine's event channel wakes its receivers through the runtime's executor when it closes,
  // so the engine goes before the runtime does.
  engine_room_.release();
  runtime_.reset();
}

std::chrono::steady_clock::time_point Core::now() const {
  return services_.clock.steady ? services_.clock.steady() : std::chrono::steady_clock::now();
}

std::int64_t Core::unix_ms() const {
  if (services_.clock.unix_ms) return services_.clock.unix_ms();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void Core::repaint() {
  ++repaints_;
  if (services_.repaint) services_.repaint();
}

void Core::warn_request_not_sent(const session::RequestError& e) {
  base::log::warn(APP_TARGET, fmt::format("analysis request not sent: {}", engine::to_string(e)));
}

// ---- Per frame --------------------------------------------------------------------------------

// The first frame gives the record of the command line a short while to arrive (its read started
// with the App), so that a record read in that time is what the first frame shows, rather than
// the empty game for a frame. A longer read arrives on a later frame. The wait is by the steady
// clock: an injected clock may stand still.
void Core::wait_for_command_line_record() {
  constexpr auto FIRST_FRAME_RECORD_WAIT = std::chrono::milliseconds(150);
  const auto until = std::chrono::steady_clock::now() + FIRST_FRAME_RECORD_WAIT;
  while (documents_.state().command_line && std::chrono::steady_clock::now() < until) {
    auto arrived = events_.drain();
    if (arrived.empty()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    for (auto& e : arrived) handle_event(std::move(e));
  }
}

void Core::logic() {
  ++frame_;
  begin_board_frame();
  preferences_.apply_settings_changes(preferences_needs());
  for (auto& e : events_.drain()) handle_event(std::move(e));
  if (frame_ == 1) wait_for_command_line_record();
  if (file_browser_.open() != nullptr) file_browser_.frame(file_browser_needs());
  training_.publish_feed(training_needs());
  // A link from the command line or a later launch goes through the Open from URL window.
  if (auto& link = questions_.requests_mut().link)
    documents_.open_link(*std::exchange(link, std::nullopt), documents_needs());
  documents_.take_save_answers(documents_needs());
  // A dialog's or a job's answer, left on its thread.
  (void)layout_.take_answers(layout_needs());
  serve_in_app_dialogs();
  documents_.url_paste_tick(documents_needs());
  auto polled = session().drain(engine_updates_);
  poll_analysis(polled);
  note_analysis_idle();
  session_room_.retry_line_requests();
  // The engine's move in a game against it; its edit keeps the layout's redo list in line.
  if (modes_.engine_tick(board_.active_tool().value_or(board::Tool::Play) == board::Tool::Play,
                         modes_needs()))
    trim_layout_redo(history(), layout_.history_mut());
  modes_.step_autoplay(modes_needs());
  modes_.advance(modes_needs());
  (void)questions_.reanalyze_tick(questions_needs());
  documents_.recovery_tick(documents_needs());
  training_.settle_pending_follow(training_needs());
  show_feedback(feedback_.tick(feedback_needs()));
  take_unserved_requests();
}

void Core::handle_event(runtime::UiEvent event) {
  if (engine_room_.handle_event(event, engine_needs())) return;
  if (engine_window_.handle_event(event, engine_window_needs())) return;
  std::visit(
      base::overloaded{
          [&](ue::SetupLaneOne& lane) {
            if (lane.lane_id == CATALOGUE_LANE) {
              updates_.handle_engine_catalogue(std::move(lane.outcome));
            } else if (lane.lane_id == MODEL_CATALOGUE_LANE) {
              updates_.handle_model_catalogue(lane.outcome, updates_needs());
            } else if (engine_window_.handle_lane(lane.lane_id, lane.outcome,
                                                  engine_window_needs())) {
            } else {
              drop_event("SetupLaneOne", DroppedEvent::UnknownLane);
            }
          },
          [&](ue::RecordSaved& saved) { documents_.saved(saved, documents_needs()); },
          [&](ue::RecordLoaded& loaded) { documents_.loaded(loaded, documents_needs()); },
          [&](ue::RecoveryLoaded& loaded) {
            documents_.recovery_loaded(loaded, documents_needs());
          },
          [&](ue::Pasted& pasted) { handle_pasted(pasted); },
          [&](ue::LinkLoaded& loaded) { documents_.link_loaded(loaded, documents_needs()); },
          [&](ue::SavedWithoutAnalysis& saved) {
            documents_.saved_without_analysis(saved, documents_needs());
          },
          [&](ue::GameCopied& copied) { handle_game_copied(copied); },
          [&](ue::SettingsSaved& saved) { handle_settings_saved(saved); },
          [&](ue::FeedbackGameWritten& written) { handle_feedback_game_written(written); },
          [&](ue::FolderListed& listed) {
            if (!file_browser_.folder_listed(listed, file_browser_needs()))
              drop_event("FolderListed", DroppedEvent::WindowClosed);
          },
          [&](ue::PreviewLoaded& loaded) {
            if (!file_browser_.preview_loaded(loaded, file_browser_needs()))
              drop_event("PreviewLoaded", DroppedEvent::WindowClosed);
          },
          [&](ue::LaunchReceived& received) { handle_launch(received.launch); },
          [&](ue::UpdateCheckDone& done) { updates_.handle_check(done, updates_needs()); },
          [&](ue::SelfUpdateProgress& progress) { updates_.handle_self_update_progress(progress); },
          [&](ue::SelfUpdateDone& done) {
            if (updates_.handle_self_update_done(done).quit)
              questions_.ask(questions::Questions::Ask::Quit);
          },
          [&](ue::Training& training) { training_.handle(training, training_needs()); },
          [&](ue::TranslationsSent& sent) { feedback_.translations_sent(sent, feedback_needs()); },
          [&](ue::ServerUpdate& update) {
            if (!servers_.handle(update, servers_needs()))
              drop_event("ServerUpdate", DroppedEvent::NoJobStarted);
          },
          [&](auto& other) {
            drop_event(runtime::event_name(runtime::UiEvent(std::move(other))),
                       DroppedEvent::NoJobStarted);
          },
      },
      event);
}

// A later start of the program handed its command line to this copy: open what it names and bring
// the window forward.
void Core::handle_launch(const runtime::Launch& launch) {
  base::log::info(APP_TARGET, "launch received", {{"request", runtime::to_string(launch)}});
  questions_.ask(questions::Questions::Ask::RaiseWindow);
  std::visit(base::overloaded{
                 [&](const runtime::Launch::Path& p) {
                   documents_.open_handed_over(p.path, documents_needs());
                 },
                 [&](const runtime::Launch::Link& l) { questions_.requests_mut().link = l.url; },
                 [&](const runtime::Launch::Show&) {},
             },
             launch.request);
}

void Core::note_analysis_idle() {
  const bool busy =
      session().scheduler().in_flight_count() > 0 || !session().planner().line_queue.empty();
  if (analysis_busy_ && !busy) {
    base::log::debug(APP_TARGET, "analysis idle",
                     {base::log::field("positions", static_cast<std::int64_t>(
                                                        session().store().analyses.size()))});
  }
  analysis_busy_ = busy;
}

void Core::poll_analysis(const session::PolledAnalysis& update) {
  if (update.engine_died) {
    // A death followed at once by a restart is seen here only through this report: it becomes the
    // reason the restarting status gives.
    engine_room_.on_died(*update.engine_died, engine_needs());
  }
  // Ended for answering nothing: said in a notice that outlasts the restart that follows.
  if (update.engine_silenced)
    notice_board_.list().warn(notices::message("wizard-engine-silent-restart"));
  if (update.engine_restarted) engine_room_.on_restarting(engine_needs());
  if (update.engine_ready) engine_room_.on_ready(engine_needs());
  bool line_failed = false;
  if (!update.query_errors.empty()) {
    const std::string dropped = engine::lag_message(0);
    const std::string_view dropped_lead = std::string_view(dropped).substr(0, dropped.find('('));
    const auto line = session().line();
    for (const auto& [node, text] : update.query_errors) {
      base::log::warn(APP_TARGET, fmt::format("analysis query failed: {}", text));
      // A board larger than the engine reads: said once for the game, and not asked again.
      const auto& g = session().game();
      if (engine_room_.note_board_limit(text, {document().id, g.width(), g.height()},
                                        notice_board_.list()))
        continue;
      // Any other refusal is said in the engine's own words (a komi it does not take, say), so
      // the user reads what is wrong; events this program dropped are no word of the engine's.
      if (!text.starts_with(dropped_lead))
        notice_board_.list().warn(notices::message("files-engine-refused", {{"reason", text}}));
      line_failed = line_failed || std::find(line.begin(), line.end(), node) != line.end();
    }
  }
  // A failed query of the viewed line is asked again once nothing is in flight.
  if (line_failed) session_room_.want_line_retry();
  for (const auto& text : update.variation_errors) {
    base::log::warn(APP_TARGET, fmt::format("variation query failed: {}", text));
  }
  // Query errors stop Whole Game and Find Alternatives; a settled search ends a deep mode.
  modes_.after_poll(update, modes_needs());
  if (!update.updated.empty()) {
    ++document().analysis_revision;
    document().analysis_changes.record(document().analysis_revision, update.updated);
    review_stale_ = true;
    document().view_changed = true;
    // Top up the quick pass over the line as answers come in.
    auto more = session().planner().line_pass(session().game(), session().kept_lookup());
    if (!more) warn_request_not_sent(more.error().second);
  }
  modes_.quiz_after_poll(update, modes_needs());
}

void Core::keep_work_for_next_start() {
  commit_pending_edits();
  if (documents_.keep_for_next_start(documents_needs())) {
    base::log::info(APP_TARGET, "the session ends: the unsaved game's recovery copy is kept");
  }
}

void Core::on_exit(bool session_end) {
  // No contribute process outlives the App: the run is dropped before the runtime winds down.
  training_.drop();
  runtime::runtime_block_on(
      *runtime_, session_end ? std::chrono::milliseconds(500) : std::chrono::milliseconds(5000));
  // A copy kept for the next start is already let go of; this deletes only one that is not.
  documents_.release_recovery(runtime_.get());
  engine_room_.shutdown();
  // A staged release goes in place of this copy once everything else has finished; not while
  // the session ends (it would start the program again into a closing desktop).
  if (!session_end) updates_.apply_at_exit(services_.arguments);
}

void Core::commit_pending_edits() {
  questions_.commit_game_info(questions_needs());
  panels::comment_editor::commit_pending(panels_.comment_editor, panels_needs());
  panels::node_props::flush(panels_.props_panel, panels_needs());
  session_room_.commit_comment_draft(session_needs());
}

// ---- Documents ---------------------------------------------------------------------------------

void Core::record_window_size(float width, float height) {
  auto& ui = settings().ui;
  if (ui.window_width != width || ui.window_height != height) {
    ui.window_width = width;
    ui.window_height = height;
  }
}

go_servers::Needs Core::servers_needs() {
  return go_servers::Needs{
      .runtime = *runtime_,
      .sender = sender_,
      .settings = settings(),
      .notices = notice_board_.list(),
      .now = [this] { return unix_seconds(); },
      .replace_question_pending = [this] { return documents_.state().pending.has_value(); },
      .open_record =
          [this](std::shared_ptr<files::OpenedRecord> record, files::incoming::Server server) {
            offer_game(std::move(record), std::move(server));
          },
      .data_root = data_root_,
      .normal_mode = normal_mode_,
      .client = {services_.servers_http, credentials_, server_bases_, normal_mode_},
  };
}

}  // namespace tavro::app::core
