#pragma once
// app/questions/windows_state.h: what the questions room keeps for the main window's auxiliary
// windows and questions: which window is which (`WindowId`, in the order of the window pass), the
// open flags of the windows the room keeps, the requests a frame carries out, the tabs the
// Settings window opens on and what the last window pass left (the window that wanted the
// keyboard).
//
// Not here: the registry of the windows with their ids, titles and sizes, and the drawing side of
// the pass (app/core/windows_registry.h); the windows whose state other parts keep (the first-run
// prompt, the recovery offers, Replace this game?, the layout question, Open from Server, the
// file browser).
//
//   const auto& flags = view.questions().flags();
//   if (flags.feedback && flags.feedback_kind == FeedbackKind::Suggestion) ...
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tavro::app::questions {

// In the order of the pass.
enum class WindowId : std::uint8_t {
  Settings,
  EngineSetup,
  FirstRun,
  RecoveryQuestion,
  Layouts,
  GameInfo,
  Reanalyze,
  OpenFromServer,
  OpenFromUrl,
  NewGame,
  ReplaceQuestion,
  DiscardQuestion,
  StandardLayoutQuestion,
  Shortcuts,
  Help,
  Logs,
  Credits,
  Translate,
  ReportBug,
  MakeSuggestion,
  FileBrowser,
};
inline constexpr std::size_t WINDOW_COUNT = 21;

enum class FeedbackKind : std::uint8_t { BugReport, Suggestion };

// The open flags of the auxiliary windows, and the requests the frame carries out.
struct WindowFlags {
  bool settings = false, engine_setup = false, game_info = false, reanalyze = false, help = false,
       shortcuts = false, translate = false, logs = false, credits = false, new_game = false,
       save_layout = false, feedback = false, discard_question = false, find_bar = false;
  FeedbackKind feedback_kind = FeedbackKind::BugReport;
  bool find_focus = false, help_cleared = false;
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

// The tabs the Settings and Engine & Model windows open on; both survive closing the window.
inline constexpr std::uint8_t SETTINGS_TAB_KEYS = 4;
struct WindowTabs {
  std::uint8_t settings = 1;  // Analysis
};

// What the window pass keeps for the App's frame input: the window that wanted the keyboard on
// the frame the pass last ran (see WindowResult::wants_keyboard).
struct WindowsPassState {
  std::uint64_t frame = 0;  // the App's frame of the pass
  std::optional<WindowId> keyboard;
};

}  // namespace tavro::app::questions
