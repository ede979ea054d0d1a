#pragma once
// contribute/training.h: the training controller. It decides when the engine's contribute
// mode runs and keeps what the interface shows about it: the account as far as it is known, the
// run's status, the run handle (dropping it kills the process), the live games, the counters and
// the pause, retry and idle-watching state. It lives on the interface thread.
//
// Work that blocks runs as jobs (through the services); every job answers with one
// TrainingEvent that carries the run generation or account request number it started with, and
// an answer of an earlier one is dropped (a late run handle is killed). Nothing is aborted.
//
//   Training training(services);
//   training.read_stored_account(app);        // once, at start: moves the account out of Unknown
//   training.handle_event(app, std::move(e)); // for every event the jobs post, in arrival order
//   training.update_run(app);                 // after the wish, the when choice or minutes changed
#include <atomic>
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "base/secret_store.h"
#include "contribute/config.h"
#include "contribute/live_game.h"
#include "contribute/process.h"
#include "engine/log.h"
#include "runtime/runtime.h"
#include "settings/keyring.h"
#include "settings/settings.h"

namespace tavro::app::files {
struct OpenedRecord;
}

namespace tavro::contribute {

inline constexpr std::chrono::milliseconds RETRY_DELAY{60'000};
inline constexpr std::size_t TRAINING_OUTPUT_CAPACITY = 5000;
inline constexpr std::uint32_t GAMES_MAX = 64;
inline constexpr std::uint32_t IDLE_MINUTES_MAX = 60;
// The training service's host, shown as the server of opened training games.
inline constexpr std::string_view TRAINING_HOST = "katagotraining.org";

// The settings held to their ranges: 0 counts as 1; above the maximum, the maximum.
std::uint32_t held_games(std::uint32_t games);
std::uint32_t held_idle_minutes(std::uint32_t minutes);

namespace account_state {
struct Unknown {
  bool operator==(const Unknown&) const = default;
};
struct NoAccount {
  bool operator==(const NoAccount&) const = default;
};
struct SignedIn {
  std::string name;
  bool operator==(const SignedIn&) const = default;
};
}  // namespace account_state
using AccountState =
    std::variant<account_state::Unknown, account_state::NoAccount, account_state::SignedIn>;

namespace run_failure {
struct Exited {
  std::optional<std::int32_t> code;
  bool operator==(const Exited&) const = default;
};
struct Refused {
  Refusal refusal;
  bool operator==(const Refused&) const = default;
};
}  // namespace run_failure
using RunFailure = std::variant<run_failure::Exited, run_failure::Refused>;

namespace run_status {
struct Stopped {
  bool operator==(const Stopped&) const = default;
};
struct Starting {
  ContributeStage stage = ContributeStage::Connecting;
  bool operator==(const Starting&) const = default;
};
struct Downloading {
  std::string model;
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  bool operator==(const Downloading&) const = default;
};
struct Playing {
  bool operator==(const Playing&) const = default;
};
struct Stopping {
  bool operator==(const Stopping&) const = default;
};
struct Failed {
  RunFailure failure;
  bool operator==(const Failed&) const = default;
};
}  // namespace run_status
using RunStatus = std::variant<run_status::Stopped, run_status::Starting, run_status::Downloading,
                               run_status::Playing, run_status::Stopping, run_status::Failed>;
std::string to_string(const RunStatus& s);  // for logs

// Where an opened training game is shown as coming from: the training service, and the players.
struct DisplayOrigin {
  std::string server;
  std::string black;
  std::string white;
  bool operator==(const DisplayOrigin&) const = default;
};

// A record the App loaded, shared (it cannot be copied); training never looks inside.
using LoadedRecord = std::shared_ptr<app::files::OpenedRecord>;

namespace training_event {
struct AccountLoaded {
  std::uint64_t request = 0;
  std::expected<std::optional<std::string>, std::string>
      account;  // the name, none, or an error text
};
struct Started {
  std::uint64_t generation = 0;
  std::variant<std::unique_ptr<ContributeRun>, StartError> outcome;
};
struct Process {
  std::uint64_t generation = 0;
  ContributeEvent event;
};
struct RetryDue {
  std::uint64_t generation = 0;
};
struct OpenGame {
  std::string id;
};
struct IdleChanged {
  bool idle = false;
};
struct ScreensaverInstalled {
  std::optional<std::string> error;
};
struct FinishedGameLoaded {
  std::expected<LoadedRecord, std::string> record;  // the loaded record or the load error
  DisplayOrigin origin;
};
struct ResultRead {
  std::string id;
  std::optional<std::string> result;
};
}  // namespace training_event
using TrainingEvent =
    std::variant<training_event::AccountLoaded, training_event::Started, training_event::Process,
                 training_event::RetryDue, training_event::OpenGame, training_event::IdleChanged,
                 training_event::ScreensaverInstalled, training_event::FinishedGameLoaded,
                 training_event::ResultRead>;

// The training variant of UiEvent carries a shared TrainingEvent (it may hold a run handle, which
// is not copyable; an event nobody takes still kills its run when it goes).
struct TrainingMessage {
  TrainingEvent event;
};
runtime::UiEvent to_ui_event(TrainingEvent event);
// The event inside a training UiEvent, taken out (none for a payload of another type).
std::optional<TrainingEvent> take_training_event(const runtime::ui_event::Training& event);

// What the controller uses of the open document: following a live game and opening records. The
// App implements it; tests fake it.
class TrainingDocument {
 public:
  virtual ~TrainingDocument() = default;
  // The id of the live game the document follows.
  [[nodiscard]] virtual std::optional<std::string> followed_id() const = 0;
  virtual void stop_following() = 0;
  virtual game::Game& game() = 0;
  [[nodiscard]] virtual game::NodeKey current_node() const = 0;
  virtual void select_node(game::NodeKey node) = 0;
  // Stores an engine answer on a node through the answer store (source kind 5, its root visits).
  virtual void store_turn_analysis(game::NodeKey node, const engine::AnalysisResponse& answer) = 0;
  // The tree, the analysis and the unsaved state changed.
  virtual void mark_changed() = 0;
  // A replacement of the document waits for the user's answer.
  [[nodiscard]] virtual bool replacement_pending() const = 0;
  // Opens a snapshot of a live game in progress as the document (perhaps after asking the user);
  // applying it, the App takes a fresh snapshot, records the followed id and calls
  // Training::begin_following.
  virtual void open_live_game(game::Game snapshot, const std::string& id,
                              const DisplayOrigin& origin) = 0;
  // Opens a loaded record (a finished training game).
  virtual void open_record(LoadedRecord record, const DisplayOrigin& origin) = 0;
  virtual void error_notice(const std::string& text) = 0;
};

// What the controller reads and writes of the App at each call.
struct TrainingApp {
  settings::ContributeSection& contribute;
  std::filesystem::path data_dir;
  RunTools tools;
  TrainingDocument* document = nullptr;
};

// The controller's ways into the rest of the program.
struct TrainingServices {
  std::shared_ptr<ContributeLauncher> launcher;
  std::shared_ptr<settings::SecretStore> secrets;
  // Runs blocking work off the interface thread.
  std::function<void(std::function<void()>)> spawn_blocking;
  // Calls the function once the time has passed (the retry timer).
  std::function<void(std::chrono::milliseconds, std::function<void()>)> run_after;
  // Posts an event to the interface thread; safe from any thread.
  std::function<void(TrainingEvent)> post;
  // The user's idle time, or none when the display cannot tell.
  std::function<std::optional<std::chrono::milliseconds>()> idle_time;
  // The idle watcher's pause between polls (empty: a real sleep of IDLE_POLL_INTERVAL).
  std::function<void()> idle_sleep;
  // Reads and parses a record file as the file opening does.
  std::function<std::expected<LoadedRecord, std::string>(const std::filesystem::path&)> load_record;
  bool watcher_disabled = false;
  std::chrono::milliseconds retry_delay = RETRY_DELAY;
};

// Services on the background runtime: jobs on its blocking pool, the retry timer on its timers,
// events through the UiEvent channel, the process launcher and the display's idle time.
TrainingServices runtime_services(runtime::BackgroundRuntime& runtime,
                                  runtime::UiEventSender sender,
                                  std::shared_ptr<settings::SecretStore> secrets);

class Training {
 public:
  explicit Training(TrainingServices services);
  ~Training();  // ends the idle watchers (joined) and drops the run (killing the process)
  Training(const Training&) = delete;
  Training& operator=(const Training&) = delete;

  void update_run(TrainingApp& app);
  void stop(TrainingApp& app);
  void sync_idle_watcher(TrainingApp& app);
  void handle_event(TrainingApp& app, TrainingEvent event);

  // Starts the read of the stored account that moves the account out of Unknown.
  void read_stored_account(const TrainingApp& app);
  // The Training tab's actions: each advances the request number and starts its job.
  void sign_in(TrainingApp& app, std::string name, std::string password);
  void sign_out(TrainingApp& app);
  // Called by the App when it applies the opening of a live game in progress: the document's
  // main line now mirrors the live game's line, and following starts.
  void begin_following(std::vector<game::NodeKey> document_main_line) {
    follow_mirror_ = std::move(document_main_line);
  }

  // The status line and the failure text of the Training tab (interface language).
  [[nodiscard]] std::string status(const TrainingApp& app) const;
  [[nodiscard]] std::optional<std::string> failure_text() const;

  // State, for the interface and tests.
  [[nodiscard]] const RunStatus& run_status() const { return status_; }
  [[nodiscard]] const AccountState& account() const { return account_; }
  [[nodiscard]] const std::optional<StartError>& start_error() const { return start_error_; }
  [[nodiscard]] const std::vector<LiveGame>& games() const { return games_; }
  [[nodiscard]] std::optional<double> rate() const { return rate_; }
  [[nodiscard]] std::uint32_t uploaded() const { return uploaded_; }
  [[nodiscard]] std::uint64_t generation() const { return generation_; }
  [[nodiscard]] std::uint64_t account_request() const { return account_request_; }
  [[nodiscard]] bool paused() const { return paused_; }
  [[nodiscard]] bool retry_pending() const { return retry_pending_; }
  [[nodiscard]] bool idle_supported() const { return idle_supported_; }
  [[nodiscard]] bool idle_now() const { return idle_now_; }
  [[nodiscard]] bool has_run() const { return run_ != nullptr; }
  [[nodiscard]] bool watching_idle() const { return watcher_ != nullptr; }
  [[nodiscard]] std::uint64_t games_for_run() const { return games_for_run_; }
  [[nodiscard]] const std::shared_ptr<engine::EngineLog>& engine_output() const { return log_; }
  [[nodiscard]] const std::vector<game::NodeKey>& follow_mirror() const { return follow_mirror_; }
  [[nodiscard]] std::uint64_t idle_threshold() const { return idle_threshold_->load(); }
  [[nodiscard]] bool waiting_for_idle(const TrainingApp& app) const;
  bool feed_dirty = true;

 private:
  struct Watcher;
  struct AccountJobs;

  void start(TrainingApp& app);
  void handle_process(TrainingApp& app, ContributeEvent event);
  // `prepared`: the live game the reader built from this report, used when the id is new;
  // `prepared_report`: the report's work done by the reader, used when the id is known.
  void handle_report(TrainingApp& app, SelfplayMove report, std::shared_ptr<LiveGame> prepared,
                     std::shared_ptr<PreparedReport> prepared_report);
  void push_following(TrainingApp& app, const LiveGame& live, const LiveGame::Added& added);
  void end_following(TrainingApp& app);
  void open_game(TrainingApp& app, const std::string& id);
  void results(TrainingApp& app, const std::string& id, const std::optional<std::string>& result);
  [[nodiscard]] bool waits_for_idleness(const TrainingApp& app) const;

  TrainingServices services_;
  std::optional<double> rate_;
  std::vector<LiveGame> games_;
  RunStatus status_ = run_status::Stopped{};
  std::uint64_t games_for_run_ = 0;
  std::uint64_t report_seq_ = 0;
  std::uint32_t uploaded_ = 0;
  std::vector<game::NodeKey> follow_mirror_;
  std::optional<std::string> screensaver_error_;
  AccountState account_ = account_state::Unknown{};
  std::optional<StartError> start_error_;
  std::shared_ptr<engine::EngineLog> log_;
  std::shared_ptr<std::atomic<std::uint64_t>> idle_threshold_;
  std::unique_ptr<ContributeRun> run_;
  std::uint64_t generation_ = 0;
  std::uint64_t account_request_ = 0;
  std::shared_ptr<AccountJobs> account_jobs_;
  std::shared_ptr<Watcher> watcher_;
  std::vector<std::shared_ptr<Watcher>> retired_watchers_;
  std::uint32_t screensaver_installs_ = 0;
  bool retry_pending_ = false;
  bool idle_supported_ = false;
  bool idle_now_ = false;
  bool paused_ = false;
};

// The jobs, for the App's wiring and for tests; each answers through `post`.
void start_task(std::filesystem::path data_dir, RunTools tools, std::uint32_t games,
                std::shared_ptr<ContributeLauncher> launcher,
                std::shared_ptr<engine::EngineLog> log,
                std::shared_ptr<settings::SecretStore> secrets, std::uint64_t generation,
                std::function<void(TrainingEvent)> post);
void sign_in_task(const std::filesystem::path& contribute_dir, settings::SecretStore& secrets,
                  const std::string& name, const std::string& password, std::uint64_t request,
                  const std::function<void(TrainingEvent)>& post);
void sign_out_task(const std::filesystem::path& contribute_dir, settings::SecretStore& secrets,
                   std::uint64_t request, const std::function<void(TrainingEvent)>& post);
// Removes a file; a missing one is no error; another failure is logged as a warning.
void remove_file(const std::filesystem::path& path);

}  // namespace tavro::contribute
