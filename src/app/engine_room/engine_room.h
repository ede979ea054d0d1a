#pragma once
// app/engine_room/engine_room.h: the engine room of the App: the engine process the analysis runs
// on (or the null engine in its place) with its log, where its program and model were found, the
// tuned launch, its status as the interface shows it, its boot and resolution generations, the
// start-up decision over the components shipped beside the program, where the engine in use comes
// from, and its statistics. One class owns all of it (`EngineRoom`); the Core keeps it, routes the
// room's commands and the engine's events to it and hands it what it needs of the rest (`Needs`)
// at each call.
//
// The analysis session and its scheduler stay with the Core: when the engine changes under them
// (another program rejected, the fresh engine ready) the room says so through `Needs`.
//
//   sink.push(app::engine_room::RestartEngine{});
//   sink.push(app::engine_room::RunStatusAction{app::engine_room::StatusAction::UseCpu});
//   if (view.engine_room().has_engine()) ...
#include <chrono>
#include <cstdint>
#include <deque>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/analysis/engine_lifecycle.h"
#include "app/analysis/engine_startup.h"
#include "app/analysis/engine_stats.h"
#include "app/analysis/engine_stats_text.h"
#include "app/analysis/failure_report.h"
#include "app/analysis/launch_config.h"
#include "app/engine_room/engine_status.h"
#include "app/engine_room/status_action.h"
#include "engine/log.h"
#include "engine/process.h"
#include "keymap/action.h"
#include "notices/notices.h"
#include "provision/signature.h"
#include "runtime/runtime.h"
#include "settings/settings.h"

namespace tavro::app::engine_room {

struct EngineBoot {
  runtime::BackgroundRuntime* runtime = nullptr;
  std::filesystem::path program;
  std::filesystem::path model;
  std::filesystem::path data_root;
  std::shared_ptr<engine::EngineLog> log;
  settings::EngineSection engine;
  // The tuned launch: the user's engine options in key order and the cache's power of two.
  std::vector<std::pair<std::string, std::string>> launch_options;
  std::optional<std::uint32_t> cache_power;
  std::optional<std::string> search_path;  // PATH as the App captured it
  // Set while the App is built: the process is started by the work handed to it (once the first
  // frame is on the screen), not at once. The engine is starting meanwhile.
  std::function<void(std::function<void()>)> start_later;
};
// Starts the engine; the error is the reason shown in "wizard-no-engine-available".
using EngineLauncher =
    std::function<std::expected<std::shared_ptr<engine::EngineHandle>, std::string>(
        const EngineBoot&)>;

// How the engine process of the program and model is started: `analysis -config
// <data>/configs/analysis.cfg -model <model>`, the configuration written when missing.
std::expected<engine::LaunchSpec, std::string> engine_launch_spec(const EngineBoot& boot);
// That process, started.
std::expected<std::shared_ptr<engine::EngineHandle>, std::string> launch_engine_process(
    const EngineBoot& boot);

// ---- Where the engine's program and model are (engine_paths.cpp) ----
// A regular file (links followed) that its owner, group or others may execute.
bool is_regular_executable(const std::filesystem::path& path);

// What keeps a program the user named from running: nothing there (no such file, a folder on the
// way missing, a name too long), or something that is not a program that can be run (a folder, a
// file without execute permission, a loop of links).
enum class ProgramProblem : std::uint8_t { Missing, NotRunnable };
std::optional<ProgramProblem> program_problem(const std::filesystem::path& path);
// The same for a model file the user named: none when it is a regular file (links followed).
bool model_missing(const std::filesystem::path& path);

// The model's name as its file's header gives it (a file is often named just "model.bin.gz"), else
// the file name before its first ".".
std::string model_name_of(const std::filesystem::path& model);
// A path as a message shows it: bytes that are no UTF-8 replaced, and one too long to read (a path
// pasted twice, a runaway script's) kept to its start and its end around "…", whole characters.
std::string path_in_message(const std::filesystem::path& path);

// The engine program to run: the configured one when it is a regular executable; else the best
// installed build under the data folder; else "katago" in the absolute folders of `path_env`
// (relative and empty entries are skipped, so nothing runs from the current folder), then in
// /opt/homebrew/bin and /usr/local/bin; only regular executables count.
std::optional<std::filesystem::path> find_engine_program(
    const std::optional<std::filesystem::path>& configured, const std::filesystem::path& data_root,
    const std::optional<std::string>& path_env);

// The model file to start with: the configured one when it is a regular file, else the newest
// installed model; none without either.
std::optional<std::filesystem::path> find_model_file(
    const std::optional<std::filesystem::path>& configured, const std::filesystem::path& data_root);

// A warning that the command needs an engine and none is set up, with the way to set one up.
void say_no_engine(notices::Notices& notices, keymap::Action command);

// ---- the room's commands ----
// Boots the engine the settings give now, with the next boot generation; the board's node is
// planned again once the fresh engine is ready.
struct RestartEngine {};
// A new resolution of the engine in use: a result of an earlier one arrives as stale.
struct BeginResolution {};
// A button of the engine's status (status_action.h).
struct RunStatusAction {
  StatusAction action = StatusAction::Retry;
};
// Engine Stats: a sample when one is due (at most every 250 ms).
struct SampleEngineStats {};

// The room's commands, as the Core hands them over.
using Command = std::variant<RestartEngine, BeginResolution, RunStatusAction, SampleEngineStats>;

// What the room needs of the rest of the App, built by the Core for each call.
struct Needs {
  const runtime::UiEventSender& sender;
  runtime::BackgroundRuntime* runtime = nullptr;
  notices::Notices& notices;
  settings::Settings& settings;
  const std::filesystem::path& data_root;
  const std::optional<std::string>& search_path;  // PATH as the App captured it
  bool normal_mode = true;
  // The program's services the room uses (services.h says what each does).
  const EngineLauncher& launch_engine;  // empty: launch_engine_process
  bool detached_scheduler = false;      // true: nobody reads engine events; tests feed them
  const std::function<void(std::function<void()>)>& after_first_frame;
  const std::function<bool(const std::filesystem::path&, bool, bool)>& resolve_bundle;
  const std::function<std::expected<std::uint64_t, std::uint8_t>(const engine_setup::InstallPlan&,
                                                                 bool, bool)>& start_engine_install;
  const std::function<void(analysis::EngineFailure)>& engine_failure;
  const std::function<std::optional<std::string>(const char*)>& getenv;
  const std::vector<provision::manifest::PublicKey>& release_keys;
  // The null engine took the program's place: the session's scheduler goes over it, detached.
  std::function<void()> engine_replaced;
  // The engine is ready: the board's position is planned again (the fresh engine knows nothing).
  std::function<void()> plan_again;
  // What the status's buttons ask of the rest: the room's own restart as the Core carries it out
  // (with a fresh scheduler over the fresh engine), an edit of the settings, the Engine & Model
  // window opened on a tab (one open stays), training switched on or off.
  std::function<void()> restart_engine;
  std::function<void(const std::function<void(settings::Settings&)>&)> change_settings;
  std::function<void(std::uint8_t tab)> open_engine_setup;
  std::function<void(bool on)> switch_training;
  // The App's clock, and the session's figures the statistics sample (what is in flight, the
  // visits, the work left, the positions); the room fills in the engine's own.
  std::function<std::chrono::steady_clock::time_point()> now;
  analysis::engine_stats::SampleSource session_figures;
};

// What a board that an engine refused is: its game, and its size.
struct RefusedBoard {
  std::uint64_t game = 0;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

class EngineRoom {
 public:
  // ---- the process ----
  // The engine's line record (the one given, or a fresh one), made once before the first boot.
  void create_log(std::shared_ptr<engine::EngineLog> given = nullptr) {
    log_ = given ? std::move(given) : engine::EngineLog::create();
  }
  // Boots the engine the settings give now, with the next boot generation, or puts the null
  // engine in its place with the status saying why.
  void boot(const Needs& needs);
  // The running engine ends, the statistics start afresh and the engine the settings give now
  // boots (the Core then puts a fresh scheduler over it).
  void restart(const Needs& needs);
  // The running program is ended and not used (it does not answer as KataGo does): the null
  // engine takes its place and the status names the program with `reason`.
  void reject(std::string reason, const Needs& needs);
  [[nodiscard]] std::string not_katago_text() const;
  // The exit path and the App's end: the process is asked to end; then let go of.
  void shutdown() {
    if (engine_) engine_->shutdown();
  }
  void release() { engine_.reset(); }
  // ---- the status ----
  // The scheduler's ready report: the status says ready and the board is planned again.
  void on_ready(const Needs& needs);
  // The engine's own restart notice: the status says restarting until the engine is ready.
  void on_restarting(const Needs& needs);
  // The scheduler saw the engine die: a death followed at once by a restart becomes the reason
  // the restarting status gives.
  void on_died(const std::string& reason, const Needs& needs);
  void refresh_status(const Needs& needs);
  // Variants of the engine and its start-up (0-3, 10, 32); false for every other event.
  bool handle_event(runtime::UiEvent& event, const Needs& needs);
  // An engine error that refuses the board's size: noted (a warning once per game); false for
  // any other error.
  bool note_board_limit(std::string_view engine_error, const RefusedBoard& board,
                        notices::Notices& notices);
  std::uint64_t begin_resolution() { return lifecycle_.begin_resolution(); }
  // ---- the start ----
  // The start-up decision over the components shipped in `bundle`, the shipped builds ranked for
  // `machine` (none: no build is chosen); answers whether it settled the engine.
  bool resolve_bundle_at_start(const std::filesystem::path& bundle, bool engine_needed,
                               bool model_needed, const std::optional<provision::Machine>& machine,
                               const Needs& needs);
  // The shipped engine's install under way and the install the App follows: the result handler
  // moves on to the next shipped build or drops them.
  std::optional<analysis::BundleAttempt>& bundle_attempt_mut() { return bundle_attempt_; }
  std::optional<analysis::InstallOrigin>& install_origin_mut() { return install_origin_; }
  // An engine failure report: logged, and handed to the test's hook or, when the user allows
  // crash reports, to the crash-report service.
  void report_failure(analysis::EngineFailure failure, const Needs& needs) const;
  void set_flow(EngineFlow flow) { flow_ = flow; }
  // ---- the statistics ----
  // A sample when one is due by the App's clock (at most every 250 ms): the session's figures
  // from `needs`, the engine's own (its counters and its process's memory) filled in by the room.
  // The history starts afresh with every engine process.
  bool sample_stats(const Needs& needs);

  // ---- what the interface reads ----
  // The engine's shared log (its output and the program's notes about it).
  [[nodiscard]] const std::shared_ptr<engine::EngineLog>& log() const { return log_; }
  [[nodiscard]] const std::shared_ptr<engine::EngineHandle>& engine() const { return engine_; }
  [[nodiscard]] bool has_engine() const { return !null_engine_; }
  [[nodiscard]] bool no_engine_program() const { return no_engine_program_; }
  [[nodiscard]] const std::optional<std::filesystem::path>& engine_program() const {
    return engine_program_;
  }
  // The search threads the running engine's configuration gives one position (the continuous
  // mode asks for as many).
  [[nodiscard]] std::uint32_t search_threads() const { return search_threads_; }
  [[nodiscard]] const std::optional<std::filesystem::path>& model_file() const {
    return model_file_;
  }
  [[nodiscard]] EngineFlow flow() const { return flow_; }
  [[nodiscard]] const EngineStatus& status() const { return status_; }
  // The newest 20 lines the engine wrote while starting, oldest first.
  [[nodiscard]] const std::deque<std::string>& start_lines() const {
    return lifecycle_.start_lines();
  }
  [[nodiscard]] std::uint64_t boot_generation() const { return lifecycle_.boot_generation(); }
  [[nodiscard]] std::uint64_t resolution_generation() const {
    return lifecycle_.resolution_generation();
  }
  [[nodiscard]] const analysis::EngineLaunchConfig& launch_config() const { return launch_config_; }
  // The newest resolution of the engine in use (its generation was the App's at the time).
  [[nodiscard]] const std::optional<runtime::Outcome<std::string>>& resolution() const {
    return resolution_;
  }
  [[nodiscard]] const std::optional<analysis::BundleAttempt>& bundle_attempt() const {
    return bundle_attempt_;
  }
  [[nodiscard]] const std::optional<analysis::InstallOrigin>& install_origin() const {
    return install_origin_;
  }
  // Where the engine in use comes from, worked out when it became ready (also the crash reports').
  [[nodiscard]] const std::optional<analysis::EngineDescription>& description() const {
    return description_;
  }
  [[nodiscard]] const analysis::engine_stats::EngineStats& stats() const { return stats_; }
  // Whether queries can be sent now: false while the engine is starting or restarting.
  [[nodiscard]] bool takes_work() const;

 private:
  void start_watchers(std::uint64_t generation, const Needs& needs);
  void note_paths(const std::optional<std::filesystem::path>& executable,
                  const std::optional<std::filesystem::path>& model);
  void describe(const Needs& needs);
  void fail(std::string reason, bool path_problem);
  bool boot_timed_out(runtime::ui_event::EngineBootTimeout& t, const Needs& needs);

  std::shared_ptr<engine::EngineLog> log_;
  std::shared_ptr<engine::EngineHandle> engine_;
  bool null_engine_ = true;
  // The game for which the engine's refusal of a board larger than it reads was said.
  std::optional<std::uint64_t> board_limit_noticed_;
  std::string no_engine_reason_;
  bool no_engine_program_ = false;
  std::optional<std::filesystem::path> engine_program_;
  std::optional<std::filesystem::path> model_file_;
  std::uint32_t search_threads_ = 32;
  EngineFlow flow_ = EngineFlow::Analysis;
  EngineStatus status_ = engine_status::Failed{};
  analysis::EngineLifecycle lifecycle_;
  analysis::EngineLaunchConfig launch_config_;
  std::optional<
      std::pair<std::optional<std::filesystem::path>, std::optional<std::filesystem::path>>>
      paths_;
  std::optional<runtime::Outcome<std::string>> resolution_;
  std::optional<analysis::BundleAttempt> bundle_attempt_;
  std::optional<analysis::InstallOrigin> install_origin_;
  analysis::engine_stats::EngineStats stats_;
  std::optional<analysis::EngineDescription> description_;
};

}  // namespace tavro::app::engine_room
