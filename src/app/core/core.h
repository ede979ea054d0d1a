#pragma once
// app/core/core.h: the Core, what the App (app.h) wraps and the interface thread owns for the
// life of the process: the background runtime and its event channel, the facts of the start, and
// the rooms: the settings record and the keymap in force (app/preferences/preferences.h), the
// notices (app/notice_board/notice_board.h), the open game with its analysis session and undo
// (app/session/room.h), the analysis modes (app/modes/modes.h), the findings
// (app/findings/findings.h), the engine (app/engine_room/engine_room.h), the engine's install
// and its windows (app/engine_window/engine_window.h), updates (app/updates/updates.h), the Go
// servers (app/go_servers/go_servers.h), training (app/training/training.h), feedback
// (app/feedback/feedback.h), the layout (app/layout/layout.h), the board's tools
// (app/board/board.h), the panels' rules (app/panels/panels.h), the record files with links,
// pastes and drops (app/documents/documents.h), the file browser
// (app/file_browser/file_browser.h), the windows and questions (app/questions/questions.h) and
// the Settings window's settings in force and saved (app/settings_window/settings_window.h).
//
// Not for the interface: the shell holds the App, panels and windows read its view and push
// commands. This header is the application's own folder's and its headless harness's
// (core_access.h).
//
// Building it (`Core::create`) starts the background runtime and the event channel, opens the
// record of the command line, boots the engine or falls back to the null engine with the notice
// "wizard-no-engine-available", restores the remembered state and sends the first analysis
// request; it then chooses the first engine flow (analysis, the wizard's engine set-up, or a
// catalogue fetch).
//
// Each frame the App calls `logic()` (background events, engine answers, autoplay, the running
// mode) and hands commands to `apply()`, which routes a room's command to its room, and a row of
// the command table (app/actions/commands.h) or a documented scene to the room or rooms it is
// about (carry_out.h); an action goes through `perform()` (board context first, then the
// command). That is the Core's public face. Its own steps, which its command handlers and the
// helpers of this folder take, are private and listed once in `Inside` (core_access.h), the door
// the headless harness uses too. Nothing here draws; windows are flags and requests the GUI reads.
// Nothing here waits on background work, except `on_exit`.
//
//   auto app = TAVRO_TRY(app::Core::create(std::move(startup), std::move(services)));
//   app->perform(keymap::Action::StepForward);
//   app->logic();
#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/actions/commands.h"
#include "app/analysis/engine_lifecycle.h"
#include "app/analysis/engine_startup.h"
#include "app/analysis/engine_stats_text.h"
#include "app/analysis/launch_config.h"
#include "app/board/board.h"
#include "app/core/app_files.h"
#include "app/core/app_state.h"
#include "app/core/command.h"
#include "app/core/dropped_event.h"
#include "app/core/frame_state.h"
#include "app/core/services.h"
#include "app/core/startup_logic.h"
#include "app/core/view.h"
#include "app/core/windows_registry.h"
#include "app/documents/documents.h"
#include "app/engine_room/engine_room.h"
#include "app/engine_window/engine_window.h"
#include "app/feedback/feedback.h"
#include "app/file_browser/file_browser.h"
#include "app/files/browser.h"
#include "app/files/in_app_dialogs.h"
#include "app/forms/questions.h"
#include "app/forms/reanalyze.h"
#include "app/go_servers/go_servers.h"
#include "app/layout/layout.h"
#include "app/modes/modes.h"
#include "app/notice_board/notice_board.h"
#include "app/panels/panels.h"
#include "app/preferences/preferences.h"
#include "app/questions/questions.h"
#include "app/session/room.h"
#include "app/session/session.h"
#include "app/settings_window/settings_window.h"
#include "app/startup/startup.h"
#include "app/training/training.h"
#include "app/updates/updates.h"
#include "docking/history.h"
#include "docking/popout.h"
#include "docking/view_options.h"
#include "engine/null_engine.h"
#include "game/geometry.h"
#include "game/history.h"
#include "keymap/action.h"
#include "keymap/keymap.h"
#include "notices/notices.h"
#include "review/findings_filter.h"
#include "runtime/runtime.h"

namespace tavro::app::core {

template <class C>
void carry_out(Core& app, const C& c);  // app/core/carry_out.h

struct FrameInput;        // app/core/frame_input.h
struct FrameInputResult;  // app/core/frame_input.h

class Core {
 public:
  // Builds the App (steps of construction and restore); fails only when the background runtime
  // cannot start.
  static std::expected<std::unique_ptr<Core>, std::string> create(startup::Startup startup,
                                                                  AppServices services);
  // As create; a runtime that cannot start ends the program ("failed to start the background
  // runtime").
  static std::unique_ptr<Core> create_or_exit(startup::Startup startup, AppServices services);
  ~Core();
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  // ---- The App's read-only face (view.h) -------------------------------------------------------
  [[nodiscard]] const View& view() const { return view_; }

  // ---- Per frame ---------------------------------------------------------------------------
  // Background events, engine answers, autoplay and the running mode, in that order.
  void logic();
  void handle_event(runtime::UiEvent event);
  // One window's keyboard and clipboard events of this frame (app_input.cpp): Escape, undo and
  // redo ahead of the editors, keys bound to commands, region keys, pastes and Label text.
  FrameInputResult handle_frame_input(const FrameInput& input);

  // ---- Commands ----------------------------------------------------------------------------
  // What the interface asks, carried out now (carry_out.h says how, kind by kind): a room's
  // commands go to the room.
  void apply(const Command& command);
  // A command from any source: the board context first, then the command itself.
  void perform(keymap::Action action);

  // ---- Frame bookkeeping (app_frame.cpp, windows_pass.cpp) ----------------------------------
  // The window pass: every open auxiliary window and question, in the registry's order.
  void windows_ui(WindowRows& rows);
  // The board areas' late frame step, after the areas were drawn (the board-changed mark, the
  // position handed to the analysis).
  void board_bookkeeping();
  // The frame's step of the quit flow, before the windows are drawn.
  void quit_frame();
  // How long until the earliest deadline that wants a frame (autoplay, the quiz's next step, the
  // recovery copy, the feed throttle); taken, so each frame asks once.
  std::optional<std::chrono::milliseconds> take_repaint_delay();
  // The Close Window and Full Screen commands, for the frame; each is cleared when taken.
  bool take_close_window() { return questions_.take_close_window(); }
  bool take_fullscreen() { return questions_.take_fullscreen(); }
  // Whether a later launch asked for the window to come forward; the request is taken.
  bool take_raise_window() { return questions_.take_raise_window(); }
  // The window system asked to close the main window: true lets the close through now.
  bool window_close_requested();
  // The session ends: typed text is taken in and the recovery copy of unsaved work is written
  // now and kept for the next start (the exit no longer deletes it).
  void keep_work_for_next_start();
  // The exit path: waits (bounded) for pending file jobs and shuts the engine down; at the
  // session's end (`session_end`) it waits less and installs no staged update.
  void on_exit(bool session_end = false);

 private:
  // ---- The Core's steps (core_access.h) ----------------------------------------------------
  // What its command handlers (carry_out.h) and the helpers of this folder take, and what the
  // headless harness reaches past the commands with, through `Inside`.
  friend class Inside;

  // ---- Per frame ---------------------------------------------------------------------------
  // Applies what the engine reported (settle rule, stop rules, refresh flags).
  void poll_analysis(const session::PolledAnalysis& update);
  // Logs "analysis idle" when the last query sent has its answer (nothing in flight or queued).
  void note_analysis_idle();
  // ---- Frame bookkeeping (app_frame.cpp, windows_pass.cpp) ----------------------------------
  // The guess quiz's automatic step to the next move: due at `due`, none to cancel it.
  void set_quiz_advance(std::optional<std::chrono::steady_clock::time_point> due) {
    modes_.set_quiz_advance(due);
  }
  // Before the documented scenes: no popover, no notices, and the main-line node at index
  // min(length - 1, 37) selected.
  void prepare_scenes();

  // ---- Commands ----------------------------------------------------------------------------
  // A command of the updates room (app/updates/updates.h), as `apply` routes it there.
  void apply_updates(const updates::Command& command);
  std::optional<actions::AppCommand> apply_board_action(keymap::Action action);
  void run_command(const actions::AppCommand& command);

  // ---- Node selection and edits --------------------------------------------------------------
  // What the open game's room is handed for one call: the notices, whether an edit joins the
  // gesture's first step, and what follows a selection or an edit in the rest of the App
  // (app_session.cpp).
  session::Needs session_needs();
  // A command of the open game's room (app/session/room.h), as `apply` routes it there
  // (app_session.cpp).
  void apply_session(const session::Command& command);
  // What the board room is handed: the open game's room and its Needs, the notices, the
  // settings, the guess quiz's take of a click, the engine's colour (app_board.cpp).
  board::Needs board_needs();
  // Everything typed into the editors committed to the game: the Game Info form, the comment
  // editor, the node's properties, then the comment draft (the room's).
  void commit_pending_edits();

  // ---- Analysis modes (app_modes.cpp) --------------------------------------------------------
  // What the modes room is handed: the session, the notices, the settings, the engine's facts,
  // the clock, and the Core's steps it asks for (a node selected, the budgets put in force, the
  // re-analysis dropped, the engine's move played, a frame, the marks of new analysis).
  modes::Needs modes_needs();
  // A command of the modes room (app/modes/modes.h), as `apply` routes it there.
  void apply_modes(const modes::Command& command);
  // What the findings room is handed: the session, its document and the selection of a node
  // (app_findings.cpp).
  findings::Needs findings_needs();
  // A command of the findings room (app/findings/findings.h), as `apply` routes it there.
  void apply_findings(const findings::Command& command);

  // ---- Documents (app_files.cpp) ------------------------------------------------------------
  void apply_opened(files::OpenedRecord record, const files::IncomingGame& incoming);
  // A game built in memory, installed as opened from `path`.
  void load_game_into_view(OpenedRecord record);
  // ---- State -------------------------------------------------------------------------------
  [[nodiscard]] session::AnalysisSession& session() { return session_room_.analysis(); }
  [[nodiscard]] Document& document() { return session_room_.document(); }
  [[nodiscard]] game::History& history() { return session_room_.history(); }
  [[nodiscard]] docking::Windows& windows() { return layout_.windows_mut(); }
  [[nodiscard]] docking::BoardView& key_board_view();
  // The catalogue record itself, for the documented scenes and tests that stage catalogues.
  [[nodiscard]] updates::CatalogueRecord& catalogue() { return updates_.catalogue_mut(); }
  [[nodiscard]] runtime::BackgroundRuntime& runtime() { return *runtime_; }
  // The settings record in force (the preferences room's), for the Core's steps and the Needs it
  // hands the rooms.
  [[nodiscard]] settings::Settings& settings() { return preferences_.settings_mut(); }
  // ---- What the window reports -------------------------------------------------------------
  // The main window's inner size, kept for the next start.
  void record_window_size(float width, float height);
  // Edits the settings record in place (the settings window's changes); the frame's check then
  // applies what the analysis reads.
  template <class Edit>
  void change_settings(Edit&& edit) {
    preferences_.change_settings(std::forward<Edit>(edit));
  }

  // ---- Steps of the Core's own frame and flows, taken only by its members ---------------
  // The board areas' frame step at the start of the frame's logic (board_bookkeeping is the late
  // one).
  void begin_board_frame();
  // A launch handed over by a later start: opens its record, keeps its link, raises the window.
  void handle_launch(const runtime::Launch& launch);
  // The frame's step for the requests the dialog chain left to the in-app browser.
  void serve_in_app_dialogs();
  // ---- What the App's read-only face reads (view.h) ------------------------------------------
  friend class View;
  [[nodiscard]] bool window_open(WindowId id) const;
  [[nodiscard]] const FrameBookkeeping& frame_bookkeeping() const { return frame_book_; }
  // The engine room: the process, its status, its facts and its statistics.
  [[nodiscard]] const engine_room::EngineRoom& engine_room() const { return engine_room_; }
  // The engine window room: this computer's facts, the install flow and the job's last report.
  [[nodiscard]] const engine_window::EngineWindow& engine_window() const { return engine_window_; }
  [[nodiscard]] const std::optional<std::string>& comment_draft() const {
    return session_room_.comment_draft();
  }
  // The welcome screen, the quit flow, the small windows' forms, the windows' flags and requests.
  [[nodiscard]] const questions::Questions& questions() const { return questions_; }
  [[nodiscard]] const std::vector<files::FoundCopy>& recovery_offers() const {
    return documents_.state().found;
  }
  [[nodiscard]] const std::optional<files::RecoveryStore>& recovery_store() const {
    return documents_.state().recovery;
  }
  [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> repaint_due() const {
    return documents_.state().repaint_at;
  }
  // Seconds since the Unix epoch by the App's clock (0 before it).
  [[nodiscard]] std::int64_t unix_seconds() const {
    return std::max<std::int64_t>(unix_ms(), 0) / 1000;
  }
  [[nodiscard]] const game::Game& game() const { return session().game(); }
  [[nodiscard]] const session::AnalysisSession& session() const { return session_room_.analysis(); }
  [[nodiscard]] game::NodeKey current_node() const { return session().current(); }
  [[nodiscard]] const std::optional<game::NodeKey>& viewed_line_end() const {
    return session_room_.viewed_line_end();
  }
  [[nodiscard]] const settings::Settings& settings() const { return preferences_.settings(); }
  [[nodiscard]] const keymap::Keymap& keymap() const { return preferences_.keymap(); }
  [[nodiscard]] const Notices& notices() const { return notice_board_.list(); }
  [[nodiscard]] const Document& document() const { return session_room_.document(); }
  [[nodiscard]] const game::History& history() const { return session_room_.history(); }
  [[nodiscard]] const docking::LayoutHistory& layout_history() const { return layout_.history(); }
  [[nodiscard]] const docking::Windows& windows() const { return layout_.windows(); }
  // The view of the key board area (the board keyboard commands act on: the one under the
  // pointer, else the first drawn); the App's own record while no board area was drawn.
  [[nodiscard]] const docking::BoardView& board_view() const;
  [[nodiscard]] const std::filesystem::path& data_root() const { return data_root_; }
  [[nodiscard]] const std::filesystem::path& settings_folder() const { return settings_folder_; }
  [[nodiscard]] const std::string& catalogue_url() const { return catalogue_url_; }
  [[nodiscard]] const std::optional<std::string>& manifest_url() const { return manifest_url_; }
  [[nodiscard]] const std::vector<std::string>& server_bases() const { return server_bases_; }
  [[nodiscard]] bool normal_mode() const { return normal_mode_; }
  [[nodiscard]] std::optional<std::uint64_t> update_delay() const { return update_delay_; }
  [[nodiscard]] const std::optional<std::string>& search_path() const { return search_path_; }
  [[nodiscard]] const std::string& instance() const { return instance_; }
  [[nodiscard]] bool holds_data_folder() const { return data_lock_.held(); }
  [[nodiscard]] std::uint64_t repaints() const { return repaints_; }
  [[nodiscard]] std::uint64_t frame() const { return frame_; }
  // The App's clock (the injected one in tests).
  [[nodiscard]] std::chrono::steady_clock::time_point clock_now() const { return now(); }

  friend struct FrameInputHandler;  // app_input.cpp, app_paste.cpp
  // The command handlers (carry_out.h) are the Core's own steps, one a kind of command.
  template <class C>
  friend void carry_out(Core& app, const C& c);
  Core();
  void build_app_state(startup::Startup& startup, documents::StartupDocument& opened);
  void start_session(const startup::Startup& startup, documents::StartupDocument& opened);
  std::pair<engine::Scheduler, engine::UpdateReceiver> make_scheduler();
  // The first analysis request of the game the App starts on (a warning when it cannot be sent).
  void request_initial_analysis(game::NodeKey node);
  void wait_for_command_line_record();
  void choose_engine_flow();
  // ---- The engine room's side in the Core (app_engine.cpp) -----------------------------------
  // What the room is handed: the sender, the runtime, the notices, the settings, the data folder,
  // the program's services it uses, and what the session does when the engine changes.
  engine_room::Needs engine_needs();
  // A command of the engine room (app/engine_room/engine_room.h), as `apply` routes it there.
  void apply_engine(const engine_room::Command& command);
  // Boots the engine the settings give now, with the next boot generation; the board's node is
  // planned again once the fresh engine is ready.
  void restart_engine();
  void probe_credentials();
  // Runs `work` once the first frame is on the screen while the start holds work for it (at once
  // otherwise); an App gone before that frame runs none of it.
  void after_first_frame(std::function<void()> work);
  void apply_budgets();
  std::chrono::steady_clock::time_point now() const;
  std::int64_t unix_ms() const;
  void repaint();
  void warn_request_not_sent(const session::RequestError& e);
  docking::BoardView* key_board_leaf_view();
  void run_plain(actions::PlainCommand c);
  // The groups of run_plain (app_commands.cpp): true when the command is of the group.
  bool run_file_command(actions::PlainCommand c);
  bool run_analysis_command(actions::PlainCommand c);
  // app_results.cpp
  void handle_game_copied(runtime::ui_event::GameCopied& copied);
  void handle_settings_saved(const runtime::ui_event::SettingsSaved& saved);
  void handle_feedback_game_written(runtime::ui_event::FeedbackGameWritten& written);
  void drop_event(std::string_view name, DroppedEvent reason);
  void install_game(files::OpenedRecord record, files::Document document);
  void handle_pasted(runtime::ui_event::Pasted& pasted);
  // What the Go servers room needs of the App for one call (app.cpp).
  go_servers::Needs servers_needs();
  // What the training room needs of the App for one call (app_training.cpp).
  training::Needs training_needs();
  // ---- The feedback room's side in the Core (app_feedback.cpp) --------------------------------
  feedback::Needs feedback_needs();
  void apply_feedback(const feedback::Command& command);
  // The window flags a call of the room leaves: the report's window again, Help Translate.
  void show_feedback(const feedback::Shown& shown);
  // Help › Help Translate…: opens or closes the window (the first opening makes its model).
  void toggle_translate_window();
  // ---- The layout room's side in the Core (app_layout.cpp) ------------------------------------
  // What the room is handed: the settings, the notices, the runtime, the file dialogs, the
  // wake-up, the repaint and the clock, and the Core's steps an area's outcome asks for (a
  // settings edit, the Help window, the typed text committed, the undo kept linear, the engine's
  // gate, a command carried out) with the frame's number.
  layout::Needs layout_needs();
  void apply_layout(const layout::Command& command);
  // ---- The file browser room's side in the Core (app_file_browser.cpp) ------------------------
  file_browser::Needs file_browser_needs();
  void apply_file_browser(const file_browser::Command& command);
  // A pick for a picker: the record opened, the engine's program or a model taken.
  void take_browser_pick(const file_browser::Picked& picked);
  // ---- The documents room's side in the Core (app_documents.cpp) ------------------------------
  // What the room is handed: the senders, the runtime, the notices, the settings, the document,
  // the game, the clocks, the history and what the Core does for it (commits typed text,
  // installs an arrival).
  documents::Needs documents_needs();
  void apply_documents(const documents::Command& command);
  // Through the room: starts reading the record in the background (the newest load started is
  // the one applied), and applies an arrival now or parks it behind Replace this game?.
  void open_path(const std::filesystem::path& path);
  void offer_game(std::shared_ptr<files::OpenedRecord> record, files::IncomingGame incoming);
  // ---- The engine window room's side in the Core (app_engine_window.cpp) ----------------------
  // What the room is handed: the runtime, the sender, the notices, the settings, the engine room,
  // the catalogues, and the Core's steps it asks for (a restart, a catalogue fetch, the browser).
  engine_window::Needs engine_window_needs();
  // A command of the engine window room (app/engine_window/engine_window.h), as `apply` routes it.
  void apply_engine_window(const engine_window::Command& command);
  // The Engine & Model window just opened: the catalogues fetched again (not over the documented
  // scenes' samples) and the connection's metering asked (app_engine_window.cpp).
  void engine_setup_opened();
  // A job of the shipped engine or of an offered update ended (Ready, Failed or Canceled): the
  // failure reported, the next shipped build tried, or the shipped engine given up with its notice
  // and, when an engine was wanted, the First Run prompt (app_engine_window.cpp).
  void followed_install_ended(const install_flow::InstallFlow& flow);
  // Starts an install of the shipped engine through the set-up job (the start-up decision's and
  // the next shipped build's): the job id, or the refusal's code.
  std::expected<std::uint64_t, std::uint8_t> start_shipped_install(
      const engine_setup::InstallPlan& plan, bool licences_accepted, bool metered_confirmed);
  // ---- The updates room's side in the Core (app_updates.cpp) ---------------------------------
  // What the room is handed: the sender, the runtime, the notices, the settings, the clock, the
  // data folder and the program's services it uses.
  updates::Needs updates_needs();
  // Fetches the engine catalogue, the model catalogue or both again (through the room).
  void fetch_catalogues(bool engines, bool models);
  // Install… of the engine row: the offered build and model go to the set-up job as a download
  // from the Engine & Model window does; a refusal (metered, licence) says why in a notice.
  void install_engine_offer();
  // ---- The questions room's side in the Core (app_questions.cpp) -----------------------------
  // What the room is handed: the settings, the notices, and the Core's steps that touch the game,
  // the engine and the files.
  questions::Needs questions_needs();
  // A command of the questions room (app/questions/questions.h), as `apply` routes it there.
  void apply_questions(const questions::Command& command);
  // ---- The preferences room's side in the Core (app_preferences.cpp) -------------------------
  // What the room is handed when a change of the settings reaches the analysis: the session, its
  // document, the running mode, and the Core's steps that put the budgets in force and mark the
  // review report for a rebuild.
  preferences::Needs preferences_needs();
  // ---- The Settings window room's side in the Core (app_settings_window.cpp) -----------------
  // What the room is handed: the settings record, the clock, the runtime, and the Core's steps
  // that follow a changed setting (the update check's cells, the board's labels and look, the
  // keys, the analysis's settings) and keep the window's tab.
  settings_window::Needs settings_window_needs();
  // Once, when the App is built: the settings in force are the record the App was created with.
  void start_settings_window(const startup::Startup& startup);
  // ---- The panels room's side in the Core (app_panels.cpp) -----------------------------------
  // What the room's steps are handed: the open game's room, and the Core's steps that select a
  // node, apply an edit and warn.
  panels::Needs panels_needs();
  // A command of the panels room (app/panels/panels.h), as `apply` routes it there.
  void apply_panels(const panels::Command& command);
  void ask_repaint_at(std::chrono::steady_clock::time_point at);
  void take_unserved_requests();
  // A window's shell closed it: the questions room closes its own, Open from Server and the file
  // browser go back to their rooms.
  void set_window_closed(WindowId id);
  // The notice of a Restore defaults, with Undo.
  void post_settings_restored(window_outcome::SettingsRestored& restored);
  void apply_window_result(const WindowSpec& spec, WindowResult& result,
                           std::optional<WindowId>& keyboard);

  AppServices services_;
  std::unique_ptr<runtime::BackgroundRuntime> runtime_;
  runtime::UiEventSender sender_;
  // The same channel, its wake-up asking for a frame at once rather than at the pace of the jobs'
  // wake-ups: for what a user waits on, as the record they open.
  runtime::UiEventSender prompt_sender_;
  runtime::Receiver<runtime::UiEvent> events_;
  // The settings record and the keymap in force, and the analysis settings as last applied.
  preferences::Preferences preferences_;
  std::filesystem::path data_root_;
  std::filesystem::path settings_folder_;
  DataFolderLock data_lock_;
  std::string instance_;
  // The engine process with its log, status, facts and statistics.
  engine_room::EngineRoom engine_room_;
  // The engine room's way to start an install: the services' hook (a test's), else
  // start_shipped_install.
  std::function<std::expected<std::uint64_t, std::uint8_t>(const engine_setup::InstallPlan&, bool,
                                                           bool)>
      start_engine_install_;
  engine::UpdateReceiver engine_updates_;
  std::shared_ptr<settings::SecretStore> credentials_;
  std::vector<std::string> server_bases_;
  std::string catalogue_url_;
  std::optional<std::string> manifest_url_;
  bool metered_check_ = false;
  // Work the start holds for the first frame looks at it: an App gone before that frame starts
  // nothing of it.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  std::optional<std::string> search_path_;
  bool normal_mode_ = true;
  std::optional<std::uint64_t> update_delay_;

  // The open game: the analysis session, the document, the undo history, the comment draft and the
  // viewed line.
  session::Session session_room_;
  // The room's session, document and undo history, as the Core's own steps reach them.
  notice_board::NoticeBoard notice_board_;
  // The windows' areas and pop-outs, the layout's undo, the saved layouts and the layout dialogs.
  layout::Layout layout_;
  docking::BoardView board_view_;
  // The update check, the self-update, the catalogues and the engine offer.
  updates::Updates updates_;
  // This computer's facts, the engine's install and the First Run prompt.
  engine_window::EngineWindow engine_window_;
  // Report a Bug, Make a Suggestion and Help Translate.
  feedback::Feedback feedback_;
  // The welcome screen, the quit flow, Discard all analysis?, the small windows' forms, and the
  // auxiliary windows' flags and the frame's requests.
  questions::Questions questions_;
  // The settings as last applied and their save, and the theme the Settings window previews.
  settings_window::SettingsWindow settings_window_;
  // The panels whose rules the App carries out: the tree, the find bar, the Comment and
  // Properties panels, the coach.
  panels::Panels panels_;
  // The record files: loads, saves, the Replace this game? question, the recovery copy, links.
  documents::Documents documents_;
  // The in-app file browser: the open browser and its jobs.
  file_browser::FileBrowser file_browser_;
  // The engine's contribute mode, the live game the document follows and the training feed.
  training::Training training_;
  // The Go servers: their state over the cache of followed players, the Open from Server window.
  go_servers::GoServers servers_;
  // The board areas and the board's tools: the pointer's memories, the drags, the text box.
  board::Board board_;
  FrameBookkeeping frame_book_;
  // What the quit flow asks about, brought up to date by its refresh: unsaved edits or analysis.
  bool unsaved_for_quit_ = false;

  bool analysis_busy_ = false;

  // The analysis modes: the running mode, the visit limit, autoplay and the quiz's step.
  modes::Modes modes_;
  // The findings filter and the findings it keeps on the current line.
  findings::Findings findings_;
  bool review_stale_ = true;

  std::uint64_t repaints_ = 0;
  std::uint64_t frame_ = 0;
  View view_{*this};
};

}  // namespace tavro::app::core
