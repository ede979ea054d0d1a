/*
 * Turns a key-map action into a command value that can be handed on, and turns such values into
 * log text or docking commands. An action takes one of two ways: handled_by_board claims it for
 * the board context, or app_command_for builds an AppCommand from a board tool, a fixed payload or
 * one of two lookup tables. The two functions keep separate lists and do not consult each other,
 * so a new action has to be entered by hand in the one that fits. The functions here keep no state
 * between calls.
 */
#include "app/actions/commands.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "base/overloaded.h"

namespace tavro::app::actions {

using keymap::Action;

// The enum value is used directly as an index, so the names must stand in exactly the order of
// PlainCommand: Save has the value 4 and reads NAMES[4], "Save". A command inserted in the middle
// of the enum but not here would shift the log name of each command after it.
std::string_view to_string(PlainCommand c) {
  // The size is written out as 52, one for each enumerator from NewGame to Redo. Raising it
  // without adding a name still compiles and leaves an empty string in the last slot, while adding
  // a name without raising it does not compile.
  static constexpr std::array<std::string_view, 52> NAMES{"NewGame",
                                                          "Open",
                                                          "OpenFromServer",
                                                          "OpenFromUrl",
                                                          "Save",
                                                          "SaveAs",
                                                          "SaveWithoutAnalysis",
                                                          "CopySgf",
                                                          "Deeper",
                                                          "Equalize",
                                                          "Sweep",
                                                          "Alternatives",
                                                          "Region",
                                                          "ExcludeRegion",
                                                          "StopAll",
                                                          "NextFinding",
                                                          "PrevFinding",
                                                          "VerifyFindings",
                                                          "ToggleAutoplay",
                                                          "ToggleGuess",
                                                          "ModeAnalysis",
                                                          "ToggleSettings",
                                                          "ToggleEngineSetup",
                                                          "ToggleGameInfo",
                                                          "ToggleReanalyze",
                                                          "RecomputeAnalysis",
                                                          "ShowHelp",
                                                          "ToggleShortcuts",
                                                          "ShowTranslate",
                                                          "ToggleLogs",
                                                          "ToggleCredits",
                                                          "CheckForUpdates",
                                                          "ShowAbout",
                                                          "ToggleReportBug",
                                                          "ToggleSuggestion",
                                                          "SaveLayout",
                                                          "ImportLayout",
                                                          "ExportLayout",
                                                          "Search",
                                                          "SearchNext",
                                                          "SearchPrev",
                                                          "Quit",
                                                          "CloseWindow",
                                                          "ToggleFullscreen",
                                                          "TreeUp",
                                                          "TreeDown",
                                                          "CutBranch",
                                                          "CopyBranch",
                                                          "PasteBranch",
                                                          "GuessDeadStones",
                                                          "Undo",
                                                          "Redo"};
  auto i = static_cast<std::size_t>(c);
  // A value past the end, such as one cast from a stray number or an enumerator added without a
  // name, gives "?" instead of reading outside the array.
  return i < NAMES.size() ? NAMES[i] : "?";
}

// Maps by name rather than by casting the number, so the two enums may order their members
// differently. The numbers of AreaCommand can stay fixed for the menu while docking::LayoutCommand
// changes.
docking::LayoutCommand to_layout_command(AreaCommand c) {
  using L = docking::LayoutCommand;
  // There is no default case, which lets a compiler that warns about unhandled enumerators point
  // at this switch when AreaCommand grows.
  switch (c) {
    case AreaCommand::AddLeftColumn:
      return L::add_left;
    case AreaCommand::AddRightColumn:
      return L::add_right;
    case AreaCommand::AddTopRow:
      return L::add_top;
    case AreaCommand::AddBottomRow:
      return L::add_bottom;
    case AreaCommand::MaximizeArea:
      return L::maximize;
    case AreaCommand::FocusMode:
      return L::focus;
    case AreaCommand::MoveSplitArea:
      return L::move_split;
    // The horizontal split is the one that puts the areas one above the other, and the vertical
    // split puts them side by side. AREA_ACTIONS follows the same convention, so swapping the pair
    // in one place only would turn the key's split by a quarter.
    case AreaCommand::SplitTopBottom:
      return L::split_horizontal;
    case AreaCommand::SplitLeftRight:
      return L::split_vertical;
    case AreaCommand::CloseArea:
      return L::close;
    case AreaCommand::DuplicateArea:
      return L::duplicate;
    case AreaCommand::ToggleFixedSize:
      return L::fixed_size;
    case AreaCommand::ResetLayout:
      return L::reset;
  }
  // Reached only by a value that matches no enumerator, for example 13 cast to AreaCommand. The
  // function must still return something, and such a value resets the layout.
  return L::reset;
}

// Enums without a name function in use here are written as their number, so reading such a log
// line needs the enum: Area(7) is SplitTopBottom and Area(12) is ResetLayout.
std::string describe(const AppCommand& c) {
  // Each alternative of AppCommand has its own lambda and there is no catch-all, so adding an
  // alternative to the variant stops this call from compiling until it has a text here.
  return std::visit(
      base::overloaded{
          [](const Plain& p) { return std::string(to_string(p.kind)); },
          [](const Zoom& z) {
            // The plus in the format forces a sign, so a step of 1 gives "Zoom(+1)" and -1 gives
            // "Zoom(-1)". The step is tested for presence, not for being nonzero: a step of 0
            // would print "Zoom(+0)", and only an absent one prints "Zoom(none)".
            return z.step ? fmt::format("Zoom({:+d})", *z.step) : std::string("Zoom(none)");
          },
          [](const PlayAs& p) {
            return fmt::format("PlayAs({})", p.color == game::Color::White ? "white" : "black");
          },
          [](const StandardLayout& s) {
            return fmt::format("StandardLayout({})", docking::to_string(s.experience));
          },
          [](const board::SelectTool& t) {
            return fmt::format("Tool({})", static_cast<int>(t.tool));
          },
          [](const Area& a) { return fmt::format("Area({})", static_cast<int>(a.command)); },
          [](const EngineSetup& e) {
            return fmt::format("EngineSetup({})", static_cast<int>(e.tab));
          },
      },
      c);
}

// The cases here and the entries of PLAIN_ACTIONS and AREA_ACTIONS do not overlap. Keep it so: an
// action in both places would be claimed by the board and also have a command to hand on.
bool handled_by_board(Action a) {
  switch (a) {
    case Action::StepForward:
    case Action::StepBack:
    case Action::StepForward10:
    case Action::StepBack10:
    case Action::GoStart:
    case Action::GoEnd:
    case Action::NextSibling:
    case Action::PrevSibling:
    case Action::PrevFork:
    case Action::NextFork:
    case Action::NextComment:
    case Action::PrevComment:
    case Action::ReturnToMainLine:
    case Action::ToggleCandidates:
    case Action::ToggleEvalDots:
    case Action::ToggleCoordinates:
    case Action::ToggleVariationLetters:
    case Action::ToggleOwnership:
    case Action::TogglePolicy:
    case Action::ToggleDeathMarks:
    case Action::ToggleMoveNumbers:
    case Action::RotateView:
    case Action::FlipView:
    case Action::ResetView:
    // Undo and Redo count as the board's although PlainCommand has both. They have no row in
    // PLAIN_ACTIONS, so the board context has to build those two commands itself when the step
    // belongs to the layout.
    case Action::Undo:
    case Action::Redo:
    case Action::ClearMarks:
    case Action::ClearDrawings:
    case Action::ClearRegions:
    case Action::Pass:
    case Action::DeleteNode:
    case Action::PruneSiblings:
    case Action::PromoteToMain:
    case Action::ClearDead:
    case Action::SetResult:
    case Action::PasteSgf:
      return true;
    // An action added to the key map and not listed above lands here, and is then expected to
    // yield a command from app_command_for.
    default:
      return false;
  }
}

// The actions that stand for a plain command, and those that stand for an area command.
constexpr std::pair<Action, PlainCommand> PLAIN_ACTIONS[] = {
    {Action::NewGame, PlainCommand::NewGame},
    {Action::Open, PlainCommand::Open},
    {Action::OpenFromServer, PlainCommand::OpenFromServer},
    {Action::OpenFromUrl, PlainCommand::OpenFromUrl},
    {Action::Save, PlainCommand::Save},
    {Action::SaveAs, PlainCommand::SaveAs},
    {Action::SaveWithoutAnalysis, PlainCommand::SaveWithoutAnalysis},
    {Action::CopySgf, PlainCommand::CopySgf},
    {Action::Deeper, PlainCommand::Deeper},
    {Action::Equalize, PlainCommand::Equalize},
    {Action::Sweep, PlainCommand::Sweep},
    {Action::Alternatives, PlainCommand::Alternatives},
    {Action::Region, PlainCommand::Region},
    {Action::ExcludeRegion, PlainCommand::ExcludeRegion},
    {Action::StopAll, PlainCommand::StopAll},
    {Action::NextMistake, PlainCommand::NextFinding},
    {Action::PrevMistake, PlainCommand::PrevFinding},
    {Action::VerifyFindings, PlainCommand::VerifyFindings},
    {Action::ToggleAutoplay, PlainCommand::ToggleAutoplay},
    {Action::ToggleGuessMode, PlainCommand::ToggleGuess},
    {Action::ModeAnalysis, PlainCommand::ModeAnalysis},
    {Action::ShowSettings, PlainCommand::ToggleSettings},
    {Action::ShowEngineSetup, PlainCommand::ToggleEngineSetup},
    {Action::ShowGameInfo, PlainCommand::ToggleGameInfo},
    {Action::ShowReanalyze, PlainCommand::ToggleReanalyze},
    {Action::RecomputeAnalysis, PlainCommand::RecomputeAnalysis},
    {Action::ShowHelp, PlainCommand::ShowHelp},
    {Action::ShowShortcuts, PlainCommand::ToggleShortcuts},
    {Action::ShowTranslate, PlainCommand::ShowTranslate},
    {Action::ShowLogs, PlainCommand::ToggleLogs},
    {Action::ShowCredits, PlainCommand::ToggleCredits},
    {Action::CheckForUpdates, PlainCommand::CheckForUpdates},
    {Action::ShowAbout, PlainCommand::ShowAbout},
    {Action::ReportBug, PlainCommand::ToggleReportBug},
    {Action::MakeSuggestion, PlainCommand::ToggleSuggestion},
    {Action::SaveLayout, PlainCommand::SaveLayout},
    {Action::ImportLayout, PlainCommand::ImportLayout},
    {Action::ExportLayout, PlainCommand::ExportLayout},
    {Action::Search, PlainCommand::Search},
    {Action::SearchNext, PlainCommand::SearchNext},
    {Action::SearchPrev, PlainCommand::SearchPrev},
    {Action::Quit, PlainCommand::Quit},
    {Action::CloseWindow, PlainCommand::CloseWindow},
    {Action::ToggleFullscreen, PlainCommand::ToggleFullscreen},
    {Action::TreeUp, PlainCommand::TreeUp},
    {Action::TreeDown, PlainCommand::TreeDown},
    {Action::CutSubtree, PlainCommand::CutBranch},
    {Action::CopySubtree, PlainCommand::CopyBranch},
    {Action::PasteSubtree, PlainCommand::PasteBranch},
    {Action::AutoMarkDead, PlainCommand::GuessDeadStones},
};

// The names differ for the two splits: SplitAreaHorizontal becomes SplitTopBottom, which
// to_layout_command turns into split_horizontal, and SplitAreaVertical becomes SplitLeftRight,
// then split_vertical.
constexpr std::pair<Action, AreaCommand> AREA_ACTIONS[] = {
    {Action::AddLeftColumn, AreaCommand::AddLeftColumn},
    {Action::AddRightColumn, AreaCommand::AddRightColumn},
    {Action::AddTopRow, AreaCommand::AddTopRow},
    {Action::AddBottomRow, AreaCommand::AddBottomRow},
    {Action::MaximizeArea, AreaCommand::MaximizeArea},
    {Action::FocusMode, AreaCommand::FocusMode},
    {Action::MoveSplitArea, AreaCommand::MoveSplitArea},
    {Action::SplitAreaHorizontal, AreaCommand::SplitTopBottom},
    {Action::SplitAreaVertical, AreaCommand::SplitLeftRight},
    {Action::CloseArea, AreaCommand::CloseArea},
    {Action::DuplicateArea, AreaCommand::DuplicateArea},
    {Action::ToggleFixedSize, AreaCommand::ToggleFixedSize},
    {Action::ResetLayout, AreaCommand::ResetLayout},
};

// Tries its sources in a fixed order: board tools, then the actions whose command carries a
// payload, then the plain table, then the area table. The first match wins. EngineSetup is never
// produced here; ShowEngineSetup becomes the plain ToggleEngineSetup, which names no tab.
std::optional<AppCommand> app_command_for(Action a) {
  // The tool lookup comes first, so an action it recognises never reaches the switch or the
  // tables, even if it had a row there.
  if (auto tool = board::tool_from_action(a)) return board::SelectTool{*tool};
  switch (a) {
    case Action::ZoomIn:
      return Zoom{1};
    case Action::ZoomOut:
      return Zoom{-1};
    case Action::ActualSize:
      // The absent step is how Actual Size is told apart from a relative zoom; a step of 0 would
      // be a different value when two Zoom commands are compared.
      return Zoom{std::nullopt};
    case Action::PlayAsWhite:
      return PlayAs{game::Color::White};
    case Action::PlayAsBlack:
      return PlayAs{game::Color::Black};
    case Action::LayoutSimple:
      return StandardLayout{docking::Experience::simple};
    case Action::LayoutAdvanced:
      return StandardLayout{docking::Experience::advanced};
    case Action::LayoutDeveloper:
      return StandardLayout{docking::Experience::developer};
    // Leaves the switch instead of returning, because most commands are found in the tables below.
    default:
      break;
  }
  // A linear search over some fifty rows, done once per call. If an action had two rows, the later
  // one would never be found. NextMistake, for example, comes out as Plain{NextFinding}.
  for (auto [action, plain] : PLAIN_ACTIONS) {
    if (action == a) return Plain{plain};
  }
  for (auto [action, area] : AREA_ACTIONS) {
    if (action == a) return Area{area};
  }
  // Actions of the board context such as Undo end here when no tool claims them, so a caller must
  // test the result before using it. An action missing from both tables looks just the same.
  return std::nullopt;
}

}  // namespace tavro::app::actions
