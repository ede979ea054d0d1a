#pragma once
// keymap/action.h: the 124 bindable commands. The number is the identity: key bindings, menus
// and per-command tables are indexed by it, so the order never changes.
//
//   auto action = keymap::action_from_id("step_forward");   // Action::StepForward
//   auto [name, description] = keymap::label(Action::Save);  // in the interface language

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tavro::keymap {

enum class Action : std::uint8_t {
  StepForward = 0,
  StepBack = 1,
  StepForward10 = 2,
  StepBack10 = 3,
  GoStart = 4,
  GoEnd = 5,
  NextSibling = 6,
  PrevSibling = 7,
  TreeUp = 8,
  TreeDown = 9,
  PrevFork = 10,
  NextFork = 11,
  NextComment = 12,
  PrevComment = 13,
  ToggleAutoplay = 14,
  ToggleGuessMode = 15,
  ModeAnalysis = 16,
  PlayAsWhite = 17,
  PlayAsBlack = 18,
  ReturnToMainLine = 19,
  NextMistake = 20,
  PrevMistake = 21,
  VerifyFindings = 22,
  ToggleCandidates = 23,
  ToggleOwnership = 24,
  TogglePolicy = 25,
  ToggleEvalDots = 26,
  ToggleDeathMarks = 27,
  ToggleMoveNumbers = 28,
  ToggleCoordinates = 29,
  Deeper = 30,
  Equalize = 31,
  Sweep = 32,
  Alternatives = 33,
  Region = 34,
  ExcludeRegion = 35,
  ClearRegions = 36,
  StopAll = 37,
  Undo = 38,
  Redo = 39,
  ClearMarks = 40,
  ClearDrawings = 41,
  NewGame = 42,
  Open = 43,
  OpenFromServer = 44,
  OpenFromUrl = 45,
  Save = 46,
  SaveAs = 47,
  SaveWithoutAnalysis = 48,
  CopySgf = 49,
  PasteSgf = 50,
  ShowEngineSetup = 51,
  ShowSettings = 52,
  ShowGameInfo = 53,
  ShowReanalyze = 54,
  RecomputeAnalysis = 55,
  ShowHelp = 56,
  ShowShortcuts = 57,
  ShowTranslate = 58,
  ShowLogs = 59,
  ShowCredits = 60,
  CheckForUpdates = 61,
  ShowAbout = 62,
  ReportBug = 63,
  MakeSuggestion = 64,
  Search = 65,
  SearchNext = 66,
  SearchPrev = 67,
  Quit = 68,
  CloseWindow = 69,
  Pass = 70,
  ToggleVariationLetters = 71,
  DeleteNode = 72,
  PruneSiblings = 73,
  PromoteToMain = 74,
  CutSubtree = 75,
  CopySubtree = 76,
  PasteSubtree = 77,
  ClearDead = 78,
  AutoMarkDead = 79,
  SetResult = 80,
  ToolPlay = 81,
  ToolMove = 82,
  ToolSetupBlack = 83,
  ToolSetupWhite = 84,
  ToolErase = 85,
  ToolTriangle = 86,
  ToolSquare = 87,
  ToolCircle = 88,
  ToolCross = 89,
  ToolLabel = 90,
  ToolPen = 91,
  ToolLine = 92,
  ToolArrow = 93,
  ToolRect = 94,
  ToolShade = 95,
  ToolText = 96,
  ToolScore = 97,
  MaximizeArea = 98,
  FocusMode = 99,
  MoveSplitArea = 100,
  SplitAreaHorizontal = 101,
  SplitAreaVertical = 102,
  CloseArea = 103,
  DuplicateArea = 104,
  ToggleFixedSize = 105,
  ResetLayout = 106,
  LayoutSimple = 107,
  LayoutAdvanced = 108,
  LayoutDeveloper = 109,
  ToggleFullscreen = 110,
  SaveLayout = 111,
  ImportLayout = 112,
  ExportLayout = 113,
  AddLeftColumn = 114,
  AddRightColumn = 115,
  AddBottomRow = 116,
  AddTopRow = 117,
  RotateView = 118,
  FlipView = 119,
  ResetView = 120,
  ZoomIn = 121,
  ZoomOut = 122,
  ActualSize = 123,
};

inline constexpr std::size_t ACTION_COUNT = 124;

// Every command in numeric order.
extern const std::array<Action, ACTION_COUNT> ALL_ACTIONS;

constexpr std::size_t index_of(Action action) { return static_cast<std::size_t>(action); }

// The stored id ("step_forward_10").
std::string_view name(Action action);
// The message id ("menu-step-forward-10"; "menu-full-screen" for toggle_fullscreen).
std::string_view message_id(Action action);
// The interface icon by its name ("Copy"), or empty for a command drawn without one.
std::string_view icon_name(Action action);
bool has_icon(Action action);

// The command whose id equals the text, byte for byte; none for any other text.
std::optional<Action> action_from_id(std::string_view id);

struct Label {
  std::string name;
  std::string description;
};
// Name and one-line description in the interface language (missing texts show as "[id]").
Label label(Action action);

namespace detail {
// The English texts the command table was written with (for tests and resource checks).
Label english_label(Action action);
}  // namespace detail

}  // namespace tavro::keymap
