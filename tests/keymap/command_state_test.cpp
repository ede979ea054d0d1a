/*
 * Checks when a command can be used and whether it shows a check mark, both worked out from a
 * CommandState alone. The state has a mode part, an area part whose target may be absent, and a
 * document part that may be absent. The big table starts from a state with a ready engine, lets
 * the row change it, then asks enabled and checked about one action. An absent answer from checked
 * means the command is no toggle, which differs from a toggle that is off.
 */
#include "keymap/command_state.h"

#include <gtest/gtest.h>

#include <functional>

namespace tavro::keymap {
namespace {

// The engine is set ready so that rows about other rules aren't turned off by the engine gate.
// Area target and document stay unset until a row fills them in.
CommandState ready() {
  CommandState s;
  s.mode.engine_ready = true;
  return s;
}

// An empty fixed means that fixing the size does not apply, as for an area alone in its window;
// false means it applies but is off. The single-area rows pass empty and expect the fixed-size
// command to be disabled and unchecked.
TargetedArea area_in_main(std::uint64_t areas, std::optional<bool> fixed = false) {
  TargetedArea a;
  a.areas_in_window = areas;
  a.fixed_size = fixed;
  return a;
}

struct Case {
  std::string_view what;
  // Changes the fresh state in place; a row that needs nothing more than a ready engine leaves it
  // empty.
  std::function<void(CommandState&)> setup;
  Action action;
  bool enabled;
  // Three answers: true and false for a toggle, empty for a command that has no check mark.
  std::optional<bool> checked;
};

TEST(CommandState, EnabledAndCheckedTable) {
  // Rows often come in pairs that differ in one fact, so the rule can be read from what changes. A
  // missing document part is not the same as an empty one: without the part StepBack is allowed,
  // while with DocumentPart{} there is no parent to go back to and it is off.
  const Case cases[] = {
      // Area commands.
      {"no area targeted: maximize", [](CommandState&) {}, Action::MaximizeArea, false, false},
      {"no area targeted: split", [](CommandState&) {}, Action::SplitAreaHorizontal, false,
       std::nullopt},
      {"no area targeted: close", [](CommandState&) {}, Action::CloseArea, false, std::nullopt},
      {"no area targeted: fixed size", [](CommandState&) {}, Action::ToggleFixedSize, false, false},
      {"single area in main: close",
       [](CommandState& s) { s.area.targeted = area_in_main(1, std::nullopt); }, Action::CloseArea,
       false, std::nullopt},
      {"single area in main: fixed size",
       [](CommandState& s) { s.area.targeted = area_in_main(1, std::nullopt); },
       Action::ToggleFixedSize, false, false},
      {"single area in a pop-out: close",
       [](CommandState& s) {
         // An area alone in the main window can't be closed, but one alone in a pop-out can, so
         // the count of areas is not enough to decide.
         s.area.targeted = area_in_main(1, std::nullopt);
         s.area.targeted->alone_in_popout = true;
       },
       Action::CloseArea, true, std::nullopt},
      {"two areas: close", [](CommandState& s) { s.area.targeted = area_in_main(2); },
       Action::CloseArea, true, std::nullopt},
      {"maximized: close",
       [](CommandState& s) {
         // Three areas would allow closing; being maximized is what turns it off here.
         s.area.targeted = area_in_main(3);
         s.area.targeted->maximized = true;
       },
       Action::CloseArea, false, std::nullopt},
      {"maximized: maximize checked",
       [](CommandState& s) {
         // Maximize stays enabled while it is checked, so the same command can bring the area
         // back.
         s.area.targeted = area_in_main(3);
         s.area.targeted->maximized = true;
       },
       Action::MaximizeArea, true, true},
      {"fixed-size half", [](CommandState& s) { s.area.targeted = area_in_main(2, true); },
       Action::ToggleFixedSize, true, true},
      {"focus mode without a board", [](CommandState&) {}, Action::FocusMode, false, false},
      {"focus mode, board in layout", [](CommandState& s) { s.area.board_to_focus = true; },
       Action::FocusMode, true, false},
      {"focus mode, targeted board",
       [](CommandState& s) {
         // board_to_focus is left unset here: a targeted area that shows a board is enough for
         // focus mode. The check mark comes from focus, not from maximized alone.
         s.area.targeted = area_in_main(2);
         s.area.targeted->shows_board = true;
         s.area.targeted->maximized = true;
         s.area.targeted->focus = true;
       },
       Action::FocusMode, true, true},
      // Engine gate.
      {"engine starting, deeper running: deeper",
       [](CommandState& s) {
         // A running analysis stays enabled although the engine isn't ready, so it can still be
         // switched off. The next row has the same state but asks about another analysis, which
         // can't be started.
         s.mode.engine_ready = false;
         s.mode.running = AnalysisMode::Deeper;
       },
       Action::Deeper, true, true},
      {"engine starting, deeper running: equalize",
       [](CommandState& s) {
         // Equalize is not the one running, so the engine gate applies to it in full.
         s.mode.engine_ready = false;
         s.mode.running = AnalysisMode::Deeper;
       },
       Action::Equalize, false, false},
      {"engine starting: guess", [](CommandState& s) { s.mode.engine_ready = false; },
       Action::ToggleGuessMode, false, false},
      {"engine starting: re-analyze", [](CommandState& s) { s.mode.engine_ready = false; },
       Action::ShowReanalyze, false, std::nullopt},
      {"engine starting: verify with findings",
       [](CommandState& s) {
         // There are findings to verify, so only the engine can be the reason for the command
         // being off. The row with a ready engine and an empty document part tests the other
         // condition.
         s.mode.engine_ready = false;
         s.document = DocumentPart{.has_findings_to_verify = true};
       },
       Action::VerifyFindings, false, std::nullopt},
      {"engine starting: stop is not gated", [](CommandState& s) { s.mode.engine_ready = false; },
       Action::StopAll, true, std::nullopt},
      {"engine ready: verify without findings",
       [](CommandState& s) { s.document = DocumentPart{}; }, Action::VerifyFindings, false,
       std::nullopt},
      // Modes.
      {"guessing: analysis", [](CommandState& s) { s.mode.guessing = true; }, Action::ModeAnalysis,
       true, false},
      {"guessing: guess", [](CommandState& s) { s.mode.guessing = true; }, Action::ToggleGuessMode,
       true, true},
      {"reviewing: analysis", [](CommandState&) {}, Action::ModeAnalysis, false, true},
      {"playing white: analysis", [](CommandState& s) { s.mode.playing_as = PlayerColor::White; },
       Action::ModeAnalysis, true, false},
      {"playing white: white", [](CommandState& s) { s.mode.playing_as = PlayerColor::White; },
       Action::PlayAsWhite, true, true},
      {"playing white: black", [](CommandState& s) { s.mode.playing_as = PlayerColor::White; },
       Action::PlayAsBlack, true, false},
      {"sweep running", [](CommandState& s) { s.mode.running = AnalysisMode::Sweep; },
       Action::Sweep, true, true},
      {"region mode", [](CommandState& s) { s.mode.region_mode = true; }, Action::Region, true,
       true},
      {"exclude mode off", [](CommandState&) {}, Action::ExcludeRegion, true, false},
      {"undo", [](CommandState& s) { s.mode.can_undo = true; }, Action::Undo, true, std::nullopt},
      {"redo", [](CommandState&) {}, Action::Redo, false, std::nullopt},
      // Autoplay: running, or a next move.
      {"autoplay running at the end",
       [](CommandState& s) {
         // The empty document part has no next move, which alone would disable autoplay, as the
         // following row shows. While it runs it stays enabled so it can be stopped.
         s.mode.autoplay_running = true;
         s.document = DocumentPart{};
       },
       Action::ToggleAutoplay, true, true},
      {"autoplay at the end", [](CommandState& s) { s.document = DocumentPart{}; },
       Action::ToggleAutoplay, false, false},
      {"autoplay, no document part", [](CommandState&) {}, Action::ToggleAutoplay, true, false},
      // Document rules.
      {"no document part: everything", [](CommandState&) {}, Action::StepBack, true, std::nullopt},
      {"at the root", [](CommandState& s) { s.document = DocumentPart{}; }, Action::StepBack, false,
       std::nullopt},
      {"at the root: cut", [](CommandState& s) { s.document = DocumentPart{}; }, Action::CutSubtree,
       false, std::nullopt},
      {"with a parent", [](CommandState& s) { s.document = DocumentPart{.can_go_back = true}; },
       Action::GoStart, true, std::nullopt},
      {"prune with a previous sibling",
       [](CommandState& s) { s.document = DocumentPart{.has_prev_sibling = true}; },
       Action::PruneSiblings, true, std::nullopt},
      {"prune without siblings", [](CommandState& s) { s.document = DocumentPart{}; },
       Action::PruneSiblings, false, std::nullopt},
      {"promote off the main line",
       [](CommandState& s) { s.document = DocumentPart{.off_main_line = true}; },
       Action::PromoteToMain, true, std::nullopt},
      {"search next without matches", [](CommandState& s) { s.document = DocumentPart{}; },
       Action::SearchNext, false, std::nullopt},
      {"guess dead stones",
       [](CommandState& s) { s.document = DocumentPart{.dead_stones_guessable = true}; },
       Action::AutoMarkDead, true, std::nullopt},
      {"actual size at 100%",
       [](CommandState& s) { s.document = DocumentPart{.can_zoom_in = true}; }, Action::ActualSize,
       false, std::nullopt},
      {"zoom in", [](CommandState& s) { s.document = DocumentPart{.can_zoom_in = true}; },
       Action::ZoomIn, true, std::nullopt},
      {"always: open", [](CommandState& s) { s.document = DocumentPart{}; }, Action::Open, true,
       std::nullopt},
      {"board layer is no toggle here", [](CommandState& s) { s.document = DocumentPart{}; },
       Action::ToggleCandidates, true, std::nullopt},
      {"full screen is no toggle here", [](CommandState&) {}, Action::ToggleFullscreen, true,
       std::nullopt},
  };
  for (const Case& c : cases) {
    // A new state for each row: setups only add facts and never take back those of the row before.
    CommandState s = ready();
    c.setup(s);
    // Enabled and checked are asked separately because neither follows from the other: while
    // reviewing, ModeAnalysis is checked yet disabled, and a running Sweep is both.
    EXPECT_EQ(enabled(s, c.action), c.enabled) << c.what;
    EXPECT_EQ(checked(s, c.action), c.checked) << c.what;
  }
}

// At most one tool shows as checked, and the others answer false, not empty, since a tool always
// has a check state.
TEST(CommandState, ToolsCheckOnlyTheActiveOne) {
  CommandState s = ready();
  s.mode.active_tool = Action::ToolScore;
  int tools = 0;
  for (Action a : ALL_ACTIONS) {
    // Other commands follow their own rules for check marks and are left out.
    if (!is_tool(a)) continue;
    ++tools;
    // Compared as an optional, so an empty answer would fail even for the tools that are not
    // active.
    EXPECT_EQ(checked(s, a), a == Action::ToolScore) << name(a);
  }
  // Proves that the loop really met the tools; a new tool has to raise this number.
  EXPECT_EQ(tools, 17);
  // With no active tool there is no default one that takes the check mark.
  s.mode.active_tool.reset();
  for (Action a : ALL_ACTIONS) {
    if (is_tool(a)) {
      EXPECT_EQ(checked(s, a), false);
    }
  }
  // A region being drawn is no tool.
  s.mode.active_tool = Action::Region;
  // The active command may be one that is_tool does not count. ToolPlay must not then be checked
  // in its place.
  EXPECT_EQ(checked(s, Action::ToolPlay), false);
}

}  // namespace
}  // namespace tavro::keymap
