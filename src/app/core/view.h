#pragma once
// app/core/view.h: the App's read-only face, all the interface reads of it: the game and the node
// the board shows, the document, the analysis session, the settings and the keymap, the layout's
// windows, the modes, the engine's status and figures, the notices, the windows' flags and
// requests, the states. The shell hands it to the panels and windows with their own state; they
// answer with commands and never change the App through it.
//
// Not a copy: every accessor reads the App's own members, so a command carried out in the middle
// of a frame shows at once to whatever draws after it. The App makes its view once, with itself,
// and hands out that one (`Core::view`); it lives as long as the App.
//
//   const app::View& v = app.view();
//   const auto& node = v.game().node(v.current_node());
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

#include "app/analysis/engine_lifecycle.h"
#include "app/analysis/engine_startup.h"
#include "app/analysis/engine_stats_text.h"
#include "app/analysis/launch_config.h"
#include "app/core/app_files.h"
#include "app/core/app_state.h"
#include "app/core/commands.h"
#include "app/core/dropped_event.h"
#include "app/core/file_browser_state.h"
#include "app/core/frame_state.h"
#include "app/core/layout_dialogs.h"
#include "app/core/services.h"
#include "app/core/session.h"
#include "app/core/settings_changes.h"
#include "app/core/startup_logic.h"
#include "app/core/states.h"
#include "app/core/welcome_state.h"
#include "app/core/windows_registry.h"
#include "app/files/browser.h"
#include "app/files/in_app_dialogs.h"
#include "app/forms/questions.h"
#include "app/forms/reanalyze.h"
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
namespace tavro::app::go_servers {
class GoServers;  // app/go_servers/go_servers.h
}
namespace tavro::app::training {
class Training;  // app/training/training.h
}

namespace tavro::app::core {

class Core;
struct InstallAction;

class View {
 public:
  explicit View(const Core& app) : app_(&app) {}
  // TRANSITION: lets code written against the App read a View; goes once every caller is moved.
  [[nodiscard]] const View& view() const { return *this; }

  [[nodiscard]] bool window_open(WindowId id) const;
  [[nodiscard]] const FrameBookkeeping& frame_bookkeeping() const;
  [[nodiscard]] bool quiz_advance_pending() const;
  // The newest 20 lines the engine wrote while starting, oldest first.
  [[nodiscard]] const std::deque<std::string>& engine_start_lines() const;
  [[nodiscard]] std::uint64_t boot_generation() const;
  [[nodiscard]] const analysis::EngineLaunchConfig& launch_config() const;
  // The newest resolution of the engine in use (its generation was the App's at the time).
  [[nodiscard]] const std::optional<runtime::Outcome<std::string>>& engine_resolution() const;
  [[nodiscard]] const std::optional<analysis::BundleAttempt>& bundle_attempt() const;
  // Where the engine in use comes from, worked out when it became ready (also the crash reports').
  [[nodiscard]] const std::optional<analysis::EngineDescription>& engine_description() const;
  [[nodiscard]] const analysis::engine_stats::EngineStats& engine_stats() const;
  [[nodiscard]] analysis::engine_stats::StatsView engine_stats_view() const;
  // Whether queries can be sent now: false while the engine is starting or restarting.
  [[nodiscard]] bool engine_takes_work() const;
  [[nodiscard]] std::optional<game::NodeKey> finding_target(bool forward) const;
  [[nodiscard]] const std::optional<std::string>& comment_draft() const;
  [[nodiscard]] const std::optional<PendingOpen>& pending_open() const;
  [[nodiscard]] bool save_dialog_shown() const;
  // ---- Questions and small windows (app_questions.cpp, app_small_windows.cpp) ---------------
  [[nodiscard]] bool saving_first() const;
  [[nodiscard]] bool quit_closing() const;
  [[nodiscard]] std::optional<std::filesystem::path> dialog_start_folder() const;
  [[nodiscard]] const std::vector<files::FoundCopy>& recovery_offers() const;
  [[nodiscard]] const std::optional<files::RecoveryStore>& recovery_store() const;
  [[nodiscard]] std::optional<std::chrono::steady_clock::time_point> repaint_due() const;
  [[nodiscard]] const OpenFileBrowser* file_browser() const;
  [[nodiscard]] const OpenFromUrl& open_from_url() const;
  // Seconds since the Unix epoch by the App's clock (0 before it).
  [[nodiscard]] std::int64_t unix_seconds() const;
  // The updates room: the update check and the self-update, the engine and model catalogues
  // with what their refreshes leave, and the engine and model offer.
  [[nodiscard]] const updates::Updates& updates() const;
  // ---- State -------------------------------------------------------------------------------
  [[nodiscard]] const game::Game& game() const;
  [[nodiscard]] const AnalysisSession& session() const;
  [[nodiscard]] game::NodeKey current_node() const;
  [[nodiscard]] const std::optional<game::NodeKey>& viewed_line_end() const;
  [[nodiscard]] const settings::Settings& settings() const;
  [[nodiscard]] const keymap::Keymap& keymap() const;
  [[nodiscard]] const Notices& notices() const;
  [[nodiscard]] const Document& document() const;
  [[nodiscard]] const game::History& history() const;
  [[nodiscard]] const docking::LayoutHistory& layout_history() const;
  [[nodiscard]] const docking::Windows& windows() const;
  // The view of the key board area (the board keyboard commands act on: the one under the
  // pointer, else the first drawn); the App's own record while no board area was drawn.
  [[nodiscard]] const docking::BoardView& board_view() const;
  [[nodiscard]] const WindowFlags& window_flags() const;
  [[nodiscard]] const Requests& requests() const;
  // The state structs of the parts of the program, one named member each (states.h). An area
  // panel sees the App read-only and keeps its own interface state in the mutable aggregate;
  // everything else it changes through commands.
  [[nodiscard]] const States& states() const;
  // The engine's shared log (its output and the program's notes about it).
  [[nodiscard]] const std::shared_ptr<engine::EngineLog>& engine_log() const;
  [[nodiscard]] EngineFlow engine_flow() const;
  [[nodiscard]] const EngineStatus& engine_status() const;
  [[nodiscard]] bool has_engine() const;
  [[nodiscard]] bool no_engine_program() const;
  [[nodiscard]] const std::shared_ptr<engine::EngineHandle>& engine() const;
  [[nodiscard]] const std::filesystem::path& data_root() const;
  [[nodiscard]] const std::filesystem::path& settings_folder() const;
  [[nodiscard]] const std::string& catalogue_url() const;
  [[nodiscard]] const std::optional<std::string>& manifest_url() const;
  [[nodiscard]] const std::vector<std::string>& server_bases() const;
  [[nodiscard]] bool normal_mode() const;
  [[nodiscard]] std::optional<std::uint64_t> update_delay() const;
  [[nodiscard]] const std::optional<std::string>& search_path() const;
  [[nodiscard]] const std::optional<std::filesystem::path>& engine_program() const;
  [[nodiscard]] const std::optional<std::filesystem::path>& model_file() const;
  [[nodiscard]] const std::string& instance() const;
  [[nodiscard]] bool holds_data_folder() const;
  [[nodiscard]] const runtime::UiEventSender& sender() const;
  [[nodiscard]] const engine::UpdateReceiver& engine_updates() const;
  [[nodiscard]] AnalysisMode mode() const;
  [[nodiscard]] std::uint32_t pass_counter() const;
  [[nodiscard]] std::uint32_t visit_multiplier() const;
  [[nodiscard]] bool limit_raised() const;
  [[nodiscard]] float interface_scale() const;
  [[nodiscard]] bool autoplay_on() const;
  [[nodiscard]] bool guess_mode() const;
  [[nodiscard]] const VsEngine& vs_engine() const;
  [[nodiscard]] BoardInteraction interaction() const;
  [[nodiscard]] std::optional<Tool> active_tool() const;
  [[nodiscard]] std::optional<Tool> kept_tool() const;
  [[nodiscard]] std::uint64_t repaints() const;
  [[nodiscard]] std::uint64_t frame() const;
  // The App's clock (the injected one in tests).
  [[nodiscard]] std::chrono::steady_clock::time_point clock_now() const;
  [[nodiscard]] bool quiz_pending() const;
  // ---- What the status and the notice of a blocked build read -------------------------------
  // The controller of the engine's contribute mode; none once the App dropped it at exit.
  [[nodiscard]] const contribute::Training* training() const;
  // The training entry's status line (empty without a controller).
  [[nodiscard]] std::string training_status() const;
  // The training room: the controller, the live game waiting to be followed, the feed.
  [[nodiscard]] const training::Training& training_room() const;

  // ---- The auxiliary windows (view.cpp) ------------------------------------------------------
  // The Go servers: their state over the cache of followed players, the Open from Server window.
  [[nodiscard]] const go_servers::GoServers& servers() const;

 private:
  const Core* app_;
};

}  // namespace tavro::app::core
