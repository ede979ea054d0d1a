#pragma once
// app/core/app_state.h: the plain state the App keeps and panels read: the engine flow and status,
// the analysis mode, the board interaction, the auxiliary windows' flags, the frame's requests,
// the welcome screen, the game against the engine and the open game's document.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/engine_room/engine_status.h"
#include "app/files/document.h"
#include "app/modes/modes.h"
#include "engine/process.h"
#include "game/node.h"
#include "game/point.h"
#include "review/analysis_changes.h"

namespace tavro::app::core {

// The lane of the engine catalogue fetch among the setup lanes.
inline constexpr std::uint64_t CATALOGUE_LANE = 0x6361'7461'6c6f'6775ULL;
// The model catalogue, the metered probe's answer and a finished removal.
inline constexpr std::uint64_t MODEL_CATALOGUE_LANE = 0x6d6f'6465'6c63'6174ULL;
inline constexpr std::uint64_t METERED_LANE = 0x6d65'7465'7265'6421ULL;
inline constexpr std::uint64_t REMOVAL_LANE = 0x7265'6d6f'7661'6c21ULL;

using engine_room::EngineFlow;  // app/engine_room/engine_status.h
using modes::AnalysisMode;      // app/modes/modes.h
using modes::StopReason;

enum class BoardInteraction : std::uint8_t { Plain, Region, Exclude };

namespace engine_status = engine_room::engine_status;
using engine_room::EngineStatus;

enum class FeedbackKind : std::uint8_t { BugReport, Suggestion };

// The open flags of the auxiliary windows, and the requests the frame carries out.
struct WindowFlags {
  bool settings = false, engine_setup = false, game_info = false, reanalyze = false, help = false,
       shortcuts = false, translate = false, logs = false, credits = false, new_game = false,
       open_from_url = false, save_layout = false, feedback = false, discard_question = false,
       find_bar = false;
  FeedbackKind feedback_kind = FeedbackKind::BugReport;
  bool url_focus = false, url_empty = true, find_focus = false, help_cleared = false;
  std::uint8_t engine_setup_tab = 0;
};

struct Requests {
  bool quit = false, close_window = false, fullscreen = false, open_record = false,
       import_layout = false, export_layout = false, update_check_by_user = false;
  std::optional<std::uint64_t> paste_frame;  // Paste Branch: the frame it was asked in
  int search_step = 0;                       // +1 / -1: the find bar moves to a hit
  int tree_step = 0;                         // +1 / -1: Tree Down / Tree Up
  bool raise_window = false;                 // a later launch asked for the window to come forward
  bool engine_status_popover = false;        // open the engine status popover
  std::optional<std::string> link;           // a later launch handed over a web address to load
};

struct VsEngine {
  std::optional<game::Color> color;
  std::optional<game::NodeKey> start;
};

// The open game's document (path, origin, warnings, revisions, unsaved edits) with the App's
// change counters.
struct Document : files::Document {
  std::uint64_t revision = 0;  // advances with every edit
  // The positions each analysis revision changed, where the answers named them: what is worked
  // out over a whole line reads only those again.
  review::AnalysisChanges analysis_changes;
  // The characters beyond ASCII of the game's names and comments as it was installed, when the
  // job that read it gathered them (files::record_characters); none: the window looks itself.
  std::optional<std::string> record_characters;
  bool tree_changed = false;
  bool view_changed = false;
};

}  // namespace tavro::app::core
