#pragma once
// app/core/view.h: what the interface draws from: the game and the node the board shows, the
// document, the analysis session, the settings and the keymap, the layout's windows, the engine's
// facts, the modes, the places the program keeps its files, the frame's clock, the files being
// opened and saved, the notices, the windows' flags and requests, and each room's own state
// read-only. The shell hands it to the panels and windows with their own state;
// they answer with commands and never change the App through it.
//
// Not the engine, not a service and not the whole of the App's state: each accessor gives plain
// values and const references to what does not change while the frame draws, gathered into a
// small record (EngineFacts, EngineProcess, ModeFacts, Places, ClockFacts, FileFacts,
// TrainingFacts). A record is made when asked, so a command carried out in the middle of a frame
// shows at once to whatever draws after it; keep one no longer than the call that asked for it.
// Each panel derives its own inputs from it, in its own folder.
//
//   const app::View& v = app.view();
//   const auto& node = v.game().node(v.current_node());
//   if (v.engine().has_engine && v.modes().mode == AnalysisMode::None) ...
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
#include "app/core/dropped_event.h"
#include "app/core/frame_state.h"
#include "app/core/services.h"
#include "app/core/startup_logic.h"
#include "app/core/windows_registry.h"
#include "app/documents/file_dialogs_state.h"
#include "app/engine_window/engine_window.h"
#include "app/files/browser.h"
#include "app/files/in_app_dialogs.h"
#include "app/findings/findings.h"
#include "app/forms/questions.h"
#include "app/forms/reanalyze.h"
#include "app/layout/layout.h"
#include "app/panels/panels.h"
#include "app/questions/questions.h"
#include "app/session/room.h"
#include "app/session/session.h"
#include "app/settings_window/settings_window.h"
#include "app/startup/startup.h"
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

namespace tavro::contribute {
class Training;
}
namespace tavro::engine {
class EngineLog;
}
namespace tavro::app::go_servers {
class GoServers;  // app/go_servers/go_servers.h
}
namespace tavro::app::feedback {
class Feedback;  // app/feedback/feedback.h
}
namespace tavro::app::file_browser {
class FileBrowser;  // app/file_browser/file_browser.h
}
namespace tavro::app::training {
class Training;  // app/training/training.h
}
namespace tavro::app::questions {
class Questions;  // app/questions/questions.h
}

namespace tavro::app::core {

class Core;

// The engine in use: its flow and status, where it comes from, how it started, and its figures.
struct EngineFacts {
  EngineFlow flow;
  const EngineStatus& status;
  bool has_engine;
  bool no_engine_program;
  // Whether queries can be sent now: false while the engine is starting or restarting.
  bool takes_work;
  std::uint64_t boot_generation;
  // The generation of the newest resolution asked for (a new one at each Install or switch).
  std::uint64_t resolution_generation;
  // The newest 20 lines the engine wrote while starting, oldest first.
  const std::deque<std::string>& start_lines;
  const analysis::EngineLaunchConfig& launch_config;
  // The newest resolution of the engine in use (its generation was the App's at the time).
  const std::optional<runtime::Outcome<std::string>>& resolution;
  const std::optional<analysis::BundleAttempt>& bundle_attempt;
  // Where the engine in use comes from, worked out when it became ready (also the crash reports').
  const std::optional<analysis::EngineDescription>& description;
  const analysis::engine_stats::EngineStats& stats;
  const std::optional<std::filesystem::path>& program;
  const std::optional<std::filesystem::path>& model_file;
  // Its output and the program's notes about it; none before the first engine.
  const engine::EngineLog* log;
};

// The running engine process as it reports itself; none while no engine handle is up.
struct EngineProcess {
  // Which process this is: a new process (a restart, another engine) has another.
  const void* identity;
  engine::EngineStats stats;
  std::optional<engine::EngineVersion> version;
  std::uint32_t restarts;
};

// The analysis mode, the board's interaction and tools, autoplay, the guess quiz.
struct ModeFacts {
  AnalysisMode mode;
  std::uint32_t pass_counter;
  std::uint32_t visit_multiplier;
  bool limit_raised;
  bool autoplay_on;
  bool guess_mode;
  const modes::VsEngine& vs_engine;
  bool quiz_pending;
  bool quiz_advance_pending;
  // The guess quiz's state and tally; whether the engine's opinion is hidden for it (guess mode
  // on and no verdict shown).
  const analysis::quiz::Quiz& quiz;
  bool hides_analysis;
  // The findings filter in force and the line's findings as the frame's refresh left them
  // (findings::RefreshLineFindings).
  const findings::Findings& findings;
  board::BoardInteraction interaction;
  std::optional<board::Tool> active_tool;
  std::optional<board::Tool> kept_tool;
  // The end of the line the moves are stepped along, when it is not the current node's own.
  const std::optional<game::NodeKey>& viewed_line_end;
};

// Where the program keeps its files and which services it talks to.
struct Places {
  const std::filesystem::path& data_root;
  const std::filesystem::path& settings_folder;
  const std::string& catalogue_url;
  const std::optional<std::string>& manifest_url;
  const std::vector<std::string>& server_bases;
  bool normal_mode;
  std::optional<std::uint64_t> update_delay;
  const std::optional<std::string>& search_path;
  const std::string& instance;
  bool holds_data_folder;
};

// The frame's clock and counts.
struct ClockFacts {
  std::uint64_t frame;
  std::uint64_t repaints;
  // The App's clock (the injected one in tests).
  std::chrono::steady_clock::time_point now;
  // Seconds since the Unix epoch by the App's clock (0 before it).
  std::int64_t unix_seconds;
  std::optional<std::chrono::steady_clock::time_point> repaint_due;
  const FrameBookkeeping& bookkeeping;
};

// The records being opened and saved, the questions about them and the recovery copies.
struct FileFacts {
  const std::optional<std::string>& comment_draft;
  const std::optional<documents::PendingOpen>& pending_open;
  bool save_dialog_shown;
  bool saving_first;
  bool quit_closing;
  std::optional<std::filesystem::path> dialog_start_folder;
  const std::vector<files::FoundCopy>& recovery_offers;
  const std::optional<files::RecoveryStore>& recovery_store;
  const file_browser::FileBrowser& file_browser;
  const documents::OpenFromUrl& open_from_url;
  // The file dialogs the window's own pickers ask, and their wake-up (none: no dialog).
  const documents::FileDialogsState& file_dialogs;
  // The welcome screen, the quit flow (quit_closing reads it) and the small windows' forms.
  const questions::Questions& questions;
};

// The engine's contribute mode: its controller (none once the App dropped it at exit) and the
// room that holds it with the live game waiting to be followed and the feed (the training entry's
// status line is the room's `status`, worked out only where it is shown).
struct TrainingFacts {
  const contribute::Training* controller;
  const training::Training& room;
};

class View {
 public:
  explicit View(const Core& app) : app_(&app) {}

  // ---- The document ------------------------------------------------------------------------
  [[nodiscard]] const game::Game& game() const;
  [[nodiscard]] game::NodeKey current_node() const;
  // The analysis store and the queries in flight, as figures (not the scheduler itself).
  [[nodiscard]] const session::AnalysisSession& session() const;
  [[nodiscard]] const Document& document() const;
  [[nodiscard]] const game::History& history() const;
  [[nodiscard]] FileFacts files() const;
  // ---- Settings, keys, notices -------------------------------------------------------------
  [[nodiscard]] const settings::Settings& settings() const;
  [[nodiscard]] const keymap::Keymap& keymap() const;
  [[nodiscard]] const Notices& notices() const;
  // ---- The layout --------------------------------------------------------------------------
  [[nodiscard]] const docking::Windows& windows() const;
  [[nodiscard]] const docking::LayoutHistory& layout_history() const;
  // The layout room: what the areas, their gestures, the saved layouts and the layout dialogs
  // keep between frames (its windows and history are the two above).
  [[nodiscard]] const layout::Layout& layout() const;
  // The view of the key board area (the board keyboard commands act on: the one under the
  // pointer, else the first drawn); the App's own record while no board area was drawn.
  [[nodiscard]] const docking::BoardView& board_view() const;
  // The questions room: the auxiliary windows' flags, the frame's requests, the tabs the windows
  // open on, and the welcome screen, the quit flow and the small windows' forms.
  [[nodiscard]] const questions::Questions& questions() const;
  // Whether the auxiliary window or question is open now.
  [[nodiscard]] bool window_open(WindowId id) const;
  // ---- The engine and the modes ------------------------------------------------------------
  [[nodiscard]] EngineFacts engine() const;
  [[nodiscard]] std::optional<EngineProcess> engine_process() const;
  [[nodiscard]] ModeFacts modes() const;
  [[nodiscard]] Places places() const;
  [[nodiscard]] ClockFacts clock() const;
  // ---- The rooms' own state, one room each ---------------------------------------------------
  // The open game's room: the record's source, the viewed line's retries, the lines explored
  // from a node and the key board's line preview (app/session/room.h).
  [[nodiscard]] const session::Session& session_room() const;
  // The board areas and the board's tools.
  [[nodiscard]] const board::Board& board() const;
  // The panels room: the tree's layout and folds, the find bar, the Comment and Properties
  // panels' boxes, the coach's answers (app/panels/panels.h).
  [[nodiscard]] const panels::Panels& panels() const;
  // The Settings window room: the settings as last applied and their save, the theme previewed.
  [[nodiscard]] const settings_window::SettingsWindow& settings_window() const;
  // The engine window room: this computer's facts, the install flow and the job's last report.
  [[nodiscard]] const engine_window::EngineWindowState& engine_window() const;
  // ---- Training, updates, servers ----------------------------------------------------------
  [[nodiscard]] TrainingFacts training() const;
  // The updates room: the update check and the self-update, the engine and model catalogues
  // with what their refreshes leave, and the engine and model offer.
  [[nodiscard]] const updates::Updates& updates() const;
  // The Go servers: their state over the cache of followed players, the Open from Server window.
  [[nodiscard]] const go_servers::GoServers& servers() const;
  // Report a Bug, Make a Suggestion and Help Translate: the windows' shares, the report on its way
  // and the translation editor's model.
  [[nodiscard]] const feedback::Feedback& feedback() const;

 private:
  const Core* app_;
};

// What the Engine Stats panel and the status popover show beside the samples: the engine's state,
// the running build and model, its restarts and the session's report interval.
analysis::engine_stats::StatsView engine_stats_view(const View& view);

}  // namespace tavro::app::core
