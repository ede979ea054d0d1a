#pragma once
// app/actions/commands.h: the command table's rows as the App's rooms take them: the commands the
// board context hands on (`AppCommand`), which command of the table becomes which, and the
// interface zoom step. Below the rooms, so each room reads the rows it carries out; which room a
// row goes to is the Core's choice, not this file's.
//
//   if (auto c = app::actions::app_command_for(keymap::Action::Save)) app.run_command(*c);
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "app/board/tool.h"
#include "docking/commands.h"
#include "docking/experience.h"
#include "game/point.h"
#include "keymap/action.h"

namespace tavro::app::actions {

// The commands without a payload, in the order of the command table's rows.
enum class PlainCommand : std::uint8_t {
  NewGame,
  Open,
  OpenFromServer,
  OpenFromUrl,
  Save,
  SaveAs,
  SaveWithoutAnalysis,
  CopySgf,
  Deeper,
  Equalize,
  Sweep,
  Alternatives,
  Region,
  ExcludeRegion,
  StopAll,
  NextFinding,
  PrevFinding,
  VerifyFindings,
  ToggleAutoplay,
  ToggleGuess,
  ModeAnalysis,
  ToggleSettings,
  ToggleEngineSetup,
  ToggleGameInfo,
  ToggleReanalyze,
  RecomputeAnalysis,
  ShowHelp,
  ToggleShortcuts,
  ShowTranslate,
  ToggleLogs,
  ToggleCredits,
  CheckForUpdates,
  ShowAbout,
  ToggleReportBug,
  ToggleSuggestion,
  SaveLayout,
  ImportLayout,
  ExportLayout,
  Search,
  SearchNext,
  SearchPrev,
  Quit,
  CloseWindow,
  ToggleFullscreen,
  TreeUp,
  TreeDown,
  CutBranch,
  CopyBranch,
  PasteBranch,
  GuessDeadStones,
  Undo,
  Redo,
};
std::string_view to_string(PlainCommand c);

// The layout commands with the numbers the Layout menu's handler takes.
enum class AreaCommand : std::uint8_t {
  AddLeftColumn = 0,
  AddRightColumn = 1,
  AddTopRow = 2,
  AddBottomRow = 3,
  MaximizeArea = 4,
  FocusMode = 5,
  MoveSplitArea = 6,
  SplitTopBottom = 7,
  SplitLeftRight = 8,
  CloseArea = 9,
  DuplicateArea = 10,
  ToggleFixedSize = 11,
  ResetLayout = 12,
};
docking::LayoutCommand to_layout_command(AreaCommand c);

struct Plain {
  PlainCommand kind;
  bool operator==(const Plain&) const = default;
};
// +1, -1, or none for Actual Size.
struct Zoom {
  std::optional<int> step;
  bool operator==(const Zoom&) const = default;
};
struct PlayAs {
  game::Color color = game::Color::Black;
  bool operator==(const PlayAs&) const = default;
};
struct StandardLayout {
  docking::Experience experience = docking::Experience::advanced;
  bool operator==(const StandardLayout&) const = default;
};
struct Area {
  AreaCommand command = AreaCommand::ResetLayout;
  bool operator==(const Area&) const = default;
};
// The Engine & Model window opened (or kept open) on the tab given; opening fetches its
// catalogues.
struct EngineSetup {
  std::uint8_t tab = 0;
  bool operator==(const EngineSetup&) const = default;
};

using AppCommand =
    std::variant<Plain, Zoom, PlayAs, StandardLayout, board::SelectTool, Area, EngineSetup>;

// For logs: "Save", "Zoom(+1)", "PlayAs(white)", "Tool(3)", "Area(12)", "EngineSetup(4)".
std::string describe(const AppCommand& c);

// Whether the board context carries the command out itself (moves through the tree, view
// switches, node edits, undo and redo of the document); `paste_sgf` counts too, since the frame's
// paste handling takes it.
bool handled_by_board(keymap::Action action);

// The AppCommand the command becomes when the board context hands it on; none for the commands
// the board context handles (undo and redo become Undo and Redo only when the newest change is a
// layout change, which the board context decides).
std::optional<AppCommand> app_command_for(keymap::Action action);

}  // namespace tavro::app::actions
