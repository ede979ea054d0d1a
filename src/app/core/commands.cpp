/*
 * Translates between the enums and variants that name what a user can ask for. An Action goes
 * through app_command_for, which tries tool_from_action first and then a switch, and comes out as
 * an AppCommand or as nothing; handled_by_board answers separately for the actions the board
 * takes. Further on, to_layout_command turns an area command into a docking command, zoom_scale
 * turns a zoom step into a scale, and describe renders a command as text. The functions keep no
 * state between calls, but several depend on the numeric order of enumerators.
 */
#include "app/core/commands.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "base/overloaded.h"

namespace tavro::app {

using keymap::Action;

// The enumerator's numeric value is the index into NAMES, so the list must follow the order of
// PlainCommand: value 0 gives "NewGame" and value 4 gives "Save". An enumerator inserted in the
// middle needs its name at the same place, or the ones after it are reported under a neighbour's
// name. The view returned points at a string literal and stays valid for the life of the program.
std::string_view to_string(PlainCommand c) {
  // The size is written out: a name too many does not compile, but a name too few leaves an empty
  // view at the end. Change the number together with the list.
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
  // A value past the table, 52 or more, reads as "?" instead of indexing out of bounds; a negative
  // one becomes a huge index in the cast and ends the same way.
  return i < NAMES.size() ? NAMES[i] : "?";
}

// Maps by offset, not case by case: the actions from ToolPlay to ToolScore must be contiguous and
// in the same order as Tool, whose values must start at 0. The action two places after ToolPlay
// gives the Tool with value 2. A tool added to one enum has to be added at the same place in the
// other.
std::optional<Tool> tool_from_action(Action action) {
  auto a = static_cast<int>(action);
  auto first = static_cast<int>(Action::ToolPlay);
  auto last = static_cast<int>(Action::ToolScore);
  // Both ends belong to the range. The test comes before the cast, so an action that is no tool
  // never becomes a Tool value.
  if (a < first || a > last) return std::nullopt;
  return static_cast<Tool>(a - first);
}

docking::LayoutCommand to_layout_command(AreaCommand c) {
  using L = docking::LayoutCommand;
  // Without a default label, compilers that check switches over enums can warn when a new
  // AreaCommand has no case here.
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
    case AreaCommand::SplitTopBottom:
      // The docking side names the split differently: top and bottom halves are split_horizontal,
      // left and right halves split_vertical.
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
  // Reached only by a value that matches no case above; it then acts as a layout reset.
  return L::reset;
}

// Visits the variant with one lambda for each alternative, so a new kind of command does not
// compile until it has its text here. Tools, areas and engine set-up tabs appear as their enum
// numbers, which change when those enums are reordered.
std::string describe(const AppCommand& c) {
  return std::visit(
      overloaded{
          [](const command::Plain& p) { return std::string(to_string(p.kind)); },
          [](const command::Zoom& z) {
            // The sign is printed for positive steps too: a step of 1 gives "Zoom(+1)", -1 gives
            // "Zoom(-1)", and a missing step, the actual-size command, gives "Zoom(none)".
            return z.step ? fmt::format("Zoom({:+d})", *z.step) : std::string("Zoom(none)");
          },
          [](const command::PlayAs& p) {
            return fmt::format("PlayAs({})", p.color == game::Color::White ? "white" : "black");
          },
          [](const command::StandardLayout& s) {
            return fmt::format("StandardLayout({})", docking::to_string(s.experience));
          },
          [](const command::SelectTool& t) {
            return fmt::format("Tool({})", static_cast<int>(t.tool));
          },
          [](const command::Area& a) {
            return fmt::format("Area({})", static_cast<int>(a.command));
          },
          [](const command::EngineSetup& e) {
            return fmt::format("EngineSetup({})", static_cast<int>(e.tab));
          },
      },
      c);
}

// True for the actions listed, false for everything else, including an action added later and not
// entered here. None of these has a case in the switch of app_command_for, so keep the two lists
// apart when an action moves from one side to the other.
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
    // Undo and Redo belong to this list although to_string has names for plain commands called the
    // same; app_command_for gives no command for these two actions.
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
    default:
      return false;
  }
}

// Gives the command for an action, or nothing when the action has none here. Action names and
// command names differ in places, so a new case needs the pair checked rather than copied by name.
std::optional<AppCommand> app_command_for(Action a) {
  using P = PlainCommand;
  // The declared return type wraps the command in the variant and the optional at once, so the
  // cases below stay one call long.
  auto plain = [](P p) -> std::optional<AppCommand> { return command::Plain{p}; };
  auto area = [](AreaCommand c) -> std::optional<AppCommand> { return command::Area{c}; };
  // Tools go first because the switch has no cases for them: without this line they would fall to
  // the default and give nothing.
  if (auto tool = tool_from_action(a)) return command::SelectTool{*tool};
  switch (a) {
    case Action::ZoomIn:
      return command::Zoom{1};
    case Action::ZoomOut:
      return command::Zoom{-1};
    case Action::ActualSize:
      // This is a command whose step is empty, not an empty result: the caller still gets a Zoom,
      // and zoom_scale turns the missing step into 1.0.
      return command::Zoom{std::nullopt};
    case Action::NewGame:
      return plain(P::NewGame);
    case Action::Open:
      return plain(P::Open);
    case Action::OpenFromServer:
      return plain(P::OpenFromServer);
    case Action::OpenFromUrl:
      return plain(P::OpenFromUrl);
    case Action::Save:
      return plain(P::Save);
    case Action::SaveAs:
      return plain(P::SaveAs);
    case Action::SaveWithoutAnalysis:
      return plain(P::SaveWithoutAnalysis);
    case Action::CopySgf:
      return plain(P::CopySgf);
    case Action::Deeper:
      return plain(P::Deeper);
    case Action::Equalize:
      return plain(P::Equalize);
    case Action::Sweep:
      return plain(P::Sweep);
    case Action::Alternatives:
      return plain(P::Alternatives);
    case Action::Region:
      return plain(P::Region);
    case Action::ExcludeRegion:
      return plain(P::ExcludeRegion);
    case Action::StopAll:
      return plain(P::StopAll);
    case Action::NextMistake:
      // The action speaks of mistakes, the command of findings; describe therefore prints
      // "NextFinding" for it.
      return plain(P::NextFinding);
    case Action::PrevMistake:
      return plain(P::PrevFinding);
    case Action::VerifyFindings:
      return plain(P::VerifyFindings);
    case Action::ToggleAutoplay:
      return plain(P::ToggleAutoplay);
    case Action::ToggleGuessMode:
      return plain(P::ToggleGuess);
    case Action::ModeAnalysis:
      return plain(P::ModeAnalysis);
    case Action::PlayAsWhite:
      return command::PlayAs{game::Color::White};
    case Action::PlayAsBlack:
      return command::PlayAs{game::Color::Black};
    case Action::ShowSettings:
      // Several actions named Show map to commands named Toggle, as here, while ShowHelp,
      // ShowTranslate and ShowAbout keep a Show command.
      return plain(P::ToggleSettings);
    case Action::ShowEngineSetup:
      return plain(P::ToggleEngineSetup);
    case Action::ShowGameInfo:
      return plain(P::ToggleGameInfo);
    case Action::ShowReanalyze:
      return plain(P::ToggleReanalyze);
    case Action::RecomputeAnalysis:
      return plain(P::RecomputeAnalysis);
    case Action::ShowHelp:
      return plain(P::ShowHelp);
    case Action::ShowShortcuts:
      return plain(P::ToggleShortcuts);
    case Action::ShowTranslate:
      return plain(P::ShowTranslate);
    case Action::ShowLogs:
      return plain(P::ToggleLogs);
    case Action::ShowCredits:
      return plain(P::ToggleCredits);
    case Action::CheckForUpdates:
      return plain(P::CheckForUpdates);
    case Action::ShowAbout:
      return plain(P::ShowAbout);
    case Action::ReportBug:
      return plain(P::ToggleReportBug);
    case Action::MakeSuggestion:
      return plain(P::ToggleSuggestion);
    case Action::SaveLayout:
      return plain(P::SaveLayout);
    case Action::ImportLayout:
      return plain(P::ImportLayout);
    case Action::ExportLayout:
      return plain(P::ExportLayout);
    case Action::Search:
      return plain(P::Search);
    case Action::SearchNext:
      return plain(P::SearchNext);
    case Action::SearchPrev:
      return plain(P::SearchPrev);
    case Action::Quit:
      return plain(P::Quit);
    case Action::CloseWindow:
      return plain(P::CloseWindow);
    case Action::ToggleFullscreen:
      return plain(P::ToggleFullscreen);
    case Action::LayoutSimple:
      // The three layout actions share one command type and differ only in the experience it
      // carries.
      return command::StandardLayout{docking::Experience::simple};
    case Action::LayoutAdvanced:
      return command::StandardLayout{docking::Experience::advanced};
    case Action::LayoutDeveloper:
      return command::StandardLayout{docking::Experience::developer};
    case Action::TreeUp:
      return plain(P::TreeUp);
    case Action::TreeDown:
      return plain(P::TreeDown);
    case Action::CutSubtree:
      return plain(P::CutBranch);
    case Action::CopySubtree:
      return plain(P::CopyBranch);
    case Action::PasteSubtree:
      return plain(P::PasteBranch);
    case Action::AutoMarkDead:
      return plain(P::GuessDeadStones);
    case Action::AddLeftColumn:
      return area(AreaCommand::AddLeftColumn);
    case Action::AddRightColumn:
      return area(AreaCommand::AddRightColumn);
    case Action::AddTopRow:
      return area(AreaCommand::AddTopRow);
    case Action::AddBottomRow:
      return area(AreaCommand::AddBottomRow);
    case Action::MaximizeArea:
      return area(AreaCommand::MaximizeArea);
    case Action::FocusMode:
      return area(AreaCommand::FocusMode);
    case Action::MoveSplitArea:
      return area(AreaCommand::MoveSplitArea);
    case Action::SplitAreaHorizontal:
      // Horizontal means a top and a bottom half here, which to_layout_command turns back into
      // split_horizontal; swapping this case with the next would turn the split by a quarter.
      return area(AreaCommand::SplitTopBottom);
    case Action::SplitAreaVertical:
      return area(AreaCommand::SplitLeftRight);
    case Action::CloseArea:
      return area(AreaCommand::CloseArea);
    case Action::DuplicateArea:
      return area(AreaCommand::DuplicateArea);
    case Action::ToggleFixedSize:
      return area(AreaCommand::ToggleFixedSize);
    case Action::ResetLayout:
      return area(AreaCommand::ResetLayout);
    default:
      // Actions without a command end here, among them the board's own, such as StepForward.
      return std::nullopt;
  }
}

// Works in whole notches of 0.05, so a scale between notches is snapped before the step is added:
// 1.02 with step 1 rounds to notch 20, moves to 21 and gives 1.05. The result stays within 0.5 and
// 3.0: from 0.5, step -1 reaches 0.45 and is brought back to 0.5.
float zoom_scale(float scale, std::optional<int> step) {
  if (!step) return 1.0F;
  // An infinite or NaN scale counts as notch 20, which is 1.0; clamping would let a NaN through.
  double n = std::isfinite(scale) ? std::round(static_cast<double>(scale) / 0.05) : 20.0;
  // Far outside the range the clamp decides; keep the arithmetic finite.
  n = std::clamp(n, 0.0, 100.0);
  // The sum is taken in double, so even an extreme step cannot overflow an int before the clamp.
  double next = (n + *step) * 0.05;
  return static_cast<float>(std::clamp(next, 0.5, 3.0));
}

}  // namespace tavro::app
